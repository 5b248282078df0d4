// The number text rules against the C library on the same inputs:
// ReadNumber against strtold, FormatNumber against snprintf("%.2Lf"); and
// ReadNumber, which skips long digit runs eight bytes at a time, against
// PlainReadNumber below, the same reading with byte-at-a-time loops.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "computation/fp_setting.h"
#include "computation/number_text.h"
#include "computation/number_text_detail.h"

namespace {

using computation::Extended;

// The reference for the eight-bytes-at-a-time skipping: ReadNumber's own
// code with every digit run scanned one byte at a time, and like it compiled
// out of line. main() checks that both give the same bits on every input
// benchmarked.
[[gnu::noinline]] computation::ReadResult PlainReadNumber(std::string_view text) {
  using computation::number_text_detail::kScaleLimit;
  const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  const auto skip_digits = [&](const char* p, const char* end) {
    while (p != end && is_digit(*p)) ++p;
    return p;
  };
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p != end && *p == ' ') ++p;
  bool negative = false;
  if (p != end && (*p == '-' || *p == '+')) negative = *p++ == '-';
  if (p == end) return {};
  const char* const digits_begin = p;
  p = skip_digits(p, end);
  const char* frac_begin = p;
  if (p != end && *p == '.') frac_begin = ++p;
  p = skip_digits(p, end);
  const char* const frac_end = p;
  const auto frac_digits = static_cast<std::uint64_t>(frac_end - frac_begin);
  bool exponent_negative = false;
  std::uint64_t exponent = 0;
  if (p != end && (*p == 'e' || *p == 'E')) {
    ++p;
    if (p != end && (*p == '-' || *p == '+')) exponent_negative = *p++ == '-';
    if (p == end || !is_digit(*p)) return {};
    const std::uint64_t cap = frac_digits + kScaleLimit;
    const std::uint64_t grows_past_cap = cap / 10;
    for (; p != end && is_digit(*p); ++p) {
      if (exponent > grows_past_cap) {
        exponent = cap + 1;
        p = skip_digits(p, end);
        break;
      }
      exponent = exponent * 10 + static_cast<unsigned>(*p - '0');
    }
  }
  if (p != end) return {};

  constexpr std::uint64_t kExactLimit = (UINT64_MAX - 9) / 10;
  std::uint64_t exact = 0;
  p = digits_begin;
  while (p != frac_end && (*p == '0' || *p == '.')) ++p;
  for (; p != frac_end && exact <= kExactLimit; ++p)
    if (*p != '.') exact = exact * 10 + static_cast<unsigned>(*p - '0');
  auto value = static_cast<Extended>(exact);
  for (; p != frac_end; ++p) {
    if (*p == '.') continue;
    value *= 10;
    if (computation::IsInf(value)) throw computation::FloatingPointOverflow();
    value += static_cast<unsigned>(*p - '0');
  }

  bool saturated_up = false, saturated_down = false;
  int s = 0;
  if (!exponent_negative) {
    if (exponent >= frac_digits) {
      const std::uint64_t up = exponent - frac_digits;
      if (up >= kScaleLimit)
        saturated_up = true;
      else
        s = static_cast<int>(up);
    } else {
      const std::uint64_t down = frac_digits - exponent;
      if (down >= kScaleLimit)
        saturated_down = true;
      else
        s = -static_cast<int>(down);
    }
  } else if (exponent >= kScaleLimit || frac_digits >= kScaleLimit - exponent) {
    saturated_down = true;
  } else {
    s = -static_cast<int>(exponent + frac_digits);
  }
  if (saturated_up) {
    value = HUGE_VALL;
  } else if (saturated_down) {
    value = 0;
  } else if (s != 0) {
    value = computation::number_text_detail::ApplyScale(value, s);
    if (computation::IsInf(value)) throw computation::FloatingPointOverflow();
  }
  return {negative ? -value : value, true};
}

// What the two fields hold: angles and involute values as typed, with a few
// longer and exponent forms.
const std::vector<std::string>& Texts() {
  static const std::vector<std::string> texts = {
      "0",    "1",        "4",      "45",          "89.99",
      "0.01", "1.5",      "64.87",  "0.214601836", "79.48426933",
      "3e-5", "0.000123", "12e3",   "55.7366",     "1.2345678901234567890123",
      "-0",   "90",       "1e-300", ".5",          "5728.00727134"};
  return texts;
}

// What the fields display: involute values, angles, and large results.
const std::vector<Extended>& Values() {
  static const std::vector<Extended> values = {
      0.0L,           1.77240827429e-6L, 0.0149043838673L, 0.214601836603L, 0.684853256372L,
      4.27501841802L, 55.7366185965L,    5728.00727134L,   64.8741619370L,  79.4842693336L,
      8.24062422453L, 17.5767722242L,    999.995L,         57294.2078L,     0.005L,
      1.6e19L,        -0x1p65L,          1234.5678L,       36.1914218730L,  0.5L};
  return values;
}

void BM_ReadNumber(benchmark::State& state) {
  const auto& texts = Texts();
  for (auto _ : state) {
    for (const std::string& t : texts) benchmark::DoNotOptimize(computation::ReadNumber(t));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * texts.size()));
}
BENCHMARK(BM_ReadNumber);

void BM_PlainReadNumber(benchmark::State& state) {
  const auto& texts = Texts();
  for (auto _ : state) {
    for (const std::string& t : texts) benchmark::DoNotOptimize(PlainReadNumber(t));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * texts.size()));
}
BENCHMARK(BM_PlainReadNumber);

void BM_strtold(benchmark::State& state) {
  const auto& texts = Texts();
  for (auto _ : state) {
    for (const std::string& t : texts) benchmark::DoNotOptimize(std::strtold(t.c_str(), nullptr));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * texts.size()));
}
BENCHMARK(BM_strtold);

void BM_FormatNumber(benchmark::State& state) {
  const auto& values = Values();
  const computation::Separators separators{U',', U'\u00A0'};
  for (auto _ : state) {
    for (Extended v : values) benchmark::DoNotOptimize(computation::FormatNumber(v, separators));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * values.size()));
}
BENCHMARK(BM_FormatNumber);

// Into a buffer, then a string: the same result type as FormatNumber's.
void BM_snprintf_2Lf(benchmark::State& state) {
  const auto& values = Values();
  char buffer[64];
  for (auto _ : state) {
    for (Extended v : values) {
      const int n = std::snprintf(buffer, sizeof buffer, "%.2Lf", static_cast<long double>(v));
      benchmark::DoNotOptimize(std::string(buffer, static_cast<size_t>(n)));
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * values.size()));
}
BENCHMARK(BM_snprintf_2Lf);

// The long texts: a million digits (0), a thousand-digit exponent of value 5
// (1), a thousand-digit exponent of nines (2), a full field: "0." and 32,765
// digits, all zeros but the last (3).
constexpr int kLongTexts = 4;
std::string LongText(int64_t which) {
  switch (which) {
    case 0:
      return std::string(1000000, '0') + "7";
    case 1:
      return "1e" + std::string(999, '0') + "5";
    case 2:
      return "1e" + std::string(1000, '9');
    default:
      return "0." + std::string(32764, '0') + "1";
  }
}

void BM_ReadNumber_Long(benchmark::State& state) {
  const std::string text = LongText(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(computation::ReadNumber(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadNumber_Long)->DenseRange(0, kLongTexts - 1);

void BM_PlainReadNumber_Long(benchmark::State& state) {
  const std::string text = LongText(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(PlainReadNumber(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PlainReadNumber_Long)->DenseRange(0, kLongTexts - 1);

void BM_strtold_Long(benchmark::State& state) {
  const std::string text = LongText(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_strtold_Long)->DenseRange(0, kLongTexts - 1);

// True when the reference reads `text` as ReadNumber does: the same bits, or
// both raising the overflow.
bool SameReading(const std::string& text) {
  const auto read = [&](auto reader) {
    try {
      return std::pair{reader(text), false};
    } catch (const computation::FloatingPointOverflow&) {
      return std::pair{computation::ReadResult{}, true};
    }
  };
  const auto [a, a_overflow] = read(computation::ReadNumber);
  const auto [b, b_overflow] = read(PlainReadNumber);
  return a_overflow == b_overflow && a.ok == b.ok &&
         (!a.ok || std::memcmp(&a.value, &b.value, 10) == 0);
}

}  // namespace

int main(int argc, char** argv) {
  computation::ApplyFloatingPointSetting();
  std::vector<std::string> checked = Texts();
  for (int i = 0; i < kLongTexts; ++i) checked.push_back(LongText(i));
  checked.push_back(std::string(5000, '9'));  // overflows while read
  for (const char* t : {"1e5120", "-1e-5120", "1.5e-4951", "00000000.00000000e00000000008", "1,5",
                        "12345678901234567890123456789e-20"})
    checked.emplace_back(t);
  for (const std::string& t : checked) {
    if (!SameReading(t)) {
      std::fprintf(stderr, "PlainReadNumber differs from ReadNumber on \"%.40s\"\n", t.c_str());
      return 1;
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
