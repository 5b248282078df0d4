// Whether the Qt program has a display, asked before its QApplication exists.
#include "app/qt_display.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace app {
namespace {

// Unset and empty variables look the same to callers, which test only empty().
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The value after `-option` or `--option` among the arguments, as Qt reads it.
std::string Argument(int argc, char** argv, std::string_view option) {
  // The bound stops one short of the end so that argv[i + 1] exists; an option that comes last has
  // no value and counts as absent.
  for (int i = 1; i + 1 < argc; ++i) {
    std::string_view arg = argv[i];
    // Dropping one of two dashes lets "--platform" and "-platform" pass the same test.
    if (arg.starts_with("--")) arg.remove_prefix(1);
    if (arg.starts_with('-') && arg.substr(1) == option) return argv[i + 1];
  }
  return {};
}

// The platforms Qt tries, in its order, without their options ("xcb:x=y").
std::vector<std::string> Platforms(int argc, char** argv) {
  std::string names = Argument(argc, argv, "platform");
  if (names.empty()) names = Env("QT_QPA_PLATFORM");
  if (names.empty()) {
    names = "xcb";  // Debian's default
    const std::string desktop = Env("XDG_CURRENT_DESKTOP") + ":" + Env("XDG_SESSION_DESKTOP");
    if (Env("XDG_SESSION_TYPE") == "wayland" && desktop.find("GNOME") == std::string::npos &&
        desktop.find("gnome") == std::string::npos)
      names = "wayland";
  }
  std::vector<std::string> platforms;
  // "wayland;xcb:a=b" has 15 characters: the passes start at 0 and 8, and the next start, 16, ends
  // the loop. The <= keeps the empty name after a trailing ';'.
  for (std::size_t start = 0; start <= names.size();) {
    std::size_t end = names.find(';', start);
    if (end == std::string::npos) end = names.size();
    const std::string name = names.substr(start, end - start);
    platforms.push_back(name.substr(0, name.find(':')));
    start = end + 1;
  }
  return platforms;
}

// Why the X display cannot be used; nothing when it can.
std::optional<std::string> MissingX(int argc, char** argv) {
  std::string display = Argument(argc, argv, "display");
  if (display.empty()) display = Env("DISPLAY");
  if (display.empty()) return "DISPLAY is not set";
  // xcb_connect returns an object even on failure, so the error is asked of it, and it must be
  // disconnected either way.
  xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
  const bool failed = xcb_connection_has_error(connection) != 0;
  xcb_disconnect(connection);
  if (failed) return "cannot open the X display \"" + display + "\"";
  return std::nullopt;
}

// Why no Wayland compositor can be reached; nothing when one can.
std::optional<std::string> MissingWayland() {
  std::string socketName = Env("WAYLAND_DISPLAY");
  if (socketName.empty()) socketName = "wayland-0";
  std::string path = socketName;
  if (!socketName.starts_with('/')) {
    const std::string runtime = Env("XDG_RUNTIME_DIR");
    if (runtime.empty()) return "XDG_RUNTIME_DIR is not set, where the Wayland socket lies";
    path = runtime + "/" + socketName;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Equal length is refused too, as the terminating zero copied below needs the last byte.
  if (path.size() >= sizeof address.sun_path) return "the Wayland socket's path is too long";
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return "no socket for Wayland";
  // Connecting proves that something listens; a socket file left by a dead compositor would pass a
  // mere existence test.
  const bool reached =
      connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  if (!reached) return "no Wayland compositor at " + path;
  return std::nullopt;
}

// Saved by StartUpGuard, used by FatalEndsQuietly for the messages it passes on, and put back by
// EndStartUpGuard.
QtMessageHandler previousHandler = nullptr;

void FatalEndsQuietly(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    if (previousHandler) previousHandler(type, context, message);
    return;
  }
  const QString firstLine = message.section(u'\n', 0, 0);
  std::fprintf(stderr, "involute: cannot start: %s\n", firstLine.toLocal8Bit().constData());
  // Qt aborts once a fatal message's handler returns, so this one must not. _Exit also skips
  // static destructors and atexit handlers.
  std::_Exit(1);
}

}  // namespace

std::optional<std::string> MissingDisplay(int argc, char** argv) {
  std::string reasons;
  for (const std::string& platform : Platforms(argc, argv)) {
    std::optional<std::string> missing;
    if (platform == "xcb")
      missing = MissingX(argc, argv);
    else if (platform.starts_with("wayland"))
      missing = MissingWayland();
    else
      return std::nullopt;  // Qt's own check
    // One usable platform is enough: the reasons gathered from those before it are dropped.
    if (!missing) return std::nullopt;
    reasons += (reasons.empty() ? "" : "; ") + *missing;
  }
  if (reasons.empty()) return std::nullopt;
  return reasons;
}

// Not to be called twice in a row: the second call would save FatalEndsQuietly as its own
// predecessor, and a non-fatal message would recurse without end.
void StartUpGuard() { previousHandler = qInstallMessageHandler(&FatalEndsQuietly); }

void EndStartUpGuard() { qInstallMessageHandler(previousHandler); }

}  // namespace app
