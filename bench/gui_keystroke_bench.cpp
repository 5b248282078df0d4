// One keystroke in the real main window beside the same keystroke in the
// floor, a bare QLineEdit in a QMainWindow of the same process: QLineEdit's
// own editing and, in the real window, the change handler (read, convert,
// format), the write into the other field and both colors. The windows run
// on the offscreen platform; the events are QTest's, delivered synchronously,
// so the time of one keyClick is the time the program takes to handle that
// key. Each case types one key into a field prepared with a text, and takes it
// back with Backspace outside the timed part.
//
// "Handled" (paint:0) stops at the repaint requests the handling leaves
// behind. "Painted" (paint:1) goes on until the fields have been painted
// again and flushed to the (offscreen) screen, with QWidget::repaint() on
// each, which is what the event loop does with those requests a moment later.
//
// Reported per case: the mean time of one key and the slowest single key
// seen ("slowest_us"). bench/startup/measure.sh runs the first three cases
// with random interleaving of the repetitions, so that the window and the
// floor are measured side by side, with the options
// --benchmark_repetitions=30 --benchmark_enable_random_interleaving=true.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <memory>

#include "platform/fp_setting.h"
#include "qt/tform1.h"

namespace {

TForm1* window = nullptr;
QLineEdit* floor_edit = nullptr;  // the floor's one field

struct Case {
  bool alfa;     // the field of the real window typed in
  QString text;  // its text before the key, caret at the end
  char key;
  bool overflow = false;  // the key raises the overflow error: its box is closed after
};

const Case kCases[] = {
    {.alfa = true, .text = "89.9", .key = '9'},                // angle: inv becomes "5,728.01"
    {.alfa = false, .text = "0.00", .key = '4'},               // involute: the solver, Alfa "13.03"
    {.alfa = true, .text = "1,5", .key = '5'},                 // rejected: turns red
    {.alfa = false, .text = QString(32766, '0'), .key = '1'},  // 32767 digits, Alfa "64.87"
    {.alfa = true, .text = QString(32765, '0') + "8", .key = '9'},   // the longest angle text
    {.alfa = false, .text = "1e500", .key = '0', .overflow = true},  // the error box appears
};

void CloseErrorBoxes() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
      QTest::keyClick(box, Qt::Key_Return);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_Keystroke(benchmark::State& state) {
  const Case& c = kCases[state.range(0)];
  const bool paint = state.range(1) != 0;
  const bool in_window = state.range(2) != 0;
  QLineEdit* field = !in_window ? floor_edit : c.alfa ? window->Alfa : window->inv;
  QLineEdit* other = !in_window ? floor_edit : c.alfa ? window->inv : window->Alfa;
  field->window()->activateWindow();
  if (!QTest::qWaitForWindowActive(field->window())) state.SkipWithError("window not active");
  field->setFocus();
  QApplication::clipboard()->setText(c.text);
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  CloseErrorBoxes();

  double slowest = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    QTest::keyClick(field, c.key);
    if (paint) {
      field->repaint();
      if (other != field) other->repaint();
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    slowest = std::max(slowest, seconds);
    if (c.overflow) CloseErrorBoxes();
    QTest::keyClick(field, Qt::Key_Backspace);
    if (c.overflow) CloseErrorBoxes();
  }
  state.counters["slowest_us"] = slowest * 1e6;
  state.SetLabel(!in_window ? "floor" : c.alfa ? "Alfa" : "inv");
}
BENCHMARK(BM_Keystroke)
    ->ArgNames({"case", "paint", "window"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(kCases) - 1, 1), {0, 1}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Moving between the fields with Tab: focus out, focus in, select all.
void BM_TabBetweenFields(benchmark::State& state) {
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window)) state.SkipWithError("window not active");
  window->inv->setFocus();
  QApplication::clipboard()->setText(QStringLiteral("1"));  // short texts in both
  QTest::keyClick(window->inv, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(window->inv, Qt::Key_V, Qt::ControlModifier);
  double slowest = 0;
  for (auto _ : state) {
    QWidget* from = QApplication::focusWidget();
    const auto start = std::chrono::steady_clock::now();
    QTest::keyClick(from, Qt::Key_Tab);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    slowest = std::max(slowest, seconds);
  }
  state.counters["slowest_us"] = slowest * 1e6;
}
BENCHMARK(BM_TabBetweenFields)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  platform::ApplyFloatingPointSetting();
  QApplication app(argc, argv);
  TForm1 form(computation::Separators{U'.', U','});
  form.show();
  form.activateWindow();
  if (!QTest::qWaitForWindowActive(&form)) return 1;
  window = &form;
  QMainWindow floor;
  floor_edit = new QLineEdit(&floor);
  floor.setCentralWidget(floor_edit);
  floor.show();

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
