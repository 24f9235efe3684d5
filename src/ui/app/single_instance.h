#pragma once
// Only one copy of the program runs per user. The first copy holds a lock
// file and listens on a local socket; a second start finds the lock, asks
// the first copy to come to the front and ends. Both die with their
// process, so a copy that crashed never blocks the next start.

#include <memory>

#include <QObject>
#include <QString>

class QLocalServer;
class QLockFile;

namespace quillfen {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // `folder` holds the lock and the socket; empty = the user's runtime folder.
  explicit SingleInstance(const QString& name, const QString& folder = QString(),
                          QObject* parent = nullptr);
  ~SingleInstance() override;

  // True when another copy runs; it has then been asked to come to the
  // front, and to open `fileToOpen` when one is given.
  bool RestoreIfRunning(const QString& fileToOpen = QString());

 Q_SIGNALS:
  // A later start asked this copy to restore, raise and activate its window.
  void activationRequested();
  // A later start was given this file to open (a double-click on a
  // calculation file while the program runs).
  void openRequested(const QString& path);

 private:
  QString path_;
  std::unique_ptr<QLockFile> lock_;
  QLocalServer* server_ = nullptr;

  void Serve();
};

}  // namespace quillfen
