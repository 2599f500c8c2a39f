#pragma once

#include "report/output/PDFPageContent.h"

#include <QByteArray>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quitanza::report {

// How an object's operators may be moved out of the page into a form XObject.
enum class PDFPieceKind {
  // Image and other pieces that need resources of the page: they stay on it.
  Fixed,
  // Wrapped in q ... Q: they leave the graphics state as they found it.
  Enclosed,
  // A line or shape: it starts with its dash pattern ("... d") and leaves
  // that pattern, its colours and width set for what follows. Every later
  // piece sets its colours and width itself, but underlines and text
  // outlines stroke with the dash pattern left by the last line or shape.
  Stroke,
};

// The operators one object wrote into the page's content, as offsets into it.
struct PDFContentPiece {
  std::size_t Begin = 0;
  std::size_t End = 0;
  PDFPieceKind Kind = PDFPieceKind::Fixed;
};

// Writes one form XObject whose content is the given operators and returns
// its object number.
using PDFFormWriter = std::function<int(std::string_view operators)>;

// A batch of receipts repeats most of a page on every page: labels, lines,
// frames. Runs of pieces that the last page showed too, byte for byte, are
// remembered; a run met again is written once as a form XObject and from then
// on drawn with "Do", so each page's content holds only what changed and what
// is deflated per page shrinks to that. A run becomes a form the third time
// its operators are shown, so pages that share little get no forms.
class PDFRepeatedContent {
public:
  // Replaces the content's operators by the page to write: repeated runs
  // drawn from forms, the rest as it was. Returns the page's XObject
  // resource entries for the forms it draws.
  QByteArray Share(PDFPageContent& content, const std::vector<PDFContentPiece>& pieces,
                   const PDFFormWriter& writeForm);

private:
  struct Form {
    int Object = 0;  // 0 until the run is met a second time
    QByteArray Name;
    QByteArray Resource;  // "/Fm1 12 0 R"
  };
  struct LastPiece {
    std::size_t Hash;
    std::string_view Operators;
  };

  void RememberPage(std::string page, const std::vector<PDFContentPiece>& pieces);
  bool ShownOnLastPage(std::string_view operators) const;
  // Appends the run's operators, or the form drawing them.
  void AppendRun(std::string& page, std::string_view run, std::string_view dashLeft, QByteArray& resources,
                 const PDFFormWriter& writeForm);

  // Pieces and runs differ in where they draw, which comes first, or in their
  // last glyphs: their ends and length spread them as well as all their
  // bytes would, at a fraction of the cost; equality still compares all.
  struct EndsHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view operators) const;
  };

  // The last page's shareable pieces, viewing m_lastPage, by hash.
  std::string m_lastPage;
  std::vector<LastPiece> m_lastPieces;
  PDFPageGeometry m_lastGeometry;
  // Runs met on a page, by their operators.
  std::unordered_map<std::string, Form, EndsHash, std::equal_to<>> m_runs;
  std::size_t m_rememberedBytes = 0;
  int m_formCount = 0;
};

}  // namespace quitanza::report
