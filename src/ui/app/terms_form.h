#pragma once
// The terms of use in a read-only text with an OK button.

#include <QDialog>


namespace quillfen {

class TQuillfen_TermsOfUseForm : public QDialog {
  Q_OBJECT

 public:
  explicit TQuillfen_TermsOfUseForm(QWidget* parent);

  // Shows the terms modally unless they are already on screen.
  void Termsofuse1Click();

  static QString TermsText();
};

}  // namespace quillfen
