#pragma once
// quillfen-batch: re-runs saved calculation files with no window at all.
// Each file becomes the snapshot of its screen as the Open button would
// leave it, every calculation type of that screen runs in turn, and what a
// user would read is printed as one JSON line per file. Only QtCore: no
// widgets, no display.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <QJsonObject>
#include <QLocale>
#include <QString>
#include <QStringList>

#include "app/file_snapshot.h"
#include "app/outcome.h"

namespace quillfen {

struct BatchOptions {
  Answer answer = Answer::No;          // to every question
  std::optional<int> resultUnit;       // index of the screen's result-unit list
  std::optional<int> temperature;      // index of TemperatureComboBox
  std::vector<QString> files;
};

// Reads the command line; nothing (and `error` set) when it is not usable.
std::optional<BatchOptions> ParseBatchArguments(const QStringList& arguments, QString& error);
QString BatchUsage();

// The start-up settings a window would take from `locale`, with the
// roughness list read from `programFolder`.
StartSettings BatchStartSettings(const QLocale& locale, const QString& programFolder);

// The report of one file: {"file", "screen", "tab", "units", "calculations"}
// or {"file", "error"}; `failed` is set when the file could not be loaded.
QJsonObject RunBatchFile(const QString& path, const BatchOptions& options, const StartSettings& settings,
                         bool& failed);

// Runs every file; returns the exit status (1 when a file could not be loaded).
int RunBatch(const BatchOptions& options, const StartSettings& settings, std::ostream& out);

}  // namespace quillfen
