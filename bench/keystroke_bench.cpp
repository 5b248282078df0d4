// One keystroke's own work in the linked fields: the edited field reports
// its new text, the handler reads it, converts it, formats the result, sets
// the other field and colors both. The window and its painting are left
// out: the fields are plain strings.
#include <benchmark/benchmark.h>

#include <string>

#include "fields/linked_fields.h"
#include "platform/fp_setting.h"
#include "tests/support/fake_field.h"

namespace {

using fields::LinkedFields;
using fields::testing::FakeField;
using fields::testing::SetLog;

enum class Edited { Alfa, inv };

void Keystroke(benchmark::State& state, Edited edited, const std::string& text) {
  platform::ApplyFloatingPointSetting();
  SetLog log;
  FakeField Alfa("Alfa", "", log);
  FakeField inv("inv", "", log);
  LinkedFields linked(Alfa, inv, computation::Separators{U'.', U','});
  fields::testing::RouteChanges(Alfa, inv, linked);
  FakeField& typed = edited == Edited::Alfa ? Alfa : inv;
  FakeField& other = edited == Edited::Alfa ? inv : Alfa;
  log.reserve(1);
  for (auto _ : state) {
    // Each keystroke finds a different text in the other field, so that
    // the set really replaces it.
    other.resetSilently(std::string());
    log.clear();
    typed.userEdit(text);
    benchmark::DoNotOptimize(other.text());
  }
}

// Accepted angles: the forward conversion is one tangent.
BENCHMARK_CAPTURE(Keystroke, Alfa_20, Edited::Alfa, "20");
BENCHMARK_CAPTURE(Keystroke, Alfa_89_99, Edited::Alfa, "89.99");          // grouped result
BENCHMARK_CAPTURE(Keystroke, Alfa_89_999999, Edited::Alfa, "89.999999");  // exponent form
// Rejected texts: read and color only.
BENCHMARK_CAPTURE(Keystroke, Alfa_90_rejected, Edited::Alfa, "90");
BENCHMARK_CAPTURE(Keystroke, Alfa_1e5120_rejected, Edited::Alfa, "1e5120");
// Accepted involutes, across the range: the solver's start value and the
// number of its corrections depend on X; 0 returns at once.
BENCHMARK_CAPTURE(Keystroke, inv_4, Edited::inv, "4");
BENCHMARK_CAPTURE(Keystroke, inv_3_58, Edited::inv, "3.58");  // the solver's slowest, by a sweep
BENCHMARK_CAPTURE(Keystroke, inv_1, Edited::inv, "1");
BENCHMARK_CAPTURE(Keystroke, inv_0_004, Edited::inv, "0.004");
BENCHMARK_CAPTURE(Keystroke, inv_0_000001, Edited::inv, "0.000001");
BENCHMARK_CAPTURE(Keystroke, inv_1e_300, Edited::inv, "1e-300");
BENCHMARK_CAPTURE(Keystroke, inv_0, Edited::inv, "0");
// A long text: the reader takes every digit.
BENCHMARK_CAPTURE(Keystroke, inv_long_text, Edited::inv,
                  "0.00000100000000000000000000000000000000000000000000000000000000000001");

}  // namespace

BENCHMARK_MAIN();
