// Outcomes applied to the real window: every result of the table has its
// field, the formatter's texts arrive, and a name the window lacks fails.

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <QLabel>
#include <QLineEdit>

#include "app/main_form.h"
#include "app/result_table.h"
#include "app/screen_controller.h"
#include "support/scripted_ui_services.h"
#include "support/window_helpers.h"

namespace quillfen {
namespace {

class OutcomeApplyTest : public ::testing::Test {
 protected:
  OutcomeApplyTest() { window.show(); }
  testing::ScriptedUiServices services;
  TQuillfenMainForm window;
};

TEST_F(OutcomeApplyTest, EveryResultOfTheTableHasItsFieldAndUnitLabel) {
  for (const ResultSpec& r : AllResults()) {
    QWidget* field = window.findChild<QWidget*>(QLatin1String(r.name));
    ASSERT_TRUE(field) << r.name;
    if (r.style == ResultStyle::Note) {
      EXPECT_TRUE(qobject_cast<QLabel*>(field)) << r.name;
    } else {
      auto* edit = qobject_cast<QLineEdit*>(field);
      ASSERT_TRUE(edit) << r.name;
      EXPECT_TRUE(edit->isReadOnly()) << r.name;
    }
    if (r.unitLabel) {
      EXPECT_TRUE(window.findChild<QLabel*>(QLatin1String(r.unitLabel))) << r.unitLabel;
    }
    if (r.captionLabel) {
      EXPECT_TRUE(window.findChild<QLabel*>(QLatin1String(r.captionLabel))) << r.captionLabel;
    }
  }
}

TEST_F(OutcomeApplyTest, WritesFormattedResultsEntriesAndNotes) {
  Outcome out;
  out.Set(ResultId::FlowArea, 0.0064049).Dash(ResultId::FlowSurfaceWidth).Set(EmptyTimeRow(3), 125.2);
  out.entries = {{"FluidDepthMM_RightEdit1", "80.000"}};
  out.texts = {{"OutletFlowrateLabel1", "Outlet flow rate with constant fluid depth of"}};
  window.screens().Apply(out, false);
  EXPECT_EQ(testing::FindNamed(window, "FluidCrossSection_FlowRightEdit")->text(), QStringLiteral("0.006405"));
  EXPECT_EQ(testing::FindNamed(window, "FluidSurfaceWidth_FlowRightEdit")->text(), QStringLiteral("-"));
  EXPECT_EQ(testing::FindNamed(window, "EmptyTime300_RightEdit")->text(), QStringLiteral("2m - 05s"));
  EXPECT_EQ(testing::FindNamed(window, "FluidDepthMM_RightEdit1")->text(), QStringLiteral("80.000"));
  EXPECT_EQ(testing::FindNamed<QLabel>(window, "OutletFlowrateLabel1")->text(),
            QStringLiteral("Outlet flow rate with constant fluid depth of"));

  // The expansion panel's unit captions come with its results.
  Outcome expansion;
  expansion.Set(ResultId::ExpansionLength, 100).Set(ResultId::Expansion, 10.8);
  window.screens().Apply(expansion, true);
  EXPECT_EQ(testing::FindNamed<QLabel>(window, "mHdLabel")->text(), QStringLiteral("ft"));
  EXPECT_EQ(testing::FindNamed<QLabel>(window, "mmHdLabel")->text(), QStringLiteral("inch"));
}

TEST_F(OutcomeApplyTest, ANameTheWindowLacksFailsTheTest) {
  Outcome out;
  out.entries = {{"NoSuchField_RightEdit1", "1"}};
  EXPECT_NONFATAL_FAILURE(window.screens().Apply(out, false), "NoSuchField_RightEdit1");
  Outcome label;
  label.visibility = {{"NoSuchLabel", true}};
  EXPECT_NONFATAL_FAILURE(window.screens().Apply(label, false), "NoSuchLabel");
}

}  // namespace
}  // namespace quillfen
