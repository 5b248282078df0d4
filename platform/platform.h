// What the main window asks of the operating system beyond its toolkit: how
// the program was launched, and which window messages announce a change of
// the system's settings. Qt-free, so that it is built and tested on its own.
#pragma once

namespace platform {

// How the launch asks the main window to be shown first.
enum class LaunchShow { Normal, Minimized, Maximized };

// The show state a Windows launch asks for, from the fields of the process's
// STARTUPINFO: `show_window` (wShowWindow) counts only when `use_show_window`
// (STARTF_USESHOWWINDOW in dwFlags) is set.
//   SW_SHOWMINIMIZED, SW_MINIMIZE, SW_SHOWMINNOACTIVE, SW_FORCEMINIMIZE -> Minimized
//   SW_SHOWMAXIMIZED                                                    -> Maximized
//   anything else, or no show state given                               -> Normal
// Pure; compiled on every platform.
LaunchShow LaunchShowFromStartupInfo(bool use_show_window, unsigned show_window) noexcept;

// The show state of this process's launch. Windows: from GetStartupInfoW, as
// LaunchShowFromStartupInfo maps it (a shortcut set to "Minimized", `start
// /min`). Elsewhere the launch carries no show state: Normal.
// The main window applies it once, when it is first shown; "Maximized" holds
// even though the window has no maximise box.
LaunchShow LaunchShowCommand() noexcept;

// Whether the window message `message` (MSG::message of a message the main
// window receives) asks for the separators to be reloaded: the system's
// settings-change broadcast, WM_SETTINGCHANGE, of any kind, or the registered
// "TaskbarCreated" message that Explorer broadcasts when it re-creates the
// taskbar. Always false off Windows, where the window reloads on the toolkit's
// own locale-change event instead.
// Meant for a native event filter: it only inspects the number, so the
// filter lets the message go on to the toolkit whatever the answer.
bool IsSettingsChangeMessage(unsigned message) noexcept;

}  // namespace platform
