// The table window's model on arbitrary From, To and Step texts, both
// directions, every View menu choice and the usual separators. The input is
// two bytes of settings, then the three texts separated by "\n" (so that the
// seeds read as texts). Checked: it ends (the fuzzer's timeout catches a
// hang, as a pasted text of thousands of digits might cause); a field is
// right exactly when its text reads by its column's rule and lies in its
// range; wrong fields leave no rows and an error; never more than 10,000
// rows; the rows rise by about one step each, start at about From, end at
// most about To, and one step more would pass To; the copied text has a
// header and one line of three cells per row.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "computation/extended.h"
#include "computation/field_texts.h"
#include "computation/involute.h"
#include "fields/table_model.h"
#include "fuzz/check.h"
#include "tests/support/extended_bits.h"

namespace {

using computation::Extended;
using fields::TableDirection;
using fields::TableField;
using fields::TableModel;

constexpr std::array<computation::Separators, 4> kSeparators{{
    {U'.', U','},
    {U',', U'\u00A0'},
    {U',', U'.'},
    {U'\u066B', U'\u066C'},
}};

std::optional<Extended> Read(const computation::FieldTexts& texts, bool angles,
                             const std::string& text) {
  try {
    const computation::ReadResult r = angles ? texts.readAngle(text) : texts.readInvolute(text);
    if (r.ok) return r.value;
  } catch (const computation::FloatingPointOverflow&) {
  }
  return std::nullopt;
}

Extended Magnitude(Extended v) { return v < 0 ? -v : v; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::uint8_t settings = data[0];
  const bool angles = (settings & 1) == 0;
  const computation::TextChoice choice{
      .decimals = computation::kDecimalChoices[(settings >> 1) & 3],
      .dms = (settings & 8) != 0,
      .commaInput = (settings & 16) != 0,
  };
  const computation::FieldTexts texts(choice, kSeparators[data[1] % kSeparators.size()]);
  std::array<std::string, 3> field;
  std::size_t which = 0;
  for (std::size_t i = 2; i < size; ++i) {
    if (data[i] == '\n' && which < 2) {
      ++which;
      continue;
    }
    field[which] += static_cast<char>(data[i]);
  }
  const TableDirection direction =
      angles ? TableDirection::AngleToInvolute : TableDirection::InvoluteToAngle;
  const TableModel model(direction, {field[0], field[1], field[2]}, texts);
  const std::string what = "from " + fuzz::Quote(field[0]) + " to " + fuzz::Quote(field[1]) +
                           " step " + fuzz::Quote(field[2]) + (angles ? " angles" : " involutes") +
                           ", status " + fuzz::Quote(model.status());

  // Each field against its rule and range.
  const Extended low = angles ? computation::kAngleMin : computation::kInvoluteMin;
  const Extended high = angles ? computation::kAngleLimit : computation::kInvoluteMax;
  std::array<Extended, 3> value{};
  bool allRight = true;
  for (std::size_t i = 0; i < 3; ++i) {
    const std::optional<Extended> v = Read(texts, angles, field[i]);
    bool right = v.has_value();
    if (right && i < 2) right = *v >= low && (angles ? *v < high : *v <= high);
    if (right && i == 2) right = *v > 0 && *v <= high - low;
    FUZZ_CHECK(model.fieldOk(static_cast<TableField>(i)) == right,
               "field " + std::to_string(i) + " judged by its rule and range: " + what);
    if (v) value[i] = *v;
    allRight = allRight && right;
  }
  FUZZ_CHECK(model.rowCount() <= fields::kMaxTableRows, "at most 10,000 rows: " + what);
  if (!allRight) {
    FUZZ_CHECK(model.rowCount() == 0 && model.statusIsError(), "a wrong field, no rows: " + what);
    return 0;
  }
  const auto [from, to, step] = value;
  if (model.rowCount() == 0) {
    // From above To (exactly, which the readings may not tell), or too many.
    FUZZ_CHECK(model.statusIsError() == (model.stepsCount() > fields::kMaxTableRows) &&
                   (model.statusIsError() || model.status() == fields::RowCountText(0)),
               "no rows: From above To, or too many: " + what);
    return 0;
  }
  FUZZ_CHECK(!model.statusIsError() && model.status() == fields::RowCountText(model.rowCount()),
             "the status counts the rows: " + what);

  // The rows, within a few units of the last place of the texts' readings
  // (the row values are read from exact decimal texts, the texts' own
  // readings round once or a little more).
  const Extended slack = 1e-15L;
  const auto near = [&](Extended a, Extended b, Extended scale) {
    return Magnitude(a - b) <= slack * scale + Extended(1e-300);
  };
  const auto row = [&](std::size_t k) {
    return angles ? model.row(k).degrees : model.row(k).involute;
  };
  const std::size_t last = model.rowCount() - 1;
  FUZZ_CHECK(near(row(0), from, Magnitude(from) + step), "the first row is From: " + what);
  for (std::size_t k = 1; k <= last; ++k)
    FUZZ_CHECK(near(row(k) - row(k - 1), step, Magnitude(row(k)) + step),
               "each row one step on, row " + std::to_string(k) + ": " + what);
  FUZZ_CHECK(
      row(last) <= to + slack * (Magnitude(to) + step) + Extended(1e-300),
      "the last row at most To: " + what + " last " + computation::testing_bits::Bits(row(last)));
  FUZZ_CHECK(
      row(last) + step >= to - slack * (Magnitude(to) + step),
      "one step more passes To: " + what + " last " + computation::testing_bits::Bits(row(last)));

  const std::string copied = model.copyText({}, "\n");
  std::size_t lines = 0, tabs = 0;
  for (const char c : copied) {
    lines += c == '\n' ? 1 : 0;
    tabs += c == '\t' ? 1 : 0;
  }
  FUZZ_CHECK(lines == model.rowCount() + 1 && tabs == 2 * lines,
             "a header and a line of three cells for each row: " + what);
  return 0;
}
