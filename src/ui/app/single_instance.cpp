#include "app/single_instance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace quillfen {

namespace {
// One request per line: "raise", or "open " and the path in base 64.
const QByteArray kRaise = "raise";
const QByteArray kOpen = "open ";
}

SingleInstance::SingleInstance(const QString& name, const QString& folder, QObject* parent)
    : QObject(parent) {
  QString dir = folder;
  // The user's runtime folder; without one, a folder of the user's own in
  // the temporary folder (asked of Qt, it would warn on every start).
  if (dir.isEmpty() && !qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
    dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) {
    dir = QDir::temp().filePath(QStringLiteral("quillfen-") + qEnvironmentVariable("USER", QStringLiteral("user")));
    QDir().mkpath(dir);
  }
  path_ = QDir(dir).filePath(name);
}

SingleInstance::~SingleInstance() = default;

void SingleInstance::Serve() {
  while (QLocalSocket* client = server_->nextPendingConnection()) {
    connect(client, &QLocalSocket::readyRead, this, [this, client] {
      while (client->canReadLine()) {
        const QByteArray line = client->readLine().trimmed();
        if (line == kRaise) Q_EMIT activationRequested();
        if (line.startsWith(kOpen))
          Q_EMIT openRequested(QString::fromUtf8(QByteArray::fromBase64(line.mid(kOpen.size()))));
      }
    });
    connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
  }
}

bool SingleInstance::RestoreIfRunning(const QString& fileToOpen) {
  lock_ = std::make_unique<QLockFile>(path_ + QStringLiteral(".lock"));
  // Never stale by age: a lock is stale only when its process is gone.
  lock_->setStaleLockTime(0);
  if (lock_->tryLock(0)) {
    const QString socket = path_ + QStringLiteral(".socket");
    QLocalServer::removeServer(socket);  // left behind by a copy that crashed
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::Serve);
    server_->listen(socket);
    return false;
  }
  if (lock_->error() != QLockFile::LockFailedError) {
    // The lock cannot be made at all (no writable folder): run unguarded
    // rather than refuse to start.
    return false;
  }
  QLocalSocket socket;
  socket.connectToServer(path_ + QStringLiteral(".socket"));
  if (socket.waitForConnected(2000)) {
    if (!fileToOpen.isEmpty()) socket.write(kOpen + fileToOpen.toUtf8().toBase64() + '\n');
    socket.write(kRaise + '\n');
    socket.waitForBytesWritten(2000);
    socket.disconnectFromServer();
  }
  return true;
}

}  // namespace quillfen
