#pragma once
// The free-standing Manning calculator (screen 14).

#include "app/screen_panel.h"

class QComboBox;
class QPushButton;

namespace quillfen {

class ManningScreenPanel : public ScreenPanel {
  Q_OBJECT

 public:
  ManningScreenPanel(const screens::PanelSpec& spec, SharedResultPanels& results, QWidget* parent);

  Calculation ShowCalculationType(int, bool) override { return Calculation::None; }
  void SetUnitCaptions() override;

  QComboBox* roughnessList() const { return roughness_; }
  QComboBox* resultUnits() const { return resultUnits_; }
  QPushButton* calculateButton() const { return calculate_; }
  // Empties the calculator's three results.
  void ClearResults();

 private:
  QComboBox* roughness_ = nullptr;
  QComboBox* resultUnits_ = nullptr;
  QPushButton* calculate_ = nullptr;
};

}  // namespace quillfen
