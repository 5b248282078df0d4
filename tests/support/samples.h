// How much of its long sweeps and random samples an MPFR-checked test draws.
#pragma once

#include <cstdlib>

namespace testing_samples {

// The tests draw one in Divisor() of each long sweep and random sample:
// every one on the host, a tenth under the sanitizers, where each costs ten
// times more; INVOLUTE_SAMPLE_DIVISOR=k sets another (the arm64 build under
// qemu-user draws a tenth: the host's build checks every sample against
// MPFR, and the same-digits stage checks that the other builds give the
// host's bits).
inline long Divisor() {
  if (const char* text = std::getenv("INVOLUTE_SAMPLE_DIVISOR")) {
    const long k = std::atol(text);
    return k >= 1 ? k : 1;
  }
#if defined(__SANITIZE_ADDRESS__)
  return 10;
#else
  return 1;
#endif
}

// n samples, drawn one in Divisor(): at least one.
inline long Count(long n) {
  const long k = n / Divisor();
  return k >= 1 ? k : 1;
}

}  // namespace testing_samples
