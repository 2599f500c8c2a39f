#pragma once

#include "platform/graphics/Font.h"
#include "report/text/HTMLTags.h"
#include "report/text/TextEngine.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace quitanza::report {

// What wrapping a text depends on: the text, the measuring font and the
// widths and switches the wrapping reads.
struct WrapKey {
  QStringList Text;
  platform::Font Font;
  int FontSize = 0;
  int MaxWidth = 0;
  int Spacing = 0;
  int FirstWidth = 0;
  bool WordWrap = false;
  bool AllowTags = false;
  bool WordBreak = false;

  bool operator==(const WrapKey&) const = default;
};

// What wrapping a text gives.
struct WrapResult {
  QString PlainText;
  std::vector<TextEngine::WrappedLine> Lines;
  HTMLTagsList Tags;
};

// Texts wrapped lately, for the next memo that wraps the same text the same
// way: a memo is wrapped when prepared and again when exported, and the
// labels of a page are the same on every page. Bounded: it forgets
// everything when full, and long texts, seldom repeated, are not kept.
class WrapCache {
public:
  // An entry stays where it is until the cache is cleared, which changes
  // Generation(); lines' advances measured later are added to it in place.
  WrapResult* Find(const WrapKey& key);
  // The entry kept, or null for a text too long to keep.
  WrapResult* Add(const WrapKey& key, const WrapResult& wrapped);
  std::uint64_t Generation() const { return m_generation; }

private:
  struct Hash {
    std::size_t operator()(const WrapKey& key) const;
  };

  std::unordered_map<WrapKey, WrapResult, Hash> m_entries;
  std::uint64_t m_generation = 0;
};

}  // namespace quitanza::report
