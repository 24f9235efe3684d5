// Runs the widget tests offscreen. A real modal window (a message box or
// dialog that bypassed the scripted seam) would wait for a user forever;
// a watchdog closes it and fails the test instead.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "entry/locale_settings.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                    : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  // Tests choose their locale; start from the full stop one.
  quillfen::LocaleSettings::Set(QLocale(QLocale::English, QLocale::UnitedKingdom));

  QTimer watchdog;
  QObject::connect(&watchdog, &QTimer::timeout, &app, [] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      ADD_FAILURE() << "a real modal window opened: " << modal->objectName().toStdString()
                    << " " << modal->windowTitle().toStdString();
      modal->close();
    }
  });
  watchdog.start(200);

  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
