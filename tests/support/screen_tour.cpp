// Saves a picture of every screen and calculation type, for looking at the
// layouts, and of every dialog: screen_tour OUTPUT_FOLDER. With --names it
// lists the object names of the main window instead. Not a test; runs
// offscreen.

#include <QApplication>

#include <cstdio>
#include <QDialog>
#include <QDir>
#include <QRadioButton>
#include <QTimer>

#include "app/app_windows.h"
#include "app/main_form.h"
#include "app/splash_form.h"
#include "refdata/reference_folders.h"
#include "app/two_row_tab_bar.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  quillfen::LoadProgramReferenceTables();
  quillfen::AppWindows windows;
  windows.CreateAll();
  quillfen::TQuillfenMainForm& window = windows.main();
  if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--names")) {
    QStringList names;
    for (QObject* child : window.findChildren<QObject*>())
      if (!child->objectName().isEmpty()) names << child->objectName();
    names.sort();
    for (const QString& name : names) printf("%s\n", qPrintable(name));
    return 0;
  }
  // The tour outlasts the start-up splash; the notice after it would wait
  // for a user.
  QObject::disconnect(&windows.splash(), &quillfen::TQuillfen_SplashForm::closed, nullptr, nullptr);
  window.show();
  QApplication::processEvents();
  for (int tab = 0; tab < window.tabs().count(); ++tab) {
    window.tabs().setCurrentIndex(tab);
    QApplication::processEvents();
    window.grab().save(out.filePath(QStringLiteral("tab%1.png").arg(tab, 2, 10, QLatin1Char('0'))));
    // Every other calculation type of the screen.
    const auto radios = window.findChildren<QRadioButton*>();
    int shot = 0;
    for (QRadioButton* radio : radios) {
      const QString name = radio->objectName();
      if (!radio->isVisible() || !radio->isEnabled() || radio->isChecked()) continue;
      if (!radio->parentWidget()->objectName().startsWith(QLatin1String("CalculationTypePanel"))) continue;
      radio->click();
      QApplication::processEvents();
      window.grab().save(out.filePath(QStringLiteral("tab%1_%2.png").arg(tab, 2, 10, QLatin1Char('0')).arg(++shot)));
    }
  }
  // The dialogs of the window, each as it first shows.
  for (QDialog* dialog : window.findChildren<QDialog*>()) {
    if (dialog->objectName().isEmpty() || dialog->children().isEmpty()) continue;
    dialog->show();
    QApplication::processEvents();
    dialog->grab().save(out.filePath(dialog->objectName() + QStringLiteral(".png")));
    dialog->hide();
  }
  quillfen::TQuillfen_SplashForm& splash = windows.splash();
  splash.ShowOver(window, quillfen::TQuillfen_SplashForm::kAboutMilliseconds);
  QApplication::processEvents();
  splash.grab().save(out.filePath(splash.objectName() + QStringLiteral(".png")));
  splash.timer()->stop();
  splash.hide();
  return 0;
}
