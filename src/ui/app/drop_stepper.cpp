#include "app/drop_stepper.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "app/channel_screen_panel.h"
#include "app/result_panels.h"
#include "app/screen_controller.h"
#include "entry/field_io.h"
#include "entry/locale_settings.h"
#include "hydraulics/drop_stepping.h"

namespace quillfen {

DropStepper::DropStepper(ScreenController& screens, SharedResultPanels& results, QTimer& timer)
    : QObject(&timer), screens_(screens), results_(results), timer_(timer) {
  connect(&timer_, &QTimer::timeout, this, &DropStepper::PipeAngle_Timer1Timer);
  screens_.ForEachPanel(this, [this](ScreenPanel* panel) {
    auto* channel = qobject_cast<ChannelScreenPanel*>(panel);
    if (!channel) return;
    QPushButton* increase = channel->increaseButton();
    QPushButton* reduce = channel->reduceButton();
    connect(increase, &QPushButton::pressed, this, [this, increase] { Press(increase, true); });
    connect(reduce, &QPushButton::pressed, this, [this, reduce] { Press(reduce, false); });
    connect(channel->increaseButton(), &QPushButton::released, this, &DropStepper::Release);
    connect(channel->reduceButton(), &QPushButton::released, this, &DropStepper::Release);
  });
}

// A press changes nothing at once: the first step comes when the first
// interval has run out.
void DropStepper::Press(QPushButton* button, bool up) {
  Release();
  up_ = up;
  held_ = button;
  heldWindow_ = button->window();
  heldWindow_->installEventFilter(this);
  timer_.start(kFirstStepInterval);
}

void DropStepper::Release() {
  timer_.stop();
  if (heldWindow_) heldWindow_->removeEventFilter(this);
  heldWindow_ = nullptr;
  held_ = nullptr;
}

// A step may end in a message (a flow beyond the section's capacity). Once
// a modal window has the mouse, the button is no longer held and its
// release never arrives, so the stepping ends here; otherwise every answer
// would be followed by the next step's question.
bool DropStepper::eventFilter(QObject* watched, QEvent* event) {
  if (watched == heldWindow_ && event->type() == QEvent::WindowBlocked) {
    if (held_) held_->setDown(false);
    Release();
  }
  return QObject::eventFilter(watched, event);
}

void DropStepper::PipeAngle_Timer1Timer() {
  const int interval = timer_.interval();
  // Only the open-channel panels have a drop.
  ScreenPanel* panel = screens_.panelOfScreen(screens_.CurrentScreenIndex());
  if (auto* drop = panel ? qobject_cast<QLineEdit*>(panel->control(screens::Role::Drop)) : nullptr) {
    const auto text = SteppedDropText(ReadFieldValue(drop), up_, interval, LocaleSettings::DecimalSeparator());
    if (text) drop->setText(ToQt(*text));
    if (results_.isShown(ResultPanel::Flow)) screens_.CalculateWaterFlowRateBitBtnClick();
    if (results_.isShown(ResultPanel::Depth)) screens_.CalculateWaterDepthBitBtnClick();
  }
  if (timer_.isActive()) timer_.setInterval(NextStepInterval(interval));
}

}  // namespace quillfen
