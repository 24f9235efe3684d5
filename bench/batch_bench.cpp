// quillfen-batch's path on many files: file bytes to snapshot to every
// calculation of the screen to JSON, with no window.
// Run: build/bin/quillfen_batch_bench (prints files per second).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <sstream>

#include "batch/batch_runner.h"
#include "documents/calculation_file.h"
#include "documents/calculation_file_names.h"

namespace quillfen {
namespace {

constexpr int kFiles = 5000;

// Files of every screen with files, their start values, saved in turn.
std::vector<QString> WriteFiles(const QTemporaryDir& folder) {
  std::vector<QString> paths;
  for (int i = 0; i < kFiles; ++i) {
    const int screen = i % 14;
    const ControlValue valueOf = [](const screens::FieldSpec& f) -> std::string {
      if (f.kind == screens::Kind::List) return f.role == screens::Role::Roughness ? "7" : "1";
      return f.metricStart ? f.metricStart : "";
    };
    const QString path = folder.filePath(QStringLiteral("f%1.%2").arg(i).arg(QString::fromStdString(DefaultExtension(screen))));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) continue;
    const auto bytes = BuildCalculationFile(screen, i % 2 == 1, valueOf);
    if (bytes) file.write(bytes->data(), static_cast<qint64>(bytes->size()));
    paths.push_back(path);
  }
  return paths;
}

void BM_BatchFiles(benchmark::State& state) {
  QTemporaryDir folder;
  BatchOptions options;
  for (const QString& path : WriteFiles(folder)) options.files.push_back(path);
  const StartSettings settings = BatchStartSettings(QLocale::system(), QCoreApplication::applicationDirPath());
  for (auto _ : state) {
    std::ostringstream out;
    benchmark::DoNotOptimize(RunBatch(options, settings, out));
  }
  state.counters["files_per_second"] = benchmark::Counter(
      static_cast<double>(options.files.size()) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BatchFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quillfen

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
