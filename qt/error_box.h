// The application's standard error box.
#pragma once

#include <string_view>

namespace qt_window {

// Reports an error that ended an event handler: a message box with the stop
// (Critical) icon, one OK button, the text ErrorBoxText(message) and the
// application's title (ApplicationTitle of the executable) as its caption.
// The box belongs to the application, not to a window, and is
// application-modal: the program's other windows take no input while it is
// shown. It is shown without a nested event loop, so the event that caused
// the error is handled to its end; OK closes and deletes it. The
// floating-point setting is applied again afterwards.
void ShowErrorBox(std::string_view message);

}  // namespace qt_window
