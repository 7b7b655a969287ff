#include "document/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "document/document_error.h"

namespace punchtally {
namespace {

[[noreturn]] void fail(const std::string& path, int error_number) {
  throw DocumentError("Cannot save '" + path + "': " + std::strerror(error_number));
}

// Opens a file of a fresh name in the target's folder; O_EXCL keeps it from
// ever being someone else's file, and the mode lets the umask apply as for
// any new file.
int open_temporary(const std::filesystem::path& target, std::string& temporary_name) {
  const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
  std::random_device entropy;
  for (int attempt = 0;; ++attempt) {
    // Built by appending: g++ 12 at -O3 reports a false overlap in a chain of +.
    std::string name = ".";
    name.append(target.filename().string()).append(".tmp-");
    name.append(std::to_string(entropy())).append(std::to_string(entropy()));
    temporary_name = (folder / name).string();
    const int fd = ::open(temporary_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST || attempt == 100) return fd;
  }
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The new name is already in place; syncing its folder only hastens the
// rename's own durability, so a folder that cannot be opened is not an error.
void sync_folder(const std::filesystem::path& target) {
  const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void replace_file_atomically(const std::string& path, std::string_view bytes) {
  const std::filesystem::path target(path);
  std::string temporary_name;
  const int fd = open_temporary(target, temporary_name);
  if (fd < 0) fail(path, errno);

  bool ok = write_all(fd, bytes) && ::fsync(fd) == 0;
  int error_number = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error_number = errno;
  }
  if (ok && ::rename(temporary_name.c_str(), path.c_str()) != 0) {
    ok = false;
    error_number = errno;
  }
  if (!ok) {
    ::unlink(temporary_name.c_str());
    fail(path, error_number);
  }
  sync_folder(target);
}

}  // namespace punchtally
