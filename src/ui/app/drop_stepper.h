#pragma once
// The "Increase" and "Reduce" buttons beside the drop of the channel
// screens: while one is held, a timer steps the drop, faster the longer it
// is held, and the visible flow or depth is recomputed after every step.

#include <QObject>

class QTimer;

namespace quillfen {

class ScreenController;
class SharedResultPanels;

class DropStepper : public QObject {
  Q_OBJECT

 public:
  // `timer` is the window's PipeAngle_Timer1.
  DropStepper(ScreenController& screens, SharedResultPanels& results, QTimer& timer);

  // One tick (PipeAngle_Timer1Timer).
  void PipeAngle_Timer1Timer();

 private:
  void Press(bool up);
  void Release();

  ScreenController& screens_;
  SharedResultPanels& results_;
  QTimer& timer_;
  bool up_ = true;
};

}  // namespace quillfen
