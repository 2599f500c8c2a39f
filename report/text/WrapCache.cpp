#include "report/text/WrapCache.h"

#include "platform/graphics/TextHash.h"

#include <QHash>

namespace quitanza::report {

namespace {

constexpr std::size_t MaxEntries = 512;
// A kept text holds its per-character formatting too: about 30 bytes a
// character, so the cache stays within a few megabytes.
constexpr qsizetype MaxTextLength = 500;

qsizetype TextLength(const QStringList& text)
{
  qsizetype length = 0;
  for (const QString& line : text)
    length += line.size();
  return length;
}

}  // namespace

std::size_t WrapCache::Hash::operator()(const WrapKey& key) const
{
  std::size_t seed = qHashMulti(0, key.FontSize, key.MaxWidth, key.Spacing, key.FirstWidth, key.WordWrap, key.AllowTags,
                                key.WordBreak, platform::TextHash(key.Font.Name), key.Font.Height, key.Font.Style.toInt());
  for (const QString& line : key.Text)
    seed = qHashMulti(seed, platform::TextHash(line));
  return seed;
}

WrapResult* WrapCache::Find(const WrapKey& key)
{
  const auto found = m_entries.find(key);
  return found == m_entries.end() ? nullptr : &found->second;
}

WrapResult* WrapCache::Add(const WrapKey& key, const WrapResult& wrapped)
{
  if (TextLength(key.Text) > MaxTextLength)
    return nullptr;
  if (m_entries.size() >= MaxEntries) {
    m_entries.clear();
    ++m_generation;
  }
  return &m_entries.insert_or_assign(key, wrapped).first->second;
}

}  // namespace quitanza::report
