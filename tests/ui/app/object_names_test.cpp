// Calculation files, the batch tool and the screens' own code find controls
// by object name: each of these must exist on the main window exactly once.

#include <gtest/gtest.h>

#include <QMap>
#include <QWidget>

#include "app/main_form.h"
#include "support/scripted_ui_services.h"

namespace quillfen {
namespace {

// Each name here must occur exactly once on the main window. The list is in plain byte order,
// capitals before lower case, so Label10 sits before Label2 and the lower-case mHdLabel, mmHdLabel
// and perDegKLabel come last; placing a new name by the same rule keeps duplicates easy to spot. A
// number at the end of a name is a panel suffix, so CoefExpansion_RightEdit1 and
// CoefExpansion_RightEdit13 are separate entries. The count below covers every QObject child, not
// only widgets.
constexpr const char* kNamedControls[] = {
    "About1", "AngleDown_SpeedButton1", "AngleDown_SpeedButton3", "AngleDown_SpeedButton4",
    "AngleDown_SpeedButton6", "AngleDown_SpeedButton7", "AngleUp_SpeedButton1",
    "AngleUp_SpeedButton3", "AngleUp_SpeedButton4", "AngleUp_SpeedButton6",
    "AngleUp_SpeedButton7", "AnnularVolumeLabel", "AnnularVolumeRightEdit", "AnnularWeightLabel",
    "AnnularWeightRightEdit", "AreaUnits_DepthLabel", "AreaUnits_FlowLabel",
    "CalculateEmptyTimeBitBtn", "CalculateExpansionBitBtn1", "CalculateExpansionPanel_General",
    "CalculateVolumeWeightBitBtn", "CalculateWaterDepthBitBtn", "CalculateWaterFlowRateBitBtn",
    "CalculateWaterFlowRateBitBtn15", "CalculateWeirFlowRateBitBtn", "CalculationTypePanel14",
    "ChangeAngle_Panel1", "ChangeAngle_Panel3", "ChangeAngle_Panel4", "ChangeAngle_Panel6",
    "ChangeAngle_Panel7", "ChannelThickness_RightEdit6", "ChannelThickness_RightEdit7",
    "ChannelWeirImage", "ChannelWeirRadioButton", "CircularRadioButton10",
    "CircularRadioButton11", "CircularRadioButton12", "CircularRadioButton13",
    "CircularRadioButton8", "CircularRadioButton9", "CircularTankCalculationImage",
    "CircularTankCalculationPanel", "CoefExpansion_RightEdit1", "CoefExpansion_RightEdit10",
    "CoefExpansion_RightEdit11", "CoefExpansion_RightEdit12", "CoefExpansion_RightEdit13",
    "CoefExpansion_RightEdit3", "CoefExpansion_RightEdit4", "CoefExpansion_RightEdit6",
    "CoefExpansion_RightEdit7", "CoefExpansion_RightEdit8", "CoefExpansion_RightEdit9",
    "Coef_RightEdit", "ConeCalculationImage", "ConeCalculationPanel",
    "ConnectionSize_RightEdit10", "ConnectionSize_RightEdit11", "ConnectionSize_RightEdit12",
    "ConnectionSize_RightEdit13", "ConnectionSize_RightEdit8", "ConnectionSize_RightEdit9",
    "CrossSectionArea_RightEdit15", "CrossSectionUnitsLabel15", "CylinderTankCalculationImage",
    "CylinderTankCalculationPanel", "DecimalInchTimer", "DimensionsInMMLabel1",
    "DimensionsInMMLabel14", "EmptyTime1000_RightEdit", "EmptyTime100_RightEdit",
    "EmptyTimePanel_General", "Estimatelimitations1", "ExitConnBordaRadioButton10",
    "ExitConnBordaRadioButton11", "ExitConnBordaRadioButton12", "ExitConnBordaRadioButton13",
    "ExitConnBordaRadioButton8", "ExitConnBordaRadioButton9", "ExitConnRoundedRadioButton10",
    "ExitConnRoundedRadioButton11", "ExitConnRoundedRadioButton12",
    "ExitConnRoundedRadioButton13", "ExitConnRoundedRadioButton8", "ExitConnRoundedRadioButton9",
    "ExitConnSharpEdgeRadioButton10", "ExitConnSharpEdgeRadioButton11",
    "ExitConnSharpEdgeRadioButton12", "ExitConnSharpEdgeRadioButton13",
    "ExitConnSharpEdgeRadioButton8", "ExitConnSharpEdgeRadioButton9",
    "ExitConnSquareEdgeRadioButton10", "ExitConnSquareEdgeRadioButton11",
    "ExitConnSquareEdgeRadioButton12", "ExitConnSquareEdgeRadioButton13",
    "ExitConnSquareEdgeRadioButton8", "ExitConnSquareEdgeRadioButton9", "ExitQuillfen1",
    "ExpansionCalc_PipeMaterialEdit", "ExpansionMaterialEdit1", "ExpansionMaterialEdit10",
    "ExpansionMaterialEdit11", "ExpansionMaterialEdit12", "ExpansionMaterialEdit13",
    "ExpansionMaterialEdit3", "ExpansionMaterialEdit4", "ExpansionMaterialEdit6",
    "ExpansionMaterialEdit7", "ExpansionMaterialEdit8", "ExpansionMaterialEdit9", "FilenameLabel",
    "FlatBottomChannelCalculationDataImage", "FlatBottomChannelCalculationPanel",
    "FlowRateLMin_RightEdit1", "FlowRateLMin_RightEdit3", "FlowRateLMin_RightEdit4",
    "FlowRateLMin_RightEdit6", "FlowRateLMin_RightEdit7", "FlowUnitComboBox1",
    "FlowUnitComboBox3", "FlowUnitComboBox4", "FlowUnitComboBox6", "FlowUnitComboBox7",
    "FluidCrossSection_DepthRightEdit", "FluidCrossSection_FlowRightEdit", "FluidDensityPanel1",
    "FluidDensity_RightEdit1", "FluidDensity_RightEdit10", "FluidDensity_RightEdit11",
    "FluidDensity_RightEdit12", "FluidDensity_RightEdit13", "FluidDensity_RightEdit3",
    "FluidDensity_RightEdit6", "FluidDensity_RightEdit7", "FluidDensity_RightEdit8",
    "FluidDensity_RightEdit9", "FluidDepthMM_RightEdit1", "FluidDepthMM_RightEdit3",
    "FluidDepthMM_RightEdit4", "FluidDepthMM_RightEdit6", "FluidDepthMM_RightEdit7",
    "FluidDepthM_RightEdit10", "FluidDepthM_RightEdit11", "FluidDepthM_RightEdit12",
    "FluidDepthM_RightEdit13", "FluidDepthM_RightEdit8", "FluidDepthM_RightEdit9",
    "FluidDischarged1000_RightEdit", "FluidDischarged100_RightEdit", "FluidDischarged_UnitsLabel",
    "FluidName_Edit1", "FluidName_Edit10", "FluidName_Edit11", "FluidName_Edit12",
    "FluidName_Edit13", "FluidName_Edit6", "FluidName_Edit7", "FluidName_Edit8",
    "FluidName_Edit9", "FluidSurfaceWidthUnit_DepthLabel", "FluidSurfaceWidthUnit_FlowLabel",
    "FluidSurfaceWidth_DepthRightEdit", "FluidSurfaceWidth_FlowRightEdit",
    "FluidVelocityUnitLabel15", "FluidVelocity_DepthRightEdit", "FluidVelocity_FlowRightEdit",
    "FluidVelocity_RightEdit15", "FluidVolumeLabel", "FluidVolumeRightEdit", "FluidWeightLabel",
    "FluidWeightRightEdit", "FroudeNumber_DepthPanel", "FroudeNumber_DepthRightEdit",
    "FroudeNumber_FlowPanel", "FroudeNumber_FlowRightEdit", "FrustrumRadioButton12",
    "GallonsUKRightEdit", "GallonsUSARightEdit", "HelpImage", "HopperCalculationImage",
    "HopperCalculationPanel", "HopperRadioButton13", "HydralicRadiusUnitLabel15",
    "HydralicRadiusUnit_DepthLabel", "HydralicRadiusUnit_FlowLabel",
    "HydralicRadius_DepthRightEdit", "HydralicRadius_FlowRightEdit", "HydralicRadius_RightEdit15",
    "IDmm_RightEdit1", "ImperialRadioButton1", "ImperialRadioButton14", "ImperialRadioButton15",
    "ImperialRadioButton3", "ImperialRadioButton4", "ImperialRadioButton6",
    "ImperialRadioButton7", "InternalDiameterM_RightEdit10", "InternalDiameterM_RightEdit11",
    "InternalDiameterM_RightEdit9", "InternalHeightM_RightEdit12", "InternalHeightM_RightEdit13",
    "InternalHeight_RightEdit3", "InternalHeight_RightEdit4", "InternalHeight_RightEdit6",
    "InternalHeight_RightEdit7", "InternalHeight_RightEdit8", "InternalHeight_RightEdit9",
    "InternalLengthM_RightEdit10", "InternalVolumeRightEdit", "InternalWidth_RightEdit3",
    "InternalWidth_RightEdit4", "InternalWidth_RightEdit6", "InternalWidth_RightEdit8", "Label1",
    "Label10", "Label2", "LeftBankWidth_RightEdit6", "LeftBankWidth_RightEdit7",
    "LengthM_RightEdit1", "LengthM_RightEdit3", "LengthM_RightEdit4", "LengthM_RightEdit6",
    "LengthM_RightEdit7", "LengthM_RightEdit8", "LengthRightEdit", "LowerDepthLabel13",
    "LowerDepthM_RightEdit13", "LowerDepth_UnitsLabel13", "LowerDiameterLabel12",
    "LowerDiameterM_RightEdit12", "LowerDiameter_UnitsLabel12", "LowerWidthLabel13",
    "LowerWidthM_RightEdit13", "LowerWidth_UnitsLabel13", "MainMenu1", "ManningCalculatorPanel",
    "ManningCoefficient_RightEdit15", "ManningFactorComboBox1", "ManningFactorComboBox15",
    "ManningFactorComboBox3", "ManningFactorComboBox4", "ManningFactorComboBox6",
    "ManningFactorComboBox7", "ManningFactorLabel1", "MaximumFlowrate_DepthBitBtn",
    "MaximumFlowrate_FlowBitBtn", "MetricRadioButton1", "MetricRadioButton15",
    "NewDepth1000_RightEdit", "NewDepth100_RightEdit", "NewFluidDepth_UnitsLabel",
    "ODmm_RightEdit1", "OuterHeight_RightEdit3", "OuterWidth_RightEdit3", "OutletFlowrateLabel1",
    "OutletFlowrateLabel2", "OutletFlowratePanel", "PipeAngle_Timer1", "PipeCalculationDataImage",
    "PipeCalculationPanel", "PipeExpansionRightEdit", "PipeLengthCheckBox10",
    "PipeLengthCheckBox11", "PipeLengthCheckBox12", "PipeLengthCheckBox13", "PipeLengthCheckBox8",
    "PipeLengthCheckBox9", "PipeLength_RightEdit10", "PipeLength_RightEdit11",
    "PipeLength_RightEdit12", "PipeLength_RightEdit13", "PipeLength_RightEdit8",
    "PipeLength_RightEdit9", "PipeMaterialDensityPanel1", "PipeMaterialDensity_RightEdit1",
    "PipeMaterialDensity_RightEdit10", "PipeMaterialDensity_RightEdit11",
    "PipeMaterialDensity_RightEdit12", "PipeMaterialDensity_RightEdit13",
    "PipeMaterialDensity_RightEdit3", "PipeMaterialDensity_RightEdit6",
    "PipeMaterialDensity_RightEdit7", "PipeMaterialDensity_RightEdit8",
    "PipeMaterialDensity_RightEdit9", "PipeMaterialEdit1", "PipeMaterialEdit10",
    "PipeMaterialEdit11", "PipeMaterialEdit12", "PipeMaterialEdit13", "PipeMaterialEdit6",
    "PipeMaterialEdit7", "PipeMaterialEdit8", "PipeMaterialEdit9", "PipeSlope_DepthRightEdit",
    "PipeSlope_FlowRightEdit", "PyramidRadioButton13", "Quillfenhelp1",
    "RectChannelCalculationDataImage", "RectChannelCalculationPanel",
    "RectSectCalculationDataImage", "RectSectCalculationPanel", "RectTankCalculationImage",
    "RectTankCalculationPanel", "RectangularWeirImage", "RectangularWeirInputPanel",
    "RectangularWeirRadioButton", "Rectangular_WaterDepthMM_RightEdit14",
    "Rectangular_WeirWidthM_RightEdit14", "RedStarDimensions_Image1", "RightBankWidth_RightEdit6",
    "RightBankWidth_RightEdit7", "SlopeRatioUnitLabel15", "SlopeRatio_RightEdit15",
    "Slope_RightEdit1", "Slope_RightEdit3", "Slope_RightEdit4", "Slope_RightEdit6",
    "Slope_RightEdit7", "SphereCalculationImage", "SphereCalculationPanel", "SplashTimer1",
    "SquareRadioButton10", "SquareRadioButton11", "SquareRadioButton12", "SquareRadioButton13",
    "SquareRadioButton8", "SquareRadioButton9", "TabControl1", "TankThickness_RightEdit10",
    "TankThickness_RightEdit11", "TankThickness_RightEdit12", "TankThickness_RightEdit13",
    "TankThickness_RightEdit8", "TankThickness_RightEdit9", "TankWithLid_CheckBox8",
    "TankWithLid_CheckBox9", "TemperatureComboBox", "TemperatureLabel", "TermsImage",
    "Termsofuse1", "ToolButtonPanel", "TopDepthM_RightEdit13", "TopDiameterM_RightEdit12",
    "TopWidthM_RightEdit13", "TotalWeightRightEdit", "TrapezoidalWeirImage",
    "TrapezoidalWeirRadioButton", "TriangularNotchAngle_RightEdit14", "TriangularWeirImage",
    "TriangularWeirInputPanel", "TriangularWeirRadioButton", "Triangular_NotchDepthM_RightEdit14",
    "Triangular_WaterDepthMM_RightEdit14", "Triangular_WeirWidthM_RightEdit14",
    "TrueConeRadioButton12", "UseWaterDepth1_Label1", "UseWaterDepth1_Label2",
    "UseWaterDepthPanel1", "UseWaterDepthPanel3", "UseWaterDepthPanel4", "UseWaterDepthPanel6",
    "UseWaterDepthPanel7", "VeeChannelCalculationDataImage", "VeeChannelCalculationPanel",
    "Velocity_DepthLabel", "Velocity_FlowLabel", "VolumeUnitLabel1", "VolumeUnitLabel3",
    "VolumeWeightCalculationPanel_General", "WaterDepthImage1", "WaterDepthPanel_General",
    "WaterDepthRadioButton1", "WaterDepthResultImage", "WaterDepthResultRightEdit",
    "WaterDepthUnitLabel", "WaterDepth_SmallCrossImage0", "WaterDepth_SmallCrossImage3",
    "WaterDepth_SmallCrossImage4", "WaterDepth_SmallCrossImage6", "WaterDepth_SmallCrossImage7",
    "WaterDepth_SmallTickImage1", "WaterDepth_SmallTickImage3", "WaterDepth_SmallTickImage4",
    "WaterDepth_SmallTickImage6", "WaterDepth_SmallTickImage7", "WaterFlowRateImage1",
    "WaterFlowRateRadioButton1", "WaterFlowRate_RightEdit15", "WaterFlowratePanel_General",
    "WaterFlowrateResultUnitComboBox", "WaterFlowrateResultUnitComboBox14",
    "WaterFlowrateResultUnitComboBox15", "WaterFlowrateResult_RightEdit",
    "WaterFlowrateResult_RightEdit14", "WeightUnitLabel1", "WeightUnitLabel2", "WeightUnitLabel3",
    "WeirCalculationImage", "WeirCalculationPanel", "WettedPerimeterUnit_DepthLabel",
    "WettedPerimeterUnit_FlowLabel", "WettedPerimeterUnitsLabel15",
    "WettedPerimeter_DepthRightEdit", "WettedPerimeter_FlowRightEdit",
    "WettedPerimeter_RightEdit15", "mHdLabel", "mmHdLabel", "perDegKLabel",
};

// A missing name makes QMap::value return its default of 0, and a duplicate shows as 2 or more, so
// one EXPECT_EQ catches both cases; the failing name is streamed into the message.
TEST(MainFormObjectNames, EveryNamedControlExistsExactlyOnce) {
  // Built before the window, as in the main form fixture.
  testing::ScriptedUiServices services;
  // The window is built but never shown: lookup by object name works on the child tree alone.
  TQuillfenMainForm window;
  // Maps an object name to how many objects under the main window carry it.
  QMap<QString, int> counts;
  // findChildren searches recursively, so controls nested in panels and tab pages are counted, not
  // only direct children; the window itself is not among them.
  for (QObject* child : window.findChildren<QObject*>()) {
    // Dialogs owned by the window have controls of their own (Label1 ...).
    auto* widget = qobject_cast<QWidget*>(child);
    // qobject_cast gives null for QObjects that are not widgets, so those are always counted. A
    // widget whose top-level window is another one, such as an owned dialog, is skipped, so a
    // dialog's Label1 does not raise the count for the main form's Label1.
    if (widget && widget->window() != &window) continue;
    ++counts[child->objectName()];
  }
  // The loop runs over the expected names, not over the counts, so names on the window that the
  // list does not contain never fail this test.
  for (const char* name : kNamedControls)
    EXPECT_EQ(counts.value(QLatin1String(name)), 1) << name;
}

// Controls that every panel of a kind carries, named with the panel number.
TEST(MainFormObjectNames, NumberedControlsExistOnEveryPanelOfTheirKind) {
  // Built before the window, as in the first test.
  testing::ScriptedUiServices services;
  TQuillfenMainForm window;
  // Suffix groups: five channel panels and six vessel panels. The numbers are panel suffixes, not
  // tab indices; in the main form tests screen 7 holds PipeLength_RightEdit8 and screen 11
  // LowerDiameterM_RightEdit12, one above the index.
  const std::vector<int> channels = {1, 3, 4, 6, 7};
  const std::vector<int> vessels = {8, 9, 10, 11, 12, 13};
  // documents starts as a copy of channels; the vessels are appended in order and then 14, giving
  // twelve suffixes: 1, 3, 4, 6, 7, 8 to 13, and 14.
  std::vector<int> documents = channels;
  documents.insert(documents.end(), vessels.begin(), vessels.end());
  documents.push_back(14);
  // all is documents plus 15, thirteen suffixes, used for the unit radio buttons that every panel
  // carries.
  std::vector<int> all = documents;
  all.push_back(15);
  std::vector<int> withMaterial = channels;  // every panel but the weir and the calculator
  // Eleven suffixes: 1, 3, 4, 6, 7 and 8 to 13.
  withMaterial.insert(withMaterial.end(), vessels.begin(), vessels.end());
  // Each prefix is paired with the suffixes where it must appear once; for example,
  // {"EmptyTimeRadioButton", vessels} expands to EmptyTimeRadioButton8 through
  // EmptyTimeRadioButton13. Only the listed suffixes are checked.
  const std::pair<const char*, std::vector<int>> patterns[] = {
      {"MetricRadioButton", all}, {"ImperialRadioButton", all},
      {"LoadFileBitBtn", documents}, {"SaveFileBitBtn", documents},
      {"CopyScreenToClipboardBitBtn", documents}, {"PrintBitBtn", documents},
      {"DimensionsInMMLabel", documents}, {"RedStarDimensions_Image", documents},
      {"CalculationTypePanel", documents},
      {"WaterFlowRateRadioButton", channels}, {"WaterDepthRadioButton", channels},
      {"VolumeAndWeightRadioButton", withMaterial},
      {"LengthExpansionRadioButton", withMaterial},
      {"WaterFlowRateImage", channels}, {"WaterDepthImage", channels}, {"WaterVolumeImage", withMaterial},
      {"LengthExpansionImage", withMaterial},
      {"EmptyTimeRadioButton", vessels}, {"EmptyTimeImage", vessels},
      {"PipeMaterialDensityPanel", withMaterial},
      {"FluidDensityPanel", withMaterial},
      {"MaterialWeightBitBtn", withMaterial},
      {"FluidDataBitBtn", withMaterial},
      {"PipeMaterialDensity_UnitsLabel", withMaterial},
      {"FluidDensity_UnitsLabel", withMaterial},
      {"FluidDepth_UnitsLabel", withMaterial},
      {"InMetres_Label", channels}, {"InMetres2_Label", channels},
      {"OutletDataPanel", vessels}, {"PipeLengthPanel", vessels},
      {"FlowLimited1_Label", vessels}, {"FlowLimited2_Label", vessels},
      {"RoundedExitImage", vessels}, {"SquareEdgeExitImage", vessels},
      {"SharpeEdgeExitImage", vessels}, {"BordaExitImage", vessels},
  };
  // Each pattern is expanded over its whole suffix list, so the number of expectations is the sum
  // of the list sizes; MetricRadioButton and ImperialRadioButton alone add 13 each.
  for (const auto& [prefix, numbers] : patterns) {
    for (int n : numbers) {
      // The suffix is appended directly to the prefix, e.g. "PrintBitBtn" with 14 gives
      // "PrintBitBtn14".
      const QString name = QLatin1String(prefix) + QString::number(n);
      // Unlike the first test, this lookup does not skip widgets in owned dialogs, so a dialog
      // control with the same name would raise the count to 2; a size of 0 means the control is
      // missing.
      EXPECT_EQ(window.findChildren<QObject*>(name).size(), 1) << name.toStdString();
    }
  }
  // Here the number sits inside the name, before _Label1 or _Label2, so the prefix table cannot
  // express it; for n = 3 the names are UseWaterDepth3_Label1 and UseWaterDepth3_Label2. The pair
  // for suffix 1 is also in kNamedControls, so both tests check it.
  for (int n : channels) {
    for (const QString& label : {QStringLiteral("_Label1"), QStringLiteral("_Label2")}) {
      // Adding QString::number to the C string yields a QString, to which the label is appended.
      const QString name = "UseWaterDepth" + QString::number(n) + label;
      // The built name is streamed into a failure so the exact control can be seen.
      EXPECT_EQ(window.findChildren<QObject*>(name).size(), 1) << name.toStdString();
    }
  }
}

}  // namespace
}  // namespace quillfen
