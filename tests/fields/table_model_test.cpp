// The table window's model: row counts and ends, row values against the
// core, the status line, the copied text, and the three linked fields.
#include "fields/table_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "computation/involute.h"
#include "computation/number_text.h"
#include "platform/fp_setting.h"
#include "tests/support/fake_field.h"

namespace fields {
namespace {

using computation::Extended;
using computation::FieldTexts;
using computation::Separators;
using enum TableDirection;

// The first character is the decimal mark and the second groups thousands.
const Separators kDot{U'.', U','};
const Separators kRussian{U',', U'\u00A0'};
// The UTF-8 bytes of U+00A0. A macro joins with the literals beside it, and it must stay a literal
// of its own: written as one string with "728", the digit after \xA0 would be taken into the hex
// escape.
#define NBSP "\xC2\xA0"

class TableModelTest : public ::testing::Test {
 protected:
  // The tests compare floating-point values for exact equality, so precision and rounding must be
  // the program's own before a model computes anything.
  void SetUp() override { platform::ApplyFloatingPointSetting(); }
  // Builds a model with the default display choices. The separators shape only what these tests
  // expect to be shown: "0.5" is read with its point under kRussian too. Tests that need DMS or
  // other decimals construct TableModel themselves.
  static TableModel Make(TableDirection direction, TableTexts texts, Separators s = kDot) {
    return TableModel(direction, texts, FieldTexts({}, s));
  }
  // Keeps only the value of the reading, so it is meant for texts known to be numbers.
  static Extended Read(const char* text) { return computation::ReadNumber(text).value; }
};

// Cases in which each field is good by itself. No rows can then mean two things: too many were
// asked for, which is an error, or From lies above To, which is not. The status text tells them
// apart.
struct CountCase {
  const char* why;
  TableDirection direction;
  TableTexts texts;
  std::size_t rows;
  const char* last;  // the last row's first-column value, as a text to read
  const char* status;
};

// The count is the whole part of (To - From) / Step, plus one for the From row. So 45 / 0.5 = 90
// gives 91 rows, and 1 / 0.3 = 3.33... gives 4 with the last at 0.9. The limit falls between
// 49.995 / 0.005 = 9,999, which gives 10,000 rows, and 50 / 0.005 = 10,000, which gives one too
// many. With the long From, the quotient is just below 3, hence 3 rows.
const CountCase kCountCases[] = {
    {.why = "the start table: To a whole number of steps away is included",
     .direction = AngleToInvolute,
     .texts = {"0", "45", "0.5"},
     .rows = 91,
     .last = "45",
     .status = "91 строка"},
    {.why = "From equal to To: one row",
     .direction = AngleToInvolute,
     .texts = {"10", "10", "1"},
     .rows = 1,
     .last = "10",
     .status = "1 строка"},
    {.why = "a step that does not divide the range stops below To",
     .direction = AngleToInvolute,
     .texts = {"0", "1", "0.3"},
     .rows = 4,
     .last = "0.9",
     .status = "4 строки"},
    {.why = "judged on the decimals: 0.3 / 0.1 is 3, not 2.9999...",
     .direction = AngleToInvolute,
     .texts = {"0", "0.3", "0.1"},
     .rows = 4,
     .last = "0.3",
     .status = "4 строки"},
    {.why = "the same in other spellings of the same decimals",
     .direction = AngleToInvolute,
     .texts = {" 0.0", "3e-1", ".10"},
     .rows = 4,
     .last = "0.3",
     .status = "4 строки"},
    {.why = "exactly the most rows",
     .direction = AngleToInvolute,
     .texts = {"0", "49.995", "0.005"},
     .rows = 10'000,
     .last = "49.995",
     .status = "10 000 строк"},
    {.why = "one row more than the most",
     .direction = AngleToInvolute,
     .texts = {"0", "50", "0.005"},
     .rows = 0,
     .last = nullptr,
     .status = "Слишком много строк: 10 001 (не более 10 000)"},
    {.why = "a step far too small",
     .direction = AngleToInvolute,
     .texts = {"0", "89", "1e-30"},
     .rows = 0,
     .last = nullptr,
     .status = "Слишком много строк: 8.9E31 (не более 10 000)"},
    {.why = "From above To: no row, no error",
     .direction = AngleToInvolute,
     .texts = {"20", "10", "1"},
     .rows = 0,
     .last = nullptr,
     .status = "0 строк"},
    {.why = "the whole involute range, both ends included",
     .direction = InvoluteToAngle,
     .texts = {"0", "4", "0.5"},
     .rows = 9,
     .last = "4",
     .status = "9 строк"},
    {.why = "the involute start table",
     .direction = InvoluteToAngle,
     .texts = {"0", "0.1", "0.005"},
     .rows = 21,
     .last = "0.1",
     .status = "21 строка"},
    {.why = "the step may be the range's whole width",
     .direction = AngleToInvolute,
     .texts = {"0", "89.5", "90"},
     .rows = 1,
     .last = "0",
     .status = "1 строка"},
    {.why = "a very long From still counts exactly",
     .direction = AngleToInvolute,
     .texts = {"0.100000000000000000000000000001", "0.4", "0.1"},
     .rows = 3,
     .last = "0.300000000000000000000000000001",
     .status = "3 строки"},
};

TEST_F(TableModelTest, RowCountsAndLastRows) {
  for (const CountCase& c : kCountCases) {
    SCOPED_TRACE(c.why);
    const TableModel model = Make(c.direction, c.texts);
    EXPECT_EQ(model.rowCount(), c.rows);
    EXPECT_EQ(model.status(), c.status);
    // An empty table is an error unless it is the plain "0 строк" of From above To.
    EXPECT_EQ(model.statusIsError(), c.rows == 0 && std::string(c.status) != "0 строк");
    // Too many rows is a fault of the three fields together, so none of them is marked even then.
    for (TableField f : {TableField::From, TableField::To, TableField::Step})
      EXPECT_TRUE(model.fieldOk(f));
    // Without rows there is no last one to look at: rowCount() - 1 would wrap around to the
    // largest std::size_t.
    if (c.last == nullptr) continue;
    const TableRow& last = model.row(model.rowCount() - 1);
    // The first column holds the given quantity, degrees or involute by direction. The equality is
    // exact, so the row must equal its decimal read once; a sum of rounded steps could drift from
    // it in the last bits.
    EXPECT_EQ(c.direction == AngleToInvolute ? last.degrees : last.involute, Read(c.last));
  }
}

// Texts far longer or smaller than any typed: the reading rule's own zero,
// and digits thousands of places below the point that still decide an end. Each is
// computed in milliseconds (a pasted text has tens of thousands of digits).
TEST_F(TableModelTest, LongAndTinyTexts) {
  // With "0." before and "1" after, this makes 1 + 32,765 + 1 = 32,767 digits.
  const std::string zeros(32'765, '0');
  struct Case {
    const char* why;
    TableTexts texts;
    std::size_t rows;
  };
  // Each count turns on a digit that ordinary rounding would lose. In the first two cases a From
  // kept as a tiny positive number would leave (1 - From) / 0.5 just below 2 and give 2 rows; read
  // as zero, it gives 3. With 4,900 nines To is still below 0.5, so only row 0 fits, though
  // rounding To to 0.5 would admit a second. In the last case From is not zero: the quotient falls
  // just short of 9,999, so there are 9,998 + 1 rows.
  const Case cases[] = {
      {.why = "an exponent that the rule reads as zero: From is 0",
       .texts = {"1e-1000000", "1", "0.5"},
       .rows = 3},
      {.why = "32,767 digits the rule reads as zero",
       .texts = {"0." + zeros + "1", "1", "0.5"},
       .rows = 3},
      {.why = "To a hair above 0.5, 4,002 places down (the reading rule overflows "
              "from about 4,933 digits on)",
       .texts = {"0", "0.5" + std::string(4'000, '0') + "1", "0.5"},
       .rows = 2},
      {.why = "To a hair below 0.5, 4,900 nines",
       .texts = {"0", "0.4" + std::string(4'900, '9'), "0.5"},
       .rows = 1},
      {.why = "From 5,000 places down, the most rows after it",
       .texts = {"0." + std::string(4'999, '0') + "1", "49.995", "0.005"},
       .rows = 9'999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const TableModel model = Make(AngleToInvolute, c.texts);
    // The status is printed on failure because it tells a rejected field from a wrong count.
    EXPECT_EQ(model.rowCount(), c.rows) << model.status();
  }
}

struct WrongCase {
  const char* why;
  TableDirection direction;
  TableTexts texts;
  // In the order From, To, Step; false means the field is marked wrong.
  std::array<bool, 3> ok;
  const char* status;
};

// Two kinds of fault are told apart: a text that gives no number, and a number outside its range.
// Angles run from 0 to below 90 and involutes from 0 to 4 inclusive. A step must be above zero and
// at most the width of the direction's whole range, 90 or 4, not of the To - From typed:
// kCountCases accepts a step of 90 for 0 to 89.5, while 90.001 fails here.
const WrongCase kWrongCases[] = {
    {.why = "not a number",
     .direction = AngleToInvolute,
     .texts = {"abc", "45", "0.5"},
     .ok = {false, true, true},
     .status = "Поле «От»: не число"},
    {.why = "empty",
     .direction = AngleToInvolute,
     .texts = {"0", "", "0.5"},
     .ok = {true, false, true},
     .status = "Поле «До»: не число"},
    {.why = "an overflow while reading is no number, and no box",
     .direction = AngleToInvolute,
     .texts = {"0", "45", "1e5000"},
     .ok = {true, true, false},
     .status = "Поле «Шаг»: не число"},
    {.why = "90 degrees has no involute",
     .direction = AngleToInvolute,
     .texts = {"0", "90", "1"},
     .ok = {true, false, true},
     .status = "Поле «До»: вне допустимого диапазона"},
    {.why = "no negative angle",
     .direction = AngleToInvolute,
     .texts = {"-1", "45", "1"},
     .ok = {false, true, true},
     .status = "Поле «От»: вне допустимого диапазона"},
    {.why = "a step of zero",
     .direction = AngleToInvolute,
     .texts = {"0", "45", "0"},
     .ok = {true, true, false},
     .status = "Поле «Шаг»: вне допустимого диапазона"},
    {.why = "a step wider than the range",
     .direction = AngleToInvolute,
     .texts = {"0", "45", "90.001"},
     .ok = {true, true, false},
     .status = "Поле «Шаг»: вне допустимого диапазона"},
    {.why = "an involute above 4",
     .direction = InvoluteToAngle,
     .texts = {"0", "4.01", "0.5"},
     .ok = {true, false, true},
     .status = "Поле «До»: вне допустимого диапазона"},
    {.why = "an involute step above the width 4",
     .direction = InvoluteToAngle,
     .texts = {"0", "1", "4.5"},
     .ok = {true, true, false},
     .status = "Поле «Шаг»: вне допустимого диапазона"},
    {.why = "every wrong field red, the first named",
     .direction = InvoluteToAngle,
     .texts = {"x", "5", "0"},
     .ok = {false, false, false},
     .status = "Поле «От»: не число"},
};

TEST_F(TableModelTest, AWrongFieldEmptiesTheTableAndIsNamed) {
  for (const WrongCase& c : kWrongCases) {
    SCOPED_TRACE(c.why);
    const TableModel model = Make(c.direction, c.texts);
    EXPECT_EQ(model.rowCount(), 0u);
    EXPECT_EQ(model.status(), c.status);
    EXPECT_TRUE(model.statusIsError());
    // All three flags are checked, so a wrong field must not mark its good neighbours, and a
    // second wrong field must not go unmarked because the status names only the first.
    EXPECT_EQ(model.fieldOk(TableField::From), c.ok[0]);
    EXPECT_EQ(model.fieldOk(TableField::To), c.ok[1]);
    EXPECT_EQ(model.fieldOk(TableField::Step), c.ok[2]);
  }
}

// Every row is what the main window computes for the row's value typed.
TEST_F(TableModelTest, RowValuesAreTheCoresOwn) {
  // A step of 0.5 is exact in binary, so the expected angles need no reading of text and carry no
  // rounding.
  const TableModel angles = Make(AngleToInvolute, {"0", "45", "0.5"});
  for (std::size_t k = 0; k < angles.rowCount(); ++k) {
    const Extended a = Extended(k) / 2;  // exact
    // Fatal, because the radians and involute expected below are derived from this same angle.
    ASSERT_EQ(angles.row(k).degrees, a) << k;
    EXPECT_EQ(angles.row(k).radians, a * computation::kRadiansPerDegree) << k;
    EXPECT_EQ(angles.row(k).involute, computation::Involute(a * computation::kRadiansPerDegree));
  }
  const TableModel involutes = Make(InvoluteToAngle, {"0", "0.1", "0.005"});
  for (std::size_t k = 0; k < involutes.rowCount(); ++k) {
    // Writes the row's value as one decimal: k = 3 gives "15e-3", that is 0.015. Reading it rounds
    // once, whereas 3 times an already rounded 0.005 could differ in the last bit.
    const std::string text = std::to_string(5 * k) + "e-3";
    const Extended X = Read(text.c_str());
    ASSERT_EQ(involutes.row(k).involute, X) << k;
    // The solver is given a double, so the expected value must narrow X in the same way to match
    // exactly. The radians then come from the degrees found, not from a second solution.
    const double degrees = computation::FindAlfa(double(X), computation::kSolverTolerance);
    EXPECT_EQ(involutes.row(k).degrees, degrees) << k;
    EXPECT_EQ(involutes.row(k).radians, degrees * computation::kRadiansPerDegree) << k;
  }
}

TEST_F(TableModelTest, CellsAndHeadersOfBothDirections) {
  // 45 / 5 = 9 steps make 10 rows, so row 9 is the 45 degree one. The given quantity comes first
  // in either direction, which is why the headers and the cell columns change places below.
  const TableModel angles = Make(AngleToInvolute, {"0", "45", "5"}, kRussian);
  EXPECT_EQ(angles.rowCount(), 10u);
  EXPECT_EQ(angles.headers()[0], "Угол, °");
  EXPECT_EQ(angles.headers()[1], "Угол, рад");
  EXPECT_EQ(angles.headers()[2], "inv(a)");
  EXPECT_EQ(angles.cellText(9, 0), "45,00");
  EXPECT_EQ(angles.cellText(9, 1), "0,79");  // 0.785398...
  EXPECT_EQ(angles.cellText(9, 2), "0,21");  // 0.214601...
  const TableModel involutes = Make(InvoluteToAngle, {"0", "4", "0.5"}, kRussian);
  EXPECT_EQ(involutes.headers()[0], "inv(a)");
  EXPECT_EQ(involutes.headers()[1], "Угол, °");
  EXPECT_EQ(involutes.headers()[2], "Угол, рад");
  // Row 2 is 0 + 2 * 0.5 = 1.
  EXPECT_EQ(involutes.cellText(2, 0), "1,00");
  EXPECT_EQ(involutes.cellText(2, 1), "64,87");  // the angle of X = 1
  EXPECT_EQ(involutes.cellText(2, 2), "1,13");   // 1.1322677...
}

TEST_F(TableModelTest, TheCopiedText) {
  const TableModel model = Make(AngleToInvolute, {"0", "1", "0.5"}, kRussian);
  // An empty selection means every row. The caller chooses the line end, and it also closes the
  // last line.
  EXPECT_EQ(model.copyText({}, "\r\n"),
            "Угол, °\tУгол, рад\tinv(a)\r\n"
            "0,00\t0,00\t0,00\r\n"
            "0,50\t0,01\t0,00\r\n"
            "1,00\t0,02\t0,00\r\n");
  // Row indices, not values: row 1, the 0.50 line, drops out while the header stays.
  const std::vector<std::size_t> selected{0, 2};
  EXPECT_EQ(model.copyText(selected, "\n"),
            "Угол, °\tУгол, рад\tinv(a)\n"
            "0,00\t0,00\t0,00\n"
            "1,00\t0,02\t0,00\n");
  // The list groups thousands; the copy does not, so that a spreadsheet
  // reads a number. inv(89.99°) = 5728.00727...
  const TableModel steep = Make(AngleToInvolute, {"89.99", "89.99", "1"}, kRussian);
  // A cell groups from four digits on, unlike the row count in the status, where 9999 stays
  // ungrouped.
  EXPECT_EQ(steep.cellText(0, 2), "5" NBSP "728,01");
  EXPECT_EQ(steep.copyText({}, "\n"), "Угол, °\tУгол, рад\tinv(a)\n89,99\t1,57\t5728,01\n");
  // No rows: the header alone.
  EXPECT_EQ(Make(AngleToInvolute, {"x", "1", "1"}).copyText({}, "\n"),
            "Угол, °\tУгол, рад\tinv(a)\n");
}

// Under the View menu's choices: DMS texts read and counted exactly (a
// second of arc is no finite decimal of a degree), angles shown in DMS,
// radians and involutes at the chosen precision.
TEST_F(TableModelTest, DegreesMinutesSecondsAndPrecision) {
  // Used for the models and for the expected values alike.
  const FieldTexts dms({.decimals = 2, .dms = true}, kDot);
  // Reads an expected angle by the same rules as the fields, so the checks below are about which
  // row is reached and how often it was rounded.
  const auto angle = [&](const char* text) { return dms.readAngle(text).value; };
  struct Case {
    const char* why;
    TableTexts texts;
    std::size_t rows;
    const char* last;
  };
  // clang-format off
  const Case cases[] = {
      {.why = "half a degree in minutes", .texts = {"0°", "1°", "0°30′"}, .rows = 3, .last = "1°"},
      {.why = "one second up to a minute: 61 rows, none lost to rounding", .texts = {"0°", "0°01′", "0°00′01″"}, .rows = 61, .last = "0°01′"},
      {.why = "a third of a minute", .texts = {"0°00′00″", "0°01'", "0°00'20\""}, .rows = 4, .last = "0°01′"},
      {.why = "decimal and DMS texts together", .texts = {"10", "10°30′", "0°15′"}, .rows = 3, .last = "10.5"},
      {.why = "seconds right after the degrees, the minutes left out", .texts = {"0°", "0°01′", "0°1″"}, .rows = 61, .last = "0°01′"},
      {.why = "seconds with decimals", .texts = {"0°", "0°00′01″", "0°00′00.25″"}, .rows = 5, .last = "0°00′01″"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const TableModel model(AngleToInvolute, c.texts, dms);
    // Fatal, because the next line indexes row c.rows - 1, which a shorter table would not have.
    // As an example of the counts, 1 minute in steps of 20 seconds is 60 / 20 = 3 steps and so 4
    // rows.
    ASSERT_EQ(model.rowCount(), c.rows) << model.status();
    EXPECT_EQ(model.row(c.rows - 1).degrees, angle(c.last));
  }
  const TableModel seconds(AngleToInvolute, {"0°", "0°01′", "0°00′01″"}, dms);
  EXPECT_EQ(seconds.row(1).degrees, angle("0°00′01″"));  // the one rounding of 1/3600
  // 30 / 3600 of a degree must be rounded once as a whole; 30 times a rounded 1/3600 need not give
  // the same bits.
  EXPECT_EQ(seconds.row(30).degrees, angle("0°00′30″"));
  // With two decimals chosen the seconds are shown whole. An arc second is about 0.0003 of a
  // degree, so DMS shows two places fewer in its seconds.
  EXPECT_EQ(seconds.cellText(30, 0), "0°00′30″");

  // A DMS text without the choice does not read.
  EXPECT_EQ(Make(AngleToInvolute, {"0°", "1°", "0°30′"}).status(), "Поле «От»: не число");

  // N = 6: inv(45°) = 0.2146018366..., 45° = 0.7853981634 rad; DMS at N = 6
  // shows seconds to four decimals.
  const TableModel six(AngleToInvolute, {"0", "45", "5"}, FieldTexts({.decimals = 6}, kDot));
  EXPECT_EQ(six.cellText(9, 0), "45.000000");
  EXPECT_EQ(six.cellText(9, 1), "0.785398");
  EXPECT_EQ(six.cellText(9, 2), "0.214602");
  // From equals To, so the table is the single row X = 1. The comma of kRussian must reach the
  // seconds as well as the plain numbers.
  const TableModel sixDms(InvoluteToAngle, {"1", "1", "1"},
                          FieldTexts({.decimals = 6, .dms = true}, kRussian));
  EXPECT_EQ(sixDms.cellText(0, 1), "64°52′26,9830″");  // the angle of X = 1
  EXPECT_EQ(sixDms.copyText({}, "\n"),
            "inv(a)\tУгол, °\tУгол, рад\n1,000000\t64°52′26,9830″\t1,132268\n");
}

// The last digit picks the form: 1 takes строка, 2 to 4 take строки, the rest строк. The last two
// digits come first, though: 11 to 14 take строк, so 111 differs from 91 and 1001. Thousands are
// grouped from 10 000 on, not at 9999.
TEST(RowCountText, RussianPluralForms) {
  struct Case {
    std::uint64_t count;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
      {.count = 0, .text = "0 строк"},
      {.count = 1, .text = "1 строка"},
      {.count = 2, .text = "2 строки"},
      {.count = 4, .text = "4 строки"},
      {.count = 5, .text = "5 строк"},
      {.count = 11, .text = "11 строк"},  // 11-14: строк
      {.count = 12, .text = "12 строк"},
      {.count = 14, .text = "14 строк"},
      {.count = 21, .text = "21 строка"},
      {.count = 22, .text = "22 строки"},
      {.count = 91, .text = "91 строка"},
      {.count = 111, .text = "111 строк"},
      {.count = 112, .text = "112 строк"},
      {.count = 1001, .text = "1001 строка"},
      {.count = 9999, .text = "9999 строк"},
      {.count = 10'000, .text = "10 000 строк"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(RowCountText(c.count), c.text) << c.count;
}

// The three fields linked: colors, each direction's texts kept.
TEST(TableFields, ColorsAndEachDirectionsOwnTexts) {
  // This test has no fixture, so it applies the setting itself.
  platform::ApplyFloatingPointSetting();
  testing::SetLog log;
  // The fakes start empty; the texts checked below are written into them by the TableFields
  // constructor.
  testing::FakeField From("From", "", log), To("To", "", log), Step("Step", "", log);
  TableFields table(From, To, Step, FieldTexts({}, kDot));
  int recomputed = 0;
  table.onRecomputed([&] { ++recomputed; });
  // Passes each change of text on to the table, including changes the table makes itself when it
  // writes a field. That is what makes the single recomputation at a change of direction worth
  // checking.
  for (auto* f : {&From, &To, &Step}) f->onTextChanged([&] { table.fieldChange(); });
  EXPECT_EQ(From.text(), "0");
  EXPECT_EQ(To.text(), "45");
  EXPECT_EQ(Step.text(), "0.5");
  EXPECT_EQ(table.model().rowCount(), 91u);

  To.typeKeys("90");  // "9" then "90": the last is out of range
  EXPECT_EQ(To.color(), TextColor::Red);
  EXPECT_EQ(From.color(), TextColor::Black);
  EXPECT_EQ(table.model().rowCount(), 0u);
  // One for each key: "9" gave a table and "90" an empty one, and the listener is told of both.
  EXPECT_EQ(recomputed, 2);

  // Brings in the other direction's own three texts, still its start values, and judges them
  // afresh: the red of 90 goes, and 0.1 / 0.005 = 20 steps give 21 rows.
  table.setDirection(InvoluteToAngle);
  EXPECT_EQ(To.text(), "0.1");
  EXPECT_EQ(Step.text(), "0.005");
  EXPECT_EQ(To.color(), TextColor::Black);
  EXPECT_EQ(table.model().rowCount(), 21u);
  EXPECT_EQ(recomputed, 3);  // once, not once for each field written

  // The text comes back as it was left, even though it is wrong, and is judged again, so the red
  // returns with it.
  table.setDirection(AngleToInvolute);
  EXPECT_EQ(To.text(), "90");  // what was typed is kept
  EXPECT_EQ(To.color(), TextColor::Red);
}

}  // namespace
}  // namespace fields
