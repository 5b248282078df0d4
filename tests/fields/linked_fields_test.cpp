#include "fields/linked_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "computation/involute.h"
#include "computation/number_text.h"
#include "platform/fp_setting.h"
#include "tests/support/extended_bits.h"
#include "tests/support/fake_field.h"
#include "tests/support/window_cases.h"

namespace fields {
namespace {

using computation::Separators;
using testing::FakeField;
using testing::SetLog;

const Separators kDot{U'.', U','};
const Separators kRussian{U',', U'\u00A0'};  // as the Russian regional setting gives them
#define NBSP "\xC2\xA0"                      // U+00A0 in UTF-8

constexpr std::optional<TextColor> kWindowText = std::nullopt;  // never coloured
constexpr std::optional<TextColor> kBlack = TextColor::Black;
constexpr std::optional<TextColor> kRed = TextColor::Red;

using testing::Edited;
using testing::ExpectedFields;
using testing::KeyCase;
using testing::ShownFor;

}  // namespace
}  // namespace fields

namespace fields::testing {
std::ostream& operator<<(std::ostream& os, Edited e) { return os << NameOf(e); }
}  // namespace fields::testing

namespace fields {
namespace {

// Two fake fields wired to one LinkedFields, under the program's
// floating-point setting. The fields start with texts of their own, never
// coloured, so that "left as it was" is visible.
struct Rig {
  explicit Rig(Separators separators, std::string alfa0 = "7", std::string inv0 = "7")
      : Alfa("Alfa", std::move(alfa0), log), inv("inv", std::move(inv0), log) {
    platform::ApplyFloatingPointSetting();
    linked.emplace(Alfa, inv, separators);
    testing::RouteChanges(Alfa, inv, *linked);
  }
  FakeField& edited(Edited e) { return e == Edited::Alfa ? Alfa : inv; }
  FakeField& other(Edited e) { return e == Edited::Alfa ? inv : Alfa; }

  SetLog log;
  FakeField Alfa;
  FakeField inv;
  std::optional<LinkedFields> linked;
};

TEST(LinkedFields, CreatingItComputesNothing) {
  Rig rig(kDot, "20", "1");
  EXPECT_TRUE(rig.log.empty());
  EXPECT_EQ(rig.Alfa.text(), "20");
  EXPECT_EQ(rig.inv.text(), "1");
  EXPECT_EQ(rig.Alfa.color(), kWindowText);
  EXPECT_EQ(rig.inv.color(), kWindowText);
}

// --- the window's shared cases, on plain fields ---

// The colour a fake field shows, in the shared cases' terms.
testing::Colour ColourOf(const FakeField& field) {
  if (!field.color()) return testing::Colour::WindowText;
  return *field.color() == TextColor::Black ? testing::Colour::Black : testing::Colour::Red;
}

struct SharedCase {
  KeyCase row;
  Separators separators;
};

std::ostream& operator<<(std::ostream& os, const SharedCase& c) {
  return os << c.row << (c.separators == kDot ? " with \".\"" : " with \",\"");
}

std::vector<SharedCase> WithBothSeparators(std::span<const KeyCase> rows) {
  std::vector<SharedCase> cases;
  for (const KeyCase& row : rows)
    for (const Separators separators : {kDot, kRussian}) cases.push_back({row, separators});
  return cases;
}

std::string CaseName(const ::testing::TestParamInfo<SharedCase>& info) {
  return std::string(info.param.row.name) + (info.param.separators == kDot ? "_dot" : "_comma");
}

// Fake fields that start as the window's do, typed into key by key: after
// each key both show what ExpectedFields says, and only the other field is
// ever set, once per key when the key is accepted.
class SharedCaseTest : public ::testing::TestWithParam<SharedCase> {};

TEST_P(SharedCaseTest, EachKeyShowsWhatTheWindowMust) {
  const SharedCase& c = GetParam();
  Rig rig(c.separators, std::string(design::ControlNamed(design::kForm1, "Alfa").text),
          std::string(design::ControlNamed(design::kForm1, "inv").text));
  ExpectedFields expected(c.separators);
  for (const std::string& text : testing::Keystrokes("", c.row.keys)) {
    SCOPED_TRACE("after \"" + text + "\"");
    rig.log.clear();
    rig.edited(c.row.field).userEdit(text);
    expected.edit(c.row.field, text);
    for (const Edited f : {Edited::Alfa, Edited::inv}) {
      EXPECT_EQ(rig.edited(f).text(), expected[f].text) << f;
      EXPECT_EQ(ColourOf(rig.edited(f)), expected[f].colour) << f;
    }
    if (expected.accepted()) {
      ASSERT_EQ(rig.log.size(), 1u);
      EXPECT_EQ(rig.log[0].first, rig.other(c.row.field).name());
    } else {
      EXPECT_TRUE(rig.log.empty());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Typed, SharedCaseTest,
                         ::testing::ValuesIn(WithBothSeparators(testing::kTypedCases)), CaseName);
INSTANTIATE_TEST_SUITE_P(Rejected, SharedCaseTest,
                         ::testing::ValuesIn(WithBothSeparators(testing::kRejectedCases)),
                         CaseName);

const KeyCase& Row(std::string_view name) {
  for (const std::span<const KeyCase> rows : {std::span<const KeyCase>(testing::kTypedCases),
                                              std::span<const KeyCase>(testing::kRejectedCases)})
    for (const KeyCase& row : rows)
      if (row.name == name) return row;
  throw std::logic_error("no shared case " + std::string(name));
}

// The shared rows sit where they say, under the display rule of the moment:
// a change of kDisplayRule or of a range that moves a row off its boundary
// fails here, by name, rather than leaving a row that tests nothing.
TEST(SharedCases, EachRowSitsOnItsRule) {
  platform::ApplyFloatingPointSetting();
  for (const KeyCase& row : testing::kTypedCases) {
    ExpectedFields expected(kDot);
    for (const std::string& text : testing::Keystrokes("", row.keys)) {
      expected.edit(row.field, text);
      EXPECT_TRUE(expected.accepted()) << row << ": \"" << text << "\" every key is accepted";
    }
  }
  for (const KeyCase& row : testing::kRejectedCases) {
    ExpectedFields expected(kDot);
    expected.type(row.field, "", row.keys);
    EXPECT_FALSE(expected.accepted() || expected.overflow()) << row << ": the last key is rejected";
  }
  // An involute shown for an angle, typed into inv: accepted or not.
  const auto invAccepts = [](const std::string& text) {
    ExpectedFields expected(kDot);
    expected.edit(Edited::inv, text);
    return expected.accepted();
  };
  EXPECT_TRUE(invAccepts(ShownFor(Edited::Alfa, std::string(Row("Alfa_79_49").keys), kDot)));
  EXPECT_FALSE(invAccepts(ShownFor(Edited::Alfa, std::string(Row("Alfa_80").keys), kDot)));
  EXPECT_NE(ShownFor(Edited::Alfa, std::string(Row("Alfa_89_99").keys), kDot).find(','),
            std::string::npos);
  // The angle of 0.004, typed back into Alfa, shows an involute of zero.
  const std::string angle = ShownFor(Edited::inv, std::string(Row("inv_0_004").keys), kDot);
  EXPECT_EQ(ShownFor(Edited::Alfa, angle, kDot), computation::FormatNumber(0, kDot));
  // A text the display rule would write otherwise than it is typed.
  EXPECT_NE(ShownFor(Edited::Alfa, ShownFor(Edited::inv, "0.050", kDot), kDot), "0.050");
  for (const Edited field : {Edited::Alfa, Edited::inv}) {
    ExpectedFields expected(kDot);
    const std::string_view keys = testing::kOverflowKeys;
    expected.type(field, "", keys.substr(0, keys.size() - 1));
    EXPECT_FALSE(expected.accepted() || expected.overflow()) << field << ": rejected first";
    expected.edit(field, std::string(keys));
    EXPECT_TRUE(expected.overflow()) << field << ": then the overflow";
  }
  // The change of separators reaches a result with a thousands group.
  const testing::SeparatorsCase& change = testing::kSeparatorsCase;
  const std::string grouped = ShownFor(
      Edited::Alfa, std::string(change.beforeChange) + std::string(change.afterChange), kRussian);
  EXPECT_NE(grouped.find(NBSP), std::string::npos) << grouped;
}

// --- accepted edits, whole texts (their prefixes need not be numbers) ---

struct Whole {
  Edited field;
  const char* text;
  const char* sameAs;  // a plainer text of the same value
};

std::ostream& operator<<(std::ostream& os, const Whole& w) {
  return os << '"' << w.text << "\" in " << w.field;
}

class AcceptedText : public ::testing::TestWithParam<Whole> {};

TEST_P(AcceptedText, WritesTheOtherFieldBlack) {
  const Whole& w = GetParam();
  Rig rig(kDot);
  rig.edited(w.field).userEdit(w.text);
  EXPECT_EQ(rig.edited(w.field).text(), w.text);
  EXPECT_EQ(rig.edited(w.field).color(), kBlack);
  EXPECT_EQ(rig.other(w.field).text(), ShownFor(w.field, w.sameAs, kDot));
  EXPECT_EQ(rig.other(w.field).color(), kBlack);
  EXPECT_EQ(rig.log.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AcceptedText,
    ::testing::Values(Whole{.field = Edited::Alfa, .text = "-0", .sameAs = "0"},  // not below 0
                      Whole{.field = Edited::inv, .text = "-0", .sameAs = "0"},
                      Whole{.field = Edited::Alfa, .text = ".", .sameAs = "0"},
                      Whole{.field = Edited::inv, .text = "e5", .sameAs = "0"},
                      Whole{.field = Edited::Alfa, .text = " 60", .sameAs = "60"},
                      // Underflows to 0, no error.
                      Whole{.field = Edited::Alfa, .text = "1e-5000", .sameAs = "0"},
                      // Reads as exactly 4 in extended precision.
                      Whole{.field = Edited::inv, .text = "4.0000000000000000001", .sameAs = "4"}));

// The largest angle below 90 that can be read still has a finite involute.
TEST(LinkedFields, AngleJustBelowThePoleIsAccepted) {
  Rig rig(kDot);
  rig.Alfa.userEdit("89.99999999999999999");  // reads as the extended just below 90
  const computation::Extended below = computation::testing_bits::NextAfter(90.0L, 0.0L);
  const computation::Extended X = computation::Involute(below * computation::kRadiansPerDegree);
  ASSERT_TRUE(computation::IsFinite(X));
  EXPECT_GT(X, 1e18L);
  EXPECT_EQ(rig.inv.text(), computation::FormatNumber(X, kDot));
  EXPECT_EQ(rig.Alfa.color(), kBlack);
  EXPECT_EQ(rig.inv.color(), kBlack);
}

// --- rejected texts ---

struct Rejected {
  Edited field;
  const char* text;
};

std::ostream& operator<<(std::ostream& os, const Rejected& r) {
  return os << '"' << r.text << "\" in " << r.field;
}

class RejectedText : public ::testing::TestWithParam<Rejected> {};

TEST_P(RejectedText, TurnsItsFieldRedAndLeavesTheOther) {
  const Rejected& r = GetParam();
  Rig rig(kDot);
  rig.edited(r.field).userEdit(r.text);
  EXPECT_EQ(rig.edited(r.field).text(), r.text);
  EXPECT_EQ(rig.edited(r.field).color(), kRed);
  EXPECT_EQ(rig.other(r.field).text(), "7");
  EXPECT_EQ(rig.other(r.field).color(), kWindowText);
  EXPECT_TRUE(rig.log.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, RejectedText,
    ::testing::Values(
        Rejected{Edited::Alfa, ""}, Rejected{Edited::Alfa, "5 "},  // trailing space
        Rejected{Edited::Alfa, "1,5"}, Rejected{Edited::Alfa, "-"}, Rejected{Edited::Alfa, "abc"},
        // The pole, and texts that read as exactly 90.
        Rejected{Edited::Alfa, "90"}, Rejected{Edited::Alfa, "90.0"}, Rejected{Edited::Alfa, "9e1"},
        Rejected{Edited::Alfa, "89.999999999999999999"},
        Rejected{Edited::Alfa, "90.000000000000000001"},
        Rejected{Edited::Alfa, "90.00000000000000001"},  // one ulp above 90
        Rejected{Edited::Alfa, "90.01"}, Rejected{Edited::Alfa, "-1"},
        Rejected{Edited::Alfa, "-1e-4000"},                        // tiny, but below 0
        Rejected{Edited::Alfa, "1e5120"},                          // reads as infinity
        Rejected{Edited::Alfa, "-1e6000"},                         // minus infinity
        Rejected{Edited::inv, ""}, Rejected{Edited::inv, "0,05"},  // "." must be typed
        Rejected{Edited::inv, "4.0000001"},
        // Above 4 in extended precision, though it rounds to 4 as a double.
        Rejected{Edited::inv, "4.000000000000000001"}, Rejected{Edited::inv, "-0.001"},
        Rejected{Edited::inv, "1e5120"}, Rejected{Edited::inv, "5,728.01"}));

TEST(LinkedFields, RejectionLeavesARedOtherFieldRed) {
  Rig rig(kDot);
  rig.inv.userEdit("5");
  ASSERT_EQ(rig.inv.color(), kRed);
  rig.Alfa.userEdit("90");
  EXPECT_EQ(rig.Alfa.color(), kRed);
  EXPECT_EQ(rig.inv.text(), "5");
  EXPECT_EQ(rig.inv.color(), kRed);
}

TEST(LinkedFields, AWrittenFieldEndsBlackAfterBeingRed) {
  Rig rig(kDot);
  rig.inv.userEdit("5");
  rig.Alfa.userEdit("20");
  EXPECT_EQ(rig.inv.text(), ShownFor(Edited::Alfa, "20", kDot));
  EXPECT_EQ(rig.inv.color(), kBlack);

  rig.Alfa.userEdit("x");
  rig.inv.userEdit("1");
  EXPECT_EQ(rig.Alfa.text(), ShownFor(Edited::inv, "1", kDot));
  EXPECT_EQ(rig.Alfa.color(), kBlack);
}

// An edit that gives the text already shown sets it all the same (the set
// then changes nothing) and still colours it black.
TEST(LinkedFields, EqualResultStillColoursBlack) {
  const std::string shown = ShownFor(Edited::Alfa, "1", kDot);
  Rig rig(kDot, "7", shown);
  rig.Alfa.userEdit("1");
  EXPECT_EQ(rig.inv.text(), shown);
  EXPECT_EQ(rig.inv.color(), kBlack);
  EXPECT_EQ(rig.log, (SetLog{{"inv", shown}}));
}

// --- the overflow of the reader ---

class Overflow : public ::testing::TestWithParam<Edited> {};

TEST_P(Overflow, EscapesWithItsFieldBlackAndTheOtherUntouched) {
  const Edited e = GetParam();
  Rig rig(kDot);
  EXPECT_THROW(rig.edited(e).userEdit("1e5000"), computation::FloatingPointOverflow);
  EXPECT_EQ(rig.edited(e).text(), "1e5000");
  EXPECT_EQ(rig.edited(e).color(), kBlack);
  EXPECT_EQ(rig.other(e).text(), "7");
  EXPECT_EQ(rig.other(e).color(), kWindowText);
  EXPECT_TRUE(rig.log.empty());

  // Both handlers carry on.
  rig.Alfa.userEdit("45");
  EXPECT_EQ(rig.inv.text(), ShownFor(Edited::Alfa, "45", kDot));
  rig.inv.userEdit("1");
  EXPECT_EQ(rig.Alfa.text(), ShownFor(Edited::inv, "1", kDot));
}

INSTANTIATE_TEST_SUITE_P(BothFields, Overflow, ::testing::Values(Edited::Alfa, Edited::inv));

// A set that fails must not leave the logic ignoring every later change.
TEST(LinkedFields, FailedSetLeavesBothHandlersWorking) {
  Rig rig(kDot);
  rig.inv.failSets(true);
  EXPECT_THROW(rig.Alfa.userEdit("20"), std::runtime_error);
  rig.inv.failSets(false);

  rig.Alfa.userEdit("45");
  EXPECT_EQ(rig.inv.text(), ShownFor(Edited::Alfa, "45", kDot));
  rig.inv.userEdit("1");
  EXPECT_EQ(rig.Alfa.text(), ShownFor(Edited::inv, "1", kDot));
  EXPECT_EQ(rig.inv.text(), "1");
}

// --- the separators ---

TEST(LinkedFields, NewSeparatorsApplyFromTheNextResultOn) {
  Rig rig(kDot);
  rig.Alfa.userEdit("20");
  const std::string shown = ShownFor(Edited::Alfa, "20", kDot);
  ASSERT_EQ(rig.inv.text(), shown);

  rig.linked->setSeparators(kRussian);
  EXPECT_EQ(rig.linked->separators(), kRussian);
  EXPECT_EQ(rig.inv.text(), shown);  // shown texts stay
  EXPECT_EQ(rig.Alfa.text(), "20");

  rig.Alfa.userEdit("45");
  EXPECT_EQ(rig.inv.text(), ShownFor(Edited::Alfa, "45", kRussian));
  EXPECT_NE(rig.inv.text().find(','), std::string::npos);
  rig.inv.userEdit("1");
  EXPECT_EQ(rig.Alfa.text(), ShownFor(Edited::inv, "1", kRussian));
}

}  // namespace
}  // namespace fields
