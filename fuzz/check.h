// What the fuzz targets share: a check that stops the run with a message
// (libFuzzer then saves the input that broke it), and a helper to print
// texts exactly; extended values print with testing_bits::Bits
// (tests/support/extended_bits.h).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

[[noreturn]] inline void Fail(const char* file, int line, const char* what,
                              const std::string& detail) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n%s\n", file, line, what, detail.c_str());
  std::abort();
}

// A text with every byte outside printable ASCII escaped, cut to 200 bytes.
inline std::string Quote(std::string_view t) {
  std::string q = "\"";
  for (std::size_t i = 0; i < t.size() && i < 200; ++i) {
    unsigned char c = static_cast<unsigned char>(t[i]);
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      q += static_cast<char>(c);
    } else {
      char e[8];
      std::snprintf(e, sizeof e, "\\x%02X", c);
      q += e;
    }
  }
  if (t.size() > 200) q += "...(" + std::to_string(t.size()) + " bytes)";
  return q + "\"";
}

}  // namespace fuzz

#define FUZZ_CHECK(cond, detail)                                    \
  do {                                                              \
    if (!(cond)) ::fuzz::Fail(__FILE__, __LINE__, #cond, (detail)); \
  } while (0)
