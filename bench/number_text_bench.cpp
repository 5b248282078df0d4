// The number text rules against the C library on the same inputs:
// ReadNumber against strtold, FormatNumber against snprintf("%.2Lf"); and
// the degrees-minutes-seconds rules beside them.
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

#include "computation/angle_text.h"
#include "computation/number_text.h"
#include "computation/number_text_detail.h"

namespace {

using computation::Extended;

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

void BM_strtold_Long(benchmark::State& state) {
  const std::string text = LongText(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_strtold_Long)->DenseRange(0, kLongTexts - 1);

// The angle field's degrees-minutes-seconds texts, beside ReadNumber's:
// as typed, and a field's whole length of seconds' decimals pasted.
void BM_ReadDms(benchmark::State& state) {
  static const std::vector<std::string> texts = {
      "20°",       "20°30′",       "20°30'15",       "20°30′15.5″",      " 0°00′00″",
      "64°52′27″", "64°52′26.98″", "64°52′26.9830″", "64°52′26.982973″", "89°59′59.999999″"};
  for (auto _ : state) {
    for (const std::string& t : texts) benchmark::DoNotOptimize(computation::ReadDms(t));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * texts.size()));
}
BENCHMARK(BM_ReadDms);

void BM_ReadDms_FieldOfDecimals(benchmark::State& state) {
  const std::string text = "20°30′15." + std::string(32750, '3') + "″";
  for (auto _ : state) benchmark::DoNotOptimize(computation::ReadDms(text));
}
BENCHMARK(BM_ReadDms_FieldOfDecimals);

// Angles as the angle field shows them, six decimals of seconds (N = 8).
void BM_FormatDms(benchmark::State& state) {
  const auto& values = Values();
  for (auto _ : state) {
    for (Extended v : values) benchmark::DoNotOptimize(computation::FormatDms(v, 6, {}));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * values.size()));
}
BENCHMARK(BM_FormatDms);

}  // namespace
