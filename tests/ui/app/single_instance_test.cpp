#include "app/single_instance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace quillfen {
namespace {

const QString kName = QStringLiteral("Quillfen1782497148248076");

// The real program, started with its runtime folder in `folder`.
class ProgramProcess : public QProcess {
 public:
  explicit ProgramProcess(const QString& folder) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    setProcessEnvironment(env);
    setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/quillfen"));
  }
  ~ProgramProcess() override {
    kill();
    waitForFinished(5000);
  }
};

TEST(SingleInstance, ASecondStartEndsAtOnceAndRaisesTheFirst) {
  QTemporaryDir folder;
  SingleInstance first(kName, folder.path());
  ASSERT_FALSE(first.RestoreIfRunning());
  QSignalSpy raised(&first, &SingleInstance::activationRequested);

  ProgramProcess second(folder.path());
  second.start();
  ASSERT_TRUE(second.waitForFinished(10000)) << "a second copy kept running";
  EXPECT_EQ(second.exitCode(), 0);
  if (raised.isEmpty()) raised.wait(5000);
  EXPECT_EQ(raised.count(), 1);
}

// A double-click on a calculation file while the program runs: the new
// start hands the file to the running copy.
TEST(SingleInstance, ASecondStartHandsItsFileToTheFirst) {
  QTemporaryDir folder;
  SingleInstance first(kName, folder.path());
  ASSERT_FALSE(first.RestoreIfRunning());
  QSignalSpy raised(&first, &SingleInstance::activationRequested);
  QSignalSpy opened(&first, &SingleInstance::openRequested);

  ProgramProcess second(folder.path());
  second.setWorkingDirectory(folder.path());
  second.setArguments({QStringLiteral("pipe ä.Q00")});
  second.start();
  ASSERT_TRUE(second.waitForFinished(10000)) << "a second copy kept running";
  QTRY_COMPARE_WITH_TIMEOUT(raised.count(), 1, 5000);
  ASSERT_EQ(opened.count(), 1);
  EXPECT_EQ(opened[0][0].toString(), QDir(folder.path()).filePath(QStringLiteral("pipe ä.Q00")));
}

TEST(SingleInstance, ACopyThatCrashedDoesNotBlockTheNextStart) {
  QTemporaryDir folder;
  {
    ProgramProcess crashed(folder.path());
    crashed.start();
    ASSERT_TRUE(crashed.waitForStarted(5000));
    // Wait until it holds the lock, then kill it without any clean-up.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder.filePath(kName + ".lock")), 10000);
    crashed.kill();
    crashed.waitForFinished(5000);
  }
  SingleInstance next(kName, folder.path());
  EXPECT_FALSE(next.RestoreIfRunning());
}

}  // namespace
}  // namespace quillfen
