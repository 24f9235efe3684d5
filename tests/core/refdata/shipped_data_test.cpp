// The built-in tables that ship with the program: every line loads, the
// figures hang together, and the rows the defaults match are there.

#include <gtest/gtest.h>

#include <cmath>

#include "entry/numeric_text.h"
#include "refdata/reference_table.h"
#include "refdata/user_entries.h"

namespace quillfen {
namespace {

const std::filesystem::path kDataDir = QUILLFEN_SOURCE_DATA_DIR;

ReferenceTable LoadShipped(TableKind kind, LoadReport& report) {
  // The user file lies in a folder that does not exist: built-in rows only.
  ReferenceTable table(kind, FilesFor(kind, kDataDir, kDataDir / "no-user-files"));
  report = ReloadTable(table, '.');
  return table;
}

double Number(const ReferenceRecord& record, int field) {
  const auto value = ParseLocaleNumber(record.fields[static_cast<size_t>(field)], '.');
  return value.value_or(std::nan(""));
}

TEST(ShippedDataTest, EveryLineLoadsAndLeavesRoomForTheUser) {
  for (TableKind kind : {TableKind::InternalDiameters, TableKind::Materials, TableKind::Fluids}) {
    LoadReport report;
    const ReferenceTable table = LoadShipped(kind, report);
    EXPECT_GT(report.loaded, 20);
    EXPECT_LE(report.loaded, 320) << "keep room for the user's own entries";
    EXPECT_EQ(report.badKind + report.tooLong + report.noRoom + report.cut, 0);
    EXPECT_TRUE(report.unreadable.empty());
    for (int i = 0; i < report.loaded; ++i) {
      const ReferenceRecord& record = table.slot(i);
      EXPECT_EQ(record.kind, kBuiltInRecordKind);
      for (int field : LayoutOf(kind).numericFields) {
        const std::string& text = record.fields[static_cast<size_t>(field)];
        EXPECT_GT(Number(record, field), 0) << text;
        EXPECT_EQ(PadDecimals(text, LayoutOf(kind).decimals, '.'), text) << "decimals of " << text;
      }
      EXPECT_FALSE(IsUserEntry(table, table.ListRows('.')[static_cast<size_t>(i)]));
    }
  }
}

TEST(ShippedDataTest, PipesAreThinnerInsideThanOutside) {
  LoadReport report;
  const ReferenceTable pipes = LoadShipped(TableKind::InternalDiameters, report);
  for (int i = 0; i < report.loaded; ++i) {
    const ReferenceRecord& pipe = pipes.slot(i);
    const std::string name = pipe.fields[0] + " " + pipe.fields[1];
    EXPECT_LT(Number(pipe, 2), Number(pipe, 3)) << name;
    EXPECT_GT(Number(pipe, 2), 0.5 * Number(pipe, 3)) << name;
    // Within a pipe type the sizes rise row by row, inside and out.
    if (i > 0 && pipes.slot(i - 1).fields[0] == pipe.fields[0]) {
      EXPECT_GT(Number(pipe, 2), Number(pipes.slot(i - 1), 2)) << name;
      EXPECT_GT(Number(pipe, 3), Number(pipes.slot(i - 1), 3)) << name;
    }
  }
}

TEST(ShippedDataTest, MaterialDensitiesAgreeInBothUnitsAndSteelMatchesTheDefaults) {
  LoadReport report;
  const ReferenceTable materials = LoadShipped(TableKind::Materials, report);
  bool steel = false;
  for (int i = 0; i < report.loaded; ++i) {
    const ReferenceRecord& material = materials.slot(i);
    EXPECT_NEAR(Number(material, 2), Number(material, 1) * 0.0624279606,
                0.0005 * Number(material, 2))
        << material.fields[0];
    steel |= material.fields == std::vector<std::string>{"Steel", "7850.00", "489.92", "9.00"};
  }
  EXPECT_TRUE(steel);
}

TEST(ShippedDataTest, FluidsHoldTheWaterRowTheDefaultsMatch) {
  LoadReport report;
  const ReferenceTable fluids = LoadShipped(TableKind::Fluids, report);
  const std::vector<std::string> water = {"Water", "20°C (68°F)", "0.998000"};
  bool found = false;
  for (int i = 0; i < report.loaded; ++i) found |= fluids.slot(i).fields == water;
  EXPECT_TRUE(found);
  EXPECT_GE(report.loaded, 35);
}

}  // namespace
}  // namespace quillfen
