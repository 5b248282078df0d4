// Natural numbers of any size, exact: the integers under the degrees-minutes-
// seconds rules and the table window's exact row count and row values.
#pragma once

#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace computation {

// A natural number in 32-bit limbs, least significant first, without high
// zero limbs (zero has none): binary, because the reading rule of D°M′S″
// texts divides and shifts by bits, and decimal texts go in nine digits at a
// time by MulAdd and come out nine at a time by DivSmall. Only the
// operations its users need.
class Natural {
 public:
  // Zero.
  Natural() = default;

  // The value v.
  explicit Natural(std::uint64_t v) {
    for (; v != 0; v >>= 32) limbs_.push_back(static_cast<std::uint32_t>(v));
  }

  bool IsZero() const { return limbs_.empty(); }

  // this = this * m + a: one step of reading digits in base m, and a
  // product by a small factor (a = 0). Any m and a, m = 0 included.
  void MulAdd(std::uint32_t m, std::uint32_t a) {
    std::uint64_t carry = a;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t t = std::uint64_t{limb} * m + carry;
      limb = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    Trim();
  }

  // this = floor(this / d), returning this mod d; d > 0. With d = 10^9 it
  // takes the number apart nine decimal digits at a time.
  std::uint32_t DivSmall(std::uint32_t d) {
    std::uint64_t rest = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
      const std::uint64_t v = rest << 32 | limbs_[i];
      limbs_[i] = static_cast<std::uint32_t>(v / d);
      rest = v % d;
    }
    Trim();
    return static_cast<std::uint32_t>(rest);
  }

  // The number of bits up to the highest set bit, floor(log2 this) + 1, and
  // 0 for zero: the exact binary magnitude a rounding to a binary format
  // starts from.
  long BitLength() const {
    if (limbs_.empty()) return 0;
    return static_cast<long>(32 * (limbs_.size() - 1)) + 32 - std::countl_zero(limbs_.back());
  }

  // this * 2^k, k >= 0.
  Natural ShiftedLeft(long k) const;

  // this = floor(this / 2).
  void ShiftRightOne() {
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      limbs_[i] >>= 1;
      if (i + 1 < limbs_.size()) limbs_[i] |= limbs_[i + 1] << 31;
    }
    Trim();
  }

  // this = this + b.
  void Add(const Natural& b) {
    if (limbs_.size() < b.limbs_.size()) limbs_.resize(b.limbs_.size(), 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < limbs_.size() && (carry != 0 || i < b.limbs_.size()); ++i) {
      const std::uint64_t t = limbs_[i] + carry + (i < b.limbs_.size() ? b.limbs_[i] : 0);
      limbs_[i] = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  }

  // this = this - b; b <= this (a natural number has no negative values).
  void Subtract(const Natural& b) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      std::int64_t t = std::int64_t{limbs_[i]} - borrow - (i < b.limbs_.size() ? b.limbs_[i] : 0);
      borrow = t < 0;
      if (t < 0) t += std::int64_t{1} << 32;
      limbs_[i] = static_cast<std::uint32_t>(t);
    }
    Trim();
  }

  // The numbers' order, by value.
  friend std::strong_ordering operator<=>(const Natural& a, const Natural& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() <=> b.limbs_.size();
    for (std::size_t i = a.limbs_.size(); i-- > 0;)
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
    return std::strong_ordering::equal;
  }

  // this = this * 10^digits.size() + the value of `digits`, which are
  // decimal digits only ('0' to '9', leading zeros allowed, empty adds
  // nothing): a decimal text read onto what is already read.
  void AppendDecimal(std::string_view digits);

  // The decimal digits, without leading zeros ("0" for zero).
  std::string Decimal() const;

 private:
  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }

  std::vector<std::uint32_t> limbs_;
};

}  // namespace computation
