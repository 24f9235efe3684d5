#pragma once
// The two small notices that ask, on a switch of unit system, whether the
// typed values are to be converted.

#include <QDialog>

class QLabel;
class QPushButton;

namespace quillfen {

class ConvertNoticeDialog : public QDialog {
  Q_OBJECT

 public:
  // Result codes: closed by the window frame, "Convert", "Use current values".
  enum Result { Cancel = 0, Convert = 1, UseCurrentValues = 2 };

  // The caller colours the notice after the screen it belongs to.
  void setColour(const QColor& colour);

 protected:
  ConvertNoticeDialog(QWidget* parent, const QString& name, const QString& caption,
                      const QString& firstLine);
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;
};

class TConvertToImperialForm : public ConvertNoticeDialog {
  Q_OBJECT
 public:
  explicit TConvertToImperialForm(QWidget* parent);
};

class TConvertToMetricForm : public ConvertNoticeDialog {
  Q_OBJECT
 public:
  explicit TConvertToMetricForm(QWidget* parent);
};

}  // namespace quillfen
