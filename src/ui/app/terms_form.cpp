#include "app/terms_form.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "app/ui_services.h"
#include "app/widgets.h"

namespace quillfen {

TQuillfen_TermsOfUseForm::TQuillfen_TermsOfUseForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Quillfen_TermsOfUseForm"));
  setWindowTitle(QStringLiteral("Quillfen- Terms of use"));
  setFixedSize(684, 508);
  auto* memo = new QPlainTextEdit(this);
  memo->setObjectName(QStringLiteral("TermsMemo"));
  memo->setGeometry(12, 12, 660, 440);
  memo->setReadOnly(true);
  memo->setPlainText(TermsText());
  QPushButton* ok = MakeButton(this, QStringLiteral("OKBitBtn"), QStringLiteral("OK"), QRect(302, 466, 80, 28));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TQuillfen_TermsOfUseForm::Termsofuse1Click() {
  if (!isVisible()) Services().RunDialog(*this);
}

QString TQuillfen_TermsOfUseForm::TermsText() {
  return QStringLiteral(
      "QUILLFEN - TERMS OF USE\n"
      "\n"
      "1. Purpose\n"
      "Quillfen gives estimates for liquids in pipes, channels, tanks and weirs: flow rates and depths by "
      "Manning's formula, volumes and weights, emptying times, weir flows and thermal expansion. It is a "
      "tool for preliminary engineering work and for checking figures, not a substitute for design by a "
      "qualified engineer.\n"
      "\n"
      "2. Estimates only\n"
      "Every result is an estimate based on the figures you enter and on the roughness values, densities, "
      "pipe sizes and coefficients in the reference tables. Real flows depend on conditions the program "
      "cannot know: the state of the pipe or channel surface, deposits, bends, joints, entry and exit "
      "losses, air in the flow, temperature and the properties of the liquid. Where accuracy matters, "
      "measure or weigh the flow.\n"
      "\n"
      "3. Your responsibility\n"
      "You are responsible for checking that the program suits your purpose, that your entries are "
      "correct, and that every result you rely on has been verified by suitable means before it is used "
      "for design, construction, purchasing, safety or any other decision.\n"
      "\n"
      "4. No warranty\n"
      "The program is provided \"as is\", without warranty of any kind, express or implied, including "
      "but not limited to fitness for a particular purpose, accuracy of results and freedom from errors.\n"
      "\n"
      "5. Limitation of liability\n"
      "To the extent the law allows, the makers of Quillfen accept no liability for any loss, damage, "
      "injury or cost, direct or indirect, arising from the use of the program or of its results, or from "
      "being unable to use it.\n"
      "\n"
      "6. Reference data\n"
      "The reference tables supplied with the program are typical published values. Entries you add are "
      "your own; check them against the manufacturer's or supplier's data.\n"
      "\n"
      "7. Copying\n"
      "You may install and use the program on your own computers. You may not sell it or pass it on as "
      "part of another product without the makers' written permission.\n"
      "\n"
      "By using Quillfen you accept these terms.\n");
}

}  // namespace quillfen
