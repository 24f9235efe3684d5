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

#include "app/batch_arguments.h"
#include "app/file_snapshot.h"
#include "app/outcome.h"

namespace quillfen {

// A file to run, named by the bytes the file system knows it by: a name
// that is not valid in the file-name encoding still opens.
struct BatchFile {
  BatchFile(std::string nativeName) : name(std::move(nativeName)) {}
  BatchFile(const QString& path);  // encoded as the platform encodes file names
  std::string name;
};

struct BatchOptions {
  Answer answer = Answer::No;          // to every question
  std::optional<int> resultUnit;       // index of the screen's result-unit list
  std::optional<int> temperature;      // index of TemperatureComboBox
  std::vector<BatchFile> files;
};

BatchOptions BatchOptionsFrom(const BatchArguments& arguments);
QString BatchUsage();

// The start-up settings a window would take from `locale`, with the
// roughness list read from `programFolder`.
StartSettings BatchStartSettings(const QLocale& locale, const QString& programFolder);

// The report of one file: {"file", "screen", "tab", "units", "load_messages",
// "calculations"} or {"file", "error"}; `failed` is set when the file could
// not be loaded or lines of it were skipped.
QJsonObject RunBatchFile(const BatchFile& file, const BatchOptions& options, const StartSettings& settings,
                         bool& failed);

// Runs every file; returns the exit status (1 when a file could not be
// loaded or was loaded only in part).
int RunBatch(const BatchOptions& options, const StartSettings& settings, std::ostream& out);

}  // namespace quillfen
