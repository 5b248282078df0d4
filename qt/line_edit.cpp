// The one-line edit that keeps only the first line of a paste or a drop.
#include "qt/line_edit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <optional>
#include <string_view>

#include "fields/pasted_text.h"

namespace qt_window {
namespace {

// The first line of `text` when it has a line break; nothing when it has none.
std::optional<QString> FirstLineOfBroken(const QString& text) {
  const std::u16string_view whole(reinterpret_cast<const char16_t*>(text.utf16()),
                                  std::size_t(text.size()));
  const std::u16string_view line = fields::FirstLine(whole);
  if (line.size() == whole.size()) return std::nullopt;
  return text.left(qsizetype(line.size()));
}

}  // namespace

bool LineEdit::pasteFirstLine(QClipboard::Mode mode) {
  const std::optional<QString> line = FirstLineOfBroken(QGuiApplication::clipboard()->text(mode));
  if (!line) return false;
  if (!isReadOnly() && (!line->isEmpty() || hasSelectedText())) insert(*line);
  return true;
}

void LineEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
    // Ctrl+Shift+Insert pastes the selection where the system has one (X11).
    const bool selection = QGuiApplication::clipboard()->supportsSelection() &&
                           event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                           event->key() == Qt::Key_Insert;
    if (pasteFirstLine(selection ? QClipboard::Selection : QClipboard::Clipboard)) {
      event->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

void LineEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && !isReadOnly() &&
      QGuiApplication::clipboard()->supportsSelection()) {
    // Where the press put the caret, as QLineEdit pastes the selection.
    const std::optional<QString> line =
        FirstLineOfBroken(QGuiApplication::clipboard()->text(QClipboard::Selection));
    if (line) {
      deselect();
      if (!line->isEmpty()) insert(*line);
      event->accept();
      return;
    }
  }
  QLineEdit::mouseReleaseEvent(event);
}

void LineEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  if (!menu) return;
  // The standard menu's Paste is the entry connected to QLineEdit::paste,
  // which pastes the whole clipboard text; it is rewired to this one. Qt 6.4
  // connects it by the slot's name.
  for (QAction* action : menu->actions()) {
    if (disconnect(action, &QAction::triggered, this, &QLineEdit::paste) ||
        disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))) {
      connect(action, &QAction::triggered, this, [this] {
        if (!pasteFirstLine(QClipboard::Clipboard)) paste();
      });
      break;
    }
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void LineEdit::dropEvent(QDropEvent* event) {
  const std::optional<QString> line = FirstLineOfBroken(event->mimeData()->text());
  if (!line) {
    QLineEdit::dropEvent(event);
    return;
  }
  // The same drop, carrying the first line only.
  QMimeData first;
  first.setText(*line);
  QDropEvent drop(event->position(), event->possibleActions(), &first, event->buttons(),
                  event->modifiers(), event->type());
  drop.setDropAction(event->dropAction());
  QLineEdit::dropEvent(&drop);
  event->setDropAction(drop.dropAction());
  event->setAccepted(drop.isAccepted());
}

void LineEdit::inputMethodEvent(QInputMethodEvent* event) {
  const std::optional<QString> line = FirstLineOfBroken(event->commitString());
  if (!line) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent commit(event->preeditString(), event->attributes());
  commit.setCommitString(*line, event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&commit);
  event->setAccepted(commit.isAccepted());
}

}  // namespace qt_window
