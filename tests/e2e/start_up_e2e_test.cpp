// Starting the real program: one copy per user, and what shows up after the
// main window.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

#include "e2e/program_driver.h"
#include "e2e/x_session.h"

namespace quillfen::e2e {
namespace {

QString ActiveWindow() { return Xdo({QStringLiteral("getactivewindow")}).out.trimmed(); }

TEST(StartUpE2ETest, ASecondStartRestoresAndRaisesTheFirstAndShowsNothing) {
  QUILLFEN_E2E_REQUIRE_SESSION();
  ProgramFolders folders;
  ProgramUnderTest first(folders);
  ASSERT_TRUE(first.Start());

  // Another program's window takes the front and the first copy is
  // minimised, as a user would leave it.
  ChildProcess other;
  other.setProcessEnvironment(SessionEnvironment());
  other.start(QStringLiteral("xmessage"), {QStringLiteral("-name"), QStringLiteral("e2e-other"),
                                           QStringLiteral("another program")});
  ASSERT_TRUE(other.waitForStarted(5000));
  const QString otherId = FindWindows({QStringLiteral("--classname"), QStringLiteral("^e2e-other$")}, 15000).value(0);
  ASSERT_FALSE(otherId.isEmpty());
  ASSERT_TRUE(Xdo({QStringLiteral("windowactivate"), QStringLiteral("--sync"), otherId}).ok());
  ASSERT_TRUE(Xdo({QStringLiteral("windowminimize"), QStringLiteral("--sync"), first.window()}).ok());
  ASSERT_NE(ActiveWindow(), first.window());

  ProgramUnderTest second(folders);
  ASSERT_TRUE(second.Start(/*expectWindow=*/false));
  ASSERT_TRUE(second.process().waitForFinished(15000)) << "a second copy kept running";
  EXPECT_EQ(second.process().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.process().exitCode(), 0);

  // The first copy's window comes back and to the front.
  QString active;
  for (int attempt = 0; attempt < 100 && active != first.window(); ++attempt) {
    QThread::msleep(100);
    active = ActiveWindow();
  }
  EXPECT_EQ(active, first.window());
  EXPECT_TRUE(Xdo({QStringLiteral("getwindowname"), active}).out.startsWith(QLatin1String("Quillfen       ")));
  EXPECT_EQ(first.process().state(), QProcess::Running);
}

// After the main window the splash ("Quillfen", no frame) shows; when it
// closes, the estimate-limitations notice follows unless the marker file
// "dnsa.ini" is in the program's folder. Ticking "Do not show this message
// again" and pressing OK writes the marker, so the next start shows the
// splash alone. Disabled until the splash and the notice are part of the
// program.
TEST(StartUpE2ETest, DISABLED_SplashThenTheNoticeUnlessTheMarkerIsThere) {
  QUILLFEN_E2E_REQUIRE_SESSION();
  const QString marker = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("dnsa.ini"));
  const bool hadMarker = QFile::exists(marker);
  QFile::remove(marker);
  {
    ProgramFolders folders;
    ProgramUnderTest program(folders);
    ASSERT_TRUE(program.Start(/*expectWindow=*/false));
    const QString splash = program.WaitForWindow(QStringLiteral("^Quillfen$"), 15000);
    ASSERT_FALSE(splash.isEmpty()) << "no splash";
    // Shown for five seconds, then the notice.
    const QString notice = program.WaitForWindow(QStringLiteral("^Quillfen - Estimate limitations$"), 20000);
    ASSERT_FALSE(notice.isEmpty()) << "no notice after the splash";
    EXPECT_TRUE(program.WindowGone(splash, 1000));
    // Space ticks the focused check box; Tab moves to OK.
    ASSERT_TRUE(program.Keys(notice, {QStringLiteral("space"), QStringLiteral("Tab"), QStringLiteral("Return")}));
    ASSERT_TRUE(program.WindowGone(notice));
    EXPECT_TRUE(QFile::exists(marker));
  }
  {
    ProgramFolders folders;
    ProgramUnderTest program(folders);
    ASSERT_TRUE(program.Start(/*expectWindow=*/false));
    const QString splash = program.WaitForWindow(QStringLiteral("^Quillfen$"), 15000);
    ASSERT_FALSE(splash.isEmpty()) << "no splash";
    ASSERT_TRUE(program.WindowGone(splash, 20000));
    EXPECT_TRUE(program.WaitForWindow(QStringLiteral("^Quillfen - Estimate limitations$"), 3000).isEmpty());
  }
  if (!hadMarker) QFile::remove(marker);
}

}  // namespace
}  // namespace quillfen::e2e
