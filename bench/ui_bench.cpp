// Start-up and navigation of the main window, offscreen.
// Run: QT_QPA_PLATFORM=offscreen build/bin/quillfen_ui_bench

#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/main_form.h"
#include "app/two_row_tab_bar.h"
#include "drawing/diagram_painter.h"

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

// A diagram redrawn as a layout or a choice changes it (the pictures are
// already made): argument 0 the pipe in flow mode, 1 the circular tank
// emptying through its tube, 2 the triangular weir with its notes; the
// second argument is the device pixel ratio.
void BM_RenderDiagram(benchmark::State& state) {
  const drawing::DiagramRequest requests[] = {{drawing::DiagramKind::PipePartFull, 2},
                                              {drawing::DiagramKind::CircularTank, 3, true},
                                              {drawing::DiagramKind::WeirTriangular, 0}};
  const drawing::Diagram diagram = drawing::Describe(requests[state.range(0)]);
  const qreal ratio = qreal(state.range(1));
  drawing::RenderDiagram(diagram, Qt::white, ratio);
  for (auto _ : state) benchmark::DoNotOptimize(drawing::RenderDiagram(diagram, Qt::white, ratio));
}
BENCHMARK(BM_RenderDiagram)->ArgsProduct({{0, 1, 2}, {1, 2}})->Unit(benchmark::kMillisecond);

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
