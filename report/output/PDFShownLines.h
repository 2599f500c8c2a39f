#pragma once

#include <QString>

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace quitanza::report {

// What the content of a shown line depends on, for one font.
struct PDFLineKey {
  QString Text;
  bool RightToLeft = false;
  int Size = 0;
  std::vector<int> DesignAdvances;

  bool operator==(const PDFLineKey&) const = default;
};

// The content that showed a line with one font of one document, kept for the
// next time the same line is shown the same way: a page's labels come back on
// every page of a batch. Its glyphs were recorded in the font when it was first
// made, so it is only good for that font. Bounded: it forgets everything when
// full.
class PDFShownLines {
public:
  const std::string* Find(const PDFLineKey& key) const;
  void Add(PDFLineKey key, std::string content);

private:
  struct Hash {
    std::size_t operator()(const PDFLineKey& key) const;
  };

  std::unordered_map<PDFLineKey, std::string, Hash> m_lines;
};

}  // namespace quitanza::report
