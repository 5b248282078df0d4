// Whether the Qt program has a display to show its window on, asked before
// the QApplication is made: Qt aborts the process when it finds none.
#pragma once

#include <optional>
#include <string>

namespace app {

// Why none of the platforms Qt would try for this process can show a window,
// in one line ("DISPLAY is not set", "cannot open the X display \":5\"", "no
// Wayland compositor at /run/user/1000/wayland-0"; the reasons of a list of
// fallbacks joined by "; "); nothing when one of them can, or when one is a
// platform this does not look at (offscreen, vnc, eglfs, ...), which Qt checks
// itself. The platforms are Qt's, in Qt's order: `-platform NAME` among the
// arguments, else QT_QPA_PLATFORM, else xcb, or wayland in a Wayland session
// (XDG_SESSION_TYPE) but GNOME's; `-display NAME` names the X display. An X
// display is opened and closed again; a Wayland socket is connected to.
std::optional<std::string> MissingDisplay(int argc, char** argv);

// Until the QApplication is made: a fatal message of Qt's ends the process
// with exit status 1 and the message's first line, instead of an abort and a
// core dump. Call before the QApplication is made, and EndStartUpGuard once
// it is.
void StartUpGuard();
void EndStartUpGuard();

}  // namespace app
