#include "app/screen_tables.h"

#include <gtest/gtest.h>

#include <set>

namespace quillfen::screens {
namespace {

// Calculation files address controls by item number: on each panel the
// numbers run from 1 without gaps or repeats, and never past the 25 slots.
TEST(ScreenTables, FileItemsAreOneToNWithoutGaps) {
  for (const PanelSpec& panel : AllPanels()) {
    std::set<int> items;
    int stored = 0;
    for (const FieldSpec& f : panel.fields) {
      if (f.fileItem == 0) continue;
      ++stored;
      EXPECT_TRUE(items.insert(f.fileItem).second) << f.name << " repeats item " << f.fileItem;
    }
    if (stored == 0) continue;
    EXPECT_EQ(*items.begin(), 1) << panel.panelName;
    EXPECT_EQ(*items.rbegin(), stored) << panel.panelName;
    EXPECT_LE(stored, 25) << panel.panelName;
  }
}

TEST(ScreenTables, ScreensMapToTheirPanels) {
  const int expected[] = {1, 1, 3, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  for (int screen = 0; screen < 15; ++screen) {
    ASSERT_TRUE(PanelOfScreen(screen)) << screen;
    EXPECT_EQ(PanelOfScreen(screen)->number, expected[screen]);
  }
  EXPECT_EQ(PanelOfScreen(15), nullptr);
  EXPECT_EQ(PanelOfScreen(-1), nullptr);
}

TEST(ScreenTables, FieldNamesByScreenAndRole) {
  const char* drops[] = {"Slope_RightEdit1", "Slope_RightEdit1", "Slope_RightEdit3", "Slope_RightEdit3",
                         "Slope_RightEdit4", "Slope_RightEdit6", "Slope_RightEdit7"};
  for (int screen = 0; screen < 7; ++screen) EXPECT_STREQ(FieldName(screen, Role::Drop), drops[screen]);
  EXPECT_STREQ(FieldName(5, Role::Flow), "FlowRateLMin_RightEdit6");
  EXPECT_STREQ(FieldName(12, Role::Depth), "FluidDepthM_RightEdit13");
  for (int screen : {-1, 7, 14, 15}) EXPECT_EQ(FieldName(screen, Role::Drop), nullptr);
}

TEST(ScreenTables, LabelNamesFollowTheFieldNames) {
  const PanelSpec& cone = *PanelByNumber(12);
  EXPECT_EQ(CaptionLabelName(*FindRole(cone, Role::LowerDiameter)), "LowerDiameterLabel12");
  EXPECT_EQ(UnitLabelName(*FindRole(cone, Role::LowerDiameter)), "LowerDiameter_UnitsLabel12");
  const PanelSpec& pipe = *PanelByNumber(1);
  EXPECT_EQ(UnitLabelName(*FindRole(pipe, Role::Depth)), "FluidDepth_UnitsLabel1");
  EXPECT_EQ(UnitLabelName(*FindRole(pipe, Role::MaterialDensity)), "PipeMaterialDensity_UnitsLabel1");
  EXPECT_EQ(CaptionLabelName(*FindRole(pipe, Role::Roughness)), "ManningFactorLabel1");
  const PanelSpec& calculator = *PanelByNumber(15);
  EXPECT_EQ(UnitLabelName(*FindRole(calculator, Role::CrossSectionArea)), "CrossSectionUnitsLabel15");
}

TEST(ScreenTables, ColoursAreStoredBlueGreenRed) {
  const Rgb pipe = SplitColour(PanelByNumber(1)->colour);  // 0xFFFEEA
  EXPECT_EQ(pipe.r, 0xEA);
  EXPECT_EQ(pipe.g, 0xFE);
  EXPECT_EQ(pipe.b, 0xFF);
}

}  // namespace
}  // namespace quillfen::screens
