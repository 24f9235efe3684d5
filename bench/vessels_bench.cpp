// The tank emptying calculation: a thousand slices per run.
// Run: build/bin/quillfen_bench --benchmark_filter=Emptying

#include <benchmark/benchmark.h>

#include "vessels/emptying.h"

namespace quillfen {
namespace {

// The rectangular tank's initial entries with a pipe long enough to limit
// every slice's flow (5 m), and the cylinder, whose surface changes with
// depth. Target: under 100 µs per run.
void BM_ComputeEmptying(benchmark::State& state) {
  EmptyingRequest request;
  request.screen = static_cast<int>(state.range(0));
  request.dimensions = {.length = 5, .width = 2, .height = 1, .diameter = 1};
  request.depth = 0.6;
  request.depthText = "0.600";
  request.outletSize = 50;
  request.pipeLength = 5;
  for (auto _ : state) benchmark::DoNotOptimize(ComputeEmptying(request));
}
BENCHMARK(BM_ComputeEmptying)->Arg(7)->Arg(9)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillfen
