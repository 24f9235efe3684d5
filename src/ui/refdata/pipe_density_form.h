#pragma once
// TPipeVolumePipeDensityForm: pick a pipe material with its density and
// coefficient of linear expansion, or type one and keep it as a user entry.
//
// A screen opens it with Choose(); when that returns true it takes
// MaterialName(), DensityKgM3Text() and ExpansionText() (m/m per K × 10⁻⁶).
// The lb/ft³ figure is listed and stored but not handed back.

#include "refdata/reference_list_form.h"

class QLineEdit;

namespace quillfen {

class TRightEdit;

class TPipeVolumePipeDensityForm final : public TReferenceListForm {
  Q_OBJECT

 public:
  explicit TPipeVolumePipeDensityForm(QWidget* parent,
                                      ReferenceTable& table = ReferenceTables().materials);

  QString MaterialName() const;
  QString DensityKgM3Text() const;
  QString ExpansionText() const;

 private:
  void AddHeadings();

  QLineEdit* nameEdit_;
  TRightEdit* kgM3Edit_;
  TRightEdit* lbFt3Edit_;
  TRightEdit* expansionEdit_;
};

}  // namespace quillfen
