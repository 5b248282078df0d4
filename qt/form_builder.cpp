// Builds a form's Qt widgets from its design.
#include "qt/form_builder.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTableView>
#include <QWidget>

#include <algorithm>

#include "design/window_rules.h"
#include "qt/accessibility.h"
#include "qt/event_watch.h"
#include "qt/line_edit.h"
#include "qt/png_icon.h"

namespace qt_window {
namespace {

// A push button that shows when it has the focus. A default button already
// wears the style's focus outline (Fusion draws the two alike), so the focus
// gets the style's own focus frame on top, whether it came by key or click.
class FocusFramedButton final : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    QStyleOptionButton button;
    initStyleOption(&button);
    QStyleOptionFocusRect frame;
    frame.QStyleOption::operator=(button);
    frame.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
    frame.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &button, this);
    frame.backgroundColor = palette().color(QPalette::Button);
    QStylePainter painter(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
  }
};

}  // namespace

FormBuilder::FormBuilder(const design::Form& form, int logicalDpi)
    : form_(form), dpi_(logicalDpi > 0 ? logicalDpi : ScreenDpi()) {}

int FormBuilder::ScreenDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? qRound(screen->logicalDotsPerInchY()) : design::kReferenceDpi;
}

int FormBuilder::scaled(int designPixels) const { return design::Scale(form_, designPixels, dpi_); }

QRect FormBuilder::scaled(const design::Rect& rect) const {
  const design::Rect r = design::Scale(form_, rect, dpi_);
  return {r.left, r.top, r.width, r.height};
}

QString FormBuilder::family(std::string_view face) const {
  const QString name = Text(face);
  if (const auto known = families_.constFind(name); known != families_.cend()) return *known;
  // One name looked up at a time: the list of every family is never made.
  const auto has = [](const QString& family) { return QFontDatabase::hasFamily(family); };
  QString shown = name;
  if (!has(name)) {
    // Arial's metric-compatible faces, as fontconfig's own aliases name them.
    const QStringList substitutes =
        name.compare(u"Arial", Qt::CaseInsensitive) == 0
            ? QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")}
            : QStringList{};
    const auto found = std::find_if(substitutes.cbegin(), substitutes.cend(), has);
    if (found != substitutes.cend())
      shown = *found;
    else if (const QString desktop = QFontInfo(QGuiApplication::font()).family(); has(desktop))
      shown = desktop;  // the desktop's own sans-serif
  }
  families_.insert(name, shown);
  return shown;
}

QFont FormBuilder::font(const design::Font& font) const {
  const int pixels = design::FontHeight(form_, font, dpi_);
  // What tells one design font from another for Qt, at this dpi.
  const QString key =
      Text(font.face) + u'/' + QString::number(pixels) + (font.bold ? u"/bold"_qs : QString());
  if (const auto made = fonts_.constFind(key); made != fonts_.cend()) return *made;
  QFont qfont(family(font.face));
  qfont.setStyleHint(QFont::SansSerif);  // an absent family falls back to sans
  qfont.setPixelSize(pixels);
  qfont.setBold(font.bold);
  fonts_.insert(key, qfont);
  return qfont;
}

QFont FormBuilder::DesktopFont() {
  QFont font = QGuiApplication::font();
  font.setFamily(QFontInfo(font).family());
  return font;
}

void FormBuilder::FollowDesktopFont(QWidget* widget) {
  widget->setFont(DesktopFont());
  // Qt tells the application and its windows of the change, not the widgets.
  WatchEvent(QCoreApplication::instance(), QEvent::ApplicationFontChange, widget,
             [widget] { widget->setFont(DesktopFont()); });
}

QColor FormBuilder::color(design::SystemColor color) {
  const QPalette palette = QGuiApplication::palette();
  switch (color) {
    case design::SystemColor::ButtonFace:
      return palette.color(QPalette::Button);
    case design::SystemColor::Window:
      return palette.color(QPalette::Base);
    case design::SystemColor::WindowText:
      return palette.color(QPalette::Text);
    case design::SystemColor::ActiveBorder:
      return {180, 180, 180};
  }
  return {};
}

void FormBuilder::build(QWidget* client) {
  for (const design::Control& control : form_.controls) {
    if (control.kind == design::Kind::StatusBar) continue;
    QWidget* parent = control.parent.empty() ? client : widgets_.value(Text(control.parent));
    QWidget* widget = make(control, parent);
    widget->setObjectName(Text(control.name));
    // A label has its font already: it took its size from it.
    if (control.kind != design::Kind::Panel && control.kind != design::Kind::Label &&
        control.kind != design::Kind::StatusText)
      widget->setFont(font(control.font));
    if (control.covered || control.tabOrder == 0) widget->setFocusPolicy(Qt::NoFocus);
    if (control.covered) MarkCovered(widget);
    widgets_.insert(Text(control.name), widget);
  }
}

QWidget* FormBuilder::make(const design::Control& control, QWidget* parent) const {
  const QRect rect = scaled(control.rect);
  switch (control.kind) {
    case design::Kind::Panel: {
      auto* panel = new QFrame(parent);
      panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
      panel->setLineWidth(1);
      panel->setAutoFillBackground(true);
      panel->setGeometry(rect);
      return panel;
    }
    case design::Kind::Label: {
      auto* label = new QLabel(Text(control.text), parent);
      label->setFont(font(control.font));  // before its size is taken
      // Read aloud with a run of blanks as one.
      if (const QString name = label->text().simplified(); name != label->text())
        label->setAccessibleName(name);
      label->move(rect.topLeft());
      label->adjustSize();
      return label;
    }
    case design::Kind::Edit: {
      auto* edit = new LineEdit(Text(control.text), parent);
      edit->setGeometry(rect);
      return edit;
    }
    case design::Kind::Button:
    case design::Kind::OkButton: {
      auto* button = new FocusFramedButton(Text(control.text), parent);
      button->setGeometry(rect);
      if (control.kind == design::Kind::OkButton) {
        button->setIcon(IconFromPngs({{":/about/check-16.png", 16}, {":/about/check-32.png", 32}}));
        button->setIconSize(QSize(scaled(16), scaled(16)));
        // The default button: Enter presses it while it has the focus.
        // Outside a dialog there is no cancel button, so Esc does nothing.
        button->setDefault(true);
      }
      return button;
    }
    case design::Kind::Memo: {
      auto* memo = new QPlainTextEdit(parent);
      memo->setGeometry(rect);
      memo->setPlainText(Text(design::AboutText("\n")));
      memo->setReadOnly(true);
      // Read-only, yet the keyboard can move, select and copy as the mouse can.
      memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
      memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
      memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      // Tab leaves the memo for the button instead of being typed.
      memo->setTabChangesFocus(true);
      // Under a light theme (fields light enough for black) the design's
      // background with the design's black on it; under a dark one the
      // theme's own field colors, as every other text box has them, instead
      // of a light box that glares. Followed at each change of theme.
      const auto follow = [memo, background = control.background] {
        const QPalette theme = QGuiApplication::palette();
        if (theme.color(QPalette::Active, QPalette::Base).lightness() < 128) {
          memo->setPalette(QPalette());  // nothing of its own: the theme's
          return;
        }
        QPalette palette;
        palette.setColor(QPalette::Base, color(background));
        const design::Rgb text = design::kAcceptedText;
        palette.setColor(QPalette::Text, QColor(text.red, text.green, text.blue));
        memo->setPalette(palette);
      };
      follow();
      WatchApplicationPalette(memo, follow);
      return memo;
    }
    case design::Kind::Radio: {
      auto* radio = new QRadioButton(Text(control.text), parent);
      radio->setGeometry(rect);
      radio->setChecked(control.checked);
      return radio;
    }
    case design::Kind::List: {
      auto* list = new QTableView(parent);
      list->setGeometry(rect);
      return list;
    }
    case design::Kind::StatusText: {
      auto* line = new QLabel(parent);
      line->setFont(font(control.font));
      line->setGeometry(rect);
      return line;
    }
    case design::Kind::StatusBar:
      break;
  }
  return nullptr;
}

}  // namespace qt_window
