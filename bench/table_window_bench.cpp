// Opening the table window with its 91 start rows, beside two floors: the
// same window with an empty list, and an empty window of the same kind, a
// dialog of the same size and font holding an empty three-column QTableView. Each iteration builds
// the window, shows it, waits until it is exposed, paints it (QWidget::repaint: every visible row's
// texts asked for and drawn) and destroys it. Offscreen platform.
//
//   taskset -c 12 build/release/bench/table_window_bench --benchmark_repetitions=20
//     --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
// (one command line)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <memory>

#include "computation/field_texts.h"
#include "platform/fp_setting.h"
#include "qt/tform3.h"

#include <QLineEdit>

namespace {

template <typename Make>
void Open(benchmark::State& state, Make make) {
  for (auto _ : state) {
    std::unique_ptr<QWidget> window = make();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) state.SkipWithError("not exposed");
    window->repaint();
  }
}

void BM_OpenTable91Rows(benchmark::State& state) {
  Open(state, [] {
    return std::make_unique<TForm3>(computation::FieldTexts({}, computation::Separators{}));
  });
  state.SetLabel("TForm3, 91 rows");
}
BENCHMARK(BM_OpenTable91Rows)->Unit(benchmark::kMillisecond);

// The same window with its list empty (From emptied before it is shown):
// what the 91 rows cost.
void BM_OpenTableEmpty(benchmark::State& state) {
  Open(state, [] {
    auto window = std::make_unique<TForm3>(computation::FieldTexts({}, computation::Separators{}));
    window->From->clear();
    return window;
  });
  state.SetLabel("TForm3, no rows");
}
BENCHMARK(BM_OpenTableEmpty)->Unit(benchmark::kMillisecond);

void BM_OpenEmptyWindowFloor(benchmark::State& state) {
  TForm3 sized(computation::FieldTexts({}, computation::Separators{}));
  const QSize size = sized.size();
  const QFont font = sized.font();
  Open(state, [&] {
    auto window = std::make_unique<QWidget>(nullptr, Qt::Dialog);
    window->setFont(font);
    window->resize(size);
    auto* list = new QTableView(window.get());
    list->setModel(new QStandardItemModel(0, 3, list));
    list->setGeometry(sized.ListView1->geometry());
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    return window;
  });
  state.SetLabel("a dialog with an empty QTableView");
}
BENCHMARK(BM_OpenEmptyWindowFloor)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  platform::ApplyFloatingPointSetting();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
