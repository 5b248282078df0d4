// One keystroke in the real main window, from the key event to the last
// repaint request: QLineEdit's own editing, the change handler (read,
// convert, format), the write into the other field and both colours. The
// window runs on the offscreen platform; the events are QTest's, delivered
// synchronously, so the time of one keyClick is the time the program takes
// to handle that key. Each case types one key into a field prepared with a
// text, and takes it back with Backspace outside the timed part.
//
// The time stops once the key has been handled, at the repaint requests the
// handling leaves behind: painting is not included. The "painted" variant
// (paint:1) goes on until both fields have been painted again and flushed to
// the (offscreen) screen, with QWidget::repaint() on each, which is what the
// event loop does with those requests a moment later.
//
// Reported per case: the mean time (manual timing of the keyClick alone, or
// of the keyClick and the paint) and the slowest single keystroke seen
// ("slowest_us").
//
//   bench/gui_keystroke_bench --benchmark_repetitions=3
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <memory>

#include "computation/fp_setting.h"
#include "qt/tform1.h"

namespace {

TForm1* window = nullptr;

struct Case {
  bool alfa;     // the field typed in
  QString text;  // its text before the key, caret at the end
  char key;
  bool overflow;  // the key raises the overflow error: its box is closed after
};

const Case kCases[] = {
    {true, "89.9", '9', false},                     // angle: inv becomes "5,728.01"
    {false, "0.00", '4', false},                    // involute: the solver, Alfa "13.03"
    {true, "1,5", '5', false},                      // rejected: turns red
    {false, QString(32766, '0'), '1', false},       // 32767 digits read, Alfa "64.87"
    {true, QString(32765, '0') + "8", '9', false},  // the longest angle text
    {false, "1e500", '0', true},                    // overflow: the error box appears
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
  QLineEdit* field = c.alfa ? window->Alfa : window->inv;
  QLineEdit* other = c.alfa ? window->inv : window->Alfa;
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
      other->repaint();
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
  state.SetLabel(c.alfa ? "Alfa" : "inv");
}
BENCHMARK(BM_Keystroke)
    ->ArgNames({"case", "paint"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(kCases) - 1, 1), {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Moving between the fields with Tab: focus out, focus in, select all.
void BM_TabBetweenFields(benchmark::State& state) {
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
  computation::ApplyFloatingPointSetting();
  QApplication app(argc, argv);
  TForm1 form(computation::Separators{U'.', U','});
  form.show();
  form.activateWindow();
  if (!QTest::qWaitForWindowActive(&form)) return 1;
  window = &form;

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
