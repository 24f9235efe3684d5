#pragma once
// The free-standing Manning calculator (screen 14).

#include "app/outcome.h"
#include "app/screen_panel.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace quillfen {

class ManningScreenPanel : public ScreenPanel {
  Q_OBJECT

 public:
  ManningScreenPanel(const screens::PanelSpec& spec, SharedResultPanels& results, QWidget* parent);

  Calculation ShowCalculationType(int, bool) override { return Calculation::ManningCalculator; }
  void SetUnitCaptions() override;

  QComboBox* roughnessList() const { return roughness_; }
  QComboBox* resultUnits() const { return resultUnits_; }
  QPushButton* calculateButton() const { return calculate_; }
  // Empties the calculator's three results.
  void ClearResults();
  // The chosen material's n goes into the coefficient field.
  void ManningFactorComboBox15Click();
  // Sets the unit system with its captions and the decimal-inch marks.
  void SetSystem(bool metric);
  // Writes texts into the calculator's entry fields by object name.
  void Write(const FieldTexts& texts);
  // The field of one of the calculator's results.
  QLineEdit* resultField(ResultId id) const;

 Q_SIGNALS:
  // "Calculate water flow rate" or a choice of result unit.
  void calculateClicked();

 private:
  std::vector<QLineEdit*> results_;
  QComboBox* roughness_ = nullptr;
  QComboBox* resultUnits_ = nullptr;
  QPushButton* calculate_ = nullptr;
};

}  // namespace quillfen
