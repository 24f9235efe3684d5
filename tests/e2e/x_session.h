#pragma once
// A private X server for the end-to-end tests: Xvfb on a free display with
// a window manager (so that activation, minimising and raising behave as on
// a desktop), and the command-line tools that drive it. Every process
// started here has a time limit and dies with the test binary.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace quillfen::e2e {

// The child is killed when the test binary dies, even by a crash.
void DieWithParent(QProcess& process);

// A child process that is killed when it goes out of scope, and with the
// test binary.
class ChildProcess : public QProcess {
 public:
  ChildProcess() { DieWithParent(*this); }
  ~ChildProcess() override;
};

struct CommandResult {
  bool finished = false;  // false: killed at its time limit
  int exitCode = -1;
  QString out;
  QString err;
  bool ok() const { return finished && exitCode == 0; }
};

// Runs `program` to its end or kills it after `timeoutMs`.
CommandResult RunCommand(const QString& program, const QStringList& arguments, int timeoutMs,
                         const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

class XSession {
 public:
  XSession() = default;
  ~XSession() { Stop(); }
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // Starts Xvfb on a free display and a window manager on it; false (with
  // the reason in error()) when either cannot run here.
  bool Start();
  void Stop();

  const QString& display() const { return display_; }
  const QString& error() const { return error_; }

 private:
  bool StartServer(int number);
  bool StartWindowManager();

  QProcess server_;
  QProcess windowManager_;
  QString display_;
  QString error_;
};

// The display of the session in force, empty when none could start.
const QString& SessionDisplay();
void SetSessionDisplay(const QString& display, const QString& whyNot);
const QString& SessionError();

// The environment of a process on the session's display.
QProcessEnvironment SessionEnvironment();

// xdotool on the session's display, with a time limit.
CommandResult Xdo(const QStringList& arguments, int timeoutMs = 15000);

// The ids of the visible windows that `xdotool search` finds meeting all
// these criteria (its default is any one of them), asked again until one
// is found or `timeoutMs` has passed (a search fails now and then while
// another program's windows are going).
QStringList FindWindows(const QStringList& criteria, int timeoutMs);

}  // namespace quillfen::e2e
