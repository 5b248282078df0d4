#include "fields/linked_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "computation/fp_setting.h"
#include "computation/involute.h"
#include "computation/number_text.h"
#include "tests/support/extended_bits.h"
#include "tests/support/fake_field.h"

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

enum class Edited { Alfa, inv };

std::ostream& operator<<(std::ostream& os, Edited e) {
  return os << (e == Edited::Alfa ? "Alfa" : "inv");
}

// Two fake fields wired to one LinkedFields, under the program's
// floating-point setting. The fields start with texts of their own, never
// coloured, so that "left as it was" is visible.
struct Rig {
  explicit Rig(Separators separators, std::string alfa0 = "7", std::string inv0 = "7")
      : Alfa("Alfa", std::move(alfa0), log), inv("inv", std::move(inv0), log) {
    computation::ApplyFloatingPointSetting();
    linked.emplace(Alfa, inv, separators);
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

// --- accepted edits, typed key by key ---

struct Typed {
  Edited field;
  const char* keys;
  Separators separators;
  const char* alfa;  // final texts
  const char* inv;
};

std::ostream& operator<<(std::ostream& os, const Typed& t) {
  return os << '"' << t.keys << "\" in " << t.field;
}

class TypedKeyByKey : public ::testing::TestWithParam<Typed> {};

// Every prefix of these is accepted: each keystroke sets exactly the other
// field's text, once, and the edited field keeps what was typed.
TEST_P(TypedKeyByKey, EachKeySetsOnlyTheOtherField) {
  const Typed& t = GetParam();
  Rig rig(t.separators);
  FakeField& edited = rig.edited(t.field);
  FakeField& other = rig.other(t.field);
  const std::string keys = t.keys;
  for (std::size_t n = 1; n <= keys.size(); ++n) {
    const std::string prefix = keys.substr(0, n);
    SCOPED_TRACE("after \"" + prefix + "\"");
    rig.log.clear();
    edited.userEdit(prefix);
    ASSERT_EQ(rig.log.size(), 1u);
    EXPECT_EQ(rig.log[0].first, other.name());
    EXPECT_EQ(rig.log[0].second, other.text());
    EXPECT_EQ(edited.text(), prefix);
    EXPECT_EQ(edited.color(), kBlack);
    EXPECT_EQ(other.color(), kBlack);
  }
  EXPECT_EQ(rig.Alfa.text(), t.alfa);
  EXPECT_EQ(rig.inv.text(), t.inv);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TypedKeyByKey,
    ::testing::Values(
        // A written text is not converted back: the typed text stays.
        Typed{Edited::Alfa, "20", kDot, "20", "0.01"},  // not "17.58"
        Typed{Edited::Alfa, "45", kDot, "45", "0.21"},
        Typed{Edited::Alfa, "79.49", kDot, "79.49", "4.00"},
        Typed{Edited::Alfa, "80", kDot, "80", "4.28"},  // shown though above inv's range
        Typed{Edited::inv, "1", kDot, "64.87", "1"},    // not "1.00"
        Typed{Edited::inv, "0.050", kDot, "29.34", "0.050"},
        Typed{Edited::inv, "0.004", kDot, "13.03", "0.004"},  // not "0.46" / "0.00"
        Typed{Edited::inv, "0", kDot, "0.00", "0"},           // the root of X = 0 is 0
        Typed{Edited::Alfa, "89.99", kDot, "89.99", "5,728.01"},
        Typed{Edited::inv, "4", kDot, "79.48", "4"},  // upper end included
        // The Russian setting writes "," and a no-break space; "." is still typed.
        Typed{Edited::Alfa, "20", kRussian, "20", "0,01"},
        Typed{Edited::Alfa, "89.99", kRussian, "89.99", "5" NBSP "728,01"},
        Typed{Edited::inv, "0.05", kRussian, "29,34", "0.05"}));

// --- accepted edits, whole texts (their prefixes need not be numbers) ---

struct Whole {
  Edited field;
  const char* text;
  const char* written;  // the other field's text afterwards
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
  EXPECT_EQ(rig.other(w.field).text(), w.written);
  EXPECT_EQ(rig.other(w.field).color(), kBlack);
  EXPECT_EQ(rig.log.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, AcceptedText,
                         ::testing::Values(Whole{Edited::Alfa, "-0", "0.00"},  // -0 is not below 0
                                           Whole{Edited::inv, "-0", "0.00"},
                                           Whole{Edited::Alfa, ".", "0.00"},  // reads as 0
                                           Whole{Edited::inv, "e5", "0.00"},  // reads as 0
                                           Whole{Edited::Alfa, " 60", "0.68"},
                                           Whole{Edited::Alfa, "1e-5000",
                                                 "0.00"},  // underflows to 0, no error
                                           // Reads as exactly 4 in extended precision.
                                           Whole{Edited::inv, "4.0000000000000000001", "79.48"}));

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
  EXPECT_EQ(rig.inv.text(), "0.01");
  EXPECT_EQ(rig.inv.color(), kBlack);

  rig.Alfa.userEdit("x");
  rig.inv.userEdit("1");
  EXPECT_EQ(rig.Alfa.text(), "64.87");
  EXPECT_EQ(rig.Alfa.color(), kBlack);
}

// An edit that gives the text already shown sets it all the same (the set
// then changes nothing) and still colours it black.
TEST(LinkedFields, EqualResultStillColoursBlack) {
  Rig rig(kDot, "7", "0.00");
  rig.Alfa.userEdit("1");
  EXPECT_EQ(rig.inv.text(), "0.00");
  EXPECT_EQ(rig.inv.color(), kBlack);
  EXPECT_EQ(rig.log, (SetLog{{"inv", "0.00"}}));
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
  ASSERT_EQ(rig.inv.text(), "0.01");

  rig.linked->setSeparators(kRussian);
  EXPECT_EQ(rig.linked->separators(), kRussian);
  EXPECT_EQ(rig.inv.text(), "0.01");  // shown texts stay
  EXPECT_EQ(rig.Alfa.text(), "20");

  rig.Alfa.userEdit("45");
  EXPECT_EQ(rig.inv.text(), "0,21");
  rig.inv.userEdit("1");
  EXPECT_EQ(rig.Alfa.text(), "64,87");
}

}  // namespace
}  // namespace fields
