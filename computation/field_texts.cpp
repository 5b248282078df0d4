// The fields' reading and display rules under the View menu's choices.
#include "computation/field_texts.h"

#include <string>

#include "computation/angle_text.h"
#include "computation/utf8.h"

namespace computation {

namespace {

// Whether D may stand for "." in a typed text: only a character the reading
// rules give no meaning of their own (not ".", the thousands separator, a
// digit, a blank, a sign, an exponent letter or one of the angle signs), and
// one that can be written.
bool MayStandForPoint(Separators separators) {
  const char32_t d = separators.decimal;
  if (d == 0 || d == U'.' || d == separators.thousands) return false;
  if ((d >= U'0' && d <= U'9') || d == U' ' || d == U'+' || d == U'-' || d == U'e' || d == U'E')
    return false;
  if (d == kDegreeSign || d == kMinuteSign || d == kSecondSign || d == kMinuteSignAscii ||
      d == kSecondSignAscii)
    return false;
  return !((d >= 0xD800 && d <= 0xDFFF) || d > 0x10FFFF);
}

// The text with every D replaced by ".". UTF-8 is self-synchronising, so a
// match of D's whole form is always D itself.
std::string WithPoint(std::string_view text, char32_t d) {
  char form[4];
  const std::string_view pattern(form, static_cast<std::size_t>(EncodeUtf8(d, form)));
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text.substr(i, pattern.size()) == pattern) {
      out += '.';
      i += pattern.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

}  // namespace

bool FieldTexts::readsRegionalDecimal() const {
  return choice_.commaInput && MayStandForPoint(separators_);
}

ReadResult FieldTexts::readAngle(std::string_view text) const {
  std::string replaced;
  if (readsRegionalDecimal()) text = replaced = WithPoint(text, separators_.decimal);
  if (choice_.dms) {
    const ReadResult dms = ReadDms(text);
    if (dms.ok) return dms;  // a text ReadDms reads is never ReadNumber's, and the reverse
  }
  return ReadNumber(text);
}

ReadResult FieldTexts::readInvolute(std::string_view text) const {
  if (!readsRegionalDecimal()) return ReadNumber(text);
  return ReadNumber(WithPoint(text, separators_.decimal));
}

std::string FieldTexts::angle(double degrees) const { return angleRead(degrees); }

std::string FieldTexts::angleRead(Extended degrees) const {
  if (choice_.dms) return FormatDms(degrees, DmsSecondsDecimals(choice_.decimals), separators_);
  return decimal(degrees);
}

std::string FieldTexts::decimal(Extended value) const {
  return FormatNumber(value, separators_, DisplayRuleWithDecimals(choice_.decimals));
}

}  // namespace computation
