#include "app/file_snapshot.h"

#include <gtest/gtest.h>

namespace quillfen {
namespace {

TEST(LoadFromFile, ReportsSkippedLinesAndLoadsTheRest) {
  StartSettings settings;
  const CalculationFileContents contents =
      ParseCalculationFile("Quillfen\r\nMetric\r\n7006|5.000\r\nx|1\r\n7007|3.000\r\n");
  ASSERT_TRUE(contents.valid);
  const FileLoad load = LoadFromFile(7, contents, settings);
  ASSERT_EQ(load.messages.size(), 1u);
  EXPECT_EQ(load.messages[0].icon, MessageIcon::Information);
  EXPECT_EQ(load.messages[0].text,
            "Line 4 of this file could not be read and was skipped.\rThe rest of the file has been loaded.");
  EXPECT_EQ(load.snapshot.textNamed("LengthM_RightEdit8"), "5.000");
  EXPECT_EQ(load.snapshot.textNamed("InternalHeight_RightEdit8"), "3.000");

  const FileLoad clean = LoadFromFile(7, ParseCalculationFile("Quillfen\r\nMetric\r\n7006|5.000\r\n"), settings);
  EXPECT_TRUE(clean.messages.empty());
}

}  // namespace
}  // namespace quillfen
