#include "win32/error_box.h"

#include <exception>
#include <string>
#include <vector>

#include "computation/fp_setting.h"
#include "design/window_rules.h"
#include "win32/text.h"

namespace win32_window {

std::wstring ApplicationTitle() {
  std::vector<wchar_t> path(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) return Wide(design::ApplicationTitle(Utf8({path.data(), length})));
    if (path.size() >= 32768) return {};
    path.resize(path.size() * 2);
  }
}

void ShowErrorBox(std::string_view message) noexcept {
  try {
    const std::wstring text = Wide(design::ErrorBoxText(message));
    const std::wstring title = ApplicationTitle();
    MessageBoxW(nullptr, text.c_str(), title.c_str(), MB_ICONSTOP | MB_OK | MB_TASKMODAL);
  } catch (...) {
    // Not even the box could be made (no memory): the event is dropped, the
    // program goes on.
  }
  computation::ApplyFloatingPointSetting();
}

namespace detail {

void ReportEscaped() noexcept {
  try {
    throw;
  } catch (const std::exception& error) {
    ShowErrorBox(error.what());
  } catch (...) {
    ShowErrorBox("Unknown error");
  }
}

}  // namespace detail
}  // namespace win32_window
