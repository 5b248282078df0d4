// The floating-point control words set with the processor's own instructions.
#include "platform/fp_setting.h"

#if !(defined(__GNUC__) && \
      (((defined(__x86_64__) || defined(__i386__)) && defined(__SSE__)) || defined(__aarch64__)))
#error "The floating-point setting is written for GCC or Clang on x86 with SSE and on AArch64."
#endif

namespace platform {

#if defined(__aarch64__)

void ApplyFloatingPointSetting() noexcept {
  const unsigned long long control = kAarch64Fpcr;
  __asm__ __volatile__("msr fpcr, %0\n\tmsr fpsr, xzr" : : "r"(control) : "memory");
}

unsigned long long Aarch64Fpcr() noexcept {
  unsigned long long control = 0;
  __asm__ __volatile__("mrs %0, fpcr" : "=r"(control) : : "memory");
  return control;
}

#else

void ApplyFloatingPointSetting() noexcept {
  // fnclex first: loading a control word that unmasks an exception whose flag
  // is pending would trap at the next x87 instruction. Ours masks all, but the
  // order keeps that true for any setting.
  const unsigned short control = kX87ControlWord;
  unsigned int mxcsr = kSseControlStatus;
  __asm__ __volatile__("fnclex\n\tfldcw %0" : : "m"(control) : "memory");
  __asm__ __volatile__("ldmxcsr %0" : : "m"(mxcsr) : "memory");
}

unsigned X87ControlWord() noexcept {
  unsigned short control = 0;
  __asm__ __volatile__("fnstcw %0" : "=m"(control) : : "memory");
  return control;
}

unsigned SseControlStatus() noexcept {
  unsigned int mxcsr = 0;
  __asm__ __volatile__("stmxcsr %0" : "=m"(mxcsr) : : "memory");
  return mxcsr;
}

#endif

}  // namespace platform
