#include "report/output/PDFShownLines.h"

#include "platform/graphics/TextHash.h"

#include <QHash>

namespace quitanza::report {

namespace {

constexpr std::size_t MaxLines = 2048;

}  // namespace

std::size_t PDFShownLines::Hash::operator()(const PDFLineKey& key) const
{
  return qHashRange(key.DesignAdvances.begin(), key.DesignAdvances.end(),
                    qHashMulti(platform::TextHash(key.Text), key.RightToLeft, key.Size));
}

const std::string* PDFShownLines::Find(const PDFLineKey& key) const
{
  const auto found = m_lines.find(key);
  return found == m_lines.end() ? nullptr : &found->second;
}

void PDFShownLines::Add(PDFLineKey key, std::string content)
{
  if (m_lines.size() >= MaxLines)
    m_lines.clear();
  m_lines.insert_or_assign(std::move(key), std::move(content));
}

}  // namespace quitanza::report
