#pragma once
// The current screen and everything that dispatches on it: the screen
// switch, the calculation-type layouts with the calculation they run, the
// calculate buttons, and the events shared by the entry fields.

#include <vector>

#include <QObject>

#include "app/outcome.h"
#include "app/screen_panel.h"

class QWidget;

namespace quillfen {

class ChannelScreenPanel;
class ManningScreenPanel;
class SharedResultPanels;
class TRightEdit;
class TwoRowTabBar;
class VesselScreenPanel;
class WeirScreenPanel;

class ScreenController : public QObject {
  Q_OBJECT

 public:
  ScreenController(QWidget* window, SharedResultPanels& results, TwoRowTabBar& tabs);

  void AddPanel(ScreenPanel* panel);

  int CurrentScreenIndex() const { return current_; }
  ScreenPanel* panelByNumber(int number) const;
  ScreenPanel* panelOfScreen(int screen) const;
  const std::vector<ScreenPanel*>& panels() const { return panels_; }

  // While set, every calculation returns at once.
  bool convertingEntries = false;
  // While set, a switch of unit system neither asks nor converts.
  bool loadingFile = false;

  void TabControl1Change();
  // Lays a panel out for its calculation type and runs that calculation.
  void ShowCalculationType(ScreenPanel* panel);

  void CalculateWaterFlowRateBitBtnClick();
  void WaterFlowrateResultUnitComboBoxClick();
  void CalculateWaterDepthBitBtnClick();
  void CalculateVolumeWeightBitBtnClick();
  void CalculateEmptyTimeBitBtnClick();
  void CalculateExpansionBitBtn1Click();
  void CalculateWeirFlowRateBitBtnClick();
  void ManningFactorComboBox1Click();
  void ClearResults();

  // Applies what an operation asks: results, a message, a beep or nothing.
  void Apply(const Outcome& outcome);

 private:
  void Run(ScreenPanel::Calculation calculation);
  void RunFlow();
  void ConnectChannel(ChannelScreenPanel* panel);
  void OnEntryChanged(TRightEdit* field);
  void OnEntryEntered(TRightEdit* field);
  void OnEntryExited(TRightEdit* field, bool zero);
  QWidget* FindField(const std::string& objectName) const;

  QWidget* window_;
  SharedResultPanels& results_;
  TwoRowTabBar& tabs_;
  std::vector<ScreenPanel*> panels_;
  int current_ = 0;
};

}  // namespace quillfen
