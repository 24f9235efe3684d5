#include "app/result_panels.h"

#include <utility>

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "app/widgets.h"
#include "entry/field_io.h"
#include "entry/right_edit.h"
#include "entry/unit_lists.h"
#include "app/screen_snapshot.h"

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

TRightEdit* SharedResultPanels::AddResultRow(QFrame* panel, int row, ResultId id) {
  const ResultSpec& spec = Result(id);
  MakeLabel(panel, spec.captionLabel ? QLatin1String(spec.captionLabel) : QString(),
            QString::fromUtf8(spec.caption), CaptionRect(row));
  auto* edit = new TRightEdit(panel, TRightEdit::Use::Result);
  edit->setObjectName(QLatin1String(spec.name));
  // A row without a unit holds a text (slope, Froude) and takes the unit's room.
  edit->setGeometry(FieldRect(row, spec.unitLabel ? kFieldWidth : kWideField));
  if (spec.unitLabel) MakeLabel(panel, QLatin1String(spec.unitLabel), QString(), UnitRect(row));
  if (spec.cleared) cleared_.push_back(edit);
  fields_.insert(static_cast<int>(id), edit);
  return edit;
}

QFrame* SharedResultPanels::BuildFlowOrDepth(QWidget* window, bool depth) {
  const QString s = depth ? QStringLiteral("_Depth") : QStringLiteral("_Flow");
  const ResultPanel which = depth ? ResultPanel::Depth : ResultPanel::Flow;
  QFrame* panel = MakeFrame(window, depth ? QStringLiteral("WaterDepthPanel_General")
                                          : QStringLiteral("WaterFlowratePanel_General"),
                            QRect(476, 248, kPanelWidth, 300));
  int row = 0;
  QFrame* froude = nullptr;
  for (const ResultSpec& spec : AllResults()) {
    if (spec.panel != which) continue;
    if (spec.style == ResultStyle::Froude) {
      // The Froude number sits on a strip of its own that running-full
      // sections hide.
      froude = MakeFrame(panel, "FroudeNumber" + s + "Panel",
                         QRect(3, kTop - 2 + row * kRowHeight, kPanelWidth - 8, kRowHeight + 2));
      MakeLabel(froude, QString(), QString::fromUtf8(spec.caption), QRect(4, 5, 100, 18));
      auto* field = new TRightEdit(froude, TRightEdit::Use::Result);
      field->setObjectName(QLatin1String(spec.name));
      field->setGeometry(QRect(5 + kCaptionWidth, 2, kWideField, 21));
      cleared_.push_back(field);
      fields_.insert(static_cast<int>(spec.id), field);
      ++row;
      continue;
    }
    TRightEdit* edit = AddResultRow(panel, row, spec.id);
    if (spec.id == ResultId::Depth) {
      // The depth's unit is short; the picture of a depth stands beside it.
      QLabel* unit = panel->findChild<QLabel*>(QLatin1String(spec.unitLabel));
      unit->resize(36, unit->height());
      auto* image = new ClickableImage(panel, QStringLiteral("WaterDepthResultImage"),
                                       pictures::Picture::WaterDepth, 20);
      image->move(unit->geometry().right() + 4, kTop);
    }
    if (spec.id == ResultId::Flow) {
      // The flow's unit is the list beside it.
      edit->setGeometry(FieldRect(row, kFieldWidth - 10));
      QFont bold = edit->font();
      bold.setBold(true);
      edit->setFont(bold);
      flowResultUnits_ = new QComboBox(panel);
      flowResultUnits_->setObjectName(QLatin1String(kSharedResultUnitList));
      flowResultUnits_->setGeometry(QRect(FieldRect(row).left() + kFieldWidth - 6, kTop + row * kRowHeight, 78, 21));
    }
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
  int row = 0;
  for (const ResultSpec& spec : AllResults())
    if (spec.panel == ResultPanel::VolumeWeight) AddResultRow(panel, row++, spec.id);
  for (ResultId gallons : {ResultId::GallonsUsa, ResultId::GallonsUk}) {
    const ResultSpec& spec = Result(gallons);
    panel->findChild<QLabel*>(QLatin1String(spec.unitLabel))->setText(QString::fromUtf8(spec.metricUnit));
  }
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
  const ResultSpec& materialRow = Result(ResultId::ExpansionMaterial);
  MakeLabel(panel, QString(), QString::fromUtf8(materialRow.caption), CaptionRect(0));
  auto* material = new QLineEdit(panel);
  material->setObjectName(QLatin1String(materialRow.name));
  fields_.insert(static_cast<int>(ResultId::ExpansionMaterial), material);
  material->setReadOnly(true);
  material->setGeometry(FieldRect(0, kWideField));
  AddResultRow(panel, 1, ResultId::ExpansionLength);
  AddResultRow(panel, 2, ResultId::ExpansionCoefficient);
  MakeLabel(panel, QStringLiteral("TemperatureLabel"), QStringLiteral("Temperature change"), CaptionRect(3));
  temperatures_ = new QComboBox(panel);
  temperatures_->setObjectName(QLatin1String(kTemperatureList));
  temperatures_->setGeometry(FieldRect(3, kWideField));
  AddResultRow(panel, 4, ResultId::Expansion);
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
  MakeLabel(panel, QLatin1String(Result(NewDepthRow(1)).unitLabel), QString(), QRect(columns[0], 20, 96, 16));
  MakeLabel(panel, QLatin1String(Result(DischargedRow(1)).unitLabel), QString(), QRect(columns[1], 20, 96, 16));
  MakeLabel(panel, QString(), QStringLiteral("min -secs"), QRect(columns[2], 20, 96, 16));
  for (int row = 0; row < 10; ++row) {
    const ResultId ids[] = {NewDepthRow(row + 1), DischargedRow(row + 1), EmptyTimeRow(row + 1)};
    for (int c = 0; c < 3; ++c) {
      auto* edit = new TRightEdit(panel, TRightEdit::Use::Result);
      edit->setObjectName(QLatin1String(Result(ids[c]).name));
      edit->setGeometry(QRect(columns[c], 40 + row * 23, 96, 21));
      cleared_.push_back(edit);
      fields_.insert(static_cast<int>(ids[c]), edit);
    }
  }
  MakeButton(panel, QStringLiteral("CalculateEmptyTimeBitBtn"), QStringLiteral("Calculate empty time"),
             QRect(6, 280, 180, 28));
  return panel;
}

QFrame* SharedResultPanels::BuildOutlet(QWidget* window) {
  // A strip under the outlet entries: the two outlet lines read as one
  // sentence, the note on fluids below them.
  QFrame* panel = MakeFrame(window, QStringLiteral("OutletFlowratePanel"), QRect(8, 467, 462, 62));
  const ResultSpec& first = Result(ResultId::OutletNote1);
  const ResultSpec& second = Result(ResultId::OutletNote2);
  const int firstWidth =
      panel->fontMetrics().horizontalAdvance(QStringLiteral("Outlet flow rate with constant fluid depth of")) + 6;
  for (const auto& [spec, rect] : {std::pair{&first, QRect(6, 4, firstWidth, 16)},
                                   std::pair{&second, QRect(6 + firstWidth, 4, 450 - firstWidth, 16)}}) {
    QLabel* note = MakeLabel(panel, QLatin1String(spec->name), QString(), rect);
    outletNotes_.push_back(note);
    fields_.insert(static_cast<int>(spec->id), note);
  }
  int y = 24;
  for (const char* line : {"The results are applicable to fluids which have", "a viscosity and a density similar to water."}) {
    QLabel* note = MakeLabel(panel, QString(), QLatin1String(line), QRect(6, y, 450, 16));
    QFont small = note->font();
    small.setPixelSize(10);
    note->setFont(small);
    y += 16;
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
  for (const ResultSpec& spec : AllResults()) {
    if (!spec.unitLabel || !IsSharedPanel(spec.panel) || spec.panel == ResultPanel::Expansion) continue;
    const int p = static_cast<int>(spec.panel);
    if (auto* label = panels_[static_cast<size_t>(p)]->findChild<QLabel*>(QLatin1String(spec.unitLabel)))
      label->setText(QString::fromUtf8(ResultUnitCaption(spec, !metric)));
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
  // The expansion counts the temperature change in degrees of the screen's system.
  KeepTemperatureList(temperatures_, !metric);
}

}  // namespace quillfen
