// The main of the benchmarks over the core alone: they measure it under the
// program's floating-point setting, as the program computes.
#include <benchmark/benchmark.h>

#include "platform/fp_setting.h"

int main(int argc, char** argv) {
  platform::ApplyFloatingPointSetting();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
