// The single-character rule that makes a separator of a regional setting.
#include "computation/separators.h"

#include "computation/utf8.h"

#include <cstddef>

namespace computation {
namespace {

constexpr char32_t kNone = 0;
constexpr char32_t kInvalid = 0xFFFFFFFF;

// Decodes the code point that starts at s[i] and advances i past it: a
// surrogate pair is one code point; a lone surrogate gives kInvalid.
char32_t DecodeUtf16(std::u16string_view s, std::size_t& i) noexcept {
  const char32_t unit = s[i++];
  if (unit < 0xD800 || unit > 0xDFFF) return unit;
  if (unit > 0xDBFF || i == s.size()) return kInvalid;
  const char32_t low = s[i];
  if (low < 0xDC00 || low > 0xDFFF) return kInvalid;
  ++i;
  return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
}

}  // namespace

char32_t SeparatorFromUtf8Setting(std::optional<std::string_view> setting,
                                  char32_t fallback) noexcept {
  if (!setting) return fallback;
  if (setting->empty()) return kNone;
  const Utf8Sequence c = DecodeUtf8(*setting, 0);
  if (c.length == 0 || c.length != setting->size()) return fallback;
  return c.code_point;
}

char32_t SeparatorFromUtf16Setting(std::optional<std::u16string_view> setting,
                                   char32_t fallback) noexcept {
  if (!setting) return fallback;
  if (setting->empty()) return kNone;
  std::size_t i = 0;
  const char32_t c = DecodeUtf16(*setting, i);
  if (c == kInvalid || i != setting->size()) return fallback;
  return c;
}

}  // namespace computation
