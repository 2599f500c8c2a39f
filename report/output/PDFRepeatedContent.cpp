#include "report/output/PDFRepeatedContent.h"

#include "report/output/PDFNumbers.h"

#include <algorithm>

namespace quitanza::report {

namespace {

// A shorter run costs about as much drawn from a form ("/Fm1 Do" and its
// resource entry) as written out.
constexpr std::size_t kMinimumRun = 256;
// Operators kept of the runs met; beyond it they are forgotten and met anew.
constexpr std::size_t kRememberedBytes = 4 * 1024 * 1024;

// The "[...] 0 d" line a stroke piece starts with.
std::string_view LeadingDash(std::string_view piece)
{
  const std::size_t end = piece.find("\r\n");
  return end == std::string_view::npos ? piece : piece.substr(0, end + 2);
}

}  // namespace

std::size_t PDFRepeatedContent::EndsHash::operator()(std::string_view operators) const
{
  constexpr std::size_t End = 32;
  const std::hash<std::string_view> hash;
  if (operators.size() <= 2 * End)
    return hash(operators);
  return hash(operators.substr(0, End)) ^ (hash(operators.substr(operators.size() - End)) * 31) ^ operators.size();
}

QByteArray PDFRepeatedContent::Share(PDFPageContent& content, const std::vector<PDFContentPiece>& pieces,
                                     const PDFFormWriter& writeForm)
{
  // Forms are drawn on the page's own coordinates.
  if (content.Geometry != m_lastGeometry) {
    m_runs.clear();
    m_rememberedBytes = 0;
    m_lastPieces.clear();
    m_lastGeometry = content.Geometry;
  }
  const std::string_view data = content.Data;
  std::string page;
  page.reserve(data.size());
  QByteArray resources;
  std::size_t written = 0;  // data before it is on the page
  bool inRun = false;
  std::size_t runBegin = 0, runEnd = 0;
  std::string_view dashLeft;
  const auto closeRun = [&] {
    if (!inRun)
      return;
    page.append(data.substr(written, runBegin - written));
    AppendRun(page, data.substr(runBegin, runEnd - runBegin), dashLeft, resources, writeForm);
    written = runEnd;
    inRun = false;
  };
  for (const PDFContentPiece& piece : pieces) {
    const std::string_view bytes = data.substr(piece.Begin, piece.End - piece.Begin);
    const bool repeated = piece.Kind != PDFPieceKind::Fixed && ShownOnLastPage(bytes);
    if (inRun && (!repeated || piece.Begin != runEnd))
      closeRun();
    if (!repeated)
      continue;
    if (!inRun) {
      inRun = true;
      runBegin = piece.Begin;
      dashLeft = {};
    }
    runEnd = piece.End;
    if (piece.Kind == PDFPieceKind::Stroke)
      dashLeft = LeadingDash(bytes);
  }
  closeRun();
  page.append(data.substr(written));
  RememberPage(std::move(content.Data), pieces);
  content.Data = std::move(page);
  return resources;
}

void PDFRepeatedContent::AppendRun(std::string& page, std::string_view run, std::string_view dashLeft,
                                   QByteArray& resources, const PDFFormWriter& writeForm)
{
  if (run.size() < kMinimumRun) {
    page.append(run);
    return;
  }
  auto found = m_runs.find(run);
  if (found == m_runs.end()) {
    if (m_rememberedBytes + run.size() > kRememberedBytes) {
      m_runs.clear();
      m_rememberedBytes = 0;
    }
    m_runs.emplace(std::string(run), Form{});
    m_rememberedBytes += run.size();
    page.append(run);
    return;
  }
  Form& form = found->second;
  if (form.Object == 0) {
    form.Object = writeForm(run);
    form.Name = "/Fm" + PdfInt(m_formCount++);
    form.Resource = form.Name + ' ' + PdfInt(form.Object) + " 0 R\r\n";
  }
  page.append(form.Name.constData(), std::size_t(form.Name.size())).append(" Do\r\n");
  // Drawn inline, the run would have left its last dash pattern set.
  page.append(dashLeft);
  if (!resources.contains(form.Resource))
    resources += form.Resource;
}

void PDFRepeatedContent::RememberPage(std::string page, const std::vector<PDFContentPiece>& pieces)
{
  m_lastPage = std::move(page);
  m_lastPieces.clear();
  const std::string_view data = m_lastPage;
  for (const PDFContentPiece& piece : pieces) {
    if (piece.Kind == PDFPieceKind::Fixed)
      continue;
    const std::string_view operators = data.substr(piece.Begin, piece.End - piece.Begin);
    m_lastPieces.push_back({EndsHash{}(operators), operators});
  }
  std::sort(m_lastPieces.begin(), m_lastPieces.end(),
            [](const LastPiece& a, const LastPiece& b) { return a.Hash < b.Hash; });
}

bool PDFRepeatedContent::ShownOnLastPage(std::string_view operators) const
{
  const std::size_t hash = EndsHash{}(operators);
  auto candidate = std::lower_bound(m_lastPieces.begin(), m_lastPieces.end(), hash,
                                    [](const LastPiece& piece, std::size_t value) { return piece.Hash < value; });
  for (; candidate != m_lastPieces.end() && candidate->Hash == hash; ++candidate) {
    if (candidate->Operators == operators)
      return true;
  }
  return false;
}

}  // namespace quitanza::report
