#include "app/result_panels.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "app/widgets.h"
#include "entry/field_io.h"
#include "entry/right_edit.h"
#include "entry/unit_lists.h"

namespace quillfen {

namespace {

constexpr int kRowHeight = 24;
constexpr int kTop = 6;
constexpr int kCaptionWidth = 136;
constexpr int kFieldWidth = 90;
constexpr int kWideField = 158;  // slope and Froude texts, names
constexpr int kPanelWidth = 308;

QRect CaptionRect(int row) { return {6, kTop + 3 + row * kRowHeight, kCaptionWidth, 18}; }
QRect FieldRect(int row, int width = kFieldWidth) {
  return {8 + kCaptionWidth, kTop + row * kRowHeight, width, 21};
}
QRect UnitRect(int row) { return {12 + kCaptionWidth + kFieldWidth, kTop + 3 + row * kRowHeight, 62, 18}; }

}  // namespace

SharedResultPanels::SharedResultPanels(QWidget* window) : QObject(window) {
  panels_[static_cast<int>(ResultPanel::Flow)] = BuildFlowOrDepth(window, false);
  panels_[static_cast<int>(ResultPanel::Depth)] = BuildFlowOrDepth(window, true);
  panels_[static_cast<int>(ResultPanel::VolumeWeight)] = BuildVolumeWeight(window);
  panels_[static_cast<int>(ResultPanel::Expansion)] = BuildExpansion(window);
  panels_[static_cast<int>(ResultPanel::EmptyTime)] = BuildEmptyTime(window);
  panels_[static_cast<int>(ResultPanel::Outlet)] = BuildOutlet(window);
  for (QFrame* p : panels_) {
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Raised);
    p->hide();
  }
}

TRightEdit* SharedResultPanels::AddResultRow(QFrame* panel, int row, const QString& caption,
                                             const QString& field, const QString& unitLabel,
                                             const QString& captionLabel) {
  MakeLabel(panel, captionLabel, caption, CaptionRect(row));
  auto* edit = new TRightEdit(panel, TRightEdit::Use::Result);
  edit->setObjectName(field);
  // A row without a unit holds a text (slope, Froude) and takes the unit's room.
  edit->setGeometry(FieldRect(row, unitLabel.isEmpty() ? kWideField : kFieldWidth));
  if (!unitLabel.isEmpty()) MakeLabel(panel, unitLabel, QString(), UnitRect(row));
  cleared_.push_back(edit);
  return edit;
}

QFrame* SharedResultPanels::BuildFlowOrDepth(QWidget* window, bool depth) {
  const QString s = depth ? QStringLiteral("_Depth") : QStringLiteral("_Flow");
  QFrame* panel = MakeFrame(window, depth ? QStringLiteral("WaterDepthPanel_General")
                                          : QStringLiteral("WaterFlowratePanel_General"),
                            QRect(476, 248, kPanelWidth, 300));
  int row = 0;
  if (depth) {
    AddResultRow(panel, row++, QStringLiteral("Water depth"), QStringLiteral("WaterDepthResultRightEdit"),
                 QStringLiteral("WaterDepthUnitLabel"));
    // The depth's unit is short; the picture of a depth stands beside it.
    QLabel* unit = panel->findChild<QLabel*>(QStringLiteral("WaterDepthUnitLabel"));
    unit->resize(36, unit->height());
    auto* image = new ClickableImage(panel, QStringLiteral("WaterDepthResultImage"),
                                     pictures::Picture::WaterDepth, 20);
    image->move(unit->geometry().right() + 4, kTop);
  }
  AddResultRow(panel, row++, QStringLiteral("Flow area"), "FluidCrossSection" + s + "RightEdit", "AreaUnits" + s + "Label");
  AddResultRow(panel, row++, QStringLiteral("Wetted perimeter"), "WettedPerimeter" + s + "RightEdit", "WettedPerimeterUnit" + s + "Label");
  AddResultRow(panel, row++, QStringLiteral("Hydraulic radius"), "HydralicRadius" + s + "RightEdit", "HydralicRadiusUnit" + s + "Label");
  AddResultRow(panel, row++, QStringLiteral("Fluid velocity"), "FluidVelocity" + s + "RightEdit", "Velocity" + s + "Label");
  AddResultRow(panel, row++, QStringLiteral("Slope ratio (angle)"), "PipeSlope" + s + "RightEdit", QString());
  AddResultRow(panel, row++, QStringLiteral("Fluid surface width"), "FluidSurfaceWidth" + s + "RightEdit", "FluidSurfaceWidthUnit" + s + "Label");

  // The Froude number sits on a strip of its own that running-full
  // sections hide.
  QFrame* froude = MakeFrame(panel, "FroudeNumber" + s + "Panel",
                             QRect(3, kTop - 2 + row * kRowHeight, kPanelWidth - 8, kRowHeight + 2));
  MakeLabel(froude, QString(), QStringLiteral("Froude number"), QRect(4, 5, 100, 18));
  auto* froudeField = new TRightEdit(froude, TRightEdit::Use::Result);
  froudeField->setObjectName("FroudeNumber" + s + "RightEdit");
  froudeField->setGeometry(QRect(5 + kCaptionWidth, 2, kWideField, 21));
  cleared_.push_back(froudeField);
  ++row;

  if (!depth) {
    TRightEdit* flow = AddResultRow(panel, row, QStringLiteral("Water flow rate"),
                                    QStringLiteral("WaterFlowrateResult_RightEdit"), QString());
    flow->setGeometry(FieldRect(row, kFieldWidth - 10));
    QFont bold = flow->font();
    bold.setBold(true);
    flow->setFont(bold);
    flowResultUnits_ = new QComboBox(panel);
    flowResultUnits_->setObjectName(QStringLiteral("WaterFlowrateResultUnitComboBox"));
    flowResultUnits_->setGeometry(QRect(FieldRect(row).left() + kFieldWidth - 6, kTop + row * kRowHeight, 78, 21));
    ++row;
  }
  const int buttonTop = kTop + row * kRowHeight + 8;
  MakeButton(panel, depth ? QStringLiteral("CalculateWaterDepthBitBtn") : QStringLiteral("CalculateWaterFlowRateBitBtn"),
             depth ? QStringLiteral("Calculate water depth") : QStringLiteral("Calculate water flow rate"),
             QRect(8, buttonTop, 180, 28));
  MakeButton(panel, depth ? QStringLiteral("MaximumFlowrate_DepthBitBtn") : QStringLiteral("MaximumFlowrate_FlowBitBtn"),
             QStringLiteral("Max. Flow"), QRect(200, buttonTop, 96, 28));
  panel->resize(kPanelWidth, buttonTop + 38);
  return panel;
}

QFrame* SharedResultPanels::BuildVolumeWeight(QWidget* window) {
  QFrame* panel = MakeFrame(window, QStringLiteral("VolumeWeightCalculationPanel_General"),
                            QRect(476, 248, kPanelWidth, 250));
  AddResultRow(panel, 0, QString(), QStringLiteral("AnnularVolumeRightEdit"), QStringLiteral("VolumeUnitLabel1"), QStringLiteral("AnnularVolumeLabel"));
  AddResultRow(panel, 1, QStringLiteral("Internal volume"), QStringLiteral("InternalVolumeRightEdit"), QStringLiteral("VolumeUnitLabel2"));
  AddResultRow(panel, 2, QStringLiteral("Fluid volume"), QStringLiteral("FluidVolumeRightEdit"), QStringLiteral("VolumeUnitLabel3"), QStringLiteral("FluidVolumeLabel"));
  AddResultRow(panel, 3, QString(), QStringLiteral("AnnularWeightRightEdit"), QStringLiteral("WeightUnitLabel1"), QStringLiteral("AnnularWeightLabel"));
  AddResultRow(panel, 4, QStringLiteral("Fluid weight"), QStringLiteral("FluidWeightRightEdit"), QStringLiteral("WeightUnitLabel2"), QStringLiteral("FluidWeightLabel"));
  AddResultRow(panel, 5, QStringLiteral("Total weight"), QStringLiteral("TotalWeightRightEdit"), QStringLiteral("WeightUnitLabel3"));
  AddResultRow(panel, 6, QStringLiteral("Fluid volume"), QStringLiteral("GallonsUSARightEdit"), QStringLiteral("GallonsUSAUnitLabel"));
  panel->findChild<QLabel*>(QStringLiteral("GallonsUSAUnitLabel"))->setText(QStringLiteral("US gallons"));
  AddResultRow(panel, 7, QStringLiteral("Fluid volume"), QStringLiteral("GallonsUKRightEdit"), QStringLiteral("GallonsUKUnitLabel"));
  panel->findChild<QLabel*>(QStringLiteral("GallonsUKUnitLabel"))->setText(QStringLiteral("UK gallons"));
  annularVolume_ = panel->findChild<QLabel*>(QStringLiteral("AnnularVolumeLabel"));
  annularWeight_ = panel->findChild<QLabel*>(QStringLiteral("AnnularWeightLabel"));
  MakeButton(panel, QStringLiteral("CalculateVolumeWeightBitBtn"), QStringLiteral("Calculate volume && weight"),
             QRect(8, kTop + 8 * kRowHeight + 8, 180, 28));
  SetAnnularCaptions(QStringLiteral("Annular volume"), QStringLiteral("Annular weight"));
  return panel;
}

QFrame* SharedResultPanels::BuildExpansion(QWidget* window) {
  QFrame* panel = MakeFrame(window, QStringLiteral("CalculateExpansionPanel_General"),
                            QRect(476, 248, kPanelWidth, 200));
  MakeLabel(panel, QString(), QStringLiteral("Material"), CaptionRect(0));
  auto* material = new QLineEdit(panel);
  material->setObjectName(QStringLiteral("ExpansionCalc_PipeMaterialEdit"));
  material->setReadOnly(true);
  material->setGeometry(FieldRect(0, kWideField));
  AddResultRow(panel, 1, QStringLiteral("Length"), QStringLiteral("LengthRightEdit"), QStringLiteral("mHdLabel"));
  TRightEdit* coefficient = AddResultRow(panel, 2, QStringLiteral("Coef.  linear expansion"), QStringLiteral("Coef_RightEdit"), QStringLiteral("perDegKLabel"));
  std::erase(cleared_, coefficient);  // an edit does not clear the coefficient shown
  MakeLabel(panel, QStringLiteral("TemperatureLabel"), QStringLiteral("Temperature change"), CaptionRect(3));
  temperatures_ = new QComboBox(panel);
  temperatures_->setObjectName(QStringLiteral("TemperatureComboBox"));
  temperatures_->setGeometry(FieldRect(3, kWideField));
  AddResultRow(panel, 4, QStringLiteral("Expansion"), QStringLiteral("PipeExpansionRightEdit"), QStringLiteral("mmHdLabel"));
  MakeButton(panel, QStringLiteral("CalculateExpansionBitBtn1"), QStringLiteral("Calculate expansion"),
             QRect(8, kTop + 5 * kRowHeight + 8, 180, 28));
  return panel;
}

QFrame* SharedResultPanels::BuildEmptyTime(QWidget* window) {
  QFrame* panel = MakeFrame(window, QStringLiteral("EmptyTimePanel_General"),
                            QRect(476, 224, kPanelWidth, 326));
  const int columns[] = {6, 104, 206};
  MakeLabel(panel, QString(), QStringLiteral("New fluid depth"), QRect(columns[0], 4, 96, 16));
  MakeLabel(panel, QString(), QStringLiteral("Fluid discharged"), QRect(columns[1], 4, 96, 16));
  MakeLabel(panel, QString(), QStringLiteral("Time taken"), QRect(columns[2], 4, 96, 16));
  MakeLabel(panel, QStringLiteral("NewFluidDepth_UnitsLabel"), QString(), QRect(columns[0], 20, 96, 16));
  MakeLabel(panel, QStringLiteral("FluidDischarged_UnitsLabel"), QString(), QRect(columns[1], 20, 96, 16));
  MakeLabel(panel, QString(), QStringLiteral("min -secs"), QRect(columns[2], 20, 96, 16));
  const char* prefixes[] = {"NewDepth", "FluidDischarged", "EmptyTime"};
  for (int row = 0; row < 10; ++row) {
    for (int c = 0; c < 3; ++c) {
      auto* edit = new TRightEdit(panel, TRightEdit::Use::Result);
      edit->setObjectName(QString::fromLatin1(prefixes[c]) + QString::number((row + 1) * 100) + "_RightEdit");
      edit->setGeometry(QRect(columns[c], 40 + row * 23, 96, 21));
      cleared_.push_back(edit);
    }
  }
  MakeButton(panel, QStringLiteral("CalculateEmptyTimeBitBtn"), QStringLiteral("Calculate empty time"),
             QRect(6, 280, 180, 28));
  return panel;
}

QFrame* SharedResultPanels::BuildOutlet(QWidget* window) {
  QFrame* panel = MakeFrame(window, QStringLiteral("OutletFlowratePanel"), QRect(220, 129, 256, 82));
  outletNotes_.push_back(MakeLabel(panel, QStringLiteral("OutletFlowrateLabel1"), QString(), QRect(6, 4, 246, 16)));
  outletNotes_.push_back(MakeLabel(panel, QStringLiteral("OutletFlowrateLabel2"), QString(), QRect(6, 22, 246, 16)));
  for (const char* line : {"The results are applicable to fluids which have", "a viscosity and a density similar to water."}) {
    QLabel* note = MakeLabel(panel, QString(), QLatin1String(line), QRect(6, line[0] == 'T' ? 44 : 60, 246, 16));
    QFont small = note->font();
    small.setPixelSize(10);
    note->setFont(small);
  }
  return panel;
}

bool SharedResultPanels::isShown(ResultPanel which) const { return !panel(which)->isHidden(); }

void SharedResultPanels::HideAll() {
  for (QFrame* p : panels_) p->hide();
  SetAnnularCaptions(QStringLiteral("Annular volume"), QStringLiteral("Annular weight"));
}

void SharedResultPanels::Show(ResultPanel which) {
  panel(which)->raise();
  panel(which)->show();
}

void SharedResultPanels::SetColour(ResultPanel which, const QColor& colour) {
  SetBackground(panel(which), colour);
}

void SharedResultPanels::SetAnnularCaptions(const QString& volume, const QString& weight) {
  annularVolume_->setText(volume);
  annularWeight_->setText(weight);
}

void SharedResultPanels::SetFroudeVisible(bool visible) {
  panel(ResultPanel::Flow)->findChild<QFrame*>(QStringLiteral("FroudeNumber_FlowPanel"))->setVisible(visible);
  panel(ResultPanel::Depth)->findChild<QFrame*>(QStringLiteral("FroudeNumber_DepthPanel"))->setVisible(visible);
}

void SharedResultPanels::SetMaximumFlowButtons(bool onFlowPanel, bool onDepthPanel, bool depthImage) {
  button("MaximumFlowrate_FlowBitBtn")->setVisible(onFlowPanel);
  button("MaximumFlowrate_DepthBitBtn")->setVisible(onDepthPanel);
  panel(ResultPanel::Depth)->findChild<QLabel*>(QStringLiteral("WaterDepthResultImage"))->setVisible(depthImage);
}

QPushButton* SharedResultPanels::button(const char* objectName) const {
  for (QFrame* p : panels_)
    if (auto* b = p->findChild<QPushButton*>(QLatin1String(objectName))) return b;
  return nullptr;
}

void SharedResultPanels::ClearResults() {
  for (QLineEdit* field : cleared_) field->clear();
  for (QLabel* note : outletNotes_) note->clear();
}

void SharedResultPanels::SetSharedUnitCaptions(bool metric) {
  struct Caption {
    const char* label;
    const char* metric;
    const char* imperial;
  };
  static constexpr Caption kCaptions[] = {
      {"AreaUnits_FlowLabel", "m²", "ft²"}, {"AreaUnits_DepthLabel", "m²", "ft²"},
      {"WettedPerimeterUnit_FlowLabel", "mm", "inch"}, {"WettedPerimeterUnit_DepthLabel", "mm", "inch"},
      {"FluidSurfaceWidthUnit_FlowLabel", "mm", "inch"}, {"FluidSurfaceWidthUnit_DepthLabel", "mm", "inch"},
      {"HydralicRadiusUnit_FlowLabel", "mm", "inch"}, {"HydralicRadiusUnit_DepthLabel", "mm", "inch"},
      {"WaterDepthUnitLabel", "mm", "inch"},
      {"Velocity_FlowLabel", "m/s", "ft/s"}, {"Velocity_DepthLabel", "m/s", "ft/s"},
      {"VolumeUnitLabel1", "m³", "ft³"}, {"VolumeUnitLabel2", "m³", "ft³"}, {"VolumeUnitLabel3", "m³", "ft³"},
      {"FluidDischarged_UnitsLabel", "m³", "ft³"},
      {"WeightUnitLabel1", "kg", "lbs"}, {"WeightUnitLabel2", "kg", "lbs"}, {"WeightUnitLabel3", "kg", "lbs"},
      {"NewFluidDepth_UnitsLabel", "m", "ft"},
  };
  for (const Caption& c : kCaptions) {
    for (QFrame* p : panels_) {
      if (auto* label = p->findChild<QLabel*>(QLatin1String(c.label))) {
        label->setText(QString::fromUtf8(metric ? c.metric : c.imperial));
        break;
      }
    }
  }
  // One list serves every open-channel screen; keep it in the system of the
  // screen shown, on the same kind of unit.
  QComboBox* list = flowResultUnits_;
  const int index = list->currentIndex();
  const QSignalBlocker quiet(list);
  if (!metric && list->count() == 6) {
    FillImperialFlowUnits(list);
    list->setCurrentIndex(index >= 3 ? index - 3 : index);
  } else if (metric && list->count() == 5) {
    FillMetricFlowUnits(list);
    list->setCurrentIndex(index >= 3 ? 1 : index);
  }
}

}  // namespace quillfen
