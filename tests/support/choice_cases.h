// The main window under the View menu's choices, written once for every
// front end's tests: what is chosen, what is typed or pasted, and the literal
// texts and colors both fields must then show.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "computation/field_texts.h"
#include "computation/separators.h"
#include "computation/utf8.h"
#include "design/forms.h"
#include "tests/support/window_cases.h"

namespace fields::testing {

// What a field shows: its text and color.
struct Shown {
  std::string_view text;
  Color color = Color::Black;
};

inline std::ostream& operator<<(std::ostream& os, const Shown& s) {
  return os << '"' << s.text << "\" " << NameOf(s.color);
}

// The separators of a window: the test's own ".", "," or the Russian
// setting's ",", U+00A0.
enum class Locale { C, Russian };

inline computation::Separators SeparatorsOf(Locale locale) {
  return locale == Locale::Russian ? computation::Separators{U',', U'\u00A0'}
                                   : computation::Separators{U'.', U','};
}

// One row: in a window as it opens under `locale` (Alfa empty, inv's "1.00"),
// `choice` is chosen in the View menu (nothing is typed yet, so nothing is
// computed); then `keys` (UTF-8, '\b' Backspace) are typed one by one into
// `field` with its text all selected first, or pasted over it at once. Both
// fields then show `Alfa` and `inv`. With `then`, that choice is made next,
// and the fields show `AlfaThen` and `invThen`.
struct ChoiceCase {
  std::string_view name;  // an identifier, also the GoogleTest parameter's name
  Locale locale = Locale::C;
  computation::TextChoice choice;
  Edited field = Edited::Alfa;
  std::string_view keys;
  bool pasted = false;
  Shown Alfa;
  Shown inv;
  std::optional<computation::TextChoice> then = std::nullopt;
  Shown AlfaThen = {};
  Shown invThen = {};
  std::string_view rule;  // what the row shows
};

inline std::ostream& operator<<(std::ostream& os, const ChoiceCase& c) {
  return os << c.name << ": \"" << c.keys << "\" in " << NameOf(c.field);
}

// The design's initial texts, as the window opens.
inline constexpr Shown kInvAtStart{.text = "1.00", .color = Color::WindowText};
inline constexpr Shown kAlfaAtStart{.text = "", .color = Color::WindowText};

// The choices of the rows: precision N, with degrees-minutes-seconds (dms)
// and the decimal comma (comma).
inline constexpr computation::TextChoice kN2{.decimals = 2};
inline constexpr computation::TextChoice kN6{.decimals = 6};
inline constexpr computation::TextChoice kN8{.decimals = 8};
inline constexpr computation::TextChoice kN2Dms{.decimals = 2, .dms = true};
inline constexpr computation::TextChoice kN4Dms{.decimals = 4, .dms = true};
inline constexpr computation::TextChoice kN6Dms{.decimals = 6, .dms = true};
inline constexpr computation::TextChoice kN8Dms{.decimals = 8, .dms = true};
inline constexpr computation::TextChoice kN2Comma{.decimals = 2, .commaInput = true};
inline constexpr computation::TextChoice kN6Comma{.decimals = 6, .commaInput = true};

// Unlike the rows of window_cases.h, whose expectations the oracle derives,
// every text here is spelt out, worked out with mpmath at 50 digits (the
// involute tan(a) - a of the angle, the angle of an involute value), so that
// a fault of the precision, degrees-minutes-seconds or decimal-comma rules
// cannot hide behind a second copy of them. None of these values lies near a
// half at the digit shown. Each front end drives its menu with real input to
// the row's choice, types or pastes the keys, compares both fields, and then,
// where the row says so, chooses again and compares again; the fields tests
// run the same rows over fake fields, the choice set directly.
//
// inv 20° = 0.014904383867336..., inv 20.5° = 0.016092182825967...,
// inv 24°44′ = 0.028975550294742..., inv 20°30′15″ = 0.016102350877617...,
// inv 20°6′ = 0.015136853594004...; X = 1 at 64.874161937014493° =
// 64°52′26.982973252″, X = 0.01 at 17.576772224185626°.
// clang-format off
inline constexpr ChoiceCase kChoiceCases[] = {
    {.name = "N6_Alfa_20",          .choice = kN6,    .field = Edited::Alfa, .keys = "20",        .Alfa = {"20"},                      .inv = {"0.014904"},                                                                                              .rule = "six decimals: the involute engineers look up"},
    {.name = "N6_inv_1",            .choice = kN6,    .field = Edited::inv,  .keys = "1",         .Alfa = {"64.874162"},               .inv = {"1"},                                                                                                     .rule = "six decimals of the angle"},
    {.name = "Dms_Alfa_24_44",      .choice = kN6Dms, .field = Edited::Alfa, .keys = "24°44′",    .Alfa = {"24°44′"},                  .inv = {"0.028976"},                                                                                              .rule = "an angle typed in degrees and minutes"},
    {.name = "Dms_Alfa_ascii",      .choice = kN6Dms, .field = Edited::Alfa, .keys = "20°30'15",  .Alfa = {"20°30'15"},                .inv = {"0.016102"},                                                                                              .rule = "the ASCII minute sign; the last part's sign left out"},
    {.name = "Dms_inv_1",           .choice = kN6Dms, .field = Edited::inv,  .keys = "1",         .Alfa = {"64°52′26.9830″"},          .inv = {"1"},                                                                                                     .rule = "an involute typed, the angle shown in DMS, seconds to N - 2 decimals"},
    {.name = "Dms_Alfa_60_minutes", .choice = kN6Dms, .field = Edited::Alfa, .keys = "20°60′",    .Alfa = {"20°60′", Color::Red},     .inv = {"0.015137"},                                                                                              .rule = "minutes stop at 59: red; inv keeps what \"20°6\" wrote"},
    {.name = "NoDms_Alfa_degrees",  .choice = kN2,    .field = Edited::Alfa, .keys = "20°",       .Alfa = {"20°", Color::Red},        .inv = {"0.01"},                                                                                                  .rule = "without the check item a degree sign is no number"},
    {.name = "N2_to_N6_Alfa",       .choice = kN2,    .field = Edited::Alfa, .keys = "20",        .Alfa = {"20"},                      .inv = {"0.01"},              .then = kN6,    .AlfaThen = {"20"},                  .invThen = {"0.014904"},         .rule = "a precision chosen after typing into Alfa: inv computed again"},
    {.name = "N6_to_Dms_inv",       .choice = kN6,    .field = Edited::inv,  .keys = "1",         .Alfa = {"64.874162"},               .inv = {"1"},                 .then = kN6Dms, .AlfaThen = {"64°52′26.9830″"},      .invThen = {"1"},                .rule = "DMS switched on after typing into inv: Alfa shown again from it"},
    {.name = "Dms_N2_to_N8_inv",    .choice = kN2Dms, .field = Edited::inv,  .keys = "1",         .Alfa = {"64°52′27″"},               .inv = {"1"},                 .then = kN8Dms, .AlfaThen = {"64°52′26.982973″"},    .invThen = {"1"},                .rule = "a precision chosen after typing into inv: whole seconds, then six decimals"},
    {.name = "Dms_N2_to_N8_Alfa",   .choice = kN2Dms, .field = Edited::Alfa, .keys = "24°44′",    .Alfa = {"24°44′"},                  .inv = {"0.03"},              .then = kN8Dms, .AlfaThen = {"24°44′"},              .invThen = {"0.02897555"},       .rule = "a precision chosen after a DMS angle typed: the typed text stays"},
    {.name = "Dms_on_Alfa_typed",   .choice = kN2,    .field = Edited::Alfa, .keys = "20.5",      .Alfa = {"20.5"},                    .inv = {"0.02"},              .then = kN2Dms, .AlfaThen = {"20°30′00″"},           .invThen = {"0.02"},             .rule = "DMS switched on after typing into Alfa: its own text converted"},
    {.name = "Dms_off_Alfa_typed",  .choice = kN6Dms, .field = Edited::Alfa, .keys = "24°44′",    .Alfa = {"24°44′"},                  .inv = {"0.028976"},          .then = kN6,    .AlfaThen = {"24.733333"},           .invThen = {"0.028976"},         .rule = "DMS switched off after typing into Alfa: converted back to decimal degrees"},
    {.name = "Ru_no_comma_input",   .locale = Locale::Russian, .choice = kN2,      .field = Edited::Alfa, .keys = "20,5",      .Alfa = {"20,5", Color::Red}, .inv = {"0,01"},                                                                  .rule = "the designed reading rule: \",\" is no decimal point"},
    {.name = "Ru_comma_typed",      .locale = Locale::Russian, .choice = kN6Comma, .field = Edited::Alfa, .keys = "20,5",      .Alfa = {"20,5"},              .inv = {"0,016092"},                                                              .rule = "\"Ввод с запятой\": the regional separator typed"},
    {.name = "Ru_comma_pasted",     .locale = Locale::Russian, .choice = kN2Comma, .field = Edited::inv,  .keys = "0,01",      .pasted = true, .Alfa = {"17,58"}, .inv = {"0,01"},                                                              .rule = "a result the program showed, pasted back"},
    {.name = "Ru_thousands_red",    .locale = Locale::Russian, .choice = kN2Comma, .field = Edited::inv,  .keys = "1\u00A0000", .Alfa = {"64,87"},             .inv = {"1\u00A0000", Color::Red},                                               .rule = "the thousands separator still fails; it is not the decimal point either (1.000 would be accepted)"},
    {.name = "Ru_comma_off_again",  .locale = Locale::Russian, .choice = kN2Comma, .field = Edited::Alfa, .keys = "20,5",      .Alfa = {"20,5"},              .inv = {"0,02"},   .then = kN2, .AlfaThen = {"20,5", Color::Red}, .invThen = {"0,02"}, .rule = "\"Ввод с запятой\" switched off: the typed text read again, now red"},
    {.name = "Ru_dms_seconds",      .locale = Locale::Russian, .choice = kN4Dms,   .field = Edited::inv,  .keys = "1",         .Alfa = {"64°52′26,98″"},      .inv = {"1"},                                                                     .rule = "the seconds' decimals with the regional separator"},
};
// clang-format on

// The design's menu items that choose `to` in a View menu showing `from`,
// in the order a user would choose them: the precision's Radio item (the
// i-th Radio item stands for kDecimalChoices[i]), then N11 and N12 where
// they differ.
inline std::vector<std::string_view> ItemsToChoose(computation::TextChoice from,
                                                   computation::TextChoice to) {
  std::vector<std::string_view> items;
  if (from.decimals != to.decimals) {
    std::size_t radio = 0;
    for (const design::MenuItem& item : design::kForm1.menu) {
      if (item.kind != design::MenuKind::Radio) continue;
      if (computation::kDecimalChoices[radio] == to.decimals) items.push_back(item.name);
      ++radio;
    }
  }
  if (from.dms != to.dms) items.push_back("N11");
  if (from.commaInput != to.commaInput) items.push_back("N12");
  return items;
}

// The position of the design's item `name` among the entries of its submenu
// that the arrow keys stop at (separators are skipped): 0 for the first.
inline int KeyboardPosition(std::string_view name) {
  const design::MenuItem& wanted = design::MenuItemNamed(design::kForm1, name);
  int position = 0;
  for (const design::MenuItem& item : design::kForm1.menu) {
    if (item.name == name) return position;
    if (item.parent == wanted.parent && item.kind != design::MenuKind::Separator) ++position;
  }
  return -1;
}

// The position of the design's submenu `name` on the menu bar: 0 for the
// first.
inline int BarPosition(std::string_view name) {
  int position = 0;
  for (const design::MenuItem& item : design::kForm1.menu) {
    if (item.name == name) return position;
    if (item.parent.empty()) ++position;
  }
  return -1;
}

// The code points of a UTF-8 text, for typing it key by key.
inline std::u32string CodePoints(std::string_view utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const computation::Utf8Sequence sequence = computation::DecodeUtf8(utf8, i);
    if (sequence.length == 0) return out;  // the rows are well-formed UTF-8
    out += sequence.code_point;
    i += sequence.length;
  }
  return out;
}

}  // namespace fields::testing
