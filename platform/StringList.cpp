#include "platform/StringList.h"

#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Closes a file descriptor when it goes out of scope.
class FileHandle {
 public:
  explicit FileHandle(int fd) : FFd(fd) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle() {
    if (FFd >= 0) ::close(FFd);
  }
  int Fd() const { return FFd; }

 private:
  int FFd;
};

bool Fail(std::string* error, const char* action, const std::string& path, const char* reason) {
  if (error) *error = std::string("Cannot ") + action + " file \"" + path + "\". " + reason;
  return false;
}

bool Fail(std::string* error, const char* action, const std::string& path) {
  return Fail(error, action, path, std::strerror(errno));
}

bool Fail(std::string* error, const char* action, const std::string& path, const QSaveFile& file) {
  return Fail(error, action, path, file.errorString().toLocal8Bit().constData());
}

// Why a file is no step list to read, or null: a FIFO or a device could block
// or never end.
const char* Unreadable(const struct stat& info) {
  if (S_ISDIR(info.st_mode)) return std::strerror(EISDIR);
  if (!S_ISREG(info.st_mode)) return "Not a regular file";
  if (info.st_size > off_t{TStringList::MaxFileSize}) return std::strerror(EFBIG);
  return nullptr;
}

// Reads to the end, or stops once more than limit bytes came.
bool ReadAtMost(int fd, std::size_t limit, std::string& contents) {
  char buffer[65536];
  while (contents.size() <= limit) {
    const std::size_t wanted = std::min(sizeof buffer, limit + 1 - contents.size());
    const ssize_t count = ::read(fd, buffer, wanted);
    if (count == 0) return true;
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) contents.append(buffer, static_cast<std::size_t>(count));
  }
  return true;
}

}  // namespace

std::string TStringList::Text() const {
  std::string text;
  for (const std::string& line : Strings) text += line + "\r\n";
  return text;
}

void TStringList::SetText(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  Strings.clear();
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    Strings.emplace_back(text.substr(start, end - start));
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
}

// The name is looked at before the open, so that no FIFO or device is opened;
// the opened file is looked at again, as the name may have changed meanwhile,
// and O_NONBLOCK keeps a FIFO slipped in between from blocking the open.
bool TStringList::LoadFromFile(const std::string& path, std::string* error) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return Fail(error, "open", path);
  if (const char* reason = Unreadable(info)) return Fail(error, "open", path, reason);
  FileHandle file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.Fd() < 0 || ::fstat(file.Fd(), &info) != 0) return Fail(error, "open", path);
  if (const char* reason = Unreadable(info)) return Fail(error, "open", path, reason);
  std::string contents;
  if (!ReadAtMost(file.Fd(), MaxFileSize, contents)) return Fail(error, "read", path);
  if (contents.size() > MaxFileSize) return Fail(error, "open", path, std::strerror(EFBIG));
  SetText(contents);
  return true;
}

// QSaveFile writes a temporary file beside the target, gives it the target's
// permissions, and renames it over the target only once every byte is on disk.
// Unbuffered, so that a short write is seen here: QSaveFile would commit the
// part that a buffer flush managed to write.
bool TStringList::SaveToFile(const std::string& path, std::string* error) const {
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return Fail(error, "create", path, file);
  const std::string text = Text();
  for (std::string_view rest = text; !rest.empty();) {
    const qint64 count = file.write(rest.data(), qint64(rest.size()));
    if (count <= 0) return Fail(error, "write", path, file);
    rest.remove_prefix(std::size_t(count));
  }
  if (!file.commit())
    return Fail(error, file.error() == QFileDevice::RenameError ? "create" : "write", path, file);
  return true;
}
