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
#include "entry/field_io.h"
#include "entry/locale_settings.h"
#include "entry/right_edit.h"
#include "hydraulics/flow_operations.h"
#include "vessels/weir.h"

namespace quillfen {

using screens::Role;
using Calculation = ScreenPanel::Calculation;

namespace {

bool IsNotchField(const QWidget* field) {
  const QString name = field->objectName();
  return name == QLatin1String("Triangular_WeirWidthM_RightEdit14") ||
         name == QLatin1String("Triangular_NotchDepthM_RightEdit14");
}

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
    connect(weir->calculateButton(), &QPushButton::clicked, this,
            &ScreenController::CalculateWeirFlowRateBitBtnClick);
    connect(weir->resultUnits(), &QComboBox::activated, this,
            &ScreenController::CalculateWeirFlowRateBitBtnClick);
  }
}

void ScreenController::ConnectChannel(ChannelScreenPanel* panel) {
  connect(panel->roughnessList(), &QComboBox::activated, this, &ScreenController::ManningFactorComboBox1Click);
  connect(panel->flowUnitList(), &QComboBox::activated, this, &ScreenController::CalculateWaterDepthBitBtnClick);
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
  Run(panel->ShowCalculationType(current_, own));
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

void ScreenController::RunFlow() {
  if (convertingEntries) return;
  auto* panel = qobject_cast<ChannelScreenPanel*>(panelOfScreen(current_));
  if (!panel) return;
  FlowRequest request;
  request.screen = current_;
  request.imperial = !panel->isMetric();
  if (panel->roughnessList()->currentIndex() >= 0)
    request.roughnessItem = ToStd(panel->roughnessList()->currentText());
  request.entries = {.length = panel->value(Role::Length),
                     .drop = panel->value(Role::Drop),
                     .diameter = panel->value(Role::Diameter),
                     .width = panel->value(Role::Width),
                     .height = panel->value(Role::Height),
                     .leftBank = panel->value(Role::LeftBank),
                     .rightBank = panel->value(Role::RightBank),
                     .depth = panel->value(Role::Depth)};
  request.resultUnitIndex = results_.flowResultUnits()->currentIndex();
  request.decimalSeparator = LocaleSettings::DecimalSeparator();
  ClearResults();
  Apply(ComputeFlow(request));
}

// The calculations below arrive with their own screens; until then the
// dispatch does nothing for them.
void ScreenController::CalculateWaterDepthBitBtnClick() {}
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

QWidget* ScreenController::FindField(const std::string& objectName) const {
  return window_->findChild<QWidget*>(ToQt(objectName));
}

void ScreenController::Apply(const Outcome& outcome) {
  switch (outcome.kind) {
    case Outcome::Kind::Results:
      results_.Write(outcome.results);
      break;
    case Outcome::Kind::Message: {
      const Answer answer = Services().ShowMessage(window_, outcome.icon, ToQt(outcome.message), outcome.buttons);
      if (answer == Answer::Yes) {
        for (const auto& [name, text] : outcome.onYes)
          if (auto* field = qobject_cast<QLineEdit*>(FindField(name))) field->setText(ToQt(text));
      }
      if (QWidget* focus = FindField(outcome.focusField)) focus->setFocus(Qt::OtherFocusReason);
      break;
    }
    case Outcome::Kind::Beep:
      Services().Beep();
      break;
    case Outcome::Kind::Silent:
      break;
  }
}

void ScreenController::OnEntryChanged(TRightEdit* field) {
  ClearResults();
  if (auto* weirFlow = window_->findChild<QLineEdit*>(QStringLiteral("WaterFlowrateResult_RightEdit14")))
    weirFlow->clear();
  if (IsNotchField(field)) {
    if (auto* angle = window_->findChild<QLineEdit*>(QStringLiteral("TriangularNotchAngle_RightEdit14")))
      angle->clear();
  }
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
  if (IsNotchField(field)) {
    ScreenPanel* weir = panelByNumber(14);
    const auto text = NotchAngleText(weir->value(Role::WeirWidth), weir->value(Role::NotchDepth),
                                     LocaleSettings::DecimalSeparator());
    if (text) qobject_cast<QLineEdit*>(weir->control(Role::NotchAngle))->setText(ToQt(*text));
  }
}

}  // namespace quillfen
