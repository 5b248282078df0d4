// The application's style for the program's windows: the platform's own,
// with the few changes the design asks for (qt/form_style.cpp).
#pragma once

namespace qt_window {

// Makes the program's style the application's, once per application; call
// it before the first widget asks the style for anything. It wraps the
// style the application already has.
void InstallFormStyle();

}  // namespace qt_window
