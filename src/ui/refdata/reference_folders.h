#pragma once
// Where the reference files live: the built-in files beside the program,
// the user's own files beside them too when that folder can be written (a
// portable copy), otherwise in the user's data folder. Loading them at
// start-up, and telling the user once what could not be read.

#include <QString>

#include "hydraulics/manning_table.h"
#include "refdata/reference_table.h"

class QWidget;

namespace quillfen {

// The folder of the running program.
QString ProgramFolder();

// `programFolder` when a file can be created there and it is not the
// folder of an installed copy; otherwise the per-user application data
// folder, created when missing.
QString UserFilesFolder(const QString& programFolder);

// The roughness table beside the program, read on first use and kept for
// the life of the process: every main window (and every file the batch
// runs through one) fills its lists from this one reading.
const ManningTable& ProgramRoughnessTable();

// Loads the three reference tables and the roughness table; called once
// at start-up, before any window opens. Returns what the user should be
// told about the files.
StartUpReport LoadProgramReferenceTables();

// Shows the one start-up message about the data files, when there is
// something to tell.
void ReportStartUpProblems(const StartUpReport& report, QWidget* parent);

}  // namespace quillfen
