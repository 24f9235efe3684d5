#pragma once
// The "Increase" and "Reduce" buttons beside the drop of the channel
// screens: while one is held, a timer steps the drop, faster the longer it
// is held, and the visible flow or depth is recomputed after every step.

#include <QObject>
#include <QPointer>

class QPushButton;
class QTimer;
class QWidget;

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

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Press(QPushButton* button, bool up);
  void Release();

  ScreenController& screens_;
  SharedResultPanels& results_;
  QTimer& timer_;
  bool up_ = true;
  // The button being held and the window it sits in, watched meanwhile
  // for a modal window that takes the mouse away.
  QPointer<QPushButton> held_;
  QPointer<QWidget> heldWindow_;
};

}  // namespace quillfen
