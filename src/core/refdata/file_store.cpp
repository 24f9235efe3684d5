#include "refdata/file_store.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

namespace quillfen {

namespace {

namespace fs = std::filesystem;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string Reason() { return std::strerror(errno); }

// Writes everything and closes; false when any step fails (a full disk
// often shows only at the close).
bool WriteAndClose(File file, std::string_view bytes, std::string& error) {
  errno = 0;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                       std::fflush(file.get()) == 0;
  if (!written) error = Reason();
  const bool closed = std::fclose(file.release()) == 0;
  if (written && !closed) error = Reason();
  return written && closed;
}

class RealFileStore final : public FileStore {
 public:
  bool Exists(const fs::path& path) const override {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
  }

  std::optional<std::string> Read(const fs::path& path, size_t maxBytes,
                                  std::string& error) const override {
    errno = 0;
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
      error = Reason();
      return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    while (bytes.size() < maxBytes) {
      const size_t want = std::min(sizeof buffer, maxBytes - bytes.size());
      const size_t got = std::fread(buffer, 1, want, file.get());
      bytes.append(buffer, got);
      if (got < want) break;
    }
    if (std::ferror(file.get())) {
      error = Reason();
      return std::nullopt;
    }
    return bytes;
  }

  bool Write(const fs::path& path, std::string_view bytes, std::string& error) override {
    errno = 0;
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) {
      error = Reason();
      return false;
    }
    return WriteAndClose(std::move(file), bytes, error);
  }

  bool Append(const fs::path& path, std::string_view bytes, std::string& error) override {
    std::error_code ec;
    const bool existed = fs::exists(path, ec);
    const auto before = existed ? fs::file_size(path, ec) : 0;
    errno = 0;
    File file(std::fopen(path.c_str(), "ab"));
    if (!file) {
      error = Reason();
      return false;
    }
    if (WriteAndClose(std::move(file), bytes, error)) return true;
    if (existed) {
      fs::resize_file(path, before, ec);
    } else {
      fs::remove(path, ec);
    }
    return false;
  }

  bool Rename(const fs::path& from, const fs::path& to, std::string& error) override {
    if (Exists(to)) {
      error = std::make_error_code(std::errc::file_exists).message();
      return false;
    }
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) error = ec.message();
    return !ec;
  }

  bool Remove(const fs::path& path, std::string& error) override {
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) error = ec.message();
    return !ec;
  }
};

}  // namespace

FileStore& RealFiles() {
  static RealFileStore store;
  return store;
}

}  // namespace quillfen
