// The program's icon, loaded from its resources at the system's sizes.
#include "win32/icons.h"

#include "win32/resource_ids.h"

namespace win32_window {

HICON ProgramIcon(int metricX, int metricY) {
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(INVOLUTE_ICON),
                                       IMAGE_ICON, GetSystemMetrics(metricX),
                                       GetSystemMetrics(metricY), LR_SHARED));
}

}  // namespace win32_window
