#pragma once
// The in-memory reference tables: 501 slots per table, filled from a
// built-in file that ships with the program and a file of the user's own
// entries.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "refdata/file_store.h"
#include "refdata/reference_text.h"

namespace quillfen {

inline constexpr int kReferenceSlots = 501;

struct ReferenceRecord {
  int32_t kind = 0;                 // 0 marks a free slot
  std::vector<std::string> fields;  // the fields after the kind, in file order (UTF-8)
};

struct ReferenceFiles {
  std::filesystem::path builtIn;
  std::filesystem::path user;
  std::filesystem::path backup;  // the user file's name while a removal runs
};

// Built-in file in the program's folder, user files in `userFolder`.
ReferenceFiles FilesFor(TableKind kind, const std::filesystem::path& programFolder,
                        const std::filesystem::path& userFolder);

// What a load made of the files' lines.
struct LoadReport {
  int loaded = 0;
  int badKind = 0;     // first field not an integer: skipped
  int tooLong = 0;     // longer than any real entry: skipped
  int noRoom = 0;      // every slot taken: dropped
  int unreadable = 0;  // files that exist but could not be read
};

class ReferenceTable {
 public:
  explicit ReferenceTable(TableKind kind, ReferenceFiles files = {}, FileStore* store = nullptr);

  TableKind kind() const { return kind_; }
  const ReferenceFiles& files() const { return files_; }
  void setFiles(ReferenceFiles files) { files_ = std::move(files); }
  FileStore& store() const { return *store_; }
  void setStore(FileStore* store) { store_ = store ? store : &RealFiles(); }

  const ReferenceRecord& slot(int index) const { return slots_[static_cast<size_t>(index)]; }
  // The lowest slot whose kind is 0; -1 when all 501 are taken.
  int FirstFreeSlot() const;
  // Puts the record into the first free slot; false when there is none.
  bool Insert(ReferenceRecord record);
  void Clear();
  int RecordCount() const;

  // One row per record of kind 10 or 11, in slot order.
  std::vector<std::string> ListRows(char separator) const;

 private:
  TableKind kind_;
  ReferenceFiles files_;
  FileStore* store_;
  std::array<ReferenceRecord, kReferenceSlots> slots_;
};

// Empties the table and loads its two files, in the order its kind wants.
// Missing files are empty sources. Numbers and the texts after the name are
// read with `separator` as the decimal separator.
LoadReport ReloadTable(ReferenceTable& table, char separator);

// Splits file bytes into lines: CR LF or LF ends a line; a final line without
// an end still counts.
std::vector<std::string_view> SplitLines(std::string_view bytes);

// The three tables of the running program.
struct ReferenceTableSet {
  ReferenceTable internalDiameters{TableKind::InternalDiameters};
  ReferenceTable materials{TableKind::Materials};
  ReferenceTable fluids{TableKind::Fluids};
  ReferenceTable& operator[](TableKind kind);
};

ReferenceTableSet& ReferenceTables();

// Points the program's three tables at their files and loads them; called
// once at start-up, before any window opens.
void LoadReferenceTables(const std::filesystem::path& programFolder,
                         const std::filesystem::path& userFolder, char separator);

}  // namespace quillfen
