#pragma once

#include <QStringView>

#include <cstddef>
#include <functional>
#include <string_view>

namespace quitanza::platform {

// A text's hash for the maps and caches looked up for every object of every
// page (aliases, font requests, wrapped and shaped lines). Qt's string hash
// runs on AES instructions; through it, a batch of receipts spent a twentieth
// of its time hashing short names.
inline std::size_t TextHash(QStringView text)
{
  return std::hash<std::u16string_view>{}(
      std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
}

// For unordered maps keyed by text.
struct TextHasher {
  std::size_t operator()(QStringView text) const { return TextHash(text); }
};

}  // namespace quitanza::platform
