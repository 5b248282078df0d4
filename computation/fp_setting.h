#pragma once

namespace computation {

// Gives the floating-point unit the program's setting.
void ApplyFloatingPointSetting();

}  // namespace computation
