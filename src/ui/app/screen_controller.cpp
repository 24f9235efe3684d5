#include "app/screen_controller.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/channel_screen_panel.h"
#include "app/manning_screen_panel.h"
#include "app/result_panels.h"
#include "app/two_row_tab_bar.h"
#include "app/ui_services.h"
#include "app/weir_screen_panel.h"
#include "app/widgets.h"
#include "entry/field_io.h"
#include "entry/locale_settings.h"
#include "entry/right_edit.h"
#include "hydraulics/depth_offer.h"
#include "hydraulics/flow_operations.h"
#include "hydraulics/max_flow.h"
#include "vessels/weir.h"

namespace quillfen {

using screens::Role;
using Calculation = ScreenPanel::Calculation;

namespace {

}  // namespace

ScreenController::ScreenController(QWidget* window, SharedResultPanels& results, TwoRowTabBar& tabs)
    : QObject(window), window_(window), results_(results), tabs_(tabs) {
  connect(&tabs_, &TwoRowTabBar::currentChanged, this, &ScreenController::TabControl1Change);
  const auto bind = [this](const char* button, void (ScreenController::*handler)()) {
    connect(results_.button(button), &QPushButton::clicked, this, handler);
  };
  bind("CalculateWaterFlowRateBitBtn", &ScreenController::CalculateWaterFlowRateBitBtnClick);
  bind("CalculateWaterDepthBitBtn", &ScreenController::CalculateWaterDepthBitBtnClick);
  bind("CalculateVolumeWeightBitBtn", &ScreenController::CalculateVolumeWeightBitBtnClick);
  bind("CalculateExpansionBitBtn1", &ScreenController::CalculateExpansionBitBtn1Click);
  bind("CalculateEmptyTimeBitBtn", &ScreenController::CalculateEmptyTimeBitBtnClick);
  bind("MaximumFlowrate_FlowBitBtn", &ScreenController::MaximumFlowrate_FlowBitBtnClick);
  bind("MaximumFlowrate_DepthBitBtn", &ScreenController::MaximumFlowrate_DepthBitBtnClick);
  connect(results_.flowResultUnits(), &QComboBox::activated, this,
          &ScreenController::WaterFlowrateResultUnitComboBoxClick);
  connect(results_.temperatures(), &QComboBox::activated, this,
          &ScreenController::CalculateExpansionBitBtn1Click);
}

void ScreenController::AddPanel(ScreenPanel* panel) {
  panels_.push_back(panel);
  connect(panel, &ScreenPanel::calculationTypeClicked, this, [this, panel] { ShowCalculationType(panel); });
  if (auto* calculator = qobject_cast<ManningScreenPanel*>(panel)) {
    // The calculator's entries clear only the calculator's results.
    connect(panel, &ScreenPanel::entryChanged, calculator, &ManningScreenPanel::ClearResults);
    connect(panel, &ScreenPanel::entryKeyTyped, calculator, &ManningScreenPanel::ClearResults);
    connect(panel, &ScreenPanel::entryEntered, this, &ScreenController::OnEntryEntered);
    connect(panel, &ScreenPanel::entryExited, calculator, [calculator](TRightEdit*, bool zero) {
      if (zero) calculator->ClearResults();
    });
    return;
  }
  connect(panel, &ScreenPanel::entryChanged, this, &ScreenController::OnEntryChanged);
  connect(panel, &ScreenPanel::entryKeyTyped, this, &ScreenController::ClearResults);
  connect(panel, &ScreenPanel::entryEntered, this, &ScreenController::OnEntryEntered);
  connect(panel, &ScreenPanel::entryExited, this, &ScreenController::OnEntryExited);
  if (auto* channel = qobject_cast<ChannelScreenPanel*>(panel)) ConnectChannel(channel);
  if (auto* weir = qobject_cast<WeirScreenPanel*>(panel)) {
    weir_ = weir;
    connect(weir->calculateButton(), &QPushButton::clicked, this,
            &ScreenController::CalculateWeirFlowRateBitBtnClick);
    connect(weir->resultUnits(), &QComboBox::activated, this,
            &ScreenController::CalculateWeirFlowRateBitBtnClick);
  }
}

void ScreenController::ConnectChannel(ChannelScreenPanel* panel) {
  connect(panel->roughnessList(), &QComboBox::activated, this, &ScreenController::ManningFactorComboBox1Click);
  connect(panel->flowUnitList(), &QComboBox::activated, this, &ScreenController::CalculateWaterDepthBitBtnClick);
  // The tick takes the offered depth; the cross only dismisses the offer.
  connect(panel->tickImage(), &ClickableImage::clicked, this, [this, panel] {
    const RememberedDepth* depth = remembered_.ForScreen(panel->partFullScreen());
    const auto text = DepthOfferTickText(*depth, !panel->isMetric(), LocaleSettings::DecimalSeparator());
    if (text) qobject_cast<QLineEdit*>(panel->control(Role::Depth))->setText(ToQt(*text));
    panel->setDepthOffer(QString());
  });
  connect(panel->crossImage(), &ClickableImage::clicked, panel, [panel] { panel->setDepthOffer(QString()); });
}

ScreenPanel* ScreenController::panelByNumber(int number) const {
  for (ScreenPanel* p : panels_)
    if (p->number() == number) return p;
  return nullptr;
}

ScreenPanel* ScreenController::panelOfScreen(int screen) const {
  return panelByNumber(screens::PanelNumberOfScreen(screen));
}

void ScreenController::TabControl1Change() {
  results_.HideAll();
  for (ScreenPanel* p : panels_) p->hide();
  current_ = tabs_.currentIndex();
  ScreenPanel* panel = panelOfScreen(current_);
  if (!panel) return;
  panel->show();
  if (auto* channel = qobject_cast<ChannelScreenPanel*>(panel)) {
    // The running-full screens have no depth to solve.
    channel->setDepthChoiceEnabled(channel->partFullScreen() == current_);
  }
  if (current_ != 14) ShowCalculationType(panel);
}

void ScreenController::ShowCalculationType(ScreenPanel* panel) {
  const bool own = panelOfScreen(current_) == panel;
  const Calculation calculation = panel->ShowCalculationType(current_, own);
  auto* channel = qobject_cast<ChannelScreenPanel*>(panel);
  if (channel && (calculation == Calculation::Flow || calculation == Calculation::VolumeWeight))
    UseDepthOffer(channel);
  Run(calculation);
}

void ScreenController::UseDepthOffer(ChannelScreenPanel* panel) {
  const RememberedDepth* remembered = remembered_.ForScreen(current_);
  std::optional<std::string> text;
  if (remembered) {
    text = quillfen::UseDepthOffer(
        {.screen = current_,
         .layout = panel->choice() == ChannelScreenPanel::Choice::Flow ? OfferLayout::FlowRate : OfferLayout::VolumeWeight,
         .remembered = *remembered,
         .depthEntry = panel->value(Role::Depth),
         .imperial = !panel->isMetric(),
         .decimalSeparator = LocaleSettings::DecimalSeparator()});
  }
  panel->setDepthOffer(text ? ToQt(*text) : QString());
}

void ScreenController::Run(Calculation calculation) {
  switch (calculation) {
    case Calculation::Flow: RunFlow(); break;
    case Calculation::Depth: CalculateWaterDepthBitBtnClick(); break;
    case Calculation::VolumeWeight: CalculateVolumeWeightBitBtnClick(); break;
    case Calculation::Expansion: CalculateExpansionBitBtn1Click(); break;
    case Calculation::EmptyTime: CalculateEmptyTimeBitBtnClick(); break;
    case Calculation::Weir: CalculateWeirFlowRateBitBtnClick(); break;
    case Calculation::None: break;
  }
}

void ScreenController::CalculateWaterFlowRateBitBtnClick() {
  if (current_ >= 2 && current_ <= 6) {
    // The flow layout of these screens comes first; it runs the flow itself.
    ShowCalculationType(panelOfScreen(current_));
  } else {
    RunFlow();
  }
}

void ScreenController::WaterFlowrateResultUnitComboBoxClick() {
  if (current_ <= kVeeChannel) RunFlow();
}

ChannelEntries ScreenController::EntriesOf(const ScreenPanel* panel) const {
  return {.length = panel->value(Role::Length),
          .drop = panel->value(Role::Drop),
          .diameter = panel->value(Role::Diameter),
          .width = panel->value(Role::Width),
          .height = panel->value(Role::Height),
          .leftBank = panel->value(Role::LeftBank),
          .rightBank = panel->value(Role::RightBank),
          .depth = panel->value(Role::Depth)};
}

namespace {
std::optional<std::string> SelectedItem(const QComboBox* list) {
  if (list->currentIndex() < 0) return std::nullopt;
  return ToStd(list->currentText());
}
}  // namespace

void ScreenController::RunFlow() {
  if (convertingEntries) return;
  auto* panel = qobject_cast<ChannelScreenPanel*>(panelOfScreen(current_));
  if (!panel) return;
  const FlowRequest request{.screen = current_,
                            .imperial = !panel->isMetric(),
                            .roughnessItem = SelectedItem(panel->roughnessList()),
                            .entries = EntriesOf(panel),
                            .resultUnitIndex = results_.flowResultUnits()->currentIndex(),
                            .decimalSeparator = LocaleSettings::DecimalSeparator()};
  ClearResults();
  Apply(ComputeFlow(request));
}

DepthRequest ScreenController::DepthRequestOf(ChannelScreenPanel* panel) const {
  return {.screen = current_,
          .imperial = !panel->isMetric(),
          .roughnessItem = SelectedItem(panel->roughnessList()),
          .entries = EntriesOf(panel),
          .flowEntry = panel->value(Role::Flow),
          .flowUnitIndex = panel->flowUnitList()->currentIndex(),
          .decimalSeparator = LocaleSettings::DecimalSeparator()};
}

void ScreenController::CalculateWaterDepthBitBtnClick() {
  if (convertingEntries || !remembered_.ForScreen(current_)) return;
  auto* panel = qobject_cast<ChannelScreenPanel*>(panelOfScreen(current_));
  ClearResults();
  const DepthOutcome depth = ComputeDepth(DepthRequestOf(panel));
  Apply(depth.outcome);
  if (depth.remembered) *remembered_.ForScreen(current_) = *depth.remembered;
}

void ScreenController::MaximumFlowrate_FlowBitBtnClick() {
  ScreenPanel* panel = panelOfScreen(current_);
  if (current_ > kRectTubeFull || !panel) return;
  Apply(MaximumFlowButtonOnFlowPanel(current_, EntriesOf(panel), LocaleSettings::DecimalSeparator()));
}

void ScreenController::MaximumFlowrate_DepthBitBtnClick() {
  if (current_ != kPipePartFull) return;
  if (Apply(MaximumFlowQuestionOnDepthPanel()) != Answer::Yes) return;
  ClearResults();
  Apply(MaximumFlowOnDepthPanelAfterYes(DepthRequestOf(qobject_cast<ChannelScreenPanel*>(panelOfScreen(current_)))));
}

// The calculations below arrive with their own screens; until then the
// dispatch does nothing for them.
void ScreenController::CalculateVolumeWeightBitBtnClick() {}
void ScreenController::CalculateEmptyTimeBitBtnClick() {}
void ScreenController::CalculateExpansionBitBtn1Click() {}
void ScreenController::CalculateWeirFlowRateBitBtnClick() {}

void ScreenController::ManningFactorComboBox1Click() {
  auto* panel = qobject_cast<ChannelScreenPanel*>(panelOfScreen(current_));
  if (!panel) return;
  const bool depth = panel->choice() == ChannelScreenPanel::Choice::Depth;
  // The rectangular channel recomputes only its flow on a change of roughness.
  if (depth && current_ != kRectChannel) {
    CalculateWaterDepthBitBtnClick();
  } else if (panel->choice() == ChannelScreenPanel::Choice::Flow) {
    RunFlow();
  }
}

void ScreenController::ClearResults() { results_.ClearResults(); }

QWidget* ScreenController::FindField(const std::string& objectName) {
  if (fields_.isEmpty()) {
    for (QWidget* widget : window_->findChildren<QWidget*>())
      if (!widget->objectName().isEmpty()) fields_.insert(widget->objectName(), widget);
  }
  return fields_.value(ToQt(objectName));
}

Answer ScreenController::Apply(const Outcome& outcome) {
  const auto write = [this](const FieldTexts& texts) {
    for (const auto& [name, text] : texts)
      if (auto* field = qobject_cast<QLineEdit*>(FindField(name))) field->setText(ToQt(text));
  };
  Answer answer = Answer::Ok;
  switch (outcome.kind) {
    case Outcome::Kind::Results:
      write(outcome.results);
      break;
    case Outcome::Kind::Message:
      answer = Services().ShowMessage(window_, outcome.icon, ToQt(outcome.message), outcome.buttons);
      if (answer == Answer::Yes) write(outcome.onYes);
      if (QWidget* focus = FindField(outcome.focusField)) focus->setFocus(Qt::OtherFocusReason);
      break;
    case Outcome::Kind::Beep:
      Services().Beep();
      break;
    case Outcome::Kind::Silent:
      break;
  }
  return answer;
}

void ScreenController::OnEntryChanged(TRightEdit* field) {
  ClearResults();
  if (!weir_) return;
  weir_->flowResult()->clear();
  if (IsNotchField(field)) qobject_cast<QLineEdit*>(weir_->control(Role::NotchAngle))->clear();
}

// The weir's width and notch depth decide the notch angle.
bool ScreenController::IsNotchField(const QWidget* field) const {
  return weir_ && (field == weir_->control(Role::WeirWidth) || field == weir_->control(Role::NotchDepth));
}

void ScreenController::OnEntryEntered(TRightEdit* field) {
  // Entering a field also ends a yellow decimal-inch flash.
  field->setPalette(QPalette());
}

void ScreenController::OnEntryExited(TRightEdit* field, bool zero) {
  if (zero) {
    ClearResults();
    return;
  }
  if (IsNotchField(field)) RecomputeNotchAngle();
}

void ScreenController::RecomputeNotchAngle() {
  if (!weir_) return;
  const auto text = NotchAngleText(weir_->value(Role::WeirWidth), weir_->value(Role::NotchDepth),
                                   LocaleSettings::DecimalSeparator());
  if (text) qobject_cast<QLineEdit*>(weir_->control(Role::NotchAngle))->setText(ToQt(*text));
}

}  // namespace quillfen
