// Runs the end-to-end tests on a private X server (Xvfb with a window
// manager) started here and stopped at the end. The programs under test and
// this binary's own clipboard use that server; nothing reaches the user's
// display.

#include <gtest/gtest.h>

#include <cstdio>

#include <QApplication>
#include <QTemporaryDir>

#include "e2e/x_session.h"
#include "entry/locale_settings.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests (as the build does) needs no display.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  // This binary's own Qt wants a runtime folder too.
  QTemporaryDir runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());

  quillfen::e2e::XSession session;
  if (session.Start()) {
    quillfen::e2e::SetSessionDisplay(session.display(), QString());
    qputenv("DISPLAY", session.display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
  } else {
    // The tests then skip (or fail, where the run requires them).
    quillfen::e2e::SetSessionDisplay(QString(), session.error());
    fprintf(stderr, "No X session for the end-to-end tests: %s\n", qPrintable(session.error()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  int rc = 1;
  {
    QApplication app(argc, argv);
    // The layout is learnt in the locale the started programs get.
    quillfen::LocaleSettings::Set(QLocale(QLocale::English, QLocale::UnitedKingdom));
    rc = RUN_ALL_TESTS();
  }
  session.Stop();
  return rc;
}
