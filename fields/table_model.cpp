// The table window's rows, texts and copied text, and its linked fields.
#include "fields/table_model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "computation/angle_text.h"
#include "computation/involute.h"
#include "computation/number_text.h"
#include "computation/utf8.h"
#include "design/forms.h"

namespace fields {

namespace {

using computation::Extended;

// A non-negative integer in base 10^9, least significant limb first, no
// high zero limbs (zero is empty): the exact arithmetic the row count and
// the row values need. Only what they need.
class Big {
 public:
  static constexpr std::uint32_t kBase = 1'000'000'000;

  static Big FromDigits(std::string_view digits) {
    Big big;
    std::size_t end = digits.size();
    while (end > 0) {
      const std::size_t begin = end >= 9 ? end - 9 : 0;
      std::uint32_t limb = 0;
      for (std::size_t i = begin; i < end; ++i) limb = limb * 10 + std::uint32_t(digits[i] - '0');
      big.limbs_.push_back(limb);
      end = begin;
    }
    big.trim();
    return big;
  }

  std::string digits() const {
    if (limbs_.empty()) return "0";
    std::string text = std::to_string(limbs_.back());
    for (std::size_t i = limbs_.size() - 1; i-- > 0;) {
      const std::string limb = std::to_string(limbs_[i]);
      text.append(9 - limb.size(), '0');
      text += limb;
    }
    return text;
  }

  // The leading digits: at most `count` of them, and a digit 1 after them
  // when any digit beyond is not zero, with the power of ten of the last
  // digit given: this is digits * 10^power, or a little more. Linear in the
  // size, and the text short whatever the size.
  std::pair<std::string, std::int64_t> leading(std::size_t count) const {
    if (limbs_.empty()) return {"0", 0};
    const std::size_t take = std::min(limbs_.size(), count / 9 + 2);
    std::string text = std::to_string(limbs_.back());
    for (std::size_t i = limbs_.size() - 1; i-- > limbs_.size() - take;) {
      const std::string limb = std::to_string(limbs_[i]);
      text.append(9 - limb.size(), '0');
      text += limb;
    }
    auto power = std::int64_t(9 * (limbs_.size() - take));
    bool rest = std::any_of(limbs_.begin(), limbs_.end() - std::ptrdiff_t(take),
                            [](std::uint32_t limb) { return limb != 0; });
    if (text.size() > count) {
      rest = rest || text.find_first_not_of('0', count) != std::string::npos;
      power += std::int64_t(text.size() - count);
      text.resize(count);
    }
    if (rest) {
      text += '1';
      --power;
    }
    return {text, power};
  }

  void multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = std::uint64_t(limb) * factor + carry;
      limb = std::uint32_t(product % kBase);
      carry = product / kBase;
    }
    while (carry > 0) {
      limbs_.push_back(std::uint32_t(carry % kBase));
      carry /= kBase;
    }
    trim();
  }

  // Multiplies by 10^count.
  void shift(std::uint64_t count) {
    if (limbs_.empty()) return;
    limbs_.insert(limbs_.begin(), std::size_t(count / 9), 0);
    static constexpr std::array<std::uint32_t, 9> kPowers{
        1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000};
    multiply(kPowers[count % 9]);
  }

  // This times a factor below 10^18.
  Big times(std::uint64_t factor) const {
    Big low = *this, high = *this;
    low.multiply(std::uint32_t(factor % kBase));
    high.multiply(std::uint32_t(factor / kBase));
    if (!high.limbs_.empty()) high.limbs_.insert(high.limbs_.begin(), 0);
    return low + high;
  }

  friend Big operator+(const Big& a, const Big& b) {
    Big sum;
    std::uint32_t carry = 0;
    for (std::size_t i = 0; i < std::max(a.limbs_.size(), b.limbs_.size()) || carry; ++i) {
      std::uint32_t limb =
          carry + (i < a.limbs_.size() ? a.limbs_[i] : 0) + (i < b.limbs_.size() ? b.limbs_[i] : 0);
      carry = limb >= kBase ? 1 : 0;
      sum.limbs_.push_back(limb - carry * kBase);
    }
    sum.trim();
    return sum;
  }

  // a - b for a >= b.
  friend Big operator-(const Big& a, const Big& b) {
    Big difference = a;
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < difference.limbs_.size(); ++i) {
      std::int64_t limb =
          std::int64_t(difference.limbs_[i]) - borrow - (i < b.limbs_.size() ? b.limbs_[i] : 0);
      borrow = limb < 0 ? 1 : 0;
      difference.limbs_[i] = std::uint32_t(limb + borrow * kBase);
    }
    difference.trim();
    return difference;
  }

  friend std::strong_ordering operator<=>(const Big& a, const Big& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() <=> b.limbs_.size();
    for (std::size_t i = a.limbs_.size(); i-- > 0;)
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
    return std::strong_ordering::equal;
  }

 private:
  void trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }
  std::vector<std::uint32_t> limbs_;
};

// An exact decimal, significand * 10^exponent.
struct Decimal {
  std::string significand;  // digits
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
      Big seconds = Big::FromDigits(digits);
      seconds.multiply(kDegree);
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
          Big whole = Big::FromDigits(part);
          whole.multiply(kMinute);
          seconds = seconds + whole;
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
      seconds.shift(std::uint64_t(-power));
      seconds = seconds + Big::FromDigits(secondDigits);
      return {seconds.digits(), power};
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
    if (power <= kZeroScale) return {"0", 0};  // zero by the reading rule
    Cap(digits, power);
    if (inSeconds) {
      Big seconds = Big::FromDigits(digits);
      seconds.multiply(kDegree);
      digits = seconds.digits();
    }
    return {digits, power};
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
  std::array<Big, 3> scaled;
  for (std::size_t i = 0; i < 3; ++i) {
    scaled[i] = Big::FromDigits(exact[i].significand);
    scaled[i].shift(std::uint64_t(exact[i].exponent - exponent));
  }
  const Big& from = scaled[0];
  const Big& step = scaled[2];
  if (scaled[1] < from) {
    status_ = RowCountText(0);
    return;
  }
  const Big width = scaled[1] - from;
  // The count of whole steps: estimated in extended, then made exact.
  const Extended estimate = (value[1] - value[0]) / value[2];
  constexpr Extended kExactBelow = 1e18;
  if (!(estimate < kExactBelow)) {
    count_ = std::numeric_limits<std::uint64_t>::max();
  } else {
    // Truncated: the estimate is not negative.
    auto steps = estimate > 0 ? static_cast<std::uint64_t>(estimate) : std::uint64_t{0};
    while (steps > 0 && step.times(steps) > width) --steps;
    while (steps + 1 < std::uint64_t(1e18) && step.times(steps + 1) <= width) ++steps;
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
  Big at = from;
  for (std::uint64_t k = 0; k < count_; ++k, at = at + step) {
    // The integer part of a count of seconds has at most six digits.
    auto [digits, power] = at.leading(kKeptDigits + 8);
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
