// SoftExtended: the x87 80-bit extended format computed in integer arithmetic,
// for targets whose long double is another format.
#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>

namespace computation {

// A value is stored as the x87 unit stores it: a sign and a 15-bit biased
// exponent (bias 16383) in signExponent, and a 64-bit significand with its
// explicit integer bit. + - * / and the conversions round to nearest, ties to
// even, exactly as the x87 unit does with a 64-bit significand and every
// exception masked: gradual underflow to subnormals, overflow to infinity,
// and the x87 unit's NaN results for one NaN operand (the "indefinite" for
// an invalid operation, a NaN operand passed on quieted); two NaN operands
// (which the core never combines) follow PropagateNan's simpler rule. So a
// program computing in SoftExtended gets the same bits on every target as one
// computing in x87 long double.
//
// Everything is constexpr: constants written as long double literals are
// converted (rounded once, to nearest) when the program is compiled. No
// floating-point flag is ever raised; no global state is read.
class SoftExtended {
 public:
  constexpr SoftExtended() noexcept = default;  // +0

  // Exact: every 64-bit integer fits the significand.
  template <std::integral I>
  constexpr SoftExtended(I n) noexcept {  // NOLINT(google-explicit-constructor): as long double
    if constexpr (std::is_signed_v<I>) {
      const bool negative = n < 0;
      const std::uint64_t magnitude =
          negative ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
      *this = FromUnsigned(negative, magnitude);
    } else {
      *this = FromUnsigned(false, static_cast<std::uint64_t>(n));
    }
  }

  // Exact: every double is an extended value. A signalling NaN comes back
  // quieted, as the x87 unit loads it.
  constexpr SoftExtended(double d) noexcept {  // NOLINT(google-explicit-constructor)
    const auto bits = std::bit_cast<std::uint64_t>(d);
    const bool negative = bits >> 63 != 0;
    const int biased = static_cast<int>(bits >> 52 & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7FF) {
      const std::uint64_t m =
          fraction == 0 ? kIntegerBit : kIntegerBit | kQuietBit | fraction << 11;
      *this = FromFields(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | 0x7FFF), m);
    } else if (biased == 0) {
      *this = fraction == 0 ? FromFields(negative ? 0x8000 : 0, 0)
                            : Normalized(negative, -1074, fraction);
    } else {
      *this = Normalized(negative, biased - 1075, fraction | std::uint64_t{1} << 52);
    }
  }

  // Rounded to nearest, ties to even, where long double is wider (binary128);
  // exact where it is the x87 format or double.
  constexpr SoftExtended(long double v) noexcept {  // NOLINT(google-explicit-constructor)
    *this = FromLongDouble(v);
  }

  static constexpr SoftExtended FromFields(std::uint16_t signExponent,
                                           std::uint64_t significand) noexcept {
    SoftExtended x;
    x.se_ = signExponent;
    x.m_ = significand;
    return x;
  }
  constexpr std::uint16_t signExponent() const noexcept { return se_; }
  constexpr std::uint64_t significand() const noexcept { return m_; }

  // Rounded to nearest, ties to even, in double's range: subnormals, and
  // infinity beyond it; a NaN stays a NaN (its payload's top bits kept).
  constexpr explicit operator double() const noexcept { return ToDouble(); }
  // Exact where long double is at least as wide as the x87 format.
  constexpr explicit operator long double() const noexcept { return ToLongDouble(); }
  // Truncated toward zero, as a C++ conversion of a floating value. Values
  // whose integer part does not fit give the x87 unit's integer indefinite
  // (the lowest value) for a signed type and 0 for an unsigned one.
  template <std::integral I>
  constexpr explicit operator I() const noexcept {
    return ToInteger<I>();
  }

  // Classified as the x87 unit classifies: the encodings it rejects as
  // operands (unnormals, pseudo-infinities, pseudo-NaNs) are NaNs, a
  // pseudo-denormal (biased exponent 0, integer bit set) is normal.
  constexpr bool isNan() const noexcept {
    const Kind k = kind();
    return k == Kind::kNan || k == Kind::kInvalid;
  }
  constexpr bool isInf() const noexcept { return kind() == Kind::kInfinity; }
  constexpr bool isZero() const noexcept { return (se_ & 0x7FFF) == 0 && m_ == 0; }
  constexpr bool isSubnormal() const noexcept {
    return (se_ & 0x7FFF) == 0 && m_ != 0 && (m_ & kIntegerBit) == 0;
  }
  constexpr bool signBit() const noexcept { return (se_ & 0x8000) != 0; }
  constexpr SoftExtended abs() const noexcept {
    return FromFields(static_cast<std::uint16_t>(se_ & 0x7FFF), m_);
  }

  constexpr SoftExtended operator-() const noexcept {
    return FromFields(static_cast<std::uint16_t>(se_ ^ 0x8000), m_);
  }
  constexpr SoftExtended operator+() const noexcept { return *this; }

  friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) noexcept {
    return Add(a, b, false);
  }
  friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) noexcept {
    return Add(a, b, true);
  }
  friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) noexcept {
    return Multiply(a, b);
  }
  friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) noexcept {
    return Divide(a, b);
  }
  constexpr SoftExtended& operator+=(SoftExtended b) noexcept { return *this = *this + b; }
  constexpr SoftExtended& operator-=(SoftExtended b) noexcept { return *this = *this - b; }
  constexpr SoftExtended& operator*=(SoftExtended b) noexcept { return *this = *this * b; }
  constexpr SoftExtended& operator/=(SoftExtended b) noexcept { return *this = *this / b; }

  // IEEE comparisons: a NaN is unordered with everything, itself included;
  // -0 == +0.
  friend constexpr bool operator==(SoftExtended a, SoftExtended b) noexcept {
    return Compare(a, b) == std::partial_ordering::equivalent;
  }
  friend constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) noexcept {
    return Compare(a, b);
  }

 private:
  __extension__ using U128 = unsigned __int128;
  static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
  static constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
  static constexpr int kBias = 16383;
  static constexpr int kMaxBiased = 0x7FFF;
  // Exponent of the significand's lowest bit for a subnormal (biased 0) and
  // the smallest normal (biased 1): 1 - 16383 - 63.
  static constexpr int kLowestExponent = 1 - kBias - 63;

  // The x87 unit's default NaN, the result of an invalid operation.
  static constexpr SoftExtended Indefinite() noexcept {
    return FromFields(0xFFFF, 0xC000000000000000);
  }
  static constexpr SoftExtended Infinity(bool negative) noexcept {
    return FromFields(negative ? 0xFFFF : 0x7FFF, kIntegerBit);
  }
  static constexpr SoftExtended Zero(bool negative) noexcept {
    return FromFields(negative ? 0x8000 : 0, 0);
  }

  // A finite, non-zero operand as significand * 2^exponent with the
  // significand's top bit set. Encodings the x87 unit rejects as operands
  // (unnormals: integer bit clear with a non-zero exponent; pseudo-NaNs and
  // pseudo-infinities) are flagged invalid.
  struct Unpacked {
    bool negative;
    int exponent;
    std::uint64_t significand;
  };
  enum class Kind { kZero, kFinite, kInfinity, kNan, kInvalid };

  constexpr Kind kind() const noexcept {
    const int biased = se_ & 0x7FFF;
    if (biased == kMaxBiased) {
      if ((m_ & kIntegerBit) == 0) return Kind::kInvalid;
      return m_ == kIntegerBit ? Kind::kInfinity : Kind::kNan;
    }
    if (biased != 0 && (m_ & kIntegerBit) == 0) return Kind::kInvalid;
    return m_ == 0 ? Kind::kZero : Kind::kFinite;
  }

  constexpr Unpacked unpack() const noexcept {
    const int biased = se_ & 0x7FFF;
    // A subnormal's (and a pseudo-denormal's) lowest bit weighs as the
    // smallest normal's.
    int exponent = (biased == 0 ? 1 : biased) - kBias - 63;
    const int shift = std::countl_zero(m_);
    exponent -= shift;
    return {signBit(), exponent, m_ << shift};
  }

  static constexpr SoftExtended Normalized(bool negative, int exponent, std::uint64_t m) noexcept {
    return Round(negative, exponent, U128{m}, false);
  }

  static constexpr SoftExtended FromUnsigned(bool negative, std::uint64_t m) noexcept {
    return m == 0 ? Zero(false) : Normalized(negative, 0, m);
  }

  // The value (m + a fraction below one, when sticky) * 2^exponent, for
  // m != 0, rounded to nearest, ties to even, to a 64-bit significand with
  // the format's exponent range: subnormal below it, infinity above it.
  // sticky may only be set where bits are dropped (m wider than 64 bits, or
  // a subnormal result).
  static constexpr SoftExtended Round(bool negative, int exponent, U128 m, bool sticky) noexcept {
    const int width = 128 - (static_cast<std::uint64_t>(m >> 64) != 0
                                 ? std::countl_zero(static_cast<std::uint64_t>(m >> 64))
                                 : 64 + std::countl_zero(static_cast<std::uint64_t>(m)));
    int biased = exponent + width - 1 + kBias;  // of the top bit, as if normal
    int shift = width - 64;
    if (biased < 1) {  // subnormal: the lowest bit weighs 2^kLowestExponent
      shift = kLowestExponent - exponent;
      biased = 0;
    }
    std::uint64_t significand;
    if (shift <= 0) {
      significand = static_cast<std::uint64_t>(m) << -shift;
    } else if (shift > 128) {
      significand = 0;  // below half the smallest subnormal
    } else {
      const U128 kept = shift == 128 ? 0 : m >> shift;
      const U128 dropped = shift == 128 ? m : m & ((U128{1} << shift) - 1);
      const U128 half = U128{1} << (shift - 1);
      significand = static_cast<std::uint64_t>(kept);
      const bool above = dropped > half || (dropped == half && sticky);
      const bool tie = dropped == half && !sticky;
      if (above || (tie && (significand & 1) != 0)) {
        ++significand;
        if (significand == 0) {  // carried out of 64 bits
          significand = kIntegerBit;
          ++biased;
        }
      }
    }
    if (biased == 0 && (significand & kIntegerBit) != 0) biased = 1;  // rounded up to normal
    if (biased >= kMaxBiased) return Infinity(negative);
    if (significand == 0) return Zero(negative);
    return FromFields(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased), significand);
  }

  // The NaN result of two operands, one of them at least a NaN: the NaN
  // operand quieted, as the x87 unit gives it. Of two NaNs, the one with the
  // larger significand (quiet bit set), the first on equal significands;
  // there the x87 unit differs: of a quiet and a signalling NaN it gives the
  // quiet one, and of equal significands of opposite signs the positive one.
  static constexpr SoftExtended PropagateNan(SoftExtended a, SoftExtended b) noexcept {
    const auto quiet = [](SoftExtended x) { return FromFields(x.se_, x.m_ | kQuietBit); };
    const bool a_nan = a.kind() == Kind::kNan, b_nan = b.kind() == Kind::kNan;
    if (a_nan && b_nan) {
      const std::uint64_t ma = a.m_ | kQuietBit, mb = b.m_ | kQuietBit;
      return quiet(mb > ma ? b : a);
    }
    return quiet(a_nan ? a : b);
  }

  static constexpr SoftExtended Add(SoftExtended a, SoftExtended b, bool subtract) noexcept {
    const Kind ka = a.kind(), kb = b.kind();
    if (ka == Kind::kInvalid || kb == Kind::kInvalid) return Indefinite();
    if (ka == Kind::kNan || kb == Kind::kNan) return PropagateNan(a, b);
    if (subtract) b = -b;
    if (ka == Kind::kInfinity || kb == Kind::kInfinity) {
      if (ka == Kind::kInfinity && kb == Kind::kInfinity && a.signBit() != b.signBit())
        return Indefinite();
      return ka == Kind::kInfinity ? a : b;
    }
    if (ka == Kind::kZero && kb == Kind::kZero) return Zero(a.signBit() && b.signBit());
    if (ka == Kind::kZero) return b.canonical();
    if (kb == Kind::kZero) return a.canonical();

    Unpacked x = a.unpack(), y = b.unpack();
    if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) {
      const Unpacked t = x;
      x = y;
      y = t;
    }
    // The larger at the top of 128 bits; the smaller shifted to its place,
    // the bits shifted out kept as a sticky lowest bit. With 64 bits below
    // the larger's, that bit never reaches the rounding position, even after
    // a subtraction cancels one leading bit.
    const U128 big = U128{x.significand} << 64;
    const int distance = x.exponent - y.exponent;
    U128 small = U128{y.significand} << 64;
    if (distance >= 128) {
      small = 1;
    } else if (distance > 0) {
      const bool lost = (small & ((U128{1} << distance) - 1)) != 0;
      small = small >> distance | U128{lost};
    }
    const int exponent = x.exponent - 64;
    if (x.negative == y.negative) {
      const U128 sum = big + small;
      if (sum >= big) return Round(x.negative, exponent, sum, false);
      // Carried into a 129th bit: halved, the bit shifted out kept sticky.
      return Round(x.negative, exponent + 1, (sum >> 1 | U128{1} << 127) | (sum & 1), false);
    }
    const U128 difference = big - small;
    if (difference == 0) return Zero(false);
    return Round(x.negative, exponent, difference, false);
  }

  static constexpr SoftExtended Multiply(SoftExtended a, SoftExtended b) noexcept {
    const Kind ka = a.kind(), kb = b.kind();
    if (ka == Kind::kInvalid || kb == Kind::kInvalid) return Indefinite();
    if (ka == Kind::kNan || kb == Kind::kNan) return PropagateNan(a, b);
    const bool negative = a.signBit() != b.signBit();
    if (ka == Kind::kInfinity || kb == Kind::kInfinity) {
      if (ka == Kind::kZero || kb == Kind::kZero) return Indefinite();
      return Infinity(negative);
    }
    if (ka == Kind::kZero || kb == Kind::kZero) return Zero(negative);
    const Unpacked x = a.unpack(), y = b.unpack();
    return Round(negative, x.exponent + y.exponent, U128{x.significand} * y.significand, false);
  }

  static constexpr SoftExtended Divide(SoftExtended a, SoftExtended b) noexcept {
    const Kind ka = a.kind(), kb = b.kind();
    if (ka == Kind::kInvalid || kb == Kind::kInvalid) return Indefinite();
    if (ka == Kind::kNan || kb == Kind::kNan) return PropagateNan(a, b);
    const bool negative = a.signBit() != b.signBit();
    if (ka == Kind::kInfinity) return kb == Kind::kInfinity ? Indefinite() : Infinity(negative);
    if (kb == Kind::kInfinity) return Zero(negative);
    if (kb == Kind::kZero) return ka == Kind::kZero ? Indefinite() : Infinity(negative);
    if (ka == Kind::kZero) return Zero(negative);
    const Unpacked x = a.unpack(), y = b.unpack();
    // 2^63 <= q < 2^65: with two more bits from the remainder the quotient
    // has at least 66 bits, and whatever is left is sticky.
    const U128 dividend = U128{x.significand} << 64;
    const U128 q = dividend / y.significand;
    const U128 r4 = (dividend % y.significand) << 2;
    const U128 quotient = q << 2 | r4 / y.significand;
    const bool sticky = r4 % y.significand != 0;
    return Round(negative, x.exponent - y.exponent - 66, quotient, sticky);
  }

  static constexpr std::partial_ordering Compare(SoftExtended a, SoftExtended b) noexcept {
    const Kind ka = a.kind(), kb = b.kind();
    if (ka == Kind::kNan || kb == Kind::kNan || ka == Kind::kInvalid || kb == Kind::kInvalid)
      return std::partial_ordering::unordered;
    if (ka == Kind::kZero && kb == Kind::kZero) return std::partial_ordering::equivalent;
    if (a.signBit() != b.signBit())
      return a.signBit() ? std::partial_ordering::less : std::partial_ordering::greater;
    // Same sign: the magnitudes order as (exponent, significand), a
    // subnormal's exponent field being 0.
    const Unpacked x = a.canonical().unpackOrZero(), y = b.canonical().unpackOrZero();
    std::partial_ordering magnitude = std::partial_ordering::equivalent;
    if (x.exponent != y.exponent)
      magnitude =
          x.exponent < y.exponent ? std::partial_ordering::less : std::partial_ordering::greater;
    else if (x.significand != y.significand)
      magnitude = x.significand < y.significand ? std::partial_ordering::less
                                                : std::partial_ordering::greater;
    if (!a.signBit()) return magnitude;
    return magnitude == std::partial_ordering::less      ? std::partial_ordering::greater
           : magnitude == std::partial_ordering::greater ? std::partial_ordering::less
                                                         : magnitude;
  }

  // Zero as exponent INT_MIN, so that it orders below every other magnitude;
  // infinity above every finite one.
  constexpr Unpacked unpackOrZero() const noexcept {
    const Kind k = kind();
    if (k == Kind::kZero) return {signBit(), std::numeric_limits<int>::min(), 0};
    if (k == Kind::kInfinity) return {signBit(), std::numeric_limits<int>::max(), kIntegerBit};
    return unpack();
  }

  // A finite operand passed through an operation unchanged, as the x87
  // unit stores it: a pseudo-denormal becomes the normal it stands for.
  constexpr SoftExtended canonical() const noexcept {
    if ((se_ & 0x7FFF) == 0 && (m_ & kIntegerBit) != 0) {
      return FromFields(static_cast<std::uint16_t>(se_ | 1), m_);
    }
    return *this;
  }

  constexpr double ToDouble() const noexcept {
    const Kind k = kind();
    const std::uint64_t sign = signBit() ? std::uint64_t{1} << 63 : 0;
    constexpr std::uint64_t kInfinityBits = std::uint64_t{0x7FF} << 52;
    if (k == Kind::kInvalid) return std::bit_cast<double>(0xFFF8000000000000);
    if (k == Kind::kNan)
      return std::bit_cast<double>(sign | kInfinityBits | std::uint64_t{1} << 51 |
                                   (m_ & ~kIntegerBit) >> 11);
    if (k == Kind::kInfinity) return std::bit_cast<double>(sign | kInfinityBits);
    if (k == Kind::kZero) return std::bit_cast<double>(sign);
    const Unpacked x = unpack();
    // Top bit at 2^(exponent + 63); double's lowest bit weighs at least 2^-1074.
    const int top = x.exponent + 63;
    int shift = top >= -1022 ? 11 : 11 + (-1022 - top);
    std::uint64_t kept;
    if (shift >= 65) {
      kept = 0;
    } else {
      const U128 wide = U128{x.significand};
      kept = static_cast<std::uint64_t>(wide >> shift);
      const U128 dropped = wide & ((U128{1} << shift) - 1);
      const U128 half = U128{1} << (shift - 1);
      if (dropped > half || (dropped == half && (kept & 1) != 0)) ++kept;
    }
    // kept is now the significand with its integer bit at 52 (normal), or a
    // subnormal's, which may have rounded up into bit 52: the encoding
    // below makes both right, and a carry into bit 53 raises the exponent.
    if (top >= -1022) {
      int biased = top + 1023;
      if (kept >> 53 != 0) {
        kept >>= 1;
        ++biased;
      }
      if (biased >= 0x7FF) return std::bit_cast<double>(sign | kInfinityBits);
      return std::bit_cast<double>(sign | std::uint64_t(biased) << 52 |
                                   (kept & ((std::uint64_t{1} << 52) - 1)));
    }
    return std::bit_cast<double>(sign | kept);  // bit 52 set means the smallest normal
  }

  constexpr long double ToLongDouble() const noexcept {
    const Kind k = kind();
    if (k == Kind::kNan || k == Kind::kInvalid)
      return signBit() ? -std::numeric_limits<long double>::quiet_NaN()
                       : std::numeric_limits<long double>::quiet_NaN();
    if (k == Kind::kInfinity)
      return signBit() ? -std::numeric_limits<long double>::infinity()
                       : std::numeric_limits<long double>::infinity();
    if (k == Kind::kZero) return signBit() ? -0.0L : 0.0L;
    const Unpacked x = unpack();
    // Two exact halves of 32 bits, then exact scaling by powers of two.
    long double v = static_cast<long double>(x.significand >> 32) * 0x1p32L +
                    static_cast<long double>(x.significand & 0xFFFFFFFF);
    int e = x.exponent;
    while (e > 0) {
      const int step = e > 1000 ? 1000 : e;
      v *= Pow2(step);
      e -= step;
    }
    while (e < 0) {
      const int step = -e > 1000 ? 1000 : -e;
      v /= Pow2(step);
      e += step;
    }
    return x.negative ? -v : v;
  }

  static constexpr long double Pow2(int n) noexcept {
    long double p = 1;
    long double base = 2;
    while (n != 0) {
      if (n & 1) p *= base;
      base *= base;
      n >>= 1;
    }
    return p;
  }

  static constexpr SoftExtended FromLongDouble(long double v) noexcept {
    // Tests that compilers evaluate at compile time (GCC and Clang both).
    const bool negative = __builtin_copysignl(1.0L, v) < 0;
    if (v != v) return FromFields(negative ? 0xFFFF : 0x7FFF, kIntegerBit | kQuietBit);
    long double a = negative ? -v : v;
    if (a > std::numeric_limits<long double>::max()) return Infinity(negative);
    if (a == 0) return Zero(negative);
    // v = a * 2^e with 2^63 <= a < 2^64, scaled exactly.
    int e = 0;
    while (a >= 0x1p1063L) a /= 0x1p1000L, e += 1000;
    while (a < 0x1p-937L) a *= 0x1p1000L, e -= 1000;
    while (a >= 0x1p64L) a /= 2, e += 1;
    while (a < 0x1p63L) a *= 2, e -= 1;
    // Below the normal range the lowest bit kept weighs 2^kLowestExponent.
    if (e < kLowestExponent) {
      const int extra = kLowestExponent - e;
      if (extra > 66) return Zero(negative);  // below a quarter of the smallest subnormal
      a /= Pow2(extra);
      e = kLowestExponent;
    }
    // The integer part, two more bits, and whether anything is left.
    const auto integer = static_cast<std::uint64_t>(a);
    const long double four = (a - static_cast<long double>(integer)) * 4;
    const auto guard = static_cast<unsigned>(four);
    const bool sticky = four != static_cast<long double>(guard);
    const U128 m = U128{integer} << 2 | guard;
    if (m == 0) return Zero(negative);
    return Round(negative, e - 2, m, sticky);
  }

  template <std::integral I>
  constexpr I ToInteger() const noexcept {
    const Kind k = kind();
    constexpr I kInvalidResult = std::is_signed_v<I> ? std::numeric_limits<I>::min() : I{0};
    if (k == Kind::kZero) return 0;
    if (k != Kind::kFinite) return kInvalidResult;
    const Unpacked x = unpack();
    if (x.exponent <= -64) return 0;
    if (x.exponent > 0) return kInvalidResult;
    const std::uint64_t magnitude = x.exponent == 0 ? x.significand : x.significand >> -x.exponent;
    if (x.negative) {
      if constexpr (std::is_signed_v<I>) {
        if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<I>::max()) + 1)
          return kInvalidResult;
        return static_cast<I>(0 - magnitude);
      } else {
        return magnitude == 0 ? I{0} : kInvalidResult;
      }
    }
    if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<I>::max()))
      return kInvalidResult;
    return static_cast<I>(magnitude);
  }

  std::uint64_t m_ = 0;
  std::uint16_t se_ = 0;
};

}  // namespace computation

// The format's limits, as std::numeric_limits<long double> gives them for the
// x87 format.
template <>
class std::numeric_limits<computation::SoftExtended> {
  using T = computation::SoftExtended;

 public:
  static constexpr bool is_specialized = true;
  static constexpr bool is_signed = true;
  static constexpr bool is_integer = false;
  static constexpr bool is_exact = false;
  static constexpr bool has_infinity = true;
  static constexpr bool has_quiet_NaN = true;
  static constexpr bool has_signaling_NaN = true;
  static constexpr float_denorm_style has_denorm = denorm_present;
  static constexpr float_round_style round_style = round_to_nearest;
  static constexpr bool is_iec559 = true;
  static constexpr bool is_bounded = true;
  static constexpr int radix = 2;
  static constexpr int digits = 64;
  static constexpr int digits10 = 18;
  static constexpr int max_digits10 = 21;
  static constexpr int min_exponent = -16381;
  static constexpr int max_exponent = 16384;
  static constexpr int min_exponent10 = -4931;
  static constexpr int max_exponent10 = 4932;
  static constexpr T min() noexcept { return T::FromFields(0x0001, 0x8000000000000000); }
  static constexpr T max() noexcept { return T::FromFields(0x7FFE, 0xFFFFFFFFFFFFFFFF); }
  static constexpr T lowest() noexcept { return T::FromFields(0xFFFE, 0xFFFFFFFFFFFFFFFF); }
  static constexpr T epsilon() noexcept { return T::FromFields(0x3FC0, 0x8000000000000000); }
  static constexpr T round_error() noexcept { return T::FromFields(0x3FFE, 0x8000000000000000); }
  static constexpr T infinity() noexcept { return T::FromFields(0x7FFF, 0x8000000000000000); }
  static constexpr T quiet_NaN() noexcept { return T::FromFields(0x7FFF, 0xC000000000000000); }
  static constexpr T signaling_NaN() noexcept { return T::FromFields(0x7FFF, 0xA000000000000000); }
  static constexpr T denorm_min() noexcept { return T::FromFields(0x0000, 0x0000000000000001); }
};
