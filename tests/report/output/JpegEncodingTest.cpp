// JPEG files of pictures, written by Qt's JPEG plugin loaded alone.
#include "report/format/Errors.h"
#include "report/output/JpegEncoding.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

namespace {

TEST(JpegEncoding, WritesWhatQImageWriterWritesAtEveryQuality) {
  QImage image(64, 48, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.fillRect(8, 8, 30, 20, QColor(200, 30, 60));
  painter.drawLine(0, 47, 63, 0);
  painter.end();
  for (int quality : {5, 75, 100}) {
    QByteArray expected;
    QBuffer buffer(&expected);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    ASSERT_TRUE(writer.write(image));
    EXPECT_EQ(quitanza::report::EncodeJpeg(image, quality), expected) << "quality " << quality;
  }
}

TEST(JpegEncoding, AnEmptyImageIsRefused) {
  EXPECT_THROW(quitanza::report::EncodeJpeg(QImage(), 90), quitanza::report::ReportError);
}

}  // namespace
