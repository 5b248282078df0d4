// Run once before the first input of every fuzz target, under libFuzzer and
// under replay_main.cpp: the program's floating-point setting, which every
// rule under test assumes.
#include "platform/fp_setting.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  platform::ApplyFloatingPointSetting();
  return 0;
}
