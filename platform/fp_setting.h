// The floating-point setting under which the program computes.
#pragma once

namespace platform {

#if defined(__x86_64__) || defined(__i386__)
// x87 control word of the setting: all six exceptions masked (bits 0-5),
// reserved bit 6 as the hardware keeps it, 64-bit significand (precision
// control 11), round to nearest (rounding control 00).
inline constexpr unsigned kX87ControlWord = 0x037F;

// SSE control and status register of the setting: all six exceptions masked
// (bits 7-12), round to nearest, denormals kept (no flush-to-zero, no
// denormals-are-zero), no pending flags.
inline constexpr unsigned kSseControlStatus = 0x1F80;

#elif defined(__aarch64__)
// AArch64 floating-point control register of the setting: round to nearest
// (RMode 00), subnormals kept (FZ clear), NaNs propagated (DN clear), every
// exception's trap disabled. There Extended is computed in software and only
// double arithmetic uses the unit.
inline constexpr unsigned long long kAarch64Fpcr = 0;
#endif

// Gives the floating-point unit the program's setting: on x86 the x87 unit
// computes with a 64-bit significand and rounds to nearest, ties to even, and
// the SSE unit, which carries the double arithmetic on x86-64, rounds to
// nearest too; on AArch64 the unit rounds to nearest and keeps subnormals.
// Every pending exception flag is cleared.
//
// The invalid-operation, division-by-zero and overflow exceptions stay masked
// in hardware on purpose. An unmasked exception is delivered as a hardware
// trap, which in a C++ program is a signal that ends the process; it cannot be
// caught as an error, and code that is not ours (the windowing toolkit, the C
// library) computes infinities and NaNs on purpose and would trip it. The one
// such error the program reports, an overflow while reading a number, is
// detected in software by the reader. A masked exception only sets its flag.
//
// Call it at start-up, before any computation, and again after an error has
// been reported. It affects the calling thread only.
void ApplyFloatingPointSetting() noexcept;

#if defined(__x86_64__) || defined(__i386__)
// The calling thread's current x87 control word and SSE control and status
// register, for checking that the setting holds.
unsigned X87ControlWord() noexcept;
unsigned SseControlStatus() noexcept;
#elif defined(__aarch64__)
// The calling thread's current floating-point control register.
unsigned long long Aarch64Fpcr() noexcept;
#endif

}  // namespace platform
