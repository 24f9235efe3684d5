#include "batch/regular_file.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "documents/calculation_file.h"

namespace quillfen {

std::optional<QByteArray> ReadRegularFile(const std::string& name, QString& error) {
#ifdef Q_OS_UNIX
  // Opened without blocking, so that a named pipe with no writer cannot hang
  // the open, then checked on the open file itself.
  const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = qt_error_string(errno);
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    error = QLatin1String(kNotRegularFile);
    return std::nullopt;
  }
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    error = file.errorString();
    return std::nullopt;
  }
#else
  QFile file(QFile::decodeName(QByteArray::fromStdString(name)));
  if (QFileInfo(file).exists() && !QFileInfo(file).isFile()) {
    error = QLatin1String(kNotRegularFile);
    return std::nullopt;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    error = file.errorString();
    return std::nullopt;
  }
#endif
  QByteArray bytes = file.read(static_cast<qint64>(kMaxFileBytes));
  if (file.error() != QFileDevice::NoError) {
    error = file.errorString();
    return std::nullopt;
  }
  return bytes;
}

}  // namespace quillfen
