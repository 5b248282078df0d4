// The linked fields over the fake fields of their tests, on arbitrary
// sequences of edits to either field and changes of the separators. After
// every edit: it has ended (no endless cascade: the fuzzer's stack and
// timeout would catch one); the edited field keeps exactly the typed text; it
// is red exactly when its text is rejected, by the oracle it shares with the
// window's stress test (tests/support/field_oracle.h); after an acceptance
// the other field holds the display text of the converted value, black,
// written by exactly one set; after a rejection or an overflow the other
// field is untouched; and only ReadNumber's overflow leaves the handler.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <optional>
#include <string>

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

// The texts a user most likely types, weighted towards digits.
constexpr char kKeys[] = "0123456789012345678901234567890123456789..eE+- ,";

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

  std::string history;
  for (int step = 0; step < 200 && in.remaining_bytes() > 0; ++step) {
    const int op = in.ConsumeIntegralInRange<int>(0, 9);
    if (op == 9) {
      separators = {Separator(in), Separator(in)};
      fields.setSeparators(separators);
      FUZZ_CHECK(fields.separators() == separators, "separators kept");
      history += " [separators]";
      continue;
    }
    const bool angle = op % 2 == 0;
    FakeField& edited = angle ? alfa : inv;
    FakeField& other = angle ? inv : alfa;
    std::string text = edited.text();
    switch (op / 2) {
      case 0:  // a key at the end
        text += kKeys[in.ConsumeIntegralInRange<std::size_t>(0, sizeof kKeys - 2)];
        break;
      case 1: {  // a key anywhere
        const std::size_t at = in.ConsumeIntegralInRange<std::size_t>(0, text.size());
        text.insert(at, 1, kKeys[in.ConsumeIntegralInRange<std::size_t>(0, sizeof kKeys - 2)]);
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
    const Verdict expect = fields::testing::Expect(angle, text, separators);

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
    FUZZ_CHECK(overflow == expect.overflow, "overflow exactly from ReadNumber: " + state);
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
