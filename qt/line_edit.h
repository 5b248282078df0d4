// The one-line edit of the Qt windows: a QLineEdit that keeps only the first
// line of what is pasted or dropped into it.
#pragma once

#include <QClipboard>
#include <QLineEdit>

namespace qt_window {

// A QLineEdit whose every way of inserting a text from elsewhere inserts only
// that text's first line (fields::FirstLine), as a one-line Windows edit
// does: Ctrl+V and Shift+Insert, the X11 selection's Ctrl+Shift+Insert and
// middle button, the context menu's Paste, a drop, an input method's commit.
// A text without a line break goes in exactly as QLineEdit puts it in.
class LineEdit final : public QLineEdit {
  Q_OBJECT
 public:
  using QLineEdit::QLineEdit;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  // Pastes the first line of the clipboard's `mode` text where QLineEdit's
  // paste would put the whole of it, if that text has a line break; false,
  // and nothing done, if it has none.
  bool pasteFirstLine(QClipboard::Mode mode);
};

}  // namespace qt_window
