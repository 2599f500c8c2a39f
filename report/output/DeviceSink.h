#pragma once

#include "report/output/PDFStage.h"

#include <QIODevice>

namespace quitanza::report {

// The end of a chain that writes into an open file or a caller's stream and
// counts the bytes written, which are the offsets the cross-reference table
// needs. The device is neither opened nor closed here.
//
// Bytes are gathered and handed to the device in large pieces: a page gives
// a handful of small objects, and a call into the system for each cost more
// than making them.
class DeviceSink final : public PDFStage {
public:
  explicit DeviceSink(QIODevice& device) : m_device(device) {}

  // Throws std::runtime_error when the device takes fewer bytes than given
  // (disk full, closed stream): a cut PDF must not pass for a finished one.
  // Bytes still gathered meet the refusal at the latest in Flush().
  void Write(QByteArrayView data) override;
  // The end of one stream of the file, not of the file: nothing to do.
  void Finish() override {}
  // Hands every gathered byte to the device; the file's last bytes need it.
  void Flush();

  qint64 Written() const { return m_written; }

private:
  QIODevice& m_device;
  QByteArray m_pending;
  qint64 m_written = 0;
};

}  // namespace quitanza::report
