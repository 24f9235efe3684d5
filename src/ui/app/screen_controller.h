#pragma once
// The current screen and everything that dispatches on it: the screen
// switch, the calculation-type layouts with the calculation they run, the
// calculate buttons, and the events shared by the entry fields.

#include <vector>

#include <QHash>
#include <QObject>

#include "app/outcome.h"
#include "app/screen_panel.h"
#include "hydraulics/depth_operations.h"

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
  // The vee notch's angle from the triangular weir's width and notch depth.
  void RecomputeNotchAngle();
  void ClearResults();

  void MaximumFlowrate_FlowBitBtnClick();
  void MaximumFlowrate_DepthBitBtnClick();
  // Shows or hides the offer of the last solved depth on a flow or volume layout.
  void UseDepthOffer(ChannelScreenPanel* panel);

  // Applies what an operation asks: results, a message, a beep or nothing.
  // Returns the answer to a message (Ok when none was shown).
  Answer Apply(const Outcome& outcome);

 private:
  void Run(ScreenPanel::Calculation calculation);
  void RunFlow();
  ChannelEntries EntriesOf(const ScreenPanel* panel) const;
  DepthRequest DepthRequestOf(ChannelScreenPanel* panel) const;
  void ConnectChannel(ChannelScreenPanel* panel);
  void OnEntryChanged(TRightEdit* field);
  void OnEntryEntered(TRightEdit* field);
  void OnEntryExited(TRightEdit* field, bool zero);
  QWidget* FindField(const std::string& objectName);
  bool IsNotchField(const QWidget* field) const;

  QWidget* window_;
  SharedResultPanels& results_;
  TwoRowTabBar& tabs_;
  std::vector<ScreenPanel*> panels_;
  WeirScreenPanel* weir_ = nullptr;
  // Named fields of the window, gathered at the first look-up.
  QHash<QString, QWidget*> fields_;
  int current_ = 0;
  RememberedDepths remembered_;
};

}  // namespace quillfen
