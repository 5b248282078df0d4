// What the windows tell a screen reader beyond what Qt's own accessible
// interfaces say.
#pragma once

class QWidget;

namespace qt_window {

// Makes Qt ask this front end first for the accessible interfaces it
// changes: the About window (TForm2) is a dialog, named by its title, and a
// panel leaves its covered children (MarkCovered) out of its children. Every
// other widget keeps Qt's own interface. Idempotent; call it before a window
// of the program is created or titled, since Qt keeps an object's interface
// once a screen reader has asked for it.
void InstallAccessibleInterfaces();

// `widget` stays where it is, shown and enabled, but a screen reader never
// finds it: its parent's accessible children leave it out (and with it all
// it holds). For controls that another control covers entirely.
void MarkCovered(QWidget* widget);

}  // namespace qt_window
