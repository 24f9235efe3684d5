#pragma once
// The six result panels that every calculation screen shares: laid over
// the current screen panel, shown one at a time (emptying time with its
// outlet notes), cleared whenever an entry changes.

#include <array>
#include <vector>

#include <QObject>

#include "app/outcome.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace quillfen {

class TRightEdit;

enum class ResultPanel { Flow, Depth, VolumeWeight, Expansion, EmptyTime, Outlet };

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

  // Unit captions of the panels, and the shared result list kept in the
  // unit system asked for (its index mapped to the same kind of unit).
  void SetSharedUnitCaptions(bool metric);

  QComboBox* flowResultUnits() const { return flowResultUnits_; }
  QComboBox* temperatures() const { return temperatures_; }
  QPushButton* button(const char* objectName) const;

 private:
  QFrame* BuildFlowOrDepth(QWidget* window, bool depth);
  QFrame* BuildVolumeWeight(QWidget* window);
  QFrame* BuildExpansion(QWidget* window);
  QFrame* BuildEmptyTime(QWidget* window);
  QFrame* BuildOutlet(QWidget* window);
  TRightEdit* AddResultRow(QFrame* panel, int row, const QString& caption, const QString& field,
                           const QString& unitLabel, const QString& captionLabel = QString());

  std::array<QFrame*, 6> panels_{};
  std::vector<QLineEdit*> cleared_;  // result fields that ClearResults empties
  std::vector<QLabel*> outletNotes_;
  QLabel* annularVolume_ = nullptr;
  QLabel* annularWeight_ = nullptr;
  QComboBox* flowResultUnits_ = nullptr;
  QComboBox* temperatures_ = nullptr;
};

}  // namespace quillfen
