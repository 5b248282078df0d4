// Tests of the linked fields over fake fields, without a window.
#include "fields/linked_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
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
#include "tests/support/paste_cases.h"
#include "tests/support/window_cases.h"

namespace fields {
namespace {

using computation::Separators;
using testing::FakeField;
using testing::SetLog;

const Separators kDot{U'.', U','};
const Separators kRussian{U',', U'\u00A0'};  // as the Russian regional setting gives them
#define NBSP "\xC2\xA0"                      // U+00A0 in UTF-8

// The results the tests pin, worked out with MPFR: inv(1°) = 1.77e-06,
// inv(20°) = 0.0149044, inv(45°) = 0.214602; the angle of 1 is 64.8742°.

constexpr std::optional<TextColor> kWindowText = std::nullopt;  // never colored
constexpr std::optional<TextColor> kBlack = TextColor::Black;
constexpr std::optional<TextColor> kRed = TextColor::Red;

using testing::Edited;
using testing::ExpectedFields;
using testing::KeyCase;

}  // namespace
}  // namespace fields

namespace fields::testing {
std::ostream& operator<<(std::ostream& os, Edited e) { return os << NameOf(e); }
}  // namespace fields::testing

namespace fields {
namespace {

// Two fake fields wired to one LinkedFields, under the program's
// floating-point setting. The fields start with texts of their own, never
// colored, so that "left as it was" is visible.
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

// The color a fake field shows, in the shared cases' terms.
testing::Color ColorOf(const FakeField& field) {
  if (!field.color()) return testing::Color::WindowText;
  return *field.color() == TextColor::Black ? testing::Color::Black : testing::Color::Red;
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
// each key both show what the row's steps say, and only the other field is
// ever set, once per key when the key is accepted.
class SharedCaseTest : public ::testing::TestWithParam<SharedCase> {};

TEST_P(SharedCaseTest, EachKeyShowsWhatTheWindowMust) {
  const SharedCase& c = GetParam();
  Rig rig(c.separators, std::string(design::ControlNamed(design::kForm1, "Alfa").text),
          std::string(design::ControlNamed(design::kForm1, "inv").text));
  ExpectedFields expected(c.row.name, c.separators);
  for (const std::string& text : testing::Keystrokes("", c.row.keys)) {
    SCOPED_TRACE("after \"" + text + "\"");
    rig.log.clear();
    rig.edited(c.row.field).userEdit(text);
    expected.edit(c.row.field, text);
    for (const Edited f : {Edited::Alfa, Edited::inv}) {
      EXPECT_EQ(rig.edited(f).text(), expected[f].text) << f;
      EXPECT_EQ(ColorOf(rig.edited(f)), expected[f].color) << f;
    }
    if (expected.accepted()) {
      ASSERT_EQ(rig.log.size(), 1u);
      EXPECT_EQ(rig.log[0].first, rig.other(c.row.field).name());
    } else {
      EXPECT_TRUE(rig.log.empty());
    }
  }
  EXPECT_TRUE(expected.done()) << "the row has steps beyond its keys";
}

INSTANTIATE_TEST_SUITE_P(Typed, SharedCaseTest,
                         ::testing::ValuesIn(WithBothSeparators(testing::kTypedCases)), CaseName);
INSTANTIATE_TEST_SUITE_P(Rejected, SharedCaseTest,
                         ::testing::ValuesIn(WithBothSeparators(testing::kRejectedCases)),
                         CaseName);

// The last step of a shared row.
testing::KeyStep LastStep(std::string_view row) {
  const std::vector<testing::KeyStep> steps = testing::StepsOf(row);
  if (steps.empty()) throw std::logic_error("no steps for the row " + std::string(row));
  return steps.back();
}

std::vector<std::string> TypedTexts(std::string_view row) {
  std::vector<std::string> texts;
  for (const testing::KeyStep& step : testing::StepsOf(row)) texts.emplace_back(step.typed);
  return texts;
}

// The steps are the rows' keys, one a key, read as each table says: every
// key of kTypedCases accepted, the last of kRejectedCases rejected, the
// overflow's last key the only overflow; no step belongs to no row.
TEST(SharedCases, EachRowHasOneStepPerKey) {
  using testing::Read;
  std::vector<std::string_view> rows;
  for (const KeyCase& row : testing::kTypedCases) {
    rows.push_back(row.name);
    EXPECT_EQ(TypedTexts(row.name), testing::Keystrokes("", row.keys)) << row;
    for (const testing::KeyStep& step : testing::StepsOf(row.name))
      EXPECT_EQ(step.read, Read::Accepted) << row << ": \"" << step.typed << '"';
  }
  for (const KeyCase& row : testing::kRejectedCases) {
    rows.push_back(row.name);
    EXPECT_EQ(TypedTexts(row.name), testing::Keystrokes("", row.keys)) << row;
    EXPECT_EQ(LastStep(row.name).read, Read::Rejected) << row;
  }
  for (const Edited field : {Edited::Alfa, Edited::inv}) {
    const std::string_view row = testing::OverflowRowOf(field);
    rows.push_back(row);
    std::vector<std::string> keys = testing::Keystrokes("", testing::kOverflowKeys);
    const std::size_t overflowAt = keys.size() - 1;
    keys.emplace_back(testing::kAfterOverflowKeys);
    EXPECT_EQ(TypedTexts(row), keys) << row;
    const std::vector<testing::KeyStep> steps = testing::StepsOf(row);
    for (std::size_t i = 0; i < steps.size(); ++i)
      EXPECT_EQ(steps[i].read == Read::Overflow, i == overflowAt)
          << row << ": \"" << steps[i].typed << '"';
    EXPECT_EQ(steps.at(overflowAt - 1).read, Read::Rejected) << row << ": rejected first";
  }
  const testing::SeparatorsCase& change = testing::kSeparatorsCase;
  rows.push_back(change.name);
  EXPECT_EQ(TypedTexts(change.name), testing::Keystrokes("", std::string(change.beforeChange) +
                                                                 std::string(change.afterChange) +
                                                                 std::string(change.afterReturn)));
  for (const testing::PasteCase& paste : testing::kPasteCases) {
    rows.push_back(paste.name);
    std::vector<std::string> texts = testing::Keystrokes("", paste.before);
    if (paste.after != paste.before) texts.emplace_back(paste.after);
    EXPECT_EQ(TypedTexts(paste.name), texts) << paste;
  }
  for (const testing::KeyStep& step : testing::kKeySteps)
    EXPECT_NE(std::find(rows.begin(), rows.end(), step.row), rows.end())
        << step.row << ": no such row";
}

// The shared rows sit where they say: what they show, typed into a field,
// lands on the side of the boundary the row names. A change of kDisplayRule
// or of a range that moves a row off its boundary fails here, by name,
// rather than leaving a row that tests nothing.
TEST(SharedCases, EachRowSitsOnItsRule) {
  {  // the involute shown for 79.49 degrees is inv's top, accepted
    Rig rig(kDot);
    rig.inv.userEdit(std::string(LastStep("Alfa_79_49").other));
    EXPECT_EQ(rig.inv.color(), kBlack);
    EXPECT_EQ(rig.Alfa.text(), "79.48");
  }
  {  // the one shown for 80 degrees is above it
    Rig rig(kDot);
    rig.inv.userEdit(std::string(LastStep("Alfa_80").other));
    EXPECT_EQ(rig.inv.color(), kRed);
  }
  EXPECT_NE(LastStep("Alfa_89_99").other.find(','), std::string_view::npos);
  {  // the angle shown for 0.004 has an involute that shows as zero
    Rig rig(kDot);
    rig.Alfa.userEdit(std::string(LastStep("inv_0_004").other));
    EXPECT_EQ(rig.inv.text(), "0.00");
  }
  {  // the display rule writes the value of "0.050" otherwise
    Rig rig(kDot);
    rig.Alfa.userEdit(std::string(LastStep("inv_0_050").other));
    EXPECT_EQ(rig.inv.text(), "0.05");
  }
  // The change of separators reaches a result with a thousands group.
  const std::vector<testing::KeyStep> steps = testing::StepsOf(testing::kSeparatorsCase.name);
  EXPECT_NE(steps.at(testing::kSeparatorsCase.beforeChange.size()).otherRu.find(NBSP),
            std::string_view::npos);
}

// --- accepted edits, whole texts (their prefixes need not be numbers) ---

struct Whole {
  Edited field;
  const char* text;
  const char* shown;  // what the other field then shows
  const char* why;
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
  EXPECT_EQ(rig.other(w.field).text(), w.shown);
  EXPECT_EQ(rig.other(w.field).color(), kBlack);
  EXPECT_EQ(rig.log.size(), 1u);
}

// The angles' involutes and the involutes' angles from MPFR: inv(60°) is
// 0.684853, the angle of 4 is 79.4843°.
// clang-format off
constexpr Whole kWholeTexts[] = {
    {.field = Edited::Alfa, .text = "-0",                    .shown = "0.00",  .why = "negative zero is not below 0"},
    {.field = Edited::inv,  .text = "-0",                    .shown = "0.00",  .why = "negative zero is not below 0"},
    {.field = Edited::Alfa, .text = ".",                     .shown = "0.00",  .why = "a point alone is zero"},
    {.field = Edited::inv,  .text = "e5",                    .shown = "0.00",  .why = "an exponent alone is zero"},
    {.field = Edited::Alfa, .text = " 60",                   .shown = "0.68",  .why = "a leading blank is skipped"},
    {.field = Edited::Alfa, .text = "1e-5000",               .shown = "0.00",  .why = "underflows to 0, no error"},
    {.field = Edited::inv,  .text = "4.0000000000000000001", .shown = "79.48", .why = "reads as exactly 4 in extended precision"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, AcceptedText, ::testing::ValuesIn(kWholeTexts));

// The largest angle below 90 that can be read still has a finite involute.
TEST(LinkedFields, AngleJustBelowThePoleIsAccepted) {
  Rig rig(kDot);
  rig.Alfa.userEdit("89.99999999999999999");  // reads as the extended just below 90
  const computation::Extended below = computation::testing_bits::NextAfter(90.0L, 0.0L);
  const computation::Extended X = computation::Involute(below * computation::kRadiansPerDegree);
  ASSERT_TRUE(computation::IsFinite(X));
  EXPECT_GT(X, 1e18L);
  EXPECT_EQ(rig.inv.text(), "1.19994E19");  // MPFR: 1.1999410226317e19
  EXPECT_EQ(rig.Alfa.color(), kBlack);
  EXPECT_EQ(rig.inv.color(), kBlack);
}

// --- rejected texts ---

struct Rejected {
  Edited field;
  const char* text;
  const char* why;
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

// clang-format off
constexpr Rejected kRejectedTexts[] = {
    {.field = Edited::Alfa, .text = "",                       .why = "an empty text is no number"},
    {.field = Edited::Alfa, .text = "5 ",                     .why = "a trailing blank"},
    {.field = Edited::Alfa, .text = "1,5",                    .why = "\".\" is the only decimal point"},
    {.field = Edited::Alfa, .text = "-",                      .why = "a sign alone"},
    {.field = Edited::Alfa, .text = "abc",                    .why = "no digit"},
    {.field = Edited::Alfa, .text = "90",                     .why = "the pole"},
    {.field = Edited::Alfa, .text = "90.0",                   .why = "reads as exactly 90"},
    {.field = Edited::Alfa, .text = "9e1",                    .why = "reads as exactly 90"},
    {.field = Edited::Alfa, .text = "89.999999999999999999",  .why = "reads as exactly 90"},
    {.field = Edited::Alfa, .text = "90.000000000000000001",  .why = "reads as exactly 90"},
    {.field = Edited::Alfa, .text = "90.00000000000000001",   .why = "one ulp above 90"},
    {.field = Edited::Alfa, .text = "90.01",                  .why = "above the pole"},
    {.field = Edited::Alfa, .text = "-1",                     .why = "below 0"},
    {.field = Edited::Alfa, .text = "-1e-4000",               .why = "tiny, but below 0"},
    {.field = Edited::Alfa, .text = "1e5120",                 .why = "reads as infinity"},
    {.field = Edited::Alfa, .text = "-1e6000",                .why = "minus infinity"},
    {.field = Edited::inv,  .text = "",                       .why = "an empty text is no number"},
    {.field = Edited::inv,  .text = "0,05",                   .why = "\".\" must be typed"},
    {.field = Edited::inv,  .text = "4.0000001",              .why = "above 4"},
    {.field = Edited::inv,  .text = "4.000000000000000001",   .why = "above 4 in extended precision, though it rounds to 4 as a double"},
    {.field = Edited::inv,  .text = "-0.001",                 .why = "below 0"},
    {.field = Edited::inv,  .text = "1e5120",                 .why = "reads as infinity"},
    {.field = Edited::inv,  .text = "5,728.01",               .why = "the thousands separator is not read"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, RejectedText, ::testing::ValuesIn(kRejectedTexts));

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
  EXPECT_EQ(rig.inv.text(), "0.01");
  EXPECT_EQ(rig.inv.color(), kBlack);

  rig.Alfa.userEdit("x");
  rig.inv.userEdit("1");
  EXPECT_EQ(rig.Alfa.text(), "64.87");
  EXPECT_EQ(rig.Alfa.color(), kBlack);
}

// An edit that gives the text already shown sets it all the same (the set
// then changes nothing) and still colors it black.
TEST(LinkedFields, EqualResultStillColorsBlack) {
  const std::string shown = "0.00";  // inv(1°) is 1.77e-06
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
  EXPECT_EQ(rig.inv.text(), "0.21");
  rig.inv.userEdit("1");
  EXPECT_EQ(rig.Alfa.text(), "64.87");
}

INSTANTIATE_TEST_SUITE_P(BothFields, Overflow, ::testing::Values(Edited::Alfa, Edited::inv));

// A set that fails must not leave the logic ignoring every later change.
TEST(LinkedFields, FailedSetLeavesBothHandlersWorking) {
  Rig rig(kDot);
  rig.inv.failSets(true);
  EXPECT_THROW(rig.Alfa.userEdit("20"), std::runtime_error);
  rig.inv.failSets(false);

  rig.Alfa.userEdit("45");
  EXPECT_EQ(rig.inv.text(), "0.21");
  rig.inv.userEdit("1");
  EXPECT_EQ(rig.Alfa.text(), "64.87");
  EXPECT_EQ(rig.inv.text(), "1");
}

// --- the separators ---

TEST(LinkedFields, NewSeparatorsApplyFromTheNextResultOn) {
  Rig rig(kDot);
  rig.Alfa.userEdit("20");
  const std::string shown = "0.01";  // inv(20°) is 0.0149044
  ASSERT_EQ(rig.inv.text(), shown);

  rig.linked->setSeparators(kRussian);
  EXPECT_EQ(rig.linked->separators(), kRussian);
  EXPECT_EQ(rig.inv.text(), shown);  // shown texts stay
  EXPECT_EQ(rig.Alfa.text(), "20");

  rig.Alfa.userEdit("45");
  EXPECT_EQ(rig.inv.text(), "0,21");
  EXPECT_NE(rig.inv.text().find(','), std::string::npos);
  rig.inv.userEdit("1");
  EXPECT_EQ(rig.Alfa.text(), "64,87");
}

// --- the View menu's choice ---

using computation::TextChoice;

TEST(LinkedFieldsChoice, BeforeTypingNothingIsComputed) {
  Rig rig(kDot, "20", "1");
  rig.linked->setChoice({.decimals = 6, .dms = true});
  EXPECT_EQ(rig.linked->choice(), (TextChoice{.decimals = 6, .dms = true}));
  EXPECT_TRUE(rig.log.empty());
  EXPECT_EQ(rig.Alfa.color(), kWindowText);
  EXPECT_EQ(rig.inv.color(), kWindowText);
  // A text the program wrote is no typing either.
  rig.linked->setChoice({});
  EXPECT_TRUE(rig.log.empty());
}

// The field typed into last keeps its text; the other is written once, at
// the new precision (inv(20°) = 0.0149043838..., the angle of X = 1 is
// 64.8741619370...°, from mpmath).
struct Recomputed {
  Edited typed;
  const char* text;
  TextChoice choice;
  const char* other;  // what the other field then shows
};
std::ostream& operator<<(std::ostream& os, const Recomputed& r) {
  return os << '"' << r.text << "\" in " << r.typed << ", N = " << r.choice.decimals
            << (r.choice.dms ? ", dms" : "");
}

class ChoiceAfterTyping : public ::testing::TestWithParam<Recomputed> {};

TEST_P(ChoiceAfterTyping, WritesOnlyTheOtherField) {
  const Recomputed& r = GetParam();
  Rig rig(kDot);
  rig.edited(r.typed).userEdit(r.text);
  rig.other(r.typed).setTextColor(TextColor::Red);  // so that the write is seen to color it
  rig.log.clear();
  rig.linked->setChoice(r.choice);
  EXPECT_EQ(rig.log, (SetLog{{rig.other(r.typed).name(), r.other}}));
  EXPECT_EQ(rig.edited(r.typed).text(), r.text);
  EXPECT_EQ(rig.edited(r.typed).color(), kBlack);
  EXPECT_EQ(rig.other(r.typed).color(), kBlack);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ChoiceAfterTyping, ::testing::Values(
    Recomputed{.typed = Edited::Alfa, .text = "20", .choice = {.decimals = 4}, .other = "0.0149"},
    Recomputed{.typed = Edited::Alfa, .text = "20", .choice = {.decimals = 6}, .other = "0.014904"},
    Recomputed{.typed = Edited::Alfa, .text = "20", .choice = {.decimals = 8}, .other = "0.01490438"},
    Recomputed{.typed = Edited::Alfa, .text = "20°", .choice = {.decimals = 6, .dms = true}, .other = "0.014904"},
    Recomputed{.typed = Edited::inv,  .text = "1",  .choice = {.decimals = 4}, .other = "64.8742"},
    Recomputed{.typed = Edited::inv,  .text = "1",  .choice = {.decimals = 8}, .other = "64.87416194"},
    Recomputed{.typed = Edited::inv,  .text = "1",  .choice = {.decimals = 2, .dms = true}, .other = "64°52′27″"},
    Recomputed{.typed = Edited::inv,  .text = "1",  .choice = {.decimals = 8, .dms = true}, .other = "64°52′26.982973″"}));
// clang-format on

// A typed text the new choice rejects turns red; the other field stays.
TEST(LinkedFieldsChoice, ARejectedTextStaysAndTurnsRed) {
  Rig rig(kRussian);
  rig.linked->setChoice({.commaInput = true});
  rig.Alfa.userEdit("20,5");
  EXPECT_EQ(rig.inv.text(), "0,02");
  rig.log.clear();
  rig.linked->setChoice({});  // the comma is no longer read
  EXPECT_EQ(rig.Alfa.text(), "20,5");
  EXPECT_EQ(rig.Alfa.color(), kRed);
  EXPECT_EQ(rig.inv.text(), "0,02");
  EXPECT_EQ(rig.inv.color(), kBlack);
  EXPECT_TRUE(rig.log.empty());
  rig.linked->setChoice({.decimals = 6, .commaInput = true});  // and again it is
  EXPECT_EQ(rig.Alfa.color(), kBlack);
  EXPECT_EQ(rig.inv.text(), "0,016092");
}

TEST(LinkedFieldsChoice, TheAngleFormFollowsTheInvoluteTypedLast) {
  Rig rig(kRussian);
  rig.inv.userEdit("1");
  rig.linked->setChoice({.decimals = 8, .dms = true});
  EXPECT_EQ(rig.Alfa.text(), "64°52′26,982973″");
  rig.linked->setChoice({.decimals = 8});
  EXPECT_EQ(rig.Alfa.text(), "64,87416194");
  EXPECT_EQ(rig.inv.text(), "1");
}

// Alfa typed last: its text is written in the form now shown, from the value
// typed, and written back as typed when its own form returns.
TEST(LinkedFieldsChoice, TheAngleFieldsOwnTextIsConvertedAndKept) {
  Rig rig(kDot);
  rig.Alfa.userEdit("20.123456789");
  rig.log.clear();
  rig.linked->setChoice({.dms = true});
  EXPECT_EQ(rig.log, (SetLog{{"Alfa", "20°07′24″"}, {"inv", "0.02"}}));
  EXPECT_EQ(rig.Alfa.color(), kBlack);
  // More digits of what was typed, not of the whole seconds shown:
  // inv(20.123456789°) = 0.0151917489..., inv(20°07′24″) = 0.01519146...
  rig.linked->setChoice({.decimals = 8, .dms = true});
  EXPECT_EQ(rig.Alfa.text(), "20°07′24.444440″");
  EXPECT_EQ(rig.inv.text(), "0.01519175");
  rig.log.clear();
  rig.linked->setChoice({.decimals = 8});
  EXPECT_EQ(rig.log, (SetLog{{"Alfa", "20.123456789"}, {"inv", "0.01519175"}}));
  EXPECT_EQ(rig.Alfa.color(), kBlack);
}

TEST(LinkedFieldsChoice, ADmsTextTypedIsConvertedToDecimalAndBack) {
  Rig rig(kDot);
  rig.linked->setChoice({.dms = true});
  rig.Alfa.userEdit("20°30′15″");
  rig.linked->setChoice({});
  EXPECT_EQ(rig.Alfa.text(), "20.50");
  EXPECT_EQ(rig.inv.text(), "0.02");  // inv(20.5041666...°) = 0.0161023...
  rig.linked->setChoice({.decimals = 6});
  EXPECT_EQ(rig.Alfa.text(), "20.504167");
  EXPECT_EQ(rig.inv.text(), "0.016102");
  rig.linked->setChoice({.decimals = 6, .dms = true});
  EXPECT_EQ(rig.Alfa.text(), "20°30′15″");
  EXPECT_EQ(rig.inv.text(), "0.016102");
}

// A decimal text typed with the angle form on is in a form both choices
// show: it is never rewritten.
TEST(LinkedFieldsChoice, ADecimalTextTypedUnderDmsStaysWhenItGoesOff) {
  Rig rig(kDot);
  rig.linked->setChoice({.dms = true});
  rig.Alfa.userEdit("20.5");
  rig.log.clear();
  rig.linked->setChoice({.decimals = 6});
  EXPECT_EQ(rig.log, (SetLog{{"inv", "0.016092"}}));
}

// Typing after a conversion makes the new text the typed one.
TEST(LinkedFieldsChoice, TypingAfterAConversionForgetsTheOldText) {
  Rig rig(kDot);
  rig.Alfa.userEdit("20.5");
  rig.linked->setChoice({.dms = true});
  ASSERT_EQ(rig.Alfa.text(), "20°30′00″");
  rig.Alfa.userEdit("20°30′15″");
  rig.linked->setChoice({});
  EXPECT_EQ(rig.Alfa.text(), "20.50");
  rig.linked->setChoice({.decimals = 4});
  EXPECT_EQ(rig.Alfa.text(), "20.5042");
}

// A rejected text is not converted: it stays, read by the new choice.
TEST(LinkedFieldsChoice, ARejectedAngleTextIsNeverConverted) {
  Rig rig(kDot);
  rig.linked->setChoice({.dms = true});
  rig.Alfa.userEdit("20°60′");
  ASSERT_EQ(rig.Alfa.color(), kRed);
  rig.linked->setChoice({});
  EXPECT_EQ(rig.Alfa.text(), "20°60′");
  EXPECT_EQ(rig.Alfa.color(), kRed);
  EXPECT_EQ(rig.inv.text(), "7");
  EXPECT_TRUE(rig.log.empty());

  rig.Alfa.userEdit("20°30′");  // not read without the angle form
  ASSERT_EQ(rig.Alfa.color(), kRed);
  rig.linked->setChoice({.dms = true});
  EXPECT_EQ(rig.Alfa.text(), "20°30′");
  EXPECT_EQ(rig.Alfa.color(), kBlack);
  EXPECT_EQ(rig.inv.text(), "0.02");
}

// "Ввод с запятой" under the Russian separators.
TEST(LinkedFieldsChoice, TheCommaIsReadWhenChosen) {
  Rig rig(kRussian);
  rig.linked->setChoice({.decimals = 6, .commaInput = true});
  rig.Alfa.userEdit("20,5");
  EXPECT_EQ(rig.Alfa.color(), kBlack);
  EXPECT_EQ(rig.inv.text(), "0,016092");
  rig.inv.userEdit("0,01");  // a shown involute pasted back: inv(17.5767722...°) = 0.01
  EXPECT_EQ(rig.inv.color(), kBlack);
  EXPECT_EQ(rig.Alfa.text(), "17,576772");
  rig.Alfa.userEdit("1" NBSP "000");  // the thousands separator still fails
  EXPECT_EQ(rig.Alfa.color(), kRed);
  rig.inv.userEdit("1" NBSP "000");
  EXPECT_EQ(rig.inv.color(), kRed);
}

// setChoice re-runs the handler, overflow included.
TEST(LinkedFieldsChoice, AnOverflowEscapesAsFromTheHandler) {
  Rig rig(kDot);
  EXPECT_THROW(rig.inv.userEdit("1e5000"), computation::FloatingPointOverflow);
  EXPECT_THROW(rig.linked->setChoice({.decimals = 4}), computation::FloatingPointOverflow);
  EXPECT_EQ(rig.inv.color(), kBlack);
  EXPECT_EQ(rig.Alfa.text(), "7");
  rig.inv.userEdit("1");
  EXPECT_EQ(rig.Alfa.text(), "64.8742");
}

}  // namespace
}  // namespace fields
