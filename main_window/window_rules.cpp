/*
 * Derives the program title from a path, completes error messages and scales design lengths, using
 * only the standard library. For a title, the file name is cut out bytewise, then decoded,
 * lower-cased and re-encoded one code point at a time. Every scaling function ends in one rounding
 * division, and no function here keeps state between calls.
 */
#include "window_rules.h"

#include <cstdint>
#include <cwctype>
#include <limits>

namespace main_window {
namespace {

bool IsDirectorySeparator(char c) {
#ifdef _WIN32
  return c == '/' || c == '\\' || c == ':';
#else
  return c == '/';
#endif
}

// Decodes the UTF-8 sequence at text[i]; returns its length, or 0 when it is
// not a well-formed sequence (then the byte is kept as it is).
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& out) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char b0 = byte(i);
  std::size_t length;
  char32_t cp;
  // C0 and C1 could only start overlong forms and F5 upwards only values above U+10FFFF, so the
  // ranges below leave them out.
  if (b0 < 0x80) {
    out = b0;
    return 1;
  } else if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    cp = b0 & 0x0F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    cp = b0 & 0x07;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  // Indexed by sequence length, this rejects overlong forms: E0 80 80 decodes to 0, below the
  // 0x800 a three-byte sequence must reach. Surrogates are refused too.
  const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < smallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  out = cp;
  return length;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char32_t ToLower(char32_t cp) {
  // wchar_t is 16 bits wide on Windows: characters beyond it stay as they are.
  if (cp > static_cast<char32_t>(std::numeric_limits<wchar_t>::max())) return cp;
  const std::wint_t lower = std::towlower(static_cast<std::wint_t>(cp));
  return lower == WEOF ? cp : static_cast<char32_t>(lower);
}

}  // namespace

std::string ApplicationTitle(std::string_view path) {
  std::size_t start = path.size();
  while (start > 0 && !IsDirectorySeparator(path[start - 1])) --start;
  std::string_view name = path.substr(start);
  name = name.substr(0, name.find('.'));

  std::string title;
  title.reserve(name.size());
  bool first = true;
  for (std::size_t i = 0; i < name.size();) {
    char32_t cp = 0;
    const std::size_t length = DecodeUtf8(name, i, cp);
    if (length == 0) {
      // Advancing by a single byte lets decoding resume at the next valid sequence. Such a byte
      // still counts as the first character.
      title += name[i++];
    } else {
      AppendUtf8(title, first ? cp : ToLower(cp));
      i += length;
    }
    first = false;
  }
  return title;
}

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  // Compared as unsigned, since a signed char would make UTF-8 bytes negative and sort them before
  // the full stop.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) {
    text += '.';
  }
  return text;
}

int MulDiv(int number, int numerator, int denominator) noexcept {
  const std::int64_t product = static_cast<std::int64_t>(number) * numerator;
  // Rounding works on magnitudes because integer division truncates toward zero: for -5 * 1 / 2,
  // (5 + 1) / 2 = 3, and the sign then gives -3. Widening before negating keeps the lowest int
  // valid.
  const std::int64_t half = (denominator < 0 ? -std::int64_t{denominator} : denominator) / 2;
  const bool negative = (product < 0) != (denominator < 0);
  const std::int64_t magnitude = (product < 0 ? -product : product) + half;
  const std::int64_t quotient = magnitude / (denominator < 0 ? -std::int64_t{denominator} : denominator);
  return static_cast<int>(negative ? -quotient : quotient);
}

int DesignTextHeight(int logicalDpi) noexcept {
  return MulDiv(kDesignTextHeight, logicalDpi, kDesignDpi);
}

// The height is already rounded, so results differ from plain dpi scaling: at 96 dpi, 455 becomes
// 455 * 13 / 16 = 370, not 364.
int ScaleDesign(int designPixels, int textHeight) noexcept {
  return MulDiv(designPixels, textHeight, kDesignTextHeight);
}

int ScaleFontByDpi(int designPixels, int logicalDpi) noexcept {
  return MulDiv(designPixels, logicalDpi, kDesignDpi);
}

}  // namespace main_window
