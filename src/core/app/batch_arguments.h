#pragma once
// The command line of quillfen-batch, read from the arguments as the system
// hands them over: file names stay the bytes the file system knows them by.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/outcome.h"

namespace quillfen {

struct BatchArguments {
  bool help = false;                   // --help before any "--": print the usage and stop
  Answer answer = Answer::No;          // to every question
  std::optional<int> resultUnit;       // index of the screen's result-unit list
  std::optional<int> temperature;      // index of the temperature-change list
  std::vector<std::string> files;      // in the order given, bytes unchanged
};

// Reads the arguments after the program name. "--" ends the options: every
// argument after it is a file, even one that starts with "--". Nothing (and
// `error` set) when the command line is not usable.
std::optional<BatchArguments> ParseBatchArguments(std::span<const std::string> arguments, std::string& error);

}  // namespace quillfen
