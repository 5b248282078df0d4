#include "tform2.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <cstdint>

namespace {

constexpr int kDesignDpi = 96;
// The design font's text height at the design's 96 dpi, and the main
// window's reference for it: 16 pixels at 120 dpi. Both windows take the same
// height on the same screen, so they scale alike.
constexpr int kDesignTextHeight = 13;
constexpr int kTextHeightAt120 = 16;

// round(a * b / c) for the positive lengths here, halves away from zero.
int MulDiv(int a, int b, int c) {
  return static_cast<int>((std::int64_t{a} * b * 2 + c) / (std::int64_t{c} * 2));
}

// Windows' default colour of an active window border. Qt's palette has no
// such role, so the memo uses the system default outright.
const QColor kActiveBorder(180, 180, 180);

int ScreenDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? qRound(screen->logicalDotsPerInchY()) : kDesignDpi;
}

// A font by family and pixel height, as it is to be shown.
QFont DesignFont(const QString& family, int pixels) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setStyleHint(QFont::SansSerif);  // an absent family falls back to sans
  return font;
}

}  // namespace

int TForm2::Scaled(int designPixels, int logicalDpi) {
  if (logicalDpi <= 0 || logicalDpi == kDesignDpi) return designPixels;
  const int textHeight = MulDiv(kTextHeightAt120, logicalDpi, 120);
  return MulDiv(designPixels, textHeight, kDesignTextHeight);
}

QStringList TForm2::AboutLines() {
  return {
      QStringLiteral("Программа разработанна для "),
      QStringLiteral("      нахождения инвалюты "),
      QStringLiteral("т.е. решения уравнения типа:"),
      QStringLiteral("       NV(X) =  tg(a)  - a   =Y"),
      QString(),
      QStringLiteral("   Разработано участниками"),
      QStringLiteral("        проекта «Инволюта»"),
      QString(),
      QStringLiteral("     Версия программы 1.1 "),
      QStringLiteral("       2 февраля 2004 года."),
      QStringLiteral("Программа распространяется "),
      QStringLiteral("               бесплатно."),
  };
}

TForm2::TForm2(QWidget* parent, int logicalDpi)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  const int dpi = logicalDpi > 0 ? logicalDpi : ScreenDpi();
  auto s = [dpi](int px) { return Scaled(px, dpi); };

  // An auxiliary window: it must neither keep the program alive when it is
  // the last one shown nor end it when closed.
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(QStringLiteral("О программе"));
  // The form's own font follows the resolutions' ratio; the controls' fonts,
  // like every length, follow the text height.
  setFont(DesignFont(QStringLiteral("MS Sans Serif"), MulDiv(11, dpi, kDesignDpi)));
  QPalette windowPalette = palette();
  windowPalette.setColor(QPalette::Window, windowPalette.color(QPalette::Button));
  setPalette(windowPalette);
  setAutoFillBackground(true);
  setFixedSize(s(218), s(263));
  // The designed place on the screen, the outer frame's corner; not scaled.
  move(338, 291);

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setGeometry(0, 0, s(218), s(263));

  Memo1 = new QPlainTextEdit(Panel1);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setAccessibleName(QStringLiteral("О программе"));
  Memo1->setGeometry(s(1), s(1), s(217), s(216));
  Memo1->setFont(DesignFont(QStringLiteral("Arial"), s(13)));
  Memo1->setPlainText(AboutLines().join(QLatin1Char('\n')));
  Memo1->setReadOnly(true);
  // Read-only, yet the keyboard can move, select and copy as the mouse can.
  Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab leaves the memo for the button instead of being typed, even if the
  // memo were ever made editable.
  Memo1->setTabChangesFocus(true);
  QPalette memoPalette = Memo1->palette();
  memoPalette.setColor(QPalette::Base, kActiveBorder);
  Memo1->setPalette(memoPalette);

  BitBtn1 = new QPushButton(QStringLiteral("OK"), Panel1);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(s(72), s(232), s(75), s(25));
  BitBtn1->setFont(DesignFont(QStringLiteral("MS Sans Serif"), s(11)));
  QIcon check;
  for (const char* file : {":/about/check-16.png", ":/about/check-32.png"}) {
    // Read as PNG and nothing else: a reader left to detect the format asks
    // every image format plugin first, which loads them all.
    QImageReader reader(QString::fromLatin1(file), "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (!image.isNull()) check.addPixmap(QPixmap::fromImage(image));
  }
  BitBtn1->setIcon(check);
  BitBtn1->setIconSize(QSize(s(16), s(16)));
  // The default button: Enter presses it while it has the focus. Outside a
  // dialog there is no cancel button, so Esc does nothing.
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, &TForm2::BitBtn1Click);

  setTabOrder(Memo1, BitBtn1);
  // Remembered as the window's focus child: the first showing starts here.
  Memo1->setFocus(Qt::OtherFocusReason);
}

void TForm2::BitBtn1Click() { close(); }

void TForm2::closeEvent(QCloseEvent* event) {
  event->accept();  // accepted: Qt hides the window; WA_DeleteOnClose is off
}
