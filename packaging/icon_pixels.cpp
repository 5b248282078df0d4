// Build tool: writes each PNG icon's pixels as raw premultiplied ARGB32, the
// format Qt draws and sends to the window system in, so that the program
// shows its window icon without decoding a PNG at start-up.
//
//   icon_pixels IN.png OUT.argb [IN.png OUT.argb ...]
//
// OUT holds width x height 32-bit values in this machine's byte order, row
// by row, nothing else: the program knows each size from the file's name.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc < 3 || argc % 2 == 0) {
    std::fprintf(stderr, "usage: icon_pixels IN.png OUT.argb [IN.png OUT.argb ...]\n");
    return 2;
  }
  for (int i = 1; i + 1 < argc; i += 2) {
    QImageReader reader(QFile::decodeName(argv[i]), "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
      std::fprintf(stderr, "icon_pixels: cannot read %s as PNG\n", argv[i]);
      return 1;
    }
    QFile out(QFile::decodeName(argv[i + 1]));
    if (!out.open(QIODevice::WriteOnly)) {
      std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[i + 1]);
      return 1;
    }
    for (int y = 0; y < image.height(); ++y)
      out.write(reinterpret_cast<const char*>(image.constScanLine(y)),
                qsizetype(image.width()) * 4);
    if (!out.flush()) return 1;
  }
  return 0;
}
