// Start-up and navigation of the main window, offscreen.
// Run: QT_QPA_PLATFORM=offscreen build/bin/quillfen_ui_bench

#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/main_form.h"
#include "app/two_row_tab_bar.h"

namespace quillfen {
namespace {

void BM_CreateAndShowMainWindow(benchmark::State& state) {
  for (auto _ : state) {
    TQuillfenMainForm window;
    window.show();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_CreateAndShowMainWindow)->Unit(benchmark::kMillisecond);

// One tab switch: the screen's layout and its first result.
void BM_TabSwitch(benchmark::State& state) {
  TQuillfenMainForm window;
  window.show();
  QApplication::processEvents();
  int tab = 0;
  for (auto _ : state) {
    tab = tab == 0 ? 5 : 0;
    window.tabs().setCurrentIndex(tab);
  }
}
BENCHMARK(BM_TabSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillfen

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
