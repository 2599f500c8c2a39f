#include "report/output/DeviceSink.h"

#include <stdexcept>

namespace quitanza::report {

namespace {

constexpr qsizetype PieceSize = 64 << 10;

}  // namespace

void DeviceSink::Write(QByteArrayView data) {
  m_pending.append(data);
  m_written += data.size();
  if (m_pending.size() >= PieceSize)
    Flush();
}

void DeviceSink::Flush() {
  if (m_pending.isEmpty())
    return;
  const qint64 taken = m_device.write(m_pending.constData(), m_pending.size());
  if (taken != m_pending.size())
    throw std::runtime_error("não foi possível gravar o PDF: " + m_device.errorString().toStdString());
  m_pending.resize(0);  // keeps the room for the next piece
}

}  // namespace quitanza::report
