// PreviewPages: rebuilding prepared pages and the page cache.
#include "report/model/PreviewPages.h"

#include "report/format/Errors.h"
#include "report/format/XMLItemStorage.h"
#include "report/format/XMLReader.h"
#include "report/model/ComponentCast.h"
#include "report/model/Engine.h"
#include "report/model/LineView.h"
#include "report/model/MemoView.h"
#include "report/model/PictureView.h"
#include "report/model/Report.h"
#include "report/model/ReportPage.h"
#include "report/model/ShapeView.h"
#include "report/model/XMLSerializer.h"

#include <QTemporaryFile>

#include <algorithm>
#include <cmath>
#include <utility>

namespace quitanza::report {

using namespace platform;

namespace {

const QString kWholePage = QStringLiteral("TfrxReportPage");

// Whether an object exported on one page may serve, as it is, another page
// that stores it the same way. Exporting fills a memo's page-number macros
// and fits an auto-width memo to its text; a picture's stored index points
// into a picture cache that a new preparation fills again.
bool ServesAnotherPage(const Component& object)
{
  if (const auto* memo = ComponentCast<const CustomMemoView>(&object)) {
    if (memo->AutoWidth)
      return false;
    const QStringList& lines = memo->Lines();
    return !memo->AllowExpressions ||
           std::none_of(lines.begin(), lines.end(), [](const QString& line) { return line.contains(u'['); });
  }
  return ComponentCast<const LineView>(&object) || ComponentCast<const ShapeView>(&object);
}

}  // namespace

void PreviewPages::ReadStoredChildren(const report::XMLItem& item, report::XMLItem& into)
{
  QIODevice* device = m_swapped.count(&item) ? static_cast<QIODevice*>(m_swapFile.get()) : m_partialSource.get();
  if (!device)
    throw ReportError(QStringLiteral(u"A página preparada %1 não está na memória e seu arquivo sumiu").arg(item.Name));
  ReadItemChildren(*device, item.Offset, item, into, m_xmlDoc.OldVersion());
}

void PreviewPages::EnsureLoaded(report::XMLItem& item)
{
  if (item.Loaded)
    return;
  ReadStoredChildren(item, item);
  item.Loaded = true;
  m_swapped.erase(&item);
}

const PreviewPages::SourceCopy& PreviewPages::SourcePageOfItem(const report::XMLItem& item) const
{
  bool ok = false;
  const int index = QStringView(item.Name).sliced(qMin<qsizetype>(4, item.Name.size())).toInt(&ok);
  if (!ok || index < 0 || index >= SourcePageCount())
    throw ReportError(QStringLiteral(u"Invalid file format: a página preparada \"%1\" não tem página de origem").arg(item.Name));
  return m_sourcePages[static_cast<std::size_t>(index)];
}

QSize PreviewPages::GetPageSize(int Index)
{
  if (Index < 0 || Index >= Count())
    return {0, 0};
  const report::XMLItem& item = PagesItem().Items(Index);
  if (item.Name == kWholePage) {
    const report::ReportPage* page = GetPage(Index);
    return {static_cast<int>(std::rint(page->Width())), static_cast<int>(std::rint(page->Height()))};
  }
  // A rebuilt page has its source page's size: no need to rebuild it.
  const report::ReportPage& source = *SourcePageOfItem(item).Page;
  return {static_cast<int>(std::rint(source.Width())), static_cast<int>(std::rint(source.Height()))};
}

ReportPage* PreviewPages::GetPage(int Index)
{
  if (Index < 0 || Index >= Count())
    return nullptr;
  // While the engine runs, a page may still be growing: always rebuild it.
  if (!m_report.Engine().Running) {
    for (auto at = m_pageCache.begin(); at != m_pageCache.end(); ++at) {
      if (at->Index == Index) {
        m_pageCache.splice(m_pageCache.begin(), m_pageCache, at);
        return m_pageCache.front().Page.get();
      }
    }
  }
  report::XMLItem& item = PagesItem().Items(Index);
  EnsureLoaded(item);
  CachedPage rebuilt{Index, nullptr, {}, {}};
  rebuilt.Page = RebuildPage(item, rebuilt);
  std::sort(rebuilt.Taken.begin(), rebuilt.Taken.end());
  CachePage(std::move(rebuilt));
  return m_pageCache.front().Page.get();
}

std::unique_ptr<ReportPage> PreviewPages::RebuildPage(report::XMLItem& item, CachedPage& rebuilt)
{
  auto page = std::make_unique<report::ReportPage>();
  XMLSerializer serializer;
  if (item.Name == kWholePage) {
    serializer.ReadRootComponent(*page, item);
    return page;
  }
  const SourceCopy& source = SourcePageOfItem(item);
  page->Assign(*source.Page, AsInFiles());
  page->SetName(source.Page->Name());
  RebuildChildren(item, *page, 0, rebuilt);
  return page;
}

void PreviewPages::RebuildChildren(const report::XMLItem& item, report::Component& parent, int depth,
                                   CachedPage& rebuilt)
{
  // The file reader bounds nesting; pages made in memory never come close.
  if (depth > report::XMLReader::kMaxDepth)
    throw InvalidXMLException();
  XMLSerializer serializer;
  for (int i = 0; i < item.Count(); ++i) {
    const report::XMLItem& child = item.Items(i);
    const SourceObject* source = m_dictionary.Find(child.Name);
    const bool childless = source && child.Count() == 0;
    if (childless) {
      if (report::Component* same = TakeFromLastPage(rebuilt.Objects.size(), *source->Object, child.Text)) {
        same->SetParent(&parent);
        rebuilt.Objects.push_back({source->Object, child.Text, same});
        rebuilt.Taken.push_back(same);
        continue;
      }
    }
    std::unique_ptr<report::Component> object;
    if (source) {
      object.reset(source->Factory(nullptr));
      // What the source writes of itself, then how the object differs.
      PropCopy copy;
      copy.IncludeDefaults = false;
      object->Assign(*source->Object, copy);
      serializer.ReadAttributes(*object, QByteArrayView(child.Text));
      object->SetName(source->Object->Name());
      if (auto* picture = ComponentCast<report::PictureView>(object.get()); picture && picture->Picture().IsEmpty()) {
        report::Picture graphic;
        m_pictureCache.Fill(picture->ImageIndex, graphic);
        picture->SetPicture(graphic);
      }
    } else {
      ComponentFactory factory = FindClass(child.Name);
      if (!factory)
        throw ReportError(QStringLiteral("Cannot find class ") + child.Name);
      object.reset(factory(nullptr));
      serializer.ReadAttributes(*object, QByteArrayView(child.Text));
    }
    report::Component* placed = object.release();
    placed->SetParent(&parent);
    if (childless)
      rebuilt.Objects.push_back({source->Object, child.Text, ServesAnotherPage(*placed) ? placed : nullptr});
    RebuildChildren(child, *placed, depth + 1, rebuilt);
  }
}

Component* PreviewPages::TakeFromLastPage(std::size_t place, const report::Component& source, const QByteArray& text)
{
  if (place >= m_lastPage.Objects.size())
    return nullptr;
  RebuiltObject& last = m_lastPage.Objects[place];
  if (!last.Object || last.Source != &source || last.Text != text)
    return nullptr;
  return std::exchange(last.Object, nullptr);
}

bool PreviewPages::ShownUnchanged(const report::Component& object) const
{
  if (m_pageCache.empty())
    return false;
  const std::vector<const report::Component*>& taken = m_pageCache.front().Taken;
  return std::binary_search(taken.begin(), taken.end(), &object);
}

void PreviewPages::KeepLastPage(bool sourcesKept)
{
  // The kept objects are matched by their source copy's address: only while
  // the copies live can an equal address mean the same source.
  if (!m_reuseSourcePages || !sourcesKept)
    m_lastPage = {};
  else if (!m_pageCache.empty())
    m_lastPage = std::move(m_pageCache.front());
}

void PreviewPages::CachePage(CachedPage page)
{
  for (auto at = m_pageCache.begin(); at != m_pageCache.end(); ++at) {
    if (at->Index == page.Index) {
      m_pageCache.erase(at);
      break;
    }
  }
  m_pageCache.push_front(std::move(page));
  const int limit = m_report.PreviewOptions.PagesInCache;
  if (m_pageCache.size() > 1 && static_cast<int>(m_pageCache.size()) > limit) {
    const int evicted = m_pageCache.back().Index;
    m_pageCache.pop_back();
    if (m_report.EngineOptions.UseFileCache && evicted < Count())
      UnloadItem(PagesItem().Items(evicted));
  }
}

}  // namespace quitanza::report
