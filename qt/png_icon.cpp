// Icons of PNG files, each file read when a size first needs it.
#include "qt/png_icon.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <memory>

namespace qt_window {
namespace {

// The files of one icon, shared by the engine's clones (QIcon detaches by
// cloning), each read at most once.
struct PngFiles {
  struct Entry {
    QString file;
    QSize size;
    QPixmap pixmap;  // null until read, and if it cannot be read
    bool read = false;
  };
  QList<Entry> entries;  // by size, smallest first

  // The entry that serves `size`: the smallest that covers it, else the largest.
  Entry* bestFor(const QSize& size) {
    if (entries.isEmpty()) return nullptr;
    for (Entry& entry : entries)
      if (entry.size.width() >= size.width() && entry.size.height() >= size.height()) return &entry;
    return &entries.last();
  }

  QPixmap pixmapOf(Entry& entry) {
    if (!entry.read) {
      entry.read = true;
      QImageReader reader(entry.file, "png");
      reader.setAutoDetectImageFormat(false);
      const QImage image = reader.read();
      if (!image.isNull()) entry.pixmap = QPixmap::fromImage(image);
    }
    return entry.pixmap;
  }
};

class PngIconEngine final : public QIconEngine {
 public:
  explicit PngIconEngine(std::shared_ptr<PngFiles> files) : files_(std::move(files)) {}

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const PngFiles::Entry* entry = files_->bestFor(size);
    if (!entry) return {};
    const QSize own = entry->size;
    return own.width() <= size.width() && own.height() <= size.height()
               ? own
               : own.scaled(size, Qt::KeepAspectRatio);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    PngFiles::Entry* entry = files_->bestFor(size);
    if (!entry) return {};
    QPixmap pixmap = files_->pixmapOf(*entry);
    if (pixmap.isNull()) return pixmap;
    const QSize wanted = actualSize(size, mode, state);
    if (pixmap.size() != wanted)
      pixmap = pixmap.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (mode == QIcon::Disabled || mode == QIcon::Selected) {
      QStyleOption option;
      option.palette = QGuiApplication::palette();
      pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
    }
    return pixmap;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
    if (!drawn.isNull()) painter->drawPixmap(rect, drawn);
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const PngFiles::Entry& entry : files_->entries) sizes << entry.size;
    return sizes;
  }

  bool isNull() override { return files_->entries.isEmpty(); }
  QIconEngine* clone() const override { return new PngIconEngine(files_); }
  QString key() const override { return QStringLiteral("involute.png"); }

 private:
  std::shared_ptr<PngFiles> files_;
};

}  // namespace

QIcon IconFromPngs(std::initializer_list<PngAtSize> files) {
  auto shared = std::make_shared<PngFiles>();
  for (const PngAtSize& png : files) {
    const QString file = QString::fromLatin1(png.file);
    // A resource or file lookup only: nothing is decoded yet.
    if (QFile::exists(file))
      shared->entries.push_back({.file = file, .size = QSize(png.size, png.size), .pixmap = {}});
  }
  std::sort(shared->entries.begin(), shared->entries.end(),
            [](const PngFiles::Entry& a, const PngFiles::Entry& b) {
              return a.size.width() < b.size.width();
            });
  return QIcon(new PngIconEngine(std::move(shared)));
}

}  // namespace qt_window
