#include "app/estimate_limits_form.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardPaths>

#include "app/ui_services.h"
#include "app/widgets.h"
#include "refdata/reference_folders.h"

namespace quillfen {

namespace {

const QString kMarkerName = QStringLiteral("dnsa.ini");

const char* const kLines[] = {
    "The flow rate results, water depth and emptying times calculated by this",
    "program are best estimates based on the information input.",
    "Where more accurate results are required it is usual to measure or weigh ",
    "the fluid flow over a given time.",
    "When it is not practicle to measure or weigh the fluid flow, the  Manning",
    "formula, used by this program, will give a reasonably accurate estimate",
    "for the flow of water or similar fluid."};

void ShowError(QWidget* parent, const QString& text) {
  Services().ShowMessage(parent, MessageIcon::Error, text, MessageButtons::Ok);
}

}  // namespace

TQuillfenEstimateLimitsForm::TQuillfenEstimateLimitsForm(QWidget* parent, const QString& programFolder)
    : QDialog(parent), programFolder_(programFolder) {
  setObjectName(QStringLiteral("QuillfenEstimateLimitsForm"));
  setWindowTitle(QStringLiteral("Quillfen - Estimate limitations"));
  setFixedSize(468, 248);
  int y = 16;
  int n = 1;
  for (const char* line : kLines) {
    MakeLabel(this, QStringLiteral("Label%1").arg(n++), QLatin1String(line), QRect(8, y, 456, 18));
    y += 20;
  }
  doNotShowAgain_ = new QCheckBox(QStringLiteral("Do not show this message again"), this);
  doNotShowAgain_->setObjectName(QStringLiteral("DoNotShowAgainCheckBox1"));
  doNotShowAgain_->setGeometry(8, y + 14, 260, 20);
  ok_ = MakeButton(this, QStringLiteral("OKBitBtn1"), QStringLiteral("OK"), QRect(194, 204, 80, 28));
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &TQuillfenEstimateLimitsForm::OKBitBtn1Click);
}

QStringList TQuillfenEstimateLimitsForm::MarkerPaths() const {
  QStringList paths{QDir(programFolder_).filePath(kMarkerName)};
  const QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  if (!user.isEmpty() && QDir(user) != QDir(programFolder_)) paths << QDir(user).filePath(kMarkerName);
  return paths;
}

bool TQuillfenEstimateLimitsForm::MarkerExists() const {
  for (const QString& path : MarkerPaths())
    if (QFileInfo::exists(path)) return true;
  return false;
}

void TQuillfenEstimateLimitsForm::ShowModal() {
  if (!isVisible()) Services().RunDialog(*this);
}

void TQuillfenEstimateLimitsForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TQuillfenEstimateLimitsForm::FormShow() {
  if (MarkerExists()) doNotShowAgain_->setChecked(true);
}

// A marker that cannot be written or removed keeps the dialog open with the
// system's reason, so the user's choice is never silently lost.
void TQuillfenEstimateLimitsForm::OKBitBtn1Click() {
  if (doNotShowAgain_->isChecked()) {
    const QString path = QDir(UserFilesFolder(programFolder_)).filePath(kMarkerName);
    QFile marker(path);
    const QByteArray line = "Do not show the estimate limitations notice after the splash.\n";
    if (!marker.open(QIODevice::WriteOnly | QIODevice::Truncate) || marker.write(line) != line.size() ||
        !marker.flush()) {
      ShowError(this, QStringLiteral("Cannot write file ") + path + QStringLiteral("\r") + marker.errorString());
      return;
    }
    marker.close();
  } else {
    for (const QString& path : MarkerPaths()) {
      QFile marker(path);
      if (QFileInfo::exists(path) && !marker.remove()) {
        ShowError(this, QStringLiteral("Cannot delete file ") + path + QStringLiteral("\r") + marker.errorString());
        return;
      }
    }
  }
  accept();
}

}  // namespace quillfen
