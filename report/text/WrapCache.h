#pragma once

#include "platform/graphics/Font.h"
#include "report/text/HTMLTags.h"
#include "report/text/TextEngine.h"

#include <QString>
#include <QStringList>

#include <cstddef>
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
  const WrapResult* Find(const WrapKey& key) const;
  void Add(const WrapKey& key, const WrapResult& wrapped);

private:
  struct Hash {
    std::size_t operator()(const WrapKey& key) const;
  };

  std::unordered_map<WrapKey, WrapResult, Hash> m_entries;
};

}  // namespace quitanza::report
