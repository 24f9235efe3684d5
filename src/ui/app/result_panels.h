#pragma once
// The six result panels that every calculation screen shares: laid over
// the current screen panel, shown one at a time (emptying time with its
// outlet notes), cleared whenever an entry changes.

#include <array>
#include <vector>

#include <QHash>
#include <QObject>

#include "app/outcome.h"
#include "app/result_table.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace quillfen {

class TRightEdit;

class SharedResultPanels : public QObject {
  Q_OBJECT

 public:
  explicit SharedResultPanels(QWidget* window);

  QFrame* panel(ResultPanel which) const { return panels_[static_cast<int>(which)]; }
  bool isShown(ResultPanel which) const;

  // Hides all six and gives the annular captions back their pipe texts.
  void HideAll();
  // Brings one panel to the front and shows it.
  void Show(ResultPanel which);
  void SetColour(ResultPanel which, const QColor& colour);
  void SetAnnularCaptions(const QString& volume, const QString& weight);
  // Froude sub-panels of the flow and depth panels.
  void SetFroudeVisible(bool visible);
  void SetMaximumFlowButtons(bool onFlowPanel, bool onDepthPanel, bool depthImage);

  // Empties every result field and the two outlet notes.
  void ClearResults();

  // Unit captions of the panels, and the shared result list and the
  // temperature list kept in the unit system asked for (the index mapped to
  // the same kind of unit, the same temperature change). The expansion
  // panel's captions come with its results.
  void SetSharedUnitCaptions(bool metric);

  // The field (or note label) of a shared result; nullptr for a result of
  // another panel.
  QWidget* field(ResultId id) const { return fields_.value(static_cast<int>(id)); }

  QComboBox* flowResultUnits() const { return flowResultUnits_; }
  QComboBox* temperatures() const { return temperatures_; }
  QPushButton* button(const char* objectName) const;

 private:
  QFrame* BuildFlowOrDepth(QWidget* window, bool depth);
  QFrame* BuildVolumeWeight(QWidget* window);
  QFrame* BuildExpansion(QWidget* window);
  QFrame* BuildEmptyTime(QWidget* window);
  QFrame* BuildOutlet(QWidget* window);
  // The table's row of `id` at `row` of `panel`: caption, field and unit label.
  TRightEdit* AddResultRow(QFrame* panel, int row, ResultId id);

  std::array<QFrame*, 6> panels_{};
  std::vector<QLineEdit*> cleared_;  // result fields that ClearResults empties
  std::vector<QLabel*> outletNotes_;
  QHash<int, QWidget*> fields_;      // by ResultId
  QLabel* annularVolume_ = nullptr;
  QLabel* annularWeight_ = nullptr;
  QComboBox* flowResultUnits_ = nullptr;
  QComboBox* temperatures_ = nullptr;
};

}  // namespace quillfen
