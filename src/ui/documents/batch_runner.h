#pragma once
// quillfen-batch: re-runs saved calculation files without a window. Each
// file is loaded as the Open button does, then every calculation type of its
// screen is chosen in turn, and what a user would read is printed as one
// JSON line per file.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <QString>

#include "app/outcome.h"

namespace quillfen {

struct BatchOptions {
  Answer answer = Answer::No;          // to every question
  std::optional<int> resultUnit;       // index of the screen's result-unit list
  std::optional<int> temperature;      // degrees of change, in the file's units
  std::vector<QString> files;
};

// Reads the command line; nothing (and `error` set) when it is not usable.
std::optional<BatchOptions> ParseBatchArguments(const QStringList& arguments, QString& error);
QString BatchUsage();

// Runs every file; returns the exit status (1 when a file could not be loaded).
int RunBatch(const BatchOptions& options, std::ostream& out);

}  // namespace quillfen
