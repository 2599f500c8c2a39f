#include "platform/storage/StreamedRegisterFile.h"

#include "platform/files/AtomicFile.h"
#include "platform/files/FileError.h"
#include "platform/files/FileReplacement.h"
#include "platform/files/SystemError.h"
#include "platform/storage/FieldValue.h"
#include "platform/storage/RegisterFormat.h"

#include <QByteArrayView>
#include <QFileInfo>

#include <pugixml.hpp>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include <unistd.h>

namespace quitanza::platform {

namespace {

// Small enough to stay in the processor's cache between being read and being looked at.
constexpr qsizetype WindowSize = 256 << 10;

// The file seen through a window read from a position on, moved forward as it
// is consumed: memory stays at about a window whatever the file's size. Read
// rather than mapped: the same buffer serves every window, and a file cut
// short by someone else meanwhile is an error instead of a crash.
class FileWindow {
public:
  FileWindow(QFile& file, const QString& path, qint64 from) : m_file(file), m_path(path), m_offset(from), m_fileSize(file.size()) {}

  // At least `count` bytes from the current position, or false when the file ends first.
  bool Ensure(qsizetype count)
  {
    if (m_size - m_position >= count) return true;
    if (m_offset + m_position + count > m_fileSize) return false;
    const qsizetype kept = m_size - m_position;
    std::memmove(m_buffer.data(), m_buffer.constData() + m_position, static_cast<std::size_t>(kept));
    m_offset += m_position;
    m_position = 0;
    m_size = static_cast<qsizetype>(std::min<qint64>(std::max(WindowSize, count), m_fileSize - m_offset));
    if (m_buffer.size() < m_size) m_buffer.resize(m_size);
    for (qsizetype filled = kept; filled < m_size;) {
      const ssize_t got = ::pread(m_file.handle(), m_buffer.data() + filled, static_cast<std::size_t>(m_size - filled), m_offset + filled);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) throw FileError::UnableToRead(m_path, SystemErrorText(errno));
      if (got == 0) throw FileError::UnableToRead(m_path, QStringLiteral("o arquivo ficou mais curto"));
      filled += got;
    }
    return true;
  }
  QByteArrayView Available() const { return QByteArrayView(m_buffer.constData() + m_position, m_size - m_position); }
  void Skip(qsizetype count) { m_position += count; }
  qint64 Offset() const { return m_offset + m_position; }

private:
  QFile& m_file;
  const QString& m_path;
  qint64 m_offset;  // of the window's first byte in the file
  qint64 m_fileSize;
  QByteArray m_buffer;
  qsizetype m_size = 0;  // of the window, at the buffer's start
  qsizetype m_position = 0;
};

// What the bytes at a row's start hold: a whole row in our form (its length
// and receipt number), too few bytes to tell, or something we do not write.
struct RowShape {
  enum class Kind { Row, NeedMore, Foreign } Kind;
  qsizetype Length = 0;
  std::int32_t Codigo = 0;
};

// ` Name="` for each field, in field order, as the writer begins its values.
const std::vector<QByteArray>& ValueOpenings()
{
  static const std::vector<QByteArray> openings = [] {
    std::vector<QByteArray> texts;
    for (const FieldDef& field : ReceiptFields) texts.push_back(" " + field.Name.toUtf8() + "=\"");
    return texts;
  }();
  return openings;
}

constexpr std::uint64_t HighBits = 0x8080808080808080;

// The first `"` from `at` on, or `end`, looking at eight bytes at a time;
// `passed` gathers the bits of the bytes gone over.
const char* FindQuote(const char* at, const char* const end, std::uint64_t& passed)
{
  constexpr std::uint64_t ones = 0x0101010101010101;
  constexpr std::uint64_t quotes = ones * '"';
  for (; end - at >= 8; at += 8) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    const std::uint64_t differences = word ^ quotes;  // a zero byte where a quote is
    if (((differences - ones) & ~differences & HighBits) != 0) break;
    passed |= word;
  }
  for (; at != end && *at != '"'; ++at) passed |= static_cast<unsigned char>(*at);
  return at;
}

// `<ROW`, then ` Name="value"` for each field in field order (the last ones
// may be left out when null), then `/>`: exactly how the writer makes a row.
// Values hold no `"` (the writer escapes it). This runs over every stored row
// on every issue: the pieces compared and searched are a few bytes long, where
// plain loops beat library calls by far.
RowShape ShapeOfRow(QByteArrayView bytes)
{
  static const std::size_t codigoField = static_cast<std::size_t>(FindField(u"Codigo") - ReceiptFields.data());
  static const std::size_t firstOptionalField = static_cast<std::size_t>(
    std::find_if(ReceiptFields.rbegin(), ReceiptFields.rend(), [](const FieldDef& def) { return !def.MayBeMissing; }).base() -
    ReceiptFields.begin());
  const std::vector<QByteArray>& openings = ValueOpenings();
  const char* const begin = bytes.data();
  const char* const end = begin + bytes.size();
  const auto tooShortFor = [end](const char* at, std::size_t size) { return static_cast<std::size_t>(end - at) < size; };
  // Only once tooShortFor has said the bytes are there.
  const auto startsWith = [](const char* at, std::string_view text) {
    for (const char c : text)
      if (*at++ != c) return false;
    return true;
  };

  if (tooShortFor(begin, 4)) return {RowShape::Kind::NeedMore};
  if (!startsWith(begin, "<ROW")) return {RowShape::Kind::Foreign};
  std::int32_t codigo = 0;
  std::uint64_t passed = 0;  // the values' bytes or-ed together
  const char* at = begin + 4;
  for (std::size_t field = 0;; ++field) {
    if (tooShortFor(at, 2)) return {RowShape::Kind::NeedMore};
    if (startsWith(at, "/>")) {
      if (field < firstOptionalField) return {RowShape::Kind::Foreign};
      const qsizetype length = at + 2 - begin;
      // One byte that is not UTF-8 makes a reader take the whole file as
      // Windows-1252, the rows we would add included.
      if ((passed & HighBits) != 0 && !bytes.first(length).isValidUtf8()) return {RowShape::Kind::Foreign};
      return {RowShape::Kind::Row, length, codigo};
    }
    if (field == openings.size()) return {RowShape::Kind::Foreign};
    const std::string_view opening(openings[field].constData(), static_cast<std::size_t>(openings[field].size()));
    if (tooShortFor(at, opening.size())) return {RowShape::Kind::NeedMore};
    if (!startsWith(at, opening)) return {RowShape::Kind::Foreign};
    const char* const value = at + opening.size();
    const char* const close = FindQuote(value, end, passed);
    if (close == end) return {RowShape::Kind::NeedMore};
    if (field == codigoField) {
      const auto parsed = std::from_chars(value, close, codigo);
      if (parsed.ec != std::errc() || parsed.ptr != close) return {RowShape::Kind::Foreign};
    }
    at = close + 1;
  }
}

}  // namespace

StreamedRegisterFile::StreamedRegisterFile(const QString& fullPath) : m_path(fullPath), m_file(fullPath) {}

std::unique_ptr<StreamedRegisterFile> StreamedRegisterFile::Open(const QString& path)
{
  std::unique_ptr<StreamedRegisterFile> file(new StreamedRegisterFile(QFileInfo(path).absoluteFilePath()));
  if (!file->m_file.open(QIODevice::ReadOnly)) throw FileError::UnableToRead(file->m_path, file->m_file.errorString());
  if (!file->Scan()) return nullptr;
  return file;
}

// Finds where every row lies and the highest number, checking on the way
// that the file is ours from its first byte to its last.
bool StreamedRegisterFile::Scan()
{
  const RegisterPacketText& packet = OwnRegisterPacketText();
  FileWindow reader(m_file, m_path, 0);
  if (!reader.Ensure(packet.Head.size()) || !reader.Available().startsWith(packet.Head)) return false;
  reader.Skip(packet.Head.size());
  for (;;) {
    const QByteArrayView rest = reader.Available();
    const RowShape row = ShapeOfRow(rest);
    if (row.Kind == RowShape::Kind::NeedMore) {
      if (!reader.Ensure(rest.size() + 1)) return false;
      continue;
    }
    if (row.Kind == RowShape::Kind::Foreign) {
      // What is not a row can only be the end of the packet, and of the file.
      if (!reader.Ensure(packet.Tail.size()) || !reader.Available().startsWith(packet.Tail)) return false;
      m_rowStarts.push_back(reader.Offset());
      reader.Skip(packet.Tail.size());
      return !reader.Ensure(1);
    }
    m_rowStarts.push_back(reader.Offset());
    m_highestCodigo = std::max(m_highestCodigo, row.Codigo);
    reader.Skip(row.Length);
  }
}

void StreamedRegisterFile::ForEachRecord(const std::function<void(const ReceiptRecord&)>& take)
{
  FileWindow reader(m_file, m_path, m_rowStarts.front());
  pugi::xml_document document;
  for (qsizetype i = 0; i < RowCount(); ++i) {
    const qsizetype length = m_rowStarts[i + 1] - m_rowStarts[i];
    if (!reader.Ensure(length)) throw FileError::UnableToRead(m_path, QStringLiteral("o arquivo ficou mais curto"));
    const QByteArrayView row = reader.Available().first(length);
    if (!document.load_buffer(row.data(), static_cast<std::size_t>(length), pugi::parse_default, pugi::encoding_utf8))
      throw std::logic_error("A row that passed the scan does not parse");
    ReceiptRecord record;
    try {
      record = ReadRegisterRow(document.first_child(), OwnRegisterFieldNames(), TextEncoding::Utf8, static_cast<std::size_t>(i) + 1);
    } catch (const std::runtime_error& error) {
      throw FileError::UnableToRead(m_path, QString::fromStdString(error.what()));
    }
    reader.Skip(length);
    take(record);
  }
}

std::unique_ptr<StreamedRegisterFile> StreamedRegisterFile::WriteWithInsertions(const QString& path,
                                                                             const std::vector<Insertion>& insertions)
{
  const RegisterPacketText& packet = OwnRegisterPacketText();
  FileReplacement file(path);
  std::unique_ptr<StreamedRegisterFile> written(new StreamedRegisterFile(QFileInfo(path).absoluteFilePath()));
  written->m_highestCodigo = m_highestCodigo;
  qint64 size = 0;  // of the file written so far
  // The stored rows from `from` up to `to`, as they are in the file.
  const auto copyRows = [&](qsizetype from, qsizetype to) {
    const qint64 length = m_rowStarts[to] - m_rowStarts[from];
    if (file.CopyFrom(m_file.handle(), m_rowStarts[from], length) != length)
      throw FileError::UnableToRead(m_path, QStringLiteral("o arquivo ficou mais curto"));
    for (qsizetype row = from; row < to; ++row) written->m_rowStarts.push_back(size + m_rowStarts[row] - m_rowStarts[from]);
    size += length;
  };
  const ByteSink sink = [&](QByteArrayView bytes) {
    file.Write(bytes);
    size += bytes.size();
  };
  SinkXmlWriter writer(sink);
  RegisterRowWriter rowWriter;
  sink(packet.Head);
  written->m_rowStarts.reserve(static_cast<std::size_t>(RowCount()) + insertions.size() + 1);
  qsizetype copied = 0;   // stored rows written so far
  qsizetype rowsWritten = 0;  // rows of the new register written so far
  for (const auto& [index, record] : insertions) {
    const qsizetype storedBefore = index - rowsWritten;
    if (storedBefore < 0 || copied + storedBefore > RowCount())
      throw std::logic_error("Insertions out of order or beyond the register's end");
    copyRows(copied, copied + storedBefore);
    copied += storedBefore;
    written->m_rowStarts.push_back(size);
    rowWriter.Write(record, writer);
    written->m_highestCodigo = std::max(written->m_highestCodigo, record.Codigo);
    rowsWritten = index + 1;
  }
  copyRows(copied, RowCount());
  written->m_rowStarts.push_back(size);
  sink(packet.Tail);
  // Opened before it takes the register's name, so that it is the file
  // written whatever happens to that name afterwards.
  written->m_file.setFileName(file.WrittenPath());
  if (!written->m_file.open(QIODevice::ReadOnly)) throw FileError::UnableToRead(written->m_path, written->m_file.errorString());
  file.Commit();
  return written;
}

}  // namespace quitanza::platform
