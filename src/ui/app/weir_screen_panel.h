#pragma once
// The weir panel (screen 13): four weir types, two sets of entries, the
// flow result with its own unit list.

#include "app/screen_panel.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace quillfen {

class WeirScreenPanel : public ScreenPanel {
  Q_OBJECT

 public:
  WeirScreenPanel(const screens::PanelSpec& spec, SharedResultPanels& results, QWidget* parent);

  Calculation ShowCalculationType(int currentScreen, bool ownScreen) override;

  QComboBox* resultUnits() const { return resultUnits_; }
  QLineEdit* flowResult() const { return flowResult_; }
  QPushButton* calculateButton() const { return calculate_; }

 private:
  QComboBox* resultUnits_ = nullptr;
  QLineEdit* flowResult_ = nullptr;
  QPushButton* calculate_ = nullptr;
};

}  // namespace quillfen
