#include "e2e/x_session.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QThread>

namespace quillfen::e2e {

namespace {
QString& DisplayInForce() {
  static QString display;
  return display;
}
QString& SessionFailure() {
  static QString error;
  return error;
}
}  // namespace

void DieWithParent(QProcess& process) {
  process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

ChildProcess::~ChildProcess() {
  if (state() == QProcess::NotRunning) return;
  kill();
  waitForFinished(5000);
}

CommandResult RunCommand(const QString& program, const QStringList& arguments, int timeoutMs,
                         const QProcessEnvironment& environment) {
  QProcess process;
  DieWithParent(process);
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  CommandResult result;
  if (!process.waitForStarted(5000)) {
    result.err = process.errorString();
    return result;
  }
  if (!process.waitForFinished(timeoutMs)) {
    process.kill();
    process.waitForFinished(2000);
    result.err = QStringLiteral("killed after %1 ms").arg(timeoutMs);
    return result;
  }
  result.finished = process.exitStatus() == QProcess::NormalExit;
  result.exitCode = process.exitCode();
  result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
  result.err = QString::fromLocal8Bit(process.readAllStandardError());
  return result;
}

bool XSession::Start() {
  // Numbers far from the usual :0 and :99, and depending on the process, so
  // that servers started side by side rarely try the same one. A number
  // taken already (its lock file, or its socket in the abstract namespace of
  // another file-system view) makes Xvfb end, and the next one is tried.
  const int first = 300 + static_cast<int>(::getpid() % 400);
  for (int attempt = 0; attempt < 20; ++attempt) {
    const int number = first + attempt * 7;
    if (StartServer(number)) return StartWindowManager();
    if (server_.error() == QProcess::FailedToStart) {
      error_ = QStringLiteral("Xvfb cannot start: ") + server_.errorString();
      return false;
    }
  }
  error_ = QStringLiteral("no free X display found");
  return false;
}

bool XSession::StartServer(int number) {
  // Xvfb writes the display number to the pipe once it accepts clients.
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return false;
  const int writeEnd = pipeEnds[1];
  server_.setChildProcessModifier([writeEnd] {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::fcntl(writeEnd, F_SETFD, 0);
  });
  server_.setStandardOutputFile(QProcess::nullDevice());
  server_.setStandardErrorFile(QProcess::nullDevice());
  server_.start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(number), QStringLiteral("-displayfd"),
                                         QString::number(writeEnd), QStringLiteral("-screen"), QStringLiteral("0"),
                                         QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                         QStringLiteral("tcp")});
  const bool started = server_.waitForStarted(5000);
  ::close(writeEnd);
  QByteArray written;
  if (started) {
    pollfd readable{pipeEnds[0], POLLIN, 0};
    char buffer[16];
    while (!written.endsWith('\n') && ::poll(&readable, 1, 20000) > 0) {
      const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
      if (got <= 0) break;  // the server ended: the number is taken
      written.append(buffer, static_cast<int>(got));
    }
  }
  ::close(pipeEnds[0]);
  if (written.trimmed() != QByteArray::number(number)) {
    if (server_.state() != QProcess::NotRunning) {
      server_.kill();
      server_.waitForFinished(2000);
    }
    return false;
  }
  display_ = QStringLiteral(":%1").arg(number);
  return true;
}

bool XSession::StartWindowManager() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), display_);
  DieWithParent(windowManager_);
  windowManager_.setProcessEnvironment(env);
  windowManager_.setStandardOutputFile(QProcess::nullDevice());
  windowManager_.setStandardErrorFile(QProcess::nullDevice());
  windowManager_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
  if (!windowManager_.waitForStarted(5000)) {
    error_ = QStringLiteral("openbox cannot start: ") + windowManager_.errorString();
    Stop();
    return false;
  }
  // The manager is ready once it announces itself on the root window.
  const QDeadlineTimer deadline(30000);
  while (!deadline.hasExpired()) {
    const CommandResult check = RunCommand(QStringLiteral("xprop"),
                                           {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")},
                                           5000, env);
    if (check.ok() && check.out.contains(QLatin1String("window id"))) return true;
    QThread::msleep(100);
  }
  error_ = QStringLiteral("the window manager did not come up");
  Stop();
  return false;
}

void XSession::Stop() {
  for (QProcess* process : {&windowManager_, &server_}) {
    if (process->state() == QProcess::NotRunning) continue;
    process->terminate();
    if (!process->waitForFinished(3000)) {
      process->kill();
      process->waitForFinished(2000);
    }
  }
  display_.clear();
}

const QString& SessionDisplay() { return DisplayInForce(); }
const QString& SessionError() { return SessionFailure(); }

void SetSessionDisplay(const QString& display, const QString& whyNot) {
  DisplayInForce() = display;
  SessionFailure() = whyNot;
}

QProcessEnvironment SessionEnvironment() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), SessionDisplay());
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  return env;
}

CommandResult Xdo(const QStringList& arguments, int timeoutMs) {
  return RunCommand(QStringLiteral("xdotool"), arguments, timeoutMs, SessionEnvironment());
}

QStringList FindWindows(const QStringList& criteria, int timeoutMs) {
  const QDeadlineTimer deadline(timeoutMs);
  for (;;) {
    const CommandResult found = Xdo(QStringList{QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible")} + criteria, 5000);
    const QStringList ids = found.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (!ids.isEmpty() || deadline.hasExpired()) return ids;
    QThread::msleep(100);
  }
}

}  // namespace quillfen::e2e
