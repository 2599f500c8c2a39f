#pragma once

#include <QByteArray>
#include <QImage>

namespace quitanza::report {

// The image as a JPEG file of the given quality (0 to 100), through Qt's
// JPEG image plugin. Throws a ReportError when the plugin is missing or
// cannot write the image.
QByteArray EncodeJpeg(const QImage& image, int quality);

}  // namespace quitanza::report
