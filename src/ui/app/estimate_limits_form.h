#pragma once
// The estimate-limitations notice: seven lines on how far the results can
// be trusted, and a box that stops the notice following the splash. The
// box's state lives in the marker file "dnsa.ini".

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QPushButton;

namespace quillfen {

class TQuillfenEstimateLimitsForm : public QDialog {
  Q_OBJECT

 public:
  // The marker goes beside the program in `programFolder` when that folder
  // can be written, otherwise in the per-user data folder.
  explicit TQuillfenEstimateLimitsForm(QWidget* parent, const QString& programFolder);

  // Whether the user asked not to see the notice again.
  bool MarkerExists() const;
  // Shows the notice modally (Help menu, and after the splash).
  void ShowModal();
  void Estimatelimitations1Click() { ShowModal(); }

  QCheckBox* doNotShowAgain() const { return doNotShowAgain_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();
  void OKBitBtn1Click();
  // Every place a marker may be: beside the program and in the user's folder.
  QStringList MarkerPaths() const;

  QString programFolder_;
  QCheckBox* doNotShowAgain_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace quillfen
