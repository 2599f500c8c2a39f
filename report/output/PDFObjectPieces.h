#pragma once

#include "platform/graphics/Font.h"
#include "report/output/PDFRepeatedContent.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quitanza::report {

class Component;

// The operators each object of the last page was written with. When the
// pages show an object again unchanged (PageSource::ShownUnchanged), in the
// same place, with the same font and on a page of the same size, it is
// written the same way without being laid out again: in a batch most of a
// receipt's labels, lines and frames come back this way.
class PDFObjectPieces {
public:
  struct Piece {
    std::string_view Operators;
    PDFPieceKind Kind = PDFPieceKind::Fixed;
  };

  // What the object was written with on the last page; none when it was not
  // on it or is not where it was.
  std::optional<Piece> Find(const Component& object, const PDFPageGeometry& geometry) const;
  // Notes what the object wrote on the page being exported.
  void Add(const Component& object, const PDFContentPiece& piece);
  // The page's objects become the last page's; `operators` is its content
  // as the objects wrote it.
  void EndPage(const std::string& operators, const PDFPageGeometry& geometry);

private:
  struct Shown {
    const Component* Object = nullptr;
    long double Left = 0, Top = 0;
    platform::Font Font;
    std::size_t Begin = 0, End = 0;
    PDFPieceKind Kind = PDFPieceKind::Fixed;
  };

  std::vector<Shown> m_page;  // of the page being exported
  std::vector<Shown> m_last;  // sorted by object
  std::string m_lastOperators;
  PDFPageGeometry m_lastGeometry;
};

}  // namespace quitanza::report
