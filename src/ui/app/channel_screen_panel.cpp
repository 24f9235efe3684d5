#include "app/channel_screen_panel.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/file_snapshot.h"
#include "app/result_panels.h"
#include "app/widgets.h"
#include "entry/locale_settings.h"

namespace quillfen {

using screens::Group;
using screens::Role;
using P = pictures::Picture;

namespace {

constexpr int kEntriesTop = 160;
constexpr int kRowStep = 24;
// Beside the rows, after the unit captions.
constexpr int kExtrasColumn = 300;

// The rows of an open-channel panel from top to bottom; a layout hides
// some and the rest close up.
constexpr Role kRowOrder[] = {Role::Roughness, Role::Length, Role::OuterDiameter, Role::OuterWidth,
                              Role::OuterHeight, Role::Thickness, Role::Diameter, Role::Width,
                              Role::Height, Role::LeftBank, Role::RightBank, Role::Depth,
                              Role::Flow, Role::Drop};

}  // namespace

ChannelScreenPanel::ChannelScreenPanel(const screens::PanelSpec& spec, SharedResultPanels& results,
                                       QWidget* parent)
    : ScreenPanel(spec, results, parent) {
  const auto caption = [](CalculationType type) { return ChoiceCaption(screens::PanelKind::Channel, type); };
  addCalculationTypes(
      {{"WaterFlowRateRadioButton", caption(Calculation::Flow), "WaterFlowRateImage", static_cast<int>(P::WaterFlow)},
       {"WaterDepthRadioButton", caption(Calculation::Depth), "WaterDepthImage", static_cast<int>(P::WaterDepth)},
       {"VolumeAndWeightRadioButton", caption(Calculation::VolumeWeight), "WaterVolumeImage", static_cast<int>(P::Volume)},
       {"LengthExpansionRadioButton", caption(Calculation::Expansion), "LengthExpansionImage", static_cast<int>(P::Expansion)}});
  buildMaterialAndFluidPanels(330, 150, 86, 236);
  buildExtras();
  SetUnitCaptions();
  restack();
}

void ChannelScreenPanel::buildExtras() {
  const QString n = QString::number(number());
  // Length and drop are both given in metres (or feet).
  inMetres_ = MakeLabel(this, "InMetres_Label" + n, QString(), QRect());
  inMetres2_ = MakeLabel(this, "InMetres2_Label" + n, QString(), QRect());
  for (QLabel* label : {inMetres_, inMetres2_}) label->setEnabled(false);

  useDepthPanel_ = MakeFrame(this, "UseWaterDepthPanel" + n, QRect(kExtrasColumn, 0, 176, 44));
  useDepthPanel_->setFrameShape(QFrame::StyledPanel);
  useDepthLabel_ = MakeLabel(useDepthPanel_, "UseWaterDepth" + n + "_Label1", QString(), QRect(2, 3, 156, 16));
  QLabel* from = MakeLabel(useDepthPanel_, "UseWaterDepth" + n + "_Label2",
                           QStringLiteral("from 'Water depth' calculation"), QRect(2, 23, 156, 16));
  // A size smaller keeps the offer beside the depth, clear of the results.
  for (QLabel* label : {useDepthLabel_, from}) {
    QFont small = label->font();
    small.setPixelSize(10);
    label->setFont(small);
  }
  // The pipe panel's cross keeps its historical number 0.
  const QString crossNumber = number() == 1 ? QStringLiteral("0") : n;
  tick_ = new ClickableImage(useDepthPanel_, "WaterDepth_SmallTickImage" + n, P::Tick, 18);
  tick_->move(158, 3);
  cross_ = new ClickableImage(useDepthPanel_, "WaterDepth_SmallCrossImage" + crossNumber, P::Cross, 18);
  cross_->move(158, 23);
  useDepthPanel_->hide();

  changeAngle_ = MakeFrame(this, "ChangeAngle_Panel" + n, QRect(kExtrasColumn + 66, 0, 63, 44));
  increase_ = MakeButton(changeAngle_, "AngleUp_SpeedButton" + n, QStringLiteral("Increase"), QRect(0, 0, 63, 22));
  reduce_ = MakeButton(changeAngle_, "AngleDown_SpeedButton" + n, QStringLiteral("Reduce"), QRect(0, 22, 63, 22));
  for (QPushButton* b : {increase_, reduce_}) b->setFocusPolicy(Qt::NoFocus);

  if (FindRole(spec(), Role::OuterDiameter)) {
    // The pipe's internal diameter comes with a table of pipe sizes.
    diameterHelper_ = MakeButton(this, QStringLiteral("ID_HelperBitBtn1"), QStringLiteral("Pipe sizes..."),
                                 QRect(kExtrasColumn, 0, 90, 23));
    connect(diameterHelper_, &QPushButton::clicked, this, &ChannelScreenPanel::diameterButtonClicked);
  }
}

void ChannelScreenPanel::setDepthOffer(const QString& text) {
  useDepthLabel_->setText(text);
  useDepthPanel_->setVisible(!text.isEmpty());
  restack();
}

QComboBox* ChannelScreenPanel::roughnessList() const {
  return qobject_cast<QComboBox*>(control(Role::Roughness));
}

QComboBox* ChannelScreenPanel::flowUnitList() const {
  return qobject_cast<QComboBox*>(control(Role::FlowUnit));
}

ChannelScreenPanel::Choice ChannelScreenPanel::choice() const { return static_cast<Choice>(checkedChoice()); }

void ChannelScreenPanel::setChoice(Choice choice) { setCheckedChoice(static_cast<int>(choice)); }

void ChannelScreenPanel::setDepthChoiceEnabled(bool enabled) {
  choiceButton(static_cast<int>(Choice::Depth))->setEnabled(enabled);
  calculationTypePanel()->findChild<QLabel*>("WaterDepthImage" + QString::number(number()))->setVisible(enabled);
}

void ChannelScreenPanel::hideOptionalEntries() {
  group(Group::MaterialPanel)->hide();
  group(Group::FluidPanel)->hide();
  for (Role r : {Role::Roughness, Role::OuterDiameter, Role::OuterWidth, Role::OuterHeight,
                 Role::Thickness, Role::Depth, Role::Flow, Role::Drop})
    setRowVisible(r, false);
  flowUnitList()->hide();
  useDepthPanel_->hide();
  changeAngle_->hide();
}

void ChannelScreenPanel::SetUnitCaptions() {
  ScreenPanel::SetUnitCaptions();
  const QString metres = LocaleSettings::IsUsEnglish() ? QStringLiteral("in meters") : QStringLiteral("in metres");
  for (QLabel* label : {inMetres_, inMetres2_}) label->setText(isMetric() ? metres : QStringLiteral("in feet"));
}

ScreenPanel::Calculation ChannelScreenPanel::ShowCalculationType(int currentScreen, bool ownScreen) {
  SharedResultPanels& shared = results();
  shared.HideAll();
  for (ResultPanel p : {ResultPanel::Flow, ResultPanel::Depth, ResultPanel::VolumeWeight, ResultPanel::Expansion})
    shared.SetColour(p, colour());
  hideOptionalEntries();
  shared.SetMaximumFlowButtons(spec().maxFlowOnFlowPanel, spec().maxFlowOnDepthPanel,
                               spec().maxFlowOnDepthPanel);
  shared.SetFroudeVisible(true);
  shared.SetSharedUnitCaptions(isMetric());
  if (!ownScreen) {
    restack();
    return Calculation::None;
  }

  shared.ClearResults();
  const screens::ScreenSpec* screen = screens::ScreenOf(currentScreen);
  const bool full = screen && screen->runningFull;
  if (full) {
    shared.SetFroudeVisible(false);
    if (choice() == Choice::Depth) setChoice(Choice::Flow);
  }
  const auto outer = [this] {
    for (Role r : {Role::OuterDiameter, Role::OuterWidth, Role::OuterHeight, Role::Thickness})
      setRowVisible(r, true);
  };
  Calculation calculation = Calculation::None;
  switch (choice()) {
    case Choice::Flow:
      setRowVisible(Role::Roughness, true);
      setRowVisible(Role::Depth, !full);
      setRowVisible(Role::Drop, true);
      shared.Show(ResultPanel::Flow);
      changeAngle_->show();
      calculation = Calculation::Flow;
      break;
    case Choice::Depth:
      setRowVisible(Role::Roughness, true);
      setRowVisible(Role::Flow, true);
      flowUnitList()->show();
      setRowVisible(Role::Drop, true);
      shared.Show(ResultPanel::Depth);
      changeAngle_->show();
      calculation = Calculation::Depth;
      break;
    case Choice::VolumeWeight:
      outer();
      group(Group::MaterialPanel)->show();
      setRowVisible(Role::Depth, !full);
      group(Group::FluidPanel)->show();
      shared.Show(ResultPanel::VolumeWeight);
      calculation = Calculation::VolumeWeight;
      break;
    case Choice::Expansion:
      outer();
      group(Group::MaterialPanel)->show();
      setRowVisible(Role::Depth, !full);
      group(Group::FluidPanel)->show();
      shared.SetColour(ResultPanel::Expansion, FromBgr(spec().colour | 0xA0A0A0));
      shared.Show(ResultPanel::Expansion);
      calculation = Calculation::Expansion;
      break;
  }
  restack();
  return calculation;
}

void ChannelScreenPanel::restack() {
  inMetres2_->setVisible(!control(Role::Drop)->isHidden());
  const int y = stackRows(kRowOrder, kEntriesTop, kRowStep, [this](Role role, int y) {
    placeRow(role, 8, y, 150, role == Role::Roughness ? 300 : 86);
    // The flow entry's unit list sits where the flow row's unit would.
    if (role == Role::Flow) flowUnitList()->setGeometry(248, y, 90, 21);
    if (role == Role::Diameter && diameterHelper_) diameterHelper_->move(kExtrasColumn, y - 1);
    if (role == Role::Length) inMetres_->setGeometry(kExtrasColumn, y + 3, 60, 17);
    if (role == Role::Drop) {
      inMetres2_->setGeometry(kExtrasColumn, y + 3, 60, 17);
      // The buttons reach into the empty row below the drop, the last row.
      changeAngle_->move(kExtrasColumn + 66, y - 1);
    }
    if (role == Role::Depth && !useDepthPanel_->isHidden()) {
      // The offer takes two rows beside the depth; the rows below move down.
      useDepthPanel_->move(kExtrasColumn, y - 1);
      return kRowStep;
    }
    return 0;
  });
  stackGroups({Group::MaterialPanel, Group::FluidPanel}, 8, y + 2, 52);
}

}  // namespace quillfen
