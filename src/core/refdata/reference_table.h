#pragma once
// The in-memory reference tables: 501 slots per table, filled from a
// built-in file that ships with the program and a file of the user's own
// entries.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "refdata/file_store.h"
#include "refdata/reference_text.h"

namespace quillfen {

inline constexpr int kReferenceSlots = 501;

// Limits every data file of the program is read with (the roughness table
// too): no real entry comes near kMaxDataLineBytes, so a longer line is junk and
// is skipped; what lies beyond kMaxDataFileBytes is never read.
inline constexpr size_t kMaxDataLineBytes = 1024;
inline constexpr size_t kMaxDataFileBytes = 64 * 1024 * 1024;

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

// A data file that exists but could not be read, with the system's reason.
struct UnreadableFile {
  std::filesystem::path path;
  std::string reason;
};

// What a load made of the files' lines.
struct LoadReport {
  int loaded = 0;
  int badKind = 0;  // first field not an integer: skipped
  int tooLong = 0;  // longer than kMaxDataLineBytes: skipped
  int noRoom = 0;   // every slot taken: dropped
  int cut = 0;      // files longer than kMaxDataFileBytes: the rest was not read
  std::vector<UnreadableFile> unreadable;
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

// Calls `line(text)` for each line of file bytes: CR LF or LF ends a line;
// a final line without an end still counts.
template <class LineFn>
void ForEachLine(std::string_view bytes, LineFn&& line) {
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    const size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
    if (end == std::string_view::npos) end = bytes.size();
    if (end > start && bytes[end - 1] == '\r') --end;
    line(bytes.substr(start, end - start));
    start = next;
  }
}

// The same lines as a list.
std::vector<std::string_view> SplitLines(std::string_view bytes);

// Reads a data file with the limits above. Nothing (and `unreadable`
// filled in) when it exists but cannot be read; an empty text when it does
// not exist. A file cut at kMaxDataFileBytes loses its partial last line and
// sets `cut`.
std::optional<std::string> ReadDataFile(const FileStore& store, const std::filesystem::path& path,
                                        std::optional<UnreadableFile>& unreadable, bool& cut);

// The three tables of the running program.
struct ReferenceTableSet {
  ReferenceTable internalDiameters{TableKind::InternalDiameters};
  ReferenceTable materials{TableKind::Materials};
  ReferenceTable fluids{TableKind::Fluids};
  ReferenceTable& operator[](TableKind kind);
};

ReferenceTableSet& ReferenceTables();

// What the start-up should tell the user about the data files.
struct StartUpReport {
  std::vector<UnreadableFile> unreadable;
  // The ".bak" copies a removal of a user entry left behind.
  struct LeftoverBackup {
    ReferenceFiles files;
    bool userFileExists = false;
  };
  std::vector<LeftoverBackup> leftoverBackups;
};

// True when the ".bak" copy of the table's user file exists: a removal of
// a user entry did not finish, and the copy may hold entries.
bool HasLeftoverBackup(const ReferenceTable& table);

// Points the program's three tables at their files and loads them; called
// once at start-up, before any window opens.
StartUpReport LoadReferenceTables(const std::filesystem::path& programFolder,
                                  const std::filesystem::path& userFolder, char separator);

// The one message that names the files that could not be read and the
// leftover copies, with what to do; empty when all is well.
std::string StartUpMessage(const StartUpReport& report);

}  // namespace quillfen
