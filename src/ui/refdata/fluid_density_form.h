#pragma once
// TPipeVolumeFluidDensityForm: pick a fluid and its density from the fluid
// table, or type one and keep it as a user entry.
//
// A screen opens it with Choose(); when that returns true it takes
// FluidName(), Temperature() and DensityText() (kg/m³ × 10⁻³, read with
// ReadFieldValue or the separator normalisation).

#include "refdata/reference_list_form.h"

class QLineEdit;

namespace quillfen {

class TRightEdit;

class TPipeVolumeFluidDensityForm final : public TReferenceListForm {
  Q_OBJECT

 public:
  explicit TPipeVolumeFluidDensityForm(QWidget* parent,
                                       ReferenceTable& table = ReferenceTables().fluids);

  QString FluidName() const;
  QString Temperature() const;
  QString DensityText() const;

 private:
  QLineEdit* nameEdit_;
  QLineEdit* temperatureEdit_;
  TRightEdit* densityEdit_;
};

}  // namespace quillfen
