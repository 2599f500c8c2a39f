#include "report/output/PDFObjectPieces.h"

#include "report/model/Component.h"

#include <algorithm>

namespace quitanza::report {

std::optional<PDFObjectPieces::Piece> PDFObjectPieces::Find(const Component& object,
                                                            const PDFPageGeometry& geometry) const
{
  if (geometry != m_lastGeometry)
    return std::nullopt;
  const auto shown = std::lower_bound(m_last.begin(), m_last.end(), &object,
                                      [](const Shown& entry, const Component* key) { return entry.Object < key; });
  if (shown == m_last.end() || shown->Object != &object)
    return std::nullopt;
  if (shown->Left != object.AbsLeft() || shown->Top != object.AbsTop() || shown->Font != object.Font())
    return std::nullopt;
  return Piece{std::string_view(m_lastOperators).substr(shown->Begin, shown->End - shown->Begin), shown->Kind};
}

void PDFObjectPieces::Add(const Component& object, const PDFContentPiece& piece)
{
  m_page.push_back({&object, object.AbsLeft(), object.AbsTop(), object.Font(), piece.Begin, piece.End, piece.Kind});
}

void PDFObjectPieces::EndPage(const std::string& operators, const PDFPageGeometry& geometry)
{
  m_last.swap(m_page);
  m_page.clear();
  std::sort(m_last.begin(), m_last.end(), [](const Shown& a, const Shown& b) { return a.Object < b.Object; });
  m_lastOperators = operators;
  m_lastGeometry = geometry;
}

}  // namespace quitanza::report
