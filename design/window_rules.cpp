// The rules every front end applies: title, error text, scaling and placement.
#include "design/window_rules.h"

#include "computation/utf8.h"

#include <cstdint>
#include <cwctype>
#include <limits>

namespace design {
namespace {

bool IsDirectorySeparator(char c) {
#ifdef _WIN32
  // The colon ends a drive prefix, so "C:invol.exe" gives the name "invol.exe".
  return c == '/' || c == '\\' || c == ':';
#else
  return c == '/';
#endif
}

char32_t ToLower(char32_t cp) {
  // wchar_t is 16 bits wide on Windows: characters beyond it stay as they are.
  if (cp > static_cast<char32_t>(std::numeric_limits<wchar_t>::max())) return cp;
  const std::wint_t lower = std::towlower(static_cast<std::wint_t>(cp));
  return lower == WEOF ? cp : static_cast<char32_t>(lower);
}

}  // namespace

// Takes what follows the last separator, cuts it at its first dot, keeps the first character as
// written and lowers the rest: "/opt/INVOL.EXE" gives "Invol", and "a.b.exe" gives "a".
std::string ApplicationTitle(std::string_view path) {
  std::size_t start = path.size();
  while (start > 0 && !IsDirectorySeparator(path[start - 1])) --start;
  std::string_view name = path.substr(start);
  name = name.substr(0, name.find('.'));

  std::string title;
  title.reserve(name.size());
  bool first = true;
  for (std::size_t i = 0; i < name.size();) {
    const computation::Utf8Sequence c = computation::DecodeUtf8(name, i);
    if (c.length == 0) {  // not UTF-8: the byte is kept as it is
      title += name[i++];
    } else {
      char bytes[4];
      title.append(bytes,
                   computation::EncodeUtf8(first ? c.code_point : ToLower(c.code_point), bytes));
      i += c.length;
    }
    first = false;
  }
  return title;
}

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  // The bytes are compared unsigned: the last byte of a Cyrillic letter is 0x80 or more and would
  // be negative in a signed char, so the text would get no full stop. Letters and digits get one;
  // '.', '!' and ')' do not.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) {
    text += '.';
  }
  return text;
}

// Rounds to nearest, halves away from zero, by adding half the denominator to the magnitude and
// restoring the sign last: 5 * 1 / 2 is (5 + 1) / 2 = 3, and -5 gives -3. The product is 64 bits
// wide so that it cannot overflow. The denominator must not be 0, and the result must fit an int.
int MulDiv(int number, int numerator, int denominator) noexcept {
  const std::int64_t product = static_cast<std::int64_t>(number) * numerator;
  const std::int64_t half = (denominator < 0 ? -std::int64_t{denominator} : denominator) / 2;
  const bool negative = (product < 0) != (denominator < 0);
  const std::int64_t magnitude = (product < 0 ? -product : product) + half;
  const std::int64_t quotient =
      magnitude / (denominator < 0 ? -std::int64_t{denominator} : denominator);
  return static_cast<int>(negative ? -quotient : quotient);
}

int TextHeightAt(int logicalDpi) noexcept {
  return MulDiv(kReferenceTextHeight, logicalDpi, kReferenceDpi);
}

// Sizes follow the ratio of text heights, not of resolutions, and the text height is already
// rounded to whole pixels. With a height of 20 against a design height of 16, a width of 455
// becomes 568.75, rounded to 569.
int Scale(const Form& form, int designPixels, int logicalDpi) noexcept {
  return MulDiv(designPixels, TextHeightAt(logicalDpi), form.designTextHeight);
}

Rect Scale(const Form& form, const Rect& design, int logicalDpi) noexcept {
  return {Scale(form, design.left, logicalDpi), Scale(form, design.top, logicalDpi),
          Scale(form, design.width, logicalDpi), Scale(form, design.height, logicalDpi)};
}

int FontHeight(const Form& form, const Font& font, int logicalDpi) noexcept {
  // The form's own font scales by resolution alone: height 14 designed at 120 dpi gives 11.2, so
  // 11, at 96 dpi. Other fonts go through Scale, like the places around them.
  const bool formFont = font.face == form.font.face && font.height == form.font.height &&
                        font.bold == form.font.bold && font.charset == form.font.charset;
  if (formFont) return MulDiv(font.height, logicalDpi, form.designDpi);
  return Scale(form, font.height, logicalDpi);
}

computation::TextChoice MenuChoice(const Form& form,
                                   const std::function<bool(const MenuItem&)>& checked) {
  computation::TextChoice choice;
  std::size_t radio = 0;
  for (const MenuItem& item : form.menu) {
    if (item.kind == MenuKind::Radio) {
      // The position among the Radio entries picks the precision, so their order in the menu must
      // match kDecimalChoices. With none checked the default stays; with several the last wins.
      if (radio < computation::kDecimalChoices.size() && checked(item))
        choice.decimals = computation::kDecimalChoices[radio];
      ++radio;
    } else if (item.kind == MenuKind::Check) {
      // These two names must match the menu table; an entry renamed there would no longer reach
      // its option.
      if (item.name == "N11") choice.dms = checked(item);
      if (item.name == "N12") choice.commaInput = checked(item);
    }
  }
  return choice;
}

Rect Anchored(const Rect& placed, Anchor anchor, int extraWidth, int extraHeight) noexcept {
  // A negative extra counts as 0, so no control shrinks below its placed size.
  const int dx = extraWidth > 0 ? extraWidth : 0;
  const int dy = extraHeight > 0 ? extraHeight : 0;
  switch (anchor) {
    case Anchor::TopLeft:
      return placed;
    case Anchor::Stretch:
      return {placed.left, placed.top, placed.width + dx, placed.height + dy};
    case Anchor::BottomStretch:
      return {placed.left, placed.top + dy, placed.width + dx, placed.height};
    case Anchor::BottomRight:
      return {placed.left + dx, placed.top + dy, placed.width, placed.height};
  }
  return placed;
}

namespace {

// The start of a span of `length` kept at `start` where it lies within
// [low, low + room), else moved just inside, or to `low` where it is longer.
int WithinSpan(int start, int length, int low, int room) noexcept {
  // A span too long for the room shows its start rather than its end. Otherwise, in a room of 1024
  // from 0, a start of 900 with length 300 moves back to 724.
  if (length >= room) return low;
  if (start < low) return low;
  if (start + length > low + room) return low + room - length;
  return start;
}

}  // namespace

Rect PlaceWithin(const Rect& frame, const Rect& area) noexcept {
  return {WithinSpan(frame.left, frame.width, area.left, area.width),
          WithinSpan(frame.top, frame.height, area.top, area.height), frame.width, frame.height};
}

}  // namespace design
