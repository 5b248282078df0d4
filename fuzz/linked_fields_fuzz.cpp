// The linked fields over the fake fields of their tests, on arbitrary
// sequences of edits to either field, changes of the separators and of the
// View menu's choice. After every edit: it has ended (no endless cascade:
// the fuzzer's stack and timeout would catch one); the edited field keeps
// exactly the typed text; it is red exactly when its text is rejected, by the
// oracle it shares with the window's stress test
// (tests/support/field_oracle.h, under the choice of the moment); after an
// acceptance the other field holds the display text of the converted value,
// black, written by exactly one set; after a rejection or an overflow the
// other field is untouched; and only the readers' overflow leaves the
// handler. After every change of the choice: before any edit nothing is
// set; otherwise the field edited last is handled as if its text had just
// been typed, except that Alfa's text, when not in the angle form now shown,
// may be written in that form (Alfa and inv then both set, once each, black);
// and whenever the form of Alfa's typed text is shown again, Alfa shows that
// text exactly as typed.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <optional>
#include <string>

#include "computation/field_texts.h"
#include "computation/number_text.h"
#include "fields/linked_fields.h"
#include "fuzz/check.h"
#include "tests/support/fake_field.h"
#include "tests/support/field_oracle.h"

namespace {

using computation::Separators;
using fields::LinkedFields;
using fields::TextColor;
using fields::testing::FakeField;
using fields::testing::RouteChanges;
using fields::testing::SetLog;
using fields::testing::Verdict;

// The texts a user most likely types, weighted towards digits; the last
// three stand for the angle signs (Key).
constexpr char kKeys[] = "0123456789012345678901234567890123456789..eE+- ,'\"\x01\x02\x03";

std::string Key(FuzzedDataProvider& in) {
  const char c = kKeys[in.ConsumeIntegralInRange<std::size_t>(0, sizeof kKeys - 2)];
  switch (c) {
    case '\x01':
      return "\u00B0";
    case '\x02':
      return "\u2032";
    case '\x03':
      return "\u2033";
    default:
      return std::string(1, c);
  }
}

bool InAngleForm(const std::string& text) { return text.find("\u00B0") != std::string::npos; }

std::string Color(std::optional<TextColor> c) {
  return !c ? "default" : *c == TextColor::Red ? "red" : "black";
}

// A valid Unicode scalar value or 0, picked so that the usual separators
// come up often.
char32_t Separator(FuzzedDataProvider& in) {
  static constexpr char32_t kUsual[] = {U'.', U',',  0,    U'\u00A0', U'\u202F',
                                        U' ', U'\'', U'e', U'5'};
  if (in.ConsumeBool())
    return kUsual[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kUsual) - 1)];
  char32_t c = in.ConsumeIntegralInRange<char32_t>(0, 0x10FFFF);
  return (c >= 0xD800 && c <= 0xDFFF) ? U'?' : c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  SetLog log;
  FakeField alfa("Alfa", "", log), inv("inv", "", log);
  Separators separators{U'.', U','};
  LinkedFields fields(alfa, inv, separators);
  RouteChanges(alfa, inv, fields);
  FUZZ_CHECK(log.empty() && !alfa.color() && !inv.color(), "the constructor computes nothing");

  computation::TextChoice choice;
  std::optional<bool> lastAngle;  // which field was edited last, if any
  std::string alfaTyped;          // Alfa's text as last edited
  std::string history;
  for (int step = 0; step < 200 && in.remaining_bytes() > 0; ++step) {
    const int op = in.ConsumeIntegralInRange<int>(0, 10);
    if (op == 9) {
      separators = {Separator(in), Separator(in)};
      fields.setSeparators(separators);
      FUZZ_CHECK(fields.separators() == separators, "separators kept");
      history += " [separators]";
      continue;
    }
    if (op == 10) {
      choice = {.decimals = computation::kDecimalChoices[in.ConsumeIntegralInRange<std::size_t>(
                    0, computation::kDecimalChoices.size() - 1)],
                .dms = in.ConsumeBool(),
                .commaInput = in.ConsumeBool()};
      history += " [N=" + std::to_string(choice.decimals) + (choice.dms ? " dms" : "") +
                 (choice.commaInput ? " comma" : "") + "]";
      const std::string alfa_before = alfa.text(), inv_before = inv.text();
      const auto alfa_color = alfa.color(), inv_color = inv.color();
      const std::size_t sets = log.size();
      const computation::FieldTexts texts(choice, separators);
      std::optional<Verdict> expect;
      if (lastAngle && !*lastAngle) expect = fields::testing::Expect(false, inv.text(), texts);
      if (lastAngle && *lastAngle && InAngleForm(alfaTyped) == choice.dms)
        expect = fields::testing::Expect(true, alfaTyped, texts);
      bool overflow = false;
      try {
        fields.setChoice(choice);
      } catch (const computation::FloatingPointOverflow&) {
        overflow = true;
      }
      const std::string state = history + "\n  now Alfa " + fuzz::Quote(alfa.text()) + " " +
                                Color(alfa.color()) + ", inv " + fuzz::Quote(inv.text()) + " " +
                                Color(inv.color());
      FUZZ_CHECK(fields.choice() == choice, "choice kept: " + state);
      if (!lastAngle) {
        FUZZ_CHECK(!overflow && log.size() == sets && alfa.text() == alfa_before &&
                       inv.text() == inv_before && alfa.color() == alfa_color &&
                       inv.color() == inv_color,
                   "nothing computed before an edit: " + state);
        continue;
      }
      if (!expect) {  // Alfa's typed text in the other form: converted, or handled as typed
        const bool converted =
            log.size() == sets + 2 && log[sets].first == "Alfa" && log[sets + 1].first == "inv";
        if (converted) {
          FUZZ_CHECK(
              !overflow && alfa.color() == TextColor::Black && inv.color() == TextColor::Black,
              "a conversion writes both black: " + state);
          continue;
        }
        expect = fields::testing::Expect(true, alfaTyped, texts);
      }
      FakeField& edited = *lastAngle ? alfa : inv;
      FakeField& other = *lastAngle ? inv : alfa;
      const std::string other_before = *lastAngle ? inv_before : alfa_before;
      const auto other_color = *lastAngle ? inv_color : alfa_color;
      if (*lastAngle) {
        FUZZ_CHECK(alfa.text() == alfaTyped, "Alfa shows its typed text in its form: " + state);
      } else {
        FUZZ_CHECK(inv.text() == inv_before, "inv keeps its typed text: " + state);
      }
      FUZZ_CHECK(overflow == expect->overflow, "overflow as from the handler: " + state);
      if (expect->accepted) {
        FUZZ_CHECK(edited.color() == TextColor::Black && other.text() == expect->other &&
                       other.color() == TextColor::Black && log.size() >= sets + 1 &&
                       log.back().first == other.name(),
                   "handled again, expected " + fuzz::Quote(expect->other) + ": " + state);
      } else if (!overflow) {
        FUZZ_CHECK(edited.color() == TextColor::Red && other.text() == other_before &&
                       other.color() == other_color,
                   "rejected again, the other untouched: " + state);
      }
      continue;
    }
    const bool angle = op % 2 == 0;
    FakeField& edited = angle ? alfa : inv;
    FakeField& other = angle ? inv : alfa;
    std::string text = edited.text();
    switch (op / 2) {
      case 0:  // a key at the end
        text += Key(in);
        break;
      case 1: {  // a key anywhere (inside a character of several bytes too)
        const std::size_t at = in.ConsumeIntegralInRange<std::size_t>(0, text.size());
        text.insert(at, Key(in));
        break;
      }
      case 2:  // Backspace or Delete
        if (!text.empty())
          text.erase(in.ConsumeIntegralInRange<std::size_t>(0, text.size() - 1), 1);
        break;
      default:  // a paste over everything: any bytes
        text = in.ConsumeRandomLengthString(64);
        break;
    }
    history += std::string(" ") + edited.name() + "<-" + fuzz::Quote(text);

    const std::string other_before = other.text();
    const auto other_color = other.color();
    const std::size_t sets = log.size();
    const Verdict expect =
        fields::testing::Expect(angle, text, computation::FieldTexts(choice, separators));
    lastAngle = angle;
    if (angle) alfaTyped = text;

    bool overflow = false;
    try {
      edited.userEdit(text);
    } catch (const computation::FloatingPointOverflow&) {
      overflow = true;
    }
    const std::string state = history + "\n  now Alfa " + fuzz::Quote(alfa.text()) + " " +
                              Color(alfa.color()) + ", inv " + fuzz::Quote(inv.text()) + " " +
                              Color(inv.color());

    FUZZ_CHECK(edited.text() == text, "the typed text stays: " + state);
    FUZZ_CHECK(overflow == expect.overflow, "overflow exactly from the reader: " + state);
    if (expect.accepted) {
      FUZZ_CHECK(edited.color() == TextColor::Black, "accepted is black: " + state);
      FUZZ_CHECK(other.text() == expect.other,
                 "converted value shown, expected " + fuzz::Quote(expect.other) + ": " + state);
      FUZZ_CHECK(other.color() == TextColor::Black, "written field black: " + state);
      FUZZ_CHECK(log.size() == sets + 1 && log.back().first == other.name(),
                 "exactly one set: " + state);
    } else {
      const TextColor want = overflow ? TextColor::Black : TextColor::Red;
      FUZZ_CHECK(edited.color() == want, "rejected is red, overflow black: " + state);
      FUZZ_CHECK(other.text() == other_before && other.color() == other_color,
                 "other field untouched: " + state);
      FUZZ_CHECK(log.size() == sets, "nothing set: " + state);
    }
  }
  return 0;
}
