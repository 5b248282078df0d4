// A program that crashes on purpose, with an access violation, after loading
// the window library: the test of the test harness (expect_crash.sh) that a
// crashing test process under wine ends at once instead of waiting for a
// debugger. With user32 loaded, wine would first ask in a message box.
#include <windows.h>

#include <cstdio>

int main() {
  // Any call into user32 loads it, as every window test has.
  std::printf("screen %dx%d; crashing on purpose\n", GetSystemMetrics(SM_CXSCREEN),
              GetSystemMetrics(SM_CYSCREEN));
  std::fflush(stdout);
  volatile int* volatile nowhere = nullptr;
  *nowhere = 1;
  return 0;
}
