// The table window's rows, texts and copied text, and its linked fields.
#include "fields/table_model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "computation/angle_text.h"
#include "computation/involute.h"
#include "computation/natural.h"
#include "computation/number_text.h"
#include "computation/utf8.h"
#include "design/forms.h"

namespace fields {

namespace {

using computation::Extended;
using computation::Natural;

// The value of decimal digits ('0' to '9' only).
Natural FromDigits(std::string_view digits) {
  Natural n;
  n.AppendDecimal(digits);
  return n;
}

// n = n * 10^count.
void ScaleByPowerOfTen(Natural& n, std::uint64_t count) {
  static constexpr std::array<std::uint32_t, 10> kPowers{
      1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000, 1'000'000'000};
  for (; count >= 9; count -= 9) n.MulAdd(kPowers[9], 0);
  n.MulAdd(kPowers[count], 0);
}

// n * factor, for any 64-bit factor.
Natural Times(const Natural& n, std::uint64_t factor) {
  Natural low = n, high = n;
  low.MulAdd(std::uint32_t(factor), 0);
  high.MulAdd(std::uint32_t(factor >> 32), 0);
  low.Add(high.ShiftedLeft(32));
  return low;
}

// The leading digits of the number written as `digits` and `power` digits
// more, not all zeros exactly when `rest`: at most `count` of them, and a
// digit 1 after them when any digit beyond is not zero, with the power of ten
// of the last digit given. The number is those digits * 10^that power, or a
// little more, so that the text stays short whatever the size and still reads
// as the number would. `digits` has no leading zeros, and at least `count`
// digits where power > 0.
std::pair<std::string, std::int64_t> Leading(std::string digits, std::int64_t power, bool rest,
                                             std::size_t count) {
  if (digits.size() > count) {
    rest = rest || digits.find_first_not_of('0', count) != std::string::npos;
    power += std::int64_t(digits.size() - count);
    digits.resize(count);
  }
  if (rest) {
    digits += '1';
    --power;
  }
  return {std::move(digits), power};
}

// The rows' exact values from + k * step, k = 0, 1, ..., one after the
// other, each as its leading digits (Leading's, at most `count`), in time
// linear in the values' size for each row, however long the texts were: from
// k = 1 on a value is kept as high * 10^p + low, low < 10^p, with p such that
// high has `count` digits at k = 1 and at most five more at k = 10,000 (as
// from + k step <= k (from + step)), so that only high, a few limbs, is
// written in decimal for each row.
class RowValues {
 public:
  RowValues(Natural from, Natural step, std::size_t count)
      : high_(std::move(from)), stepHigh_(std::move(step)), count_(count) {}

  // The current row's leading digits.
  std::pair<std::string, std::int64_t> leading() const {
    return Leading(high_.Decimal(), power_, !low_.IsZero(), count_);
  }

  // Moves on to the next row's value.
  void next() {
    if (!split_) {  // from k = 0, where p = 0, to k = 1
      split_ = true;
      high_.Add(stepHigh_);
      split();
      return;
    }
    low_.Add(stepLow_);
    if (low_ >= unit_) {
      low_.Subtract(unit_);
      high_.MulAdd(1, 1);  // low's carry
    }
    high_.Add(stepHigh_);
  }

 private:
  // Chooses p for the value high_ (while p = 0 and low_ = 0) and splits it
  // and the step at 10^p.
  void split() {
    const std::string digits = high_.Decimal();
    const std::string stepDigits = stepHigh_.Decimal();
    const std::size_t p = digits.size() > count_ ? digits.size() - count_ : 0;
    const std::size_t stepSplit = stepDigits.size() > p ? stepDigits.size() - p : 0;
    high_ = FromDigits(std::string_view(digits).substr(0, digits.size() - p));
    low_ = FromDigits(std::string_view(digits).substr(digits.size() - p));
    stepHigh_ = FromDigits(std::string_view(stepDigits).substr(0, stepSplit));
    stepLow_ = FromDigits(std::string_view(stepDigits).substr(stepSplit));
    unit_ = Natural(1);
    ScaleByPowerOfTen(unit_, p);
    power_ = std::int64_t(p);
  }

  Natural high_, low_, stepHigh_, stepLow_;
  Natural unit_{1};         // 10^p
  std::int64_t power_ = 0;  // p
  std::size_t count_;
  bool split_ = false;
};

// An exact decimal, significand * 10^exponent.
struct Decimal {
  Natural significand;
  std::int64_t exponent = 0;
};

// The significant digits of a text counted exactly; beyond them a digit 1
// stands for whatever else is not zero, which keeps every comparison of
// the texts' values but for those that only digits beyond 6,000 decide, and
// keeps the arithmetic short for a pasted text of tens of thousands of
// digits. More than the extended format's range spans (about 9,900 decimal
// places).
constexpr std::size_t kExactDigits = 6'000;

// `digits` * 10^power with its leading zeros dropped and at most
// kExactDigits + 1 digits, `power` moved to match.
void Cap(std::string& digits, std::int64_t& power) {
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  if (digits.size() <= kExactDigits + 1) return;
  const bool rest = digits.find_first_not_of('0', kExactDigits) != std::string::npos;
  power += std::int64_t(digits.size() - kExactDigits - (rest ? 1 : 0));
  digits.resize(kExactDigits);
  if (rest) digits += '1';
}

// The scale at or below which the reading rule makes any digits zero
// (ReadNumber's s <= -5120).
constexpr std::int64_t kZeroScale = -5'120;

// The signs of the angle field's DMS rule (computation/angle_text.h).
using computation::kDegreeSign;
using computation::kMinuteSign;
using computation::kMinuteSignAscii;
using computation::kSecondSign;
using computation::kSecondSignAscii;
constexpr std::uint32_t kMinute = computation::kSexagesimalBase;
constexpr std::uint32_t kDegree = kMinute * computation::kSexagesimalBase;  // in seconds

std::string Utf8(char32_t c) {
  char bytes[4];
  return {bytes, std::size_t(computation::EncodeUtf8(c, bytes))};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The exact value of a text that its column's reading rule has accepted, so
// that only its parts need finding: digits, one decimal separator of any
// length ("." or the regional one), an exponent, or the DMS signs. With
// `inSeconds`, the value in seconds of arc (times 3600), which keeps D°M′S″ texts
// decimal.
class ExactReader {
 public:
  explicit ExactReader(std::string_view text) : text_(text) {}

  Decimal read(bool inSeconds) {
    while (more() && (peek() == ' ' || peek() == '+' || peek() == '-')) ++at_;
    std::string digits;
    std::int64_t decimals = group(digits);
    if (at(kDegreeSign)) {
      skip();
      Natural seconds = FromDigits(digits);
      seconds.MulAdd(kDegree, 0);
      // Minutes, then seconds, each optional: a part is what its sign says,
      // and a last part without a sign is the one after the one before it
      // (minutes right after the degrees).
      std::string part, secondDigits;
      std::int64_t power = 0;
      bool minutesDone = false;
      while (more()) {
        const std::int64_t decimals = group(part);
        const bool minutes = at(kMinuteSign) || at(kMinuteSignAscii) ||
                             (!minutesDone && !at(kSecondSign) && !at(kSecondSignAscii));
        if (more()) skip();  // the part's sign
        if (minutes && !minutesDone) {
          Natural whole = FromDigits(part);
          whole.MulAdd(kMinute, 0);
          seconds.Add(whole);
          minutesDone = true;
        } else {
          secondDigits = part;
          power = -decimals;
          Cap(secondDigits, power);
          break;
        }
        part.clear();
      }
      if (power > 0) secondDigits.append(std::size_t(power), '0');  // a capped whole part
      power = std::min<std::int64_t>(power, 0);
      ScaleByPowerOfTen(seconds, std::uint64_t(-power));
      seconds.Add(FromDigits(secondDigits));
      return {std::move(seconds), power};
    }
    std::int64_t exponent = 0;
    if (more() && (peek() == 'e' || peek() == 'E')) {
      ++at_;
      bool negative = false;
      if (more() && (peek() == '+' || peek() == '-')) negative = text_[at_++] == '-';
      // Beyond a million the texts read as infinity or zero, which the
      // ranges reject or which need no exponent.
      constexpr std::int64_t kClamp = 1'000'000;
      for (; more() && IsDigit(peek()); ++at_)
        exponent = std::min(kClamp, exponent * 10 + (peek() - '0'));
      if (negative) exponent = -exponent;
    }
    std::int64_t power = exponent - decimals;
    if (power <= kZeroScale) return {Natural(), 0};  // zero by the reading rule
    Cap(digits, power);
    Natural value = FromDigits(digits);
    if (inSeconds) value.MulAdd(kDegree, 0);
    return {std::move(value), power};
  }

 private:
  bool more() const { return at_ < text_.size(); }
  char peek() const { return text_[at_]; }
  // The character at the reading place is `sign`.
  bool at(char32_t sign) const {
    return more() && computation::DecodeUtf8(text_, at_).code_point == sign;
  }
  bool atSign() const {
    return at(kDegreeSign) || at(kMinuteSign) || at(kMinuteSignAscii) || at(kSecondSign) ||
           at(kSecondSignAscii);
  }
  // Goes past one character, a byte where the text is no UTF-8.
  void skip() { at_ += std::max<std::size_t>(1, computation::DecodeUtf8(text_, at_).length); }

  // Digits, then optionally a decimal separator and digits, appended to
  // `digits`; returns the count of digits after the separator.
  std::int64_t group(std::string& digits) {
    for (; more() && IsDigit(peek()); ++at_) digits += peek();
    if (!more() || peek() == 'e' || peek() == 'E' || atSign()) return 0;
    skip();  // the decimal separator, one character
    std::int64_t decimals = 0;
    for (; more() && IsDigit(peek()); ++at_, ++decimals) digits += peek();
    return decimals;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// The significant digits kept of a row's exact text: beyond these a digit 1
// stands for whatever else is not zero, so that the reading rounds the same
// way while the text stays short.
constexpr std::size_t kKeptDigits = 40;

// `digits` * 10^exponent as a decimal text of the reading rule.
std::string DecimalText(std::string digits, std::int64_t exponent) {
  if (digits.size() > kKeptDigits + 1) {
    const bool rest = digits.find_first_not_of('0', kKeptDigits) != std::string::npos;
    exponent += std::int64_t(digits.size() - kKeptDigits - (rest ? 1 : 0));
    digits.resize(kKeptDigits);
    if (rest) digits += '1';
  }
  return digits + 'e' + std::to_string(exponent);
}

// A count of seconds, `digits` * 10^exponent, as a D°M′S″ text.
std::string SecondsText(std::string digits, std::int64_t exponent) {
  std::string fraction;
  if (exponent >= 0) {
    digits.append(std::size_t(exponent), '0');
  } else {
    const auto decimals = std::size_t(-exponent);
    if (digits.size() <= decimals) digits.insert(0, decimals - digits.size() + 1, '0');
    fraction = digits.substr(digits.size() - decimals);
    digits.resize(digits.size() - decimals);
    if (fraction.size() > kKeptDigits + 1) {
      const bool rest = fraction.find_first_not_of('0', kKeptDigits) != std::string::npos;
      fraction.resize(kKeptDigits);
      if (rest) fraction += '1';
    }
  }
  // Below 90 degrees: at most six digits.
  const std::uint64_t whole = std::stoull(digits);
  std::string text = std::to_string(whole / kDegree) + Utf8(kDegreeSign) +
                     std::to_string(whole % kDegree / kMinute) + Utf8(kMinuteSign) +
                     std::to_string(whole % kMinute);
  if (!fraction.empty()) text += '.' + fraction;
  return text + Utf8(kSecondSign);
}

std::string Grouped(std::uint64_t count) {
  std::string digits = std::to_string(count);
  if (digits.size() < 5) return digits;
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, 1, ' ');
  return digits;
}

std::string WithField(std::string_view pattern, std::string_view part) {
  std::string text(pattern);
  text.replace(text.find('%'), 1, part);
  return text;
}

// The design's captions of the fields, for the status line.
std::string_view Caption(TableField field) {
  constexpr std::array<std::string_view, 3> kLabels{"Label1", "Label2", "Label3"};
  return design::ControlNamed(design::kForm3, kLabels[static_cast<std::size_t>(field)]).text;
}

enum class Column : std::uint8_t { Degrees, Radians, Involute };

Column ColumnOf(TableDirection direction, std::size_t column) {
  constexpr std::array<Column, 3> kAngle{Column::Degrees, Column::Radians, Column::Involute};
  constexpr std::array<Column, 3> kInvolute{Column::Involute, Column::Degrees, Column::Radians};
  return (direction == TableDirection::AngleToInvolute ? kAngle : kInvolute)[column];
}

}  // namespace

TableTexts StartTexts(TableDirection direction) {
  if (direction == TableDirection::AngleToInvolute) return {"0", "45", "0.5"};
  return {"0", "0.1", "0.005"};
}

std::string RowCountText(std::uint64_t count) {
  const std::uint64_t last = count % 10, lastTwo = count % 100;
  std::string_view word = "строк";
  if (lastTwo < 11 || lastTwo > 14) {
    if (last == 1)
      word = "строка";
    else if (last >= 2 && last <= 4)
      word = "строки";
  }
  return Grouped(count) + ' ' + std::string(word);
}

TableModel::TableModel(TableDirection direction, const TableTexts& texts,
                       const computation::FieldTexts& fieldTexts)
    : direction_(direction),
      fieldTexts_(fieldTexts),
      copyTexts_(
          fieldTexts.choice(),
          computation::Separators{.decimal = fieldTexts.separators().decimal, .thousands = 0}) {
  const bool angles = direction == TableDirection::AngleToInvolute;
  const auto read = [&](const std::string& text) -> std::optional<Extended> {
    try {
      const computation::ReadResult result =
          angles ? fieldTexts_.readAngle(text) : fieldTexts_.readInvolute(text);
      if (result.ok) return result.value;
    } catch (const computation::FloatingPointOverflow&) {
    }
    return std::nullopt;
  };
  const Extended low = angles ? computation::kAngleMin : computation::kInvoluteMin;
  const Extended high = angles ? computation::kAngleLimit : computation::kInvoluteMax;
  // Written so that a NaN fails as well.
  const auto inRange = [&](Extended v) { return v >= low && (angles ? v < high : v <= high); };

  const std::array<const std::string*, 3> fieldText{&texts.from, &texts.to, &texts.step};
  std::array<Extended, 3> value{};
  std::array<bool, 3> reads{};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::optional<Extended> v = read(*fieldText[i]);
    reads[i] = v.has_value();
    value[i] = v.value_or(0);
    ok_[i] = reads[i] && (i < 2 ? inRange(value[i]) : value[i] > 0 && value[i] <= high - low);
  }
  for (std::size_t i = 0; i < 3; ++i) {
    if (ok_[i]) continue;
    status_ = WithField(reads[i] ? kStatusOutOfRange : kStatusNotNumber,
                        Caption(static_cast<TableField>(i)));
    statusError_ = true;
    return;
  }

  // The exact values, in seconds when any text is in degrees, minutes and
  // seconds, at one exponent.
  const bool inSeconds =
      angles && fieldTexts_.choice().dms &&
      std::any_of(fieldText.begin(), fieldText.end(), [](const std::string* text) {
        return text->find(Utf8(kDegreeSign)) != std::string::npos;
      });
  std::array<Decimal, 3> exact;
  for (std::size_t i = 0; i < 3; ++i) exact[i] = ExactReader(*fieldText[i]).read(inSeconds);
  const std::int64_t exponent = std::min({exact[0].exponent, exact[1].exponent, exact[2].exponent});
  std::array<Natural, 3> scaled;
  for (std::size_t i = 0; i < 3; ++i) {
    scaled[i] = std::move(exact[i].significand);
    ScaleByPowerOfTen(scaled[i], std::uint64_t(exact[i].exponent - exponent));
  }
  const Natural& from = scaled[0];
  const Natural& step = scaled[2];
  if (scaled[1] < from) {
    status_ = RowCountText(0);
    return;
  }
  Natural width = scaled[1];
  width.Subtract(from);
  // The count of whole steps: estimated in extended, then made exact.
  const Extended estimate = (value[1] - value[0]) / value[2];
  constexpr Extended kExactBelow = 1e18;
  if (!(estimate < kExactBelow)) {
    count_ = std::numeric_limits<std::uint64_t>::max();
  } else {
    // Truncated: the estimate is not negative.
    auto steps = estimate > 0 ? static_cast<std::uint64_t>(estimate) : std::uint64_t{0};
    while (steps > 0 && Times(step, steps) > width) --steps;
    while (steps + 1 < std::uint64_t(1e18) && Times(step, steps + 1) <= width) ++steps;
    count_ = steps + 1;
  }
  if (count_ > kMaxTableRows) {
    // Beyond 10^18 the count is as the display rule writes it.
    status_ = WithField(kStatusTooManyRows,
                        estimate < kExactBelow
                            ? Grouped(count_)
                            : computation::FormatNumber(estimate + 1, fieldTexts_.separators()));
    statusError_ = true;
    return;
  }

  rows_.reserve(count_);
  // The integer part of a count of seconds has at most six digits.
  RowValues values(from, step, kKeptDigits + 8);
  for (std::uint64_t k = 0; k < count_; ++k) {
    if (k > 0) values.next();
    auto [digits, power] = values.leading();
    const std::string text = inSeconds ? SecondsText(std::move(digits), exponent + power)
                                       : DecimalText(std::move(digits), exponent + power);
    const Extended v = read(text).value_or(0);
    TableRow row;
    if (angles) {
      row.degrees = v;
      row.radians = v * computation::kRadiansPerDegree;
      row.involute = computation::Involute(row.radians);
    } else {
      row.involute = v;
      row.degrees = computation::FindAlfa(double(v), computation::kSolverTolerance);
      row.radians = row.degrees * computation::kRadiansPerDegree;
    }
    rows_.push_back(row);
  }
  status_ = RowCountText(count_);
}

std::span<const std::string_view, 3> TableModel::headers() const {
  return direction_ == TableDirection::AngleToInvolute ? design::kAngleTableColumns
                                                       : design::kInvoluteTableColumns;
}

std::string TableModel::text(const TableRow& row, std::size_t column,
                             const computation::FieldTexts& texts) const {
  switch (ColumnOf(direction_, column)) {
    case Column::Degrees:
      return texts.angle(double(row.degrees));
    case Column::Radians:
      return texts.decimal(row.radians);
    case Column::Involute:
      return texts.decimal(row.involute);
  }
  return {};
}

std::string TableModel::cellText(std::size_t row, std::size_t column) const {
  return text(rows_[row], column, fieldTexts_);
}

std::string TableModel::copyText(std::span<const std::size_t> rows,
                                 std::string_view lineEnd) const {
  std::string copied;
  const auto line = [&](auto cell) {
    for (std::size_t column = 0; column < kColumns; ++column) {
      if (column > 0) copied += '\t';
      copied += cell(column);
    }
    copied += lineEnd;
  };
  line([&](std::size_t column) { return std::string(headers()[column]); });
  const auto copyRow = [&](std::size_t k) {
    line([&](std::size_t column) { return text(rows_[k], column, copyTexts_); });
  };
  if (rows.empty()) {
    for (std::size_t k = 0; k < rows_.size(); ++k) copyRow(k);
  } else {
    for (std::size_t k : rows) copyRow(k);
  }
  return copied;
}

TableFields::TableFields(Field& From, Field& To, Field& Step, computation::FieldTexts fieldTexts)
    : From_(From),
      To_(To),
      Step_(Step),
      texts_{StartTexts(TableDirection::AngleToInvolute),
             StartTexts(TableDirection::InvoluteToAngle)},
      fieldTexts_(fieldTexts),
      model_(TableDirection::AngleToInvolute, texts_[0], fieldTexts) {
  setDirection(TableDirection::AngleToInvolute);
}

TableTexts& TableFields::current() { return texts_[static_cast<std::size_t>(direction_)]; }

void TableFields::fieldChange() {
  if (writing_) return;
  current() = {From_.text(), To_.text(), Step_.text()};
  recompute();
}

void TableFields::setDirection(TableDirection direction) {
  const TableTexts texts = texts_[static_cast<std::size_t>(direction)];
  direction_ = direction;
  {
    writing_ = true;
    struct Clear {
      bool& flag;
      ~Clear() { flag = false; }
    } clear{writing_};
    From_.setText(texts.from);
    To_.setText(texts.to);
    Step_.setText(texts.step);
  }
  recompute();
}

void TableFields::setFieldTexts(computation::FieldTexts fieldTexts) {
  fieldTexts_ = fieldTexts;
  recompute();
}

void TableFields::onRecomputed(std::function<void()> handler) { handler_ = std::move(handler); }

void TableFields::recompute() {
  model_ = TableModel(direction_, current(), fieldTexts_);
  const std::array<Field*, 3> fields{&From_, &To_, &Step_};
  for (std::size_t i = 0; i < 3; ++i)
    fields[i]->setTextColor(model_.fieldOk(static_cast<TableField>(i)) ? TextColor::Black
                                                                       : TextColor::Red);
  if (handler_) handler_();
}

}  // namespace fields
