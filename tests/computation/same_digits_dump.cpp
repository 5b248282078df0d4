// same_digits_dump FILE: computes Involute, FindAlfa, ReadNumber,
// FormatNumber (at every offered precision), FormatDms and ReadDms on a fixed, seeded set of inputs
// and writes every input and result, bit for bit, one line each, to FILE. Built for every target
// (Linux, Windows, arm64); scripts/test-same-digits.sh compares the files, which must be identical.
//
// Lines: "<function> <input> <result>", the function's name first, inputs
// and results as hexadecimal fields (an extended as SEEE:MMMMMMMMMMMMMMMM, a
// double as its 16 hex digits) or as text. The inputs come from the
// generator's raw 64-bit output only (std::mt19937_64, which the standard
// specifies exactly), never from a library distribution.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>

#include "computation/angle_text.h"
#include "computation/extended.h"
#include "computation/involute.h"
#include "computation/number_text.h"
#include "computation/separators.h"
#include "platform/fp_setting.h"
#include "tests/computation/involute_hard_cases.h"

namespace computation {
namespace {

constexpr int kAngles = 100000;     // uniform in degrees over [0, 90)
constexpr int kTinyAngles = 20000;  // log-uniform, down to the smallest subnormal
constexpr int kValues = 100000;     // involute values, uniform over [0, 4)
constexpr int kTinyValues = 20000;  // log-uniform, down to the smallest subnormal double
constexpr int kTexts = 100000;      // texts of the reading rule
constexpr int kFormatted = 100000;  // extended values of every magnitude
constexpr int kDmsAngles = 20000;   // angles in [0, 90) in every angle form and precision
constexpr int kDmsTexts = 20000;    // texts of the degrees-minutes-seconds form

class Out {
 public:
  explicit Out(std::FILE* file) : file_(file) {}
  Out& Text(std::string_view s) {
    line_.append(s);
    return *this;
  }
  Out& Hex(std::uint64_t v, int digits) {
    char text[16];
    for (int i = digits - 1; i >= 0; --i, v >>= 4) text[i] = "0123456789ABCDEF"[v & 15];
    line_.append(text, static_cast<std::size_t>(digits));
    return *this;
  }
  Out& Value(Extended v) {
    const ExtendedBits b = ToBits(v);
    return Hex(b.signExponent, 4).Text(":").Hex(b.significand, 16);
  }
  Out& Value(double d) { return Hex(std::bit_cast<std::uint64_t>(d), 16); }
  void End() {
    line_.push_back('\n');
    std::fwrite(line_.data(), 1, line_.size(), file_);
    line_.clear();
  }

 private:
  std::FILE* file_;
  std::string line_;
};

// The value u * 2^-64 of a random 64-bit u, in [0, 1), exactly.
Extended Unit(std::uint64_t u) { return static_cast<Extended>(u) / 0x1p64L; }

// A positive extended with a random significand and a biased exponent in
// [low, high].
Extended Scaled(std::mt19937_64& random, int low, int high) {
  const auto biased =
      static_cast<std::uint16_t>(low + static_cast<int>(random() % (high - low + 1)));
  const std::uint64_t m = random() | (biased == 0 ? 0 : std::uint64_t{1} << 63);
  return FromBits({biased, biased == 0 ? m >> 1 : m});
}

void Involutes(Out& out, std::mt19937_64& random) {
  const Extended limit = 90 * kRadiansPerDegree;
  const auto emit = [&out](Extended x) {
    const Extended X = Involute(x);
    out.Text("Involute ").Value(x).Text(" ").Value(X).Text(" ").Text(FormatNumber(X, {})).End();
  };
  // Angles as the angle field gives them: degrees times kRadiansPerDegree.
  for (int i = 0; i < kAngles; ++i) emit(Unit(random()) * 90 * kRadiansPerDegree);
  for (int i = 0; i < kTinyAngles; ++i) emit(Scaled(random, 0, 16382));
  // The arguments hardest to round that Involute's tests know.
  for (const testing_hard::HardRow& row : testing_hard::kHardRows) emit(FromBits(row.x));
  // The ends of the domain and whole degrees.
  for (int d = 0; d < 90; ++d) emit(static_cast<Extended>(d) * kRadiansPerDegree);
  emit(FromBits({0x0000, 1}));
  emit(FromBits({0x8000, 0}));
  emit(limit);
  emit(FromBits({ToBits(limit).signExponent, ToBits(limit).significand - 1}));
}

void FindAlfas(Out& out, std::mt19937_64& random) {
  const auto emit = [&out](double X) {
    const double a = FindAlfa(X, kSolverTolerance);
    out.Text("FindAlfa ").Value(X).Text(" ").Value(a).Text(" ");
    out.Text(FormatNumber(a, {})).End();
  };
  for (int i = 0; i < kValues; ++i) emit(static_cast<double>(random() >> 11) * 0x1p-51);  // [0, 4)
  for (int i = 0; i < kTinyValues; ++i) {
    emit(std::bit_cast<double>(random() % 0x3FF0000000000000));  // positive, below 1
  }
  for (double X : {0.0, -0.0, 4.0, 0x1.fffffffffffffp1, 0x1p-1074, 0x1p-1022, 1e-300, 0.5, 1.0})
    emit(X);
}

// Texts of every shape the reading rule knows: digits before and after a
// point, an exponent of any size, a sign, leading spaces; some overflow.
std::string Text(std::mt19937_64& random) {
  std::string text;
  const unsigned shape = static_cast<unsigned>(random() % 16);
  if (shape == 0) text += "  ";
  if (shape % 4 == 1) text += random() % 2 ? "-" : "+";
  const int before = static_cast<int>(random() % (shape == 2 ? 40 : 12));
  const int after = static_cast<int>(random() % (shape == 3 ? 40 : 8));
  for (int i = 0; i < before; ++i) text += static_cast<char>('0' + random() % 10);
  if (after > 0 || random() % 4 == 0) text += '.';
  for (int i = 0; i < after; ++i) text += static_cast<char>('0' + random() % 10);
  if (text.empty() || text.back() == '-' || text.back() == '+' || text.back() == ' ') text += '0';
  if (shape == 7) {  // mostly no number
    const std::size_t at = random() % (text.size() + 1);
    text.insert(at, 1, ",x -e"[random() % 5]);
  }
  if (shape >= 8) {
    text += random() % 2 ? 'e' : 'E';
    if (random() % 2) text += random() % 2 ? "-" : "+";
    const std::uint64_t size = shape >= 12 ? 5200 : shape >= 10 ? 400 : 30;
    text += std::to_string(random() % size);
  }
  return text;
}

void Readings(Out& out, std::mt19937_64& random) {
  for (int i = 0; i < kTexts; ++i) {
    const std::string text = Text(random);
    out.Text("ReadNumber \"").Text(text).Text("\" ");
    try {
      const ReadResult r = ReadNumber(text);
      if (r.ok) {
        out.Value(r.value).Text(" ").Text(FormatNumber(r.value, {U',', U'\u00A0'})).End();
      } else {
        out.Text("not a number").End();
      }
    } catch (const FloatingPointOverflow& e) {
      out.Text(e.what()).End();
      platform::ApplyFloatingPointSetting();
    }
  }
}

void Formats(Out& out, std::mt19937_64& random) {
  for (int i = 0; i < kFormatted; ++i) {
    // Mostly magnitudes where digits show, now and then any exponent.
    Extended v = i % 8 == 0 ? Scaled(random, 0, 0x7FFE) : Scaled(random, 0x3FFF - 40, 0x3FFF + 70);
    if (random() % 2) v = -v;
    out.Text("FormatNumber ").Value(v).Text(" ").Text(FormatNumber(v, {})).End();
  }
}

// The angle field's texts at every offered precision, decimal and in
// degrees, minutes and seconds, and D°M′S″ texts read back.
void AngleForms(Out& out, std::mt19937_64& random) {
  for (int i = 0; i < kDmsAngles; ++i) {
    const Extended a = Unit(random()) * 90;
    out.Text("FormatDms ").Value(a);
    for (const int n : kDecimalChoices) {
      out.Text(" ").Text(FormatNumber(a, {}, DisplayRuleWithDecimals(n)));
      out.Text(" ").Text(FormatDms(a, DmsSecondsDecimals(n), {}));
    }
    out.End();
  }
  for (int i = 0; i < kDmsTexts; ++i) {
    // One draw a statement: the operands of one expression have no order.
    std::string text = std::to_string(random() % 90) + "°";
    text += std::to_string(random() % 60) + "′";
    text += std::to_string(random() % 60) + ".";
    const int decimals = static_cast<int>(random() % 30);
    for (int k = 0; k < decimals; ++k) text += static_cast<char>('0' + random() % 10);
    text += "″";
    out.Text("ReadDms \"").Text(text).Text("\" ").Value(ReadDms(text).value).End();
  }
}

}  // namespace
}  // namespace computation

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: same_digits_dump FILE\n");
    return 2;
  }
  std::FILE* file = std::fopen(argv[1], "wb");
  if (file == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  platform::ApplyFloatingPointSetting();
  computation::Out out(file);
  std::mt19937_64 random(16);
  computation::Involutes(out, random);
  computation::FindAlfas(out, random);
  computation::Readings(out, random);
  computation::Formats(out, random);
  computation::AngleForms(out, random);
  return std::fclose(file) == 0 ? 0 : 1;
}
