#include "report/output/JpegEncoding.h"

#include "report/format/Errors.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImageIOHandler>
#include <QImageIOPlugin>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

#include <algorithm>
#include <memory>

namespace quitanza::report {

namespace {

// Asked for a format, QImageWriter loads every image plugin in turn until
// one writes it, the SVG one with Qt SVG among them: a tenth of a
// one-receipt run. The JPEG plugin is found by its metadata and loaded alone.
QImageIOPlugin* LoadJpegPlugin()
{
  const QJsonValue jpeg(QStringLiteral("jpeg"));
  for (const QString& folder : QCoreApplication::libraryPaths()) {
    const QDir plugins(folder + QStringLiteral("/imageformats"));
    for (const QFileInfo& file : plugins.entryInfoList(QDir::Files)) {
      QPluginLoader loader(file.absoluteFilePath());
      const QJsonArray keys = loader.metaData().value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray();
      if (!keys.contains(jpeg))
        continue;
      if (auto* plugin = qobject_cast<QImageIOPlugin*>(loader.instance()))
        return plugin;
    }
  }
  return nullptr;
}

QImageIOPlugin& JpegPlugin()
{
  static QImageIOPlugin* const plugin = LoadJpegPlugin();
  if (!plugin)
    throw ReportError(QStringLiteral(u"Não foi possível gravar uma imagem JPEG: o Qt não tem o plugin de JPEG"));
  return *plugin;
}

}  // namespace

QByteArray EncodeJpeg(const QImage& image, int quality)
{
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  const std::unique_ptr<QImageIOHandler> handler(JpegPlugin().create(&buffer, "jpeg"));
  if (handler)
    handler->setOption(QImageIOHandler::Quality, std::clamp(quality, 0, 100));
  if (image.isNull() || !handler || !handler->write(image))
    throw ReportError(QStringLiteral(u"Não foi possível gravar uma imagem JPEG"));
  return jpeg;
}

}  // namespace quitanza::report
