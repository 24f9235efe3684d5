#pragma once
// Where the reference files live: the built-in files beside the program,
// the user's own files beside them too when that folder can be written (a
// portable copy), otherwise in the user's data folder.

#include <QString>

namespace quillfen {

// The folder of the running program.
QString ProgramFolder();

// `programFolder` when a file can be created there and it is not the
// folder of an installed copy; otherwise the per-user application data
// folder, created when missing.
QString UserFilesFolder(const QString& programFolder);

// Loads the three reference tables from their files; called once at
// start-up, before any window opens.
void LoadProgramReferenceTables();

}  // namespace quillfen
