// The table window's rows computed and formatted, beside the floor of
// formatting the same count of values with FormatNumber alone. A table of
// the most rows, 10,000 angles (0 to 49.995 by 0.005): reading the three
// texts, the exact row count, each row's value read, its radians and
// involute, then the three texts of every row as the list shows them. The
// floor formats the same 30,000 values, computed beforehand, and nothing else.
//
//   taskset -c 12 build/release/bench/table_bench --benchmark_repetitions=20
//     --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
// (one command line)
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "computation/field_texts.h"
#include "computation/number_text.h"
#include "fields/table_model.h"

namespace {

using computation::Extended;

const computation::Separators kRussian{U',', U'\u00A0'};
const fields::TableTexts kMostRows{"0", "49.995", "0.005"};

void BM_TableRowsAndTexts(benchmark::State& state) {
  const computation::FieldTexts texts({}, kRussian);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const fields::TableModel model(fields::TableDirection::AngleToInvolute, kMostRows, texts);
    for (std::size_t row = 0; row < model.rowCount(); ++row)
      for (std::size_t column = 0; column < fields::TableModel::kColumns; ++column)
        bytes += model.cellText(row, column).size();
    if (model.rowCount() != fields::kMaxTableRows) state.SkipWithError("not 10,000 rows");
  }
  benchmark::DoNotOptimize(bytes);
  state.SetLabel("10,000 rows computed and shown");
}
BENCHMARK(BM_TableRowsAndTexts)->Unit(benchmark::kMillisecond);

// The copied text of all 10,000 rows, with its header.
void BM_TableCopyAll(benchmark::State& state) {
  const fields::TableModel model(fields::TableDirection::AngleToInvolute, kMostRows,
                                 computation::FieldTexts({}, kRussian));
  for (auto _ : state) benchmark::DoNotOptimize(model.copyText({}, "\r\n"));
}
BENCHMARK(BM_TableCopyAll)->Unit(benchmark::kMillisecond);

void BM_FormatNumberFloor(benchmark::State& state) {
  const fields::TableModel model(fields::TableDirection::AngleToInvolute, kMostRows,
                                 computation::FieldTexts({}, kRussian));
  std::vector<Extended> values;
  for (std::size_t row = 0; row < model.rowCount(); ++row) {
    const fields::TableRow& r = model.row(row);
    values.insert(values.end(), {r.degrees, r.radians, r.involute});
  }
  std::size_t bytes = 0;
  for (auto _ : state)
    for (const Extended v : values) bytes += computation::FormatNumber(v, kRussian).size();
  benchmark::DoNotOptimize(bytes);
  state.SetLabel("30,000 values formatted");
}
BENCHMARK(BM_FormatNumberFloor)->Unit(benchmark::kMillisecond);

}  // namespace
