// The natural numbers' shifts and decimal texts, too long to be inline.
#include "computation/natural.h"

#include <algorithm>

namespace computation {

namespace {

// Indexed by digit count, so the table must reach kChunkDigits.
constexpr std::uint32_t kPow10[] = {1,      10,      100,      1000,      10000,
                                    100000, 1000000, 10000000, 100000000, 1000000000};
constexpr std::size_t kChunkDigits = 9;  // the most decimal digits below 2^32

}  // namespace

Natural Natural::ShiftedLeft(long k) const {
  // Without this exit, the zero limbs put in below would be left as high limbs, and the result
  // would no longer test as zero.
  if (IsZero()) return {};
  Natural r;
  const auto whole = static_cast<std::size_t>(k / 32);
  const int bits = static_cast<int>(k % 32);
  r.limbs_.assign(whole, 0);
  std::uint32_t carry = 0;
  for (std::uint32_t limb : limbs_) {
    // A shift of 40 is one whole limb and 8 bits; whole-limb shifts are kept apart because limb >>
    // 32 is undefined.
    r.limbs_.push_back(bits == 0 ? limb : (limb << bits | carry));
    carry = bits == 0 ? 0 : limb >> (32 - bits);
  }
  if (carry != 0) r.limbs_.push_back(carry);
  return r;
}

void Natural::AppendDecimal(std::string_view digits) {
  std::size_t at = 0;
  while (at != digits.size()) {
    const std::size_t take = std::min(digits.size() - at, kChunkDigits);
    std::uint32_t chunk = 0;
    for (std::size_t i = 0; i < take; ++i)
      chunk = chunk * 10 + static_cast<std::uint32_t>(digits[at++] - '0');
    // The power follows the digits taken, not the chunk's value: "0012" multiplies by 10^4 and
    // adds 12.
    MulAdd(kPow10[take], chunk);
  }
}

std::string Natural::Decimal() const {
  // DivSmall consumes its number, so a copy is taken apart.
  Natural n = *this;
  std::vector<std::uint32_t> chunks;  // base 10^9, least significant first
  while (!n.IsZero()) chunks.push_back(n.DivSmall(kPow10[kChunkDigits]));
  if (chunks.empty()) return "0";
  std::string text = std::to_string(chunks.back());
  for (std::size_t i = chunks.size() - 1; i-- > 0;) {
    const std::string part = std::to_string(chunks[i]);
    // Lower chunks regain their leading zeros: 1000000005 splits into 5 and 1, giving "1", eight
    // zeros and "5".
    text.append(kChunkDigits - part.size(), '0');
    text += part;
  }
  return text;
}

}  // namespace computation
