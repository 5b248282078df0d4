// What the fuzz targets share: a check that stops the run with a message
// (libFuzzer then saves the input that broke it), and helpers to print
// extended values and texts exactly.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace fuzz {

[[noreturn]] inline void Fail(const char* file, int line, const char* what,
                              const std::string& detail) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n%s\n", file, line, what, detail.c_str());
  std::abort();
}

// The bits of an extended value: sign and exponent, then the significand.
inline std::string Bits(long double v) {
  unsigned char b[16] = {};
  std::memcpy(b, &v, 10);
  std::uint64_t sig;
  std::memcpy(&sig, b, 8);
  unsigned se = b[8] | (unsigned(b[9]) << 8);
  char s[64];
  std::snprintf(s, sizeof s, "%04X:%016llX (%.21Lg)", se, static_cast<unsigned long long>(sig), v);
  return s;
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
