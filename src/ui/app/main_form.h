#pragma once
// The main window: tool strip, menu, the two-row tab strip, the thirteen
// screen panels with the six shared result panels, and the timers. What the
// screens do is the controller's; this class builds the frame and keeps
// the window-wide keys.

#include <QMainWindow>

class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace quillfen {

class CalculationFiles;
class ScreenCapture;
class ScreenController;
class SharedResultPanels;
class TwoRowTabBar;
class UnitSystems;

class TQuillfenMainForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TQuillfenMainForm(QWidget* parent = nullptr);
  ~TQuillfenMainForm() override;

  ScreenController& screens() { return *controller_; }
  SharedResultPanels& results() { return *results_; }
  TwoRowTabBar& tabs() { return *tabs_; }
  UnitSystems& unitSystems() { return *unitSystems_; }
  CalculationFiles& files() { return *files_; }
  ScreenCapture& capture() { return *capture_; }
  QLabel* filenameLabel() const { return filenameLabel_; }

  // Restores, raises and activates the window (a second start asked for it).
  void BringToFront();

  static QString Caption();

  // One action per command, shared by the menu and the tool strip.
  enum class Command { Terms, Exit, Help, EstimateLimitations, About, Count };
  QAction* action(Command command) const;

 Q_SIGNALS:
  void termsRequested();
  void helpRequested();
  void aboutRequested();
  void estimateLimitationsRequested();
  // The start-up splash is due (10 ms after the first show).
  void splashRequested();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormCreate();
  void FormShow();
  void BuildToolStrip(QWidget* client);
  void BuildMenu();
  void BuildPanels(QWidget* client);
  void RunStartUpInitialisers();
  void LoadRoughnessLists();
  // F8 (tag 12) and F7 (tag 144): inches to decimal feet, square inches to square feet.
  void DecimalInchKey(int tag);
  void DecimalInchTimerTimer();
  void SplashTimer1Timer();
  QAction* AddAction(QMenu* menu, Command command, const char* name, const QString& caption,
                     void (TQuillfenMainForm::*signal)());

  SharedResultPanels* results_ = nullptr;
  TwoRowTabBar* tabs_ = nullptr;
  ScreenController* controller_ = nullptr;
  UnitSystems* unitSystems_ = nullptr;
  CalculationFiles* files_ = nullptr;
  ScreenCapture* capture_ = nullptr;
  QAction* actions_[static_cast<int>(Command::Count)] = {};
  QLabel* filenameLabel_ = nullptr;
  QTimer* splashTimer_ = nullptr;
  QTimer* pipeAngleTimer_ = nullptr;
  QTimer* decimalInchTimer_ = nullptr;
  bool shown_ = false;
};

}  // namespace quillfen
