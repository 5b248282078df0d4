// The degrees-minutes-seconds rules against MPFR: ReadDms against the exact
// D + M/60 + S/3600 rounded once, FormatDms against the exact value of the
// angle times 3600 * 10^k rounded half up; and the texts the program must
// show, written out by hand.
#include "computation/angle_text.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/fp_setting.h"
#include "tests/support/extended_bits.h"
#include "tests/support/mpfr_extended.h"
#include "tests/support/samples.h"

namespace computation {
namespace {

using testing_bits::Bits;

// Checks reading and display of angles in two ways: tables of texts written by hand, and random
// values compared with models computed in MPFR. ModelRead gets the degrees, minutes and seconds
// apart from the text, so it shares no parsing with ReadDms; ModelFormat rounds in exact
// arithmetic and only then splits the integer into parts. Values read are mostly compared through
// Bits, without a tolerance; the last test joins both directions and allows half a unit of the
// last place shown. The floating-point setting is applied before the tests run, because the
// results depend on it.
const Separators kDot{U'.', U','};
const Separators kRussian{U',', U'\u00A0'};

class Environment : public ::testing::Environment {
 public:
  // GoogleTest runs this once before the first test, so the code under test and the Extended
  // arithmetic in the tests work under the same setting.
  void SetUp() override { platform::ApplyFloatingPointSetting(); }
};
// The constant exists for its initialiser, which registers the environment before RUN_ALL_TESTS is
// called. GoogleTest takes ownership of the object, so nothing here deletes it.
[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new Environment);

using testing_bits::Mp;

// --- reading ---------------------------------------------------------------

struct Reading {
  // When this is set, value keeps its default 0 and means nothing; callers look at overflow first.
  bool overflow = false;
  Extended value = 0;
};

// D + M/60 + S/3600 with D and S decimal texts (S with an optional "."),
// exactly as (3600 D + 60 M + S 10^f) / (3600 10^f), divided once at 64
// bits and brought into the extended range (subnormals, overflow) with the
// division's own ternary value, so that nothing rounds twice.
Reading ModelRead(const std::string& degrees, long minutes, const std::string& seconds) {
  // "15.5" becomes whole "15" and fraction "5". "15." leaves the fraction empty, so the power of
  // ten below is 10^0 = 1.
  std::string whole = seconds, fraction;
  if (const auto point = seconds.find('.'); point != std::string::npos) {
    whole = seconds.substr(0, point);
    fraction = seconds.substr(point + 1);
  }
  // A decimal digit needs under 3.33 bits, so four for each character and 64 more for the factor
  // 3600 and the minutes hold numerator and denominator exactly. The MPFR_RNDN in the steps below
  // therefore never rounds; a smaller precision would spoil the single rounding the model stands
  // on.
  const auto bits = static_cast<mpfr_prec_t>(4 * (degrees.size() + seconds.size()) + 64);
  Mp n(bits), q(bits);
  mpfr_set_str(n.x, degrees.c_str(), 10, MPFR_RNDN);
  mpfr_mul_ui(n.x, n.x, 3600, MPFR_RNDN);
  mpfr_add_ui(n.x, n.x, static_cast<unsigned long>(60 * minutes), MPFR_RNDN);
  Mp s(bits);
  // The digits without their point are S 10^f. For 20°30′15.5″: (3600 * 20 + 60 * 30) * 10 + 155 =
  // 738155, over 3600 * 10 = 36000, which is 20.5043055...
  mpfr_set_str(s.x, (whole + fraction).c_str(), 10, MPFR_RNDN);
  mpfr_ui_pow_ui(q.x, 10, fraction.size(), MPFR_RNDN);
  mpfr_mul(n.x, n.x, q.x, MPFR_RNDN);
  mpfr_add(n.x, n.x, s.x, MPFR_RNDN);
  mpfr_mul_ui(q.x, q.x, 3600, MPFR_RNDN);
  const Extended value = testing_bits::NearestExtendedQuotient(n.x, q.x);
  // A quotient past the largest extended comes back as not finite, and is reported as a flag
  // instead of a value.
  if (!IsFinite(value)) return {.overflow = true};
  return {.value = value};
}

// One row: the text given to ReadDms, and the three parts it must be read as, which go to the
// model. A part left out of the text is written here as 0.
struct Read {
  std::string text;
  std::string degrees;
  long minutes;
  std::string seconds;
  const char* why;
};
// GoogleTest prints the parameter with this when a row fails, so the message shows the text
// itself.
std::ostream& operator<<(std::ostream& os, const Read& r) { return os << '"' << r.text << '"'; }

class ReadDmsRow : public ::testing::TestWithParam<Read> {};

TEST_P(ReadDmsRow, IsTheExactValueRoundedOnce) {
  const Read& r = GetParam();
  const Reading want = ModelRead(r.degrees, r.minutes, r.seconds);
  // Guards the table: a row whose exact value overflows has no value to compare. Such texts are
  // tested in HugeDegreesOverflow.
  ASSERT_FALSE(want.overflow) << r.why;
  const ReadResult got = ReadDms(r.text);
  ASSERT_TRUE(got.ok) << r.why;
  EXPECT_EQ(Bits(got.value), Bits(want.value)) << r.why;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ReadDmsRow, ::testing::Values(
    Read{.text = "20°",             .degrees = "20", .minutes = 0,  .seconds = "0",    .why = "degrees alone"},
    Read{.text = "20°30′",          .degrees = "20", .minutes = 30, .seconds = "0",    .why = "the minute sign"},
    Read{.text = "20°30'15",        .degrees = "20", .minutes = 30, .seconds = "15",   .why = "the ASCII minute sign, the seconds' sign left out"},
    Read{.text = "20°30′15.5″",     .degrees = "20", .minutes = 30, .seconds = "15.5", .why = "every sign, decimals"},
    Read{.text = "20°30′15.5\"",    .degrees = "20", .minutes = 30, .seconds = "15.5", .why = "the ASCII second sign"},
    Read{.text = " 0°00′00″",       .degrees = "0",  .minutes = 0,  .seconds = "0",    .why = "leading blanks, zero"},
    Read{.text = "20°30",           .degrees = "20", .minutes = 30, .seconds = "0",    .why = "the minutes' sign left out"},
    Read{.text = "20°30′15",        .degrees = "20", .minutes = 30, .seconds = "15",   .why = "the seconds' sign left out"},
    Read{.text = "20°15″",          .degrees = "20", .minutes = 0,  .seconds = "15",   .why = "seconds without minutes, by their sign"},
    Read{.text = "20°30′15.",       .degrees = "20", .minutes = 30, .seconds = "15.",  .why = "a point without decimals, as ReadNumber reads \"5.\""},
    Read{.text = "20°59′",          .degrees = "20", .minutes = 59, .seconds = "0",    .why = "the largest minutes"},
    Read{.text = "20°30′59.999″",   .degrees = "20", .minutes = 30, .seconds = "59.999", .why = "seconds just below 60"},
    Read{.text = "0020°059′",       .degrees = "20", .minutes = 59, .seconds = "0",    .why = "leading zeros"},
    Read{.text = "0°00′00.36″",     .degrees = "0",  .minutes = 0,  .seconds = "0.36", .why = "a ten-thousandth of a degree"},
    Read{.text = "89°59′59.999999″", .degrees = "89", .minutes = 59, .seconds = "59.999999", .why = "just below the pole"},
    Read{.text = "89°59′59.99999999999999999999″", .degrees = "89", .minutes = 59, .seconds = "59.99999999999999999999", .why = "nearer 90 than any extended below it"},
    Read{.text = "18446744073709551617°", .degrees = "18446744073709551617", .minutes = 0, .seconds = "0", .why = "2^64 + 1, a tie: to the even 2^64"},
    Read{.text = "18446744073709551619°", .degrees = "18446744073709551619", .minutes = 0, .seconds = "0", .why = "2^64 + 3, a tie: to the even 2^64 + 4"},
    Read{.text = "18446744073709551617°00′00.000001″", .degrees = "18446744073709551617", .minutes = 0, .seconds = "0.000001", .why = "just past the tie: up"},
    Read{.text = "0°00′00." + std::string(4946, '0') + "1″", .degrees = "0", .minutes = 0, .seconds = "0." + std::string(4946, '0') + "1", .why = "a denormal"},
    Read{.text = "1" + std::string(4932, '0') + "°", .degrees = "1" + std::string(4932, '0'), .minutes = 0, .seconds = "0", .why = "10^4932, below the largest extended"},
    Read{.text = std::string(6000, '0') + "1°", .degrees = "1", .minutes = 0, .seconds = "0", .why = "leading zeros are no digits of the value"}));
// clang-format on

TEST(ReadDms, RejectsTextsOutsideTheForm) {
  // Leading blanks are accepted (the table above has such a row), so in " 20° " it is the trailing
  // blank that must be refused. Likewise "20°30" reads, and "20°30.5" fails by its point.
  for (const char* text : {
           "20°60′",       // minutes from 60 on
           "20°30′60″",    // seconds from 60 on
           "20°-5′",       // no sign
           "-20°",         // no sign
           "+20°",         // no sign
           "20°30′15,5″",  // "." only
           "°30′",         // no degrees
           "20 30",        // no degree sign
           "20",           // a decimal text is ReadNumber's
           "20°30′ ",      // nothing after the last part
           " 20° ",        // nothing after the last part
           "20°30′15″5",   // nothing after the seconds' sign
           "20.5°",        // the degrees are digits
           "20°30.5",      // the minutes are digits
           "20°30.5′",     // the minutes are digits
           "20°′",         // minutes need digits
           "20°30′″",      // seconds need digits
           "20°30′.5″",    // seconds start with a digit
           "20°30″15′",    // the order is degrees, minutes, seconds
           "20°30′15″″",   // one sign each
           "20°°",         // one degree sign
           "20°1e2′",      // no exponent
           "20\xB0",       // a stray byte, not U+00B0
           "",             // empty
       }) {
    EXPECT_FALSE(ReadDms(text).ok) << '"' << text << '"';
  }
}

// Degrees past the largest extended throw as ReadNumber's integer part does.
TEST(ReadDms, HugeDegreesOverflow) {
  // The largest extended is about 1.19 * 10^4932, so 2 * 10^4932 is just too large, while the
  // table's 10^4932 still reads. The model is asked first, to confirm that the case really
  // overflows.
  EXPECT_TRUE(ModelRead("2" + std::string(4932, '0'), 0, "0").overflow);
  EXPECT_THROW(ReadDms("2" + std::string(4932, '0') + "°"), FloatingPointOverflow);
  EXPECT_THROW(ReadDms("1" + std::string(4933, '0') + "°30′"), FloatingPointOverflow);
  EXPECT_THROW(ReadDms(std::string(32767, '9') + "°"), FloatingPointOverflow);
  // A text with the form wrong throws nothing, however large its digits.
  EXPECT_FALSE(ReadDms(std::string(32767, '9') + "°60′").ok);
}

// A field's whole length of seconds' decimals is read, exactly, at once.
TEST(ReadDms, AFieldFullOfDecimalsIsRead) {
  const std::string decimals(32740, '3');
  // The model's precision grows with the text: 4 * (2 + 32743) + 64 = 131044 bits here, so even
  // this value is rounded only once.
  const Reading want = ModelRead("20", 30, "15." + decimals);
  const ReadResult got = ReadDms("20°30′15." + decimals + "″");
  ASSERT_TRUE(got.ok);
  EXPECT_EQ(Bits(got.value), Bits(want.value));
}

// Random texts of every shape against the model.
TEST(ReadDms, MatchesTheModelOnRandomTexts) {
  // A fixed seed gives the same sequence in each run, so a failure can be repeated.
  std::mt19937_64 random(20);
  // May give leading zeros, and for n = 0 an empty string, which is how seconds such as "15." come
  // about.
  auto digits = [&](std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += static_cast<char>('0' + random() % 10);
    return s;
  };
  for (int i = 0; i < 5000; ++i) {
    // Every tenth text may have up to 30 digits of degrees, more than a 64-bit significand can
    // hold, so that the degrees themselves must be rounded; the others have one to three.
    const std::string degrees = digits(1 + random() % (i % 10 == 0 ? 30 : 3));
    const long minutes = static_cast<long>(random() % 60);
    const std::string seconds = std::to_string(random() % 60) + "." + digits(random() % 25);
    // Minutes and seconds are written without padding, so one-digit parts such as 5′7.25 are
    // covered too. Either minute sign may appear, and the seconds' sign may be left out.
    const std::string text = degrees + "°" + std::to_string(minutes) + (random() % 2 ? "′" : "'") +
                             seconds + (random() % 2 ? "″" : "");
    const Reading want = ModelRead(degrees, minutes, seconds);
    const ReadResult got = ReadDms(text);
    ASSERT_TRUE(got.ok) << text;
    ASSERT_EQ(Bits(got.value), Bits(want.value)) << text;
  }
}

// --- display ---------------------------------------------------------------

// v's exact value times 3600 * 10^k, plus one half, to an integer below:
// then split into degrees, minutes and seconds, written with the signs as
// they are typed here. For |v| < 2^63.
std::string ModelFormat(Extended v, int k, const std::string& point) {
  // The smallest extended is 2^-16445, and one half is added to it below. The sum of such
  // far-apart bits needs well over 16,000 of them, so 20000 keep each step exact and leave the
  // floor as the only rounding.
  Mp x(20000), unit(64);
  // The magnitude is rounded, so a half goes away from zero for negative angles too; the sign is
  // put back when the text is written.
  testing_bits::SetMpfr(x.x, Abs(v));
  mpfr_ui_pow_ui(unit.x, 10, static_cast<unsigned long>(k), MPFR_RNDN);
  mpfr_mul(x.x, x.x, unit.x, MPFR_RNDN);
  mpfr_mul_ui(x.x, x.x, 3600, MPFR_RNDN);
  mpfr_add_d(x.x, x.x, 0.5, MPFR_RNDN);
  // 1/32 of a degree with k = 0 is 112.5 units; 113 after adding the half and taking the floor,
  // shown as 1′53″.
  mpfr_floor(x.x, x.x);
  const std::uintmax_t units = mpfr_get_uj(x.x, MPFR_RNDN);
  std::uintmax_t scale = 1;
  for (int i = 0; i < k; ++i) scale *= 10;
  // Splitting after rounding makes the carries come out by themselves. 20.99999 with k = 0 is
  // 75599.964 units, rounded to 75600: no seconds and 1260 minutes, so 21°00′00″. Rounding the
  // seconds alone would give 60″.
  const std::uintmax_t second_units = units % (60 * scale), total_minutes = units / (60 * scale);
  char text[128];
  // The sign depends on the rounded units as well as on v: -1e-9 loses it at k = 0, where nothing
  // is left, and keeps it at k = 6, where 4 units remain. Degrees are not padded; minutes and
  // seconds take two digits.
  std::snprintf(text, sizeof text, "%s%" PRIuMAX "°%02" PRIuMAX "′%02" PRIuMAX,
                SignBit(v) && units != 0 ? "-" : "", total_minutes / 60, total_minutes % 60,
                second_units / scale);
  std::string out = text;
  if (k > 0) {
    // The remainder is below 10^k, so it has at most k digits and the count of zeros cannot go
    // negative. With k = 6, a remainder of 4 becomes "000004".
    std::string decimals = std::to_string(second_units % scale);
    out += point + std::string(static_cast<std::size_t>(k) - decimals.size(), '0') + decimals;
  }
  return out + "″";
}

struct Shown {
  double degrees;
  int decimals;  // the display's N; the seconds have N - 2
  Separators separators;
  const char* text;
  const char* why;
};
// Names a failing row by its angle and N; the stream's default precision can make neighbouring
// doubles look alike here.
std::ostream& operator<<(std::ostream& os, const Shown& s) {
  return os << s.degrees << " at N = " << s.decimals;
}

class FormatDmsRow : public ::testing::TestWithParam<Shown> {};

TEST_P(FormatDmsRow, ShowsTheTextByHandAndByTheModel) {
  const Shown& s = GetParam();
  const int k = DmsSecondsDecimals(s.decimals);
  // The text written by hand is held against both the code and the model, so a mistake common to
  // the two would still show.
  EXPECT_EQ(FormatDms(s.degrees, k, s.separators), s.text) << s.why;
  // The model takes its point as a string, and whatever is not kDot is treated as the comma. A row
  // with a third separator would need this choice extended.
  EXPECT_EQ(ModelFormat(s.degrees, k, s.separators == kDot ? "." : ","), s.text) << s.why;
}

constexpr double kAngleOfOne = 0x1.037f244e8b8a8p+6;        // FindAlfa(1): 64.874161937...°
// Hexadecimal literals fix the exact double. 20°59′59.5″ is 151199/7200 degrees, which no binary
// fraction equals, so the two adjacent doubles around it must round to different seconds. Changing
// a last digit would lose that.
constexpr double k20_59_59_5 = 0x1.4fff6e5d4c3b3p+4;        // nearest 20°59′59.5″, above it
constexpr double k20_59_59_5_below = 0x1.4fff6e5d4c3b2p+4;  // the double below, below it
constexpr double k20_30_59_5 = 0x1.4843b2a1907f7p+4;        // nearest 20°30′59.5″, above it
// With its neighbour above, tests a carry that stops at the minutes: 20°31′00″ from above the half
// second, 20°30′59″ from below it.
constexpr double k20_30_59_5_below = 0x1.4843b2a1907f6p+4;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, FormatDmsRow, ::testing::Values(
    Shown{.degrees = kAngleOfOne, .decimals = 2, .separators = kDot,     .text = "64°52′27″",        .why = "X = 1, whole seconds"},
    Shown{.degrees = kAngleOfOne, .decimals = 4, .separators = kDot,     .text = "64°52′26.98″",     .why = "X = 1, two decimals"},
    Shown{.degrees = kAngleOfOne, .decimals = 6, .separators = kDot,     .text = "64°52′26.9830″",   .why = "X = 1, four decimals, trailing zero kept"},
    Shown{.degrees = kAngleOfOne, .decimals = 8, .separators = kDot,     .text = "64°52′26.982973″", .why = "X = 1, six decimals"},
    Shown{.degrees = kAngleOfOne, .decimals = 4, .separators = kRussian, .text = "64°52′26,98″",     .why = "the regional decimal separator"},
    Shown{.degrees = kAngleOfOne, .decimals = 8, .separators = kRussian, .text = "64°52′26,982973″", .why = "the regional decimal separator"},
    Shown{.degrees = 20.99999,    .decimals = 2, .separators = kDot,     .text = "21°00′00″",        .why = "59.964″ carries into the minutes and the degrees"},
    Shown{.degrees = 20.99999,    .decimals = 4, .separators = kDot,     .text = "20°59′59.96″",     .why = "no carry with two decimals"},
    Shown{.degrees = 20.99999,    .decimals = 6, .separators = kRussian, .text = "20°59′59,9640″",   .why = "four decimals"},
    Shown{.degrees = 20.99999,    .decimals = 8, .separators = kDot,     .text = "20°59′59.964000″", .why = "six decimals of the double just below 20.99999"},
    Shown{.degrees = k20_59_59_5,       .decimals = 2, .separators = kDot, .text = "21°00′00″",    .why = "59′59.5″ and a little: half up carries twice"},
    Shown{.degrees = k20_59_59_5_below, .decimals = 2, .separators = kDot, .text = "20°59′59″",    .why = "59′59.5″ less a little: down"},
    Shown{.degrees = k20_59_59_5,       .decimals = 4, .separators = kDot, .text = "20°59′59.50″", .why = "no carry with decimals"},
    Shown{.degrees = k20_30_59_5,       .decimals = 2, .separators = kDot, .text = "20°31′00″",    .why = "59.5″ and a little: carries into the minutes"},
    Shown{.degrees = k20_30_59_5_below, .decimals = 2, .separators = kDot, .text = "20°30′59″",    .why = "59.5″ less a little: down"},
    Shown{.degrees = 1.0 / 32,    .decimals = 2, .separators = kDot,     .text = "0°01′53″",         .why = "exactly 1′52.5″: half up, not to even"},
    Shown{.degrees = 1.0 / 32,    .decimals = 4, .separators = kDot,     .text = "0°01′52.50″",      .why = "exactly 1′52.5″"},
    Shown{.degrees = 20,          .decimals = 8, .separators = kDot,     .text = "20°00′00.000000″", .why = "zeros are written"},
    Shown{.degrees = 0,           .decimals = 2, .separators = kDot,     .text = "0°00′00″",         .why = "zero"},
    Shown{.degrees = -0.0,        .decimals = 4, .separators = kDot,     .text = "0°00′00.00″",      .why = "negative zero has no sign"},
    Shown{.degrees = -20.5,       .decimals = 2, .separators = kDot,     .text = "-20°30′00″",       .why = "a negative angle"},
    Shown{.degrees = -1e-9,       .decimals = 2, .separators = kDot,     .text = "0°00′00″",         .why = "rounds to zero: no sign"},
    Shown{.degrees = -1e-9,       .decimals = 8, .separators = kDot,     .text = "-0°00′00.000004″", .why = "3.6e-6″ rounds to a unit"},
    Shown{.degrees = 0x1p-1074,   .decimals = 8, .separators = kDot,     .text = "0°00′00.000000″",  .why = "the smallest denormal double"},
    Shown{.degrees = 89.99999999, .decimals = 8, .separators = kDot,     .text = "89°59′59.999964″", .why = "below the pole"}));
// clang-format on

TEST(FormatDms, MatchesTheModel) {
  std::mt19937_64 random(2033);
  // Extended rather than double, so that the second kind of sample below keeps its full
  // significand; the doubles convert to it exactly.
  std::vector<Extended> values;
  const long count = testing_samples::Count(20000);
  for (long i = 0; i < count; ++i) {
    // The shift leaves 53 random bits, which a double holds exactly; scaled by 2^-53 they lie in
    // [0, 1), and the product in the range from 0 to 90 degrees.
    values.push_back(
        static_cast<Extended>(std::ldexp(static_cast<double>(random() >> 11), -53) * 90));
    // 63 random bits below a leading 1 fill the 64-bit significand exactly, giving a number in [1,
    // 2), usually one that no double can hold.
    const Extended significand = 1 + testing_bits::Ldexp(static_cast<Extended>(random() >> 1), -63);
    // Exponents run from -80 to 19, so the values reach from far below one unit shown to just
    // under 2^20 degrees. At k = 6 that is under 4 * 10^15 units, which fits the model's integer.
    values.push_back(testing_bits::Ldexp(significand, static_cast<int>(random() % 100) - 80));
  }
  // A few units in the last place around each half unit of the last place
  // shown: the ties' neighbours.
  for (long i = 0; i < count; ++i) {
    const int k = static_cast<int>(random() % 4) * 2;
    // A whole number of units and a half: the tie itself. It stays below 3.24 * 10^11 + 1, so the
    // double holds the half exactly. With k = 6 the angles go up to 90 degrees, with k = 0 up to
    // 90 million.
    const double units = static_cast<double>(random() % (90ULL * 3600 * 1000000)) + 0.5;
    double v = units / 3600 / std::pow(10.0, k);
    // u starts between -3 and 3 and goes one towards zero on each pass, moving v to an adjacent
    // double each time. At 0 the loop does not run and v stays as the division left it.
    for (int u = static_cast<int>(random() % 7) - 3; u != 0; u += u < 0 ? 1 : -1)
      v = std::nextafter(v, u < 0 ? 0.0 : 100.0);
    values.push_back(v);
  }
  // Each value is tried at all four precisions, not only at the k whose tie it was made for.
  for (const Extended v : values)
    for (const int k : {0, 2, 4, 6})
      ASSERT_EQ(FormatDms(v, k, kDot), ModelFormat(v, k, ".")) << Bits(v) << " k = " << k;
}

// The expected texts are written out because the model does not reach here: 2^64 degrees in
// seconds no longer fit its 64-bit integer, and infinities and NaN have no units at all.
TEST(FormatDms, BeyondTheFields) {
  EXPECT_EQ(FormatDms(0x1p64L, 0, kDot), "18446744073709551616°00′00″");  // every digit
  EXPECT_EQ(FormatDms(-0x1p63L, 2, kRussian), "-9223372036854775808°00′00,00″");
  EXPECT_EQ(FormatDms(std::numeric_limits<Extended>::infinity(), 0, kDot), "INF");
  EXPECT_EQ(FormatDms(-std::numeric_limits<Extended>::infinity(), 0, kDot), "-INF");
  EXPECT_EQ(FormatDms(std::numeric_limits<Extended>::quiet_NaN(), 0, kDot), "NAN");
  // The largest extended has 4933 digits before the point. The rest, "°00′00″", takes 12 bytes in
  // UTF-8: 2 for the degree sign, 3 for each of the other two signs, and 4 digits.
  EXPECT_EQ(FormatDms(std::numeric_limits<Extended>::max(), 0, kDot).size(), 4933u + 12u);
  // A separator of 0 writes nothing, so the two decimals stand directly after the two digits of
  // the seconds; they are not dropped.
  EXPECT_EQ(FormatDms(20.5, 2, Separators{0, 0}), "20°30′0000″");  // as FormatNumber: none written
  EXPECT_EQ(FormatDms(20.5, 2, Separators{U'\u066B', 0}), "20°30′00\u066B00″");
}

// Every text shown reads back to within half a unit of its last place.
TEST(FormatDms, ReadsBack) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 2000; ++i) {
    // The angles are never negative, which the way back needs: ReadDms accepts no sign.
    const double v = std::ldexp(static_cast<double>(random() >> 11), -53) * 90;
    for (const int k : {0, 2, 4, 6}) {
      const std::string text = FormatDms(v, k, kDot);
      const ReadResult back = ReadDms(text);
      ASSERT_TRUE(back.ok) << text;
      // Half a unit of the last place is 0.5 / 3600 / 10^k degrees. The factor 1.0001 leaves room
      // for rounding the value read to a double: at k = 6 about 1.4e-14 degrees, where that
      // rounding costs at most about 0.7e-14 below 90.
      EXPECT_LE(std::fabs(static_cast<double>(back.value) - v),
                0.5 / 3600 / std::pow(10, k) * 1.0001)
          << text;
    }
  }
}

}  // namespace
}  // namespace computation
