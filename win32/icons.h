// The program's icon as the windows show it.
#pragma once

#include <windows.h>

namespace win32_window {

// The program's icon at the system's size for `metricX` by `metricY`
// (SM_CXICON and SM_CYICON, or SM_CXSMICON and SM_CYSMICON): loaded once
// (LR_SHARED) and then shared, never destroyed; null if it cannot be loaded.
HICON ProgramIcon(int metricX, int metricY);

}  // namespace win32_window
