#include "documents/calculation_file_names.h"

#include <gtest/gtest.h>

namespace quillfen {
namespace {

TEST(FileNamesTest, ExtensionAndFilterCarryTheTwoDigitScreen) {
  EXPECT_EQ(DefaultExtension(0), "Q00");
  EXPECT_EQ(FileFilter(0), "Quillfen (*.Q00)");
  EXPECT_EQ(DefaultExtension(7), "Q07");
  EXPECT_EQ(FileFilter(13), "Quillfen (*.Q13)");
}

TEST(FileNamesTest, OnlyScreensZeroToThirteenHaveFiles) {
  for (int screen = -2; screen <= 16; ++screen)
    EXPECT_EQ(ScreenHasFiles(screen), screen >= 0 && screen <= 13) << screen;
}

TEST(FileNamesTest, ScreenNumberComesFromTheExtension) {
  struct Case {
    const char* name;
    int shown;
    bool same;
    int after;
  } cases[] = {
      {"/home/ann/pipe.Q00", 0, true, 0},
      {"/home/ann/pipe.Q01", 0, false, 1},  // the full pipe's file on the part-full screen
      {"tank.Q07", 7, true, 7},
      {"tank.Q7", 7, true, 7},
      {"weir.Q14", 13, false, 14},          // names a screen without files
      {"odd.Q-1", 0, false, -1},
      {"odd.q05", 5, true, 5},              // the letter is not looked at
      {"odd.X03", 0, false, 3},
      {"calc.Qab", 3, true, 3},             // no number: the shown screen's own
      {"calc.Q", 3, true, 3},
      {"calc.txt", 4, true, 4},
      {"calc", 4, true, 4},
      {"calc.Q99999999999", 2, true, 2},
      {"/data.Q05/calc", 2, true, 2},       // a dot in a folder is no extension
      {"C:\\data.Q05\\calc.Q06", 2, false, 6},
      {"pipe.Q01.Q00", 0, true, 0},
      {"", 9, true, 9},
  };
  for (const auto& c : cases) {
    int screen = c.shown;
    EXPECT_EQ(ScreenNumberFromFileName(c.name, screen), c.same) << c.name;
    EXPECT_EQ(screen, c.after) << c.name;
  }
}

}  // namespace
}  // namespace quillfen
