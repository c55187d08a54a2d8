/*
 * Resolves names against two root folders, and reads and replaces whole files through POSIX calls.
 * Each root comes from a mutex-guarded override or, while that is empty, from a default worked out
 * on every call. A write fills a uniquely named temporary file beside its target, syncs it and
 * renames it into place; the cleanup routine parses that same name pattern to find leftovers.
 */
#include "platform/core/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>

#ifndef CITYGAME_CONTENT_DIR
#error "CITYGAME_CONTENT_DIR must name the content folder"
#endif

namespace engine {
namespace {

// A folder path that may be overridden at run time; read from any thread.
class FolderSetting {
 public:
  // Returns a copy made under the lock, so a later Set cannot change a string the caller holds.
  // The fallback also runs under the lock and must not call back into the same setting.
  std::string Get(std::string (*fallback)()) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return override_.empty() ? fallback() : override_;
  }
  void Set(std::string path) {
    std::lock_guard<std::mutex> lock(mutex_);
    override_ = std::move(path);
  }

 private:
  mutable std::mutex mutex_;
  std::string override_;
};

// A function-local static is built on first use, so the setting works even when other static
// initializers ask for it.
FolderSetting& DataOverride() {
  static FolderSetting setting;
  return setting;
}

FolderSetting& ContentOverride() {
  static FolderSetting setting;
  return setting;
}

std::string DefaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // An empty variable counts as unset; otherwise the result would be "/citygame" at the filesystem
  // root.
  if (xdg && *xdg) return std::string(xdg) + "/citygame";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/citygame";
  return "./citygame-data";
}

std::string DefaultContentFolder() { return CITYGAME_CONTENT_DIR; }

std::string Join(const std::string& folder, std::string_view name) {
  std::string path = folder;
  path += '/';
  path += name;
  return path;
}

std::string Reason(const std::string& step, int err) { return step + ": " + std::strerror(err); }

// Makes a rename inside `folder` survive a power cut; best effort only.
void SyncFolder(const std::string& folder) {
  // The parent path of a bare name such as "a.json" is empty and means the current directory.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

namespace DataFolder {
std::string Path() { return DataOverride().Get(DefaultDataFolder); }
void SetPath(std::string path) { DataOverride().Set(std::move(path)); }
bool Ensure() {
  std::error_code ec;
  const std::string path = Path();
  std::filesystem::create_directories(path, ec);
  // create_directories returns false for a folder that already exists, so success is judged by ec
  // and a direct check instead.
  return !ec && std::filesystem::is_directory(path, ec);
}
std::string File(std::string_view name) { return Join(Path(), name); }
std::optional<std::string> FileNamed(std::string_view name, std::string* why) {
  auto refuse = [&](const char* reason) -> std::optional<std::string> {
    if (why) *why = reason;
    return std::nullopt;
  };
  if (name.empty()) return refuse("no file is named");
  if (name.front() == '/') return refuse("it must be a name inside the data folder, not an absolute path");
  // System calls stop at a NUL, so the file opened would not be the name checked here.
  if (name.find('\0') != std::string_view::npos) return refuse("it holds a NUL byte");
  // The bound is <= so that a trailing slash yields one last, empty part: for "logs/", the second
  // pass starts at 5, the size, and is refused. For "logs/events.jsonl", the second part ends at
  // 17, start becomes 18 and the loop ends.
  for (size_t start = 0; start <= name.size();) {
    const size_t slash = std::min(name.find('/', start), name.size());
    const std::string_view part = name.substr(start, slash - start);
    if (part.empty() || part == "." || part == "..") return refuse("it must stay inside the data folder (no empty, '.' or '..' parts)");
    start = slash + 1;
  }
  return File(name);
}
}  // namespace DataFolder

namespace ContentFolder {
std::string Path() { return ContentOverride().Get(DefaultContentFolder); }
void SetPath(std::string path) { ContentOverride().Set(std::move(path)); }
std::string File(std::string_view relative) { return Join(Path(), relative); }
}  // namespace ContentFolder

std::optional<std::string> ReadFile(const std::string& path, std::string* error, size_t maxBytes) {
  auto fail = [&](std::string reason) -> std::optional<std::string> {
    if (error) *error = std::move(reason);
    return std::nullopt;
  };
  // Non-blocking, so a pipe is refused below instead of waited on.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return fail(std::strerror(errno));
  // Closes the descriptor on each return below, and when growing the string throws.
  struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  // Asks about the open descriptor, not the path, so the checks hold for the very file being read
  // even if the path is replaced meanwhile.
  if (::fstat(fd, &st) != 0) return fail(std::strerror(errno));
  if (S_ISDIR(st.st_mode)) return fail("it is a folder");
  if (!S_ISREG(st.st_mode)) return fail("it is not a regular file");
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    return fail("it is larger than " + std::to_string(maxBytes) + " bytes");
  }
  std::string contents;
  contents.reserve(static_cast<size_t>(st.st_size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    // A signal arrived before any data was read; nothing is lost by trying again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return fail(std::strerror(errno));
    if (got == 0) break;
    // A file that grows while it is read is held to the same limit.
    if (contents.size() + static_cast<size_t>(got) > maxBytes) {
      return fail("it is larger than " + std::to_string(maxBytes) + " bytes");
    }
    contents.append(buffer, static_cast<size_t>(got));
  }
  return contents;
}

namespace {
constexpr std::string_view kTempMark = ".tmp-";

// The process id in a name WriteFileAtomic made ("<name>.tmp-<pid>-<n>"), or -1.
long TempFileOwner(std::string_view name) {
  // Searches from the right because the target's own name may contain the mark.
  // "save.json.tmp-4321-7" has its mark at 9, leaving "4321-7", so the owner is 4321.
  const size_t mark = name.rfind(kTempMark);
  if (mark == std::string_view::npos || mark == 0) return -1;
  std::string_view rest = name.substr(mark + kTempMark.size());
  const size_t dash = rest.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return -1;
  auto digits = [](std::string_view s) {
    // Eighteen digits always fit a 64-bit long, which keeps std::stol from throwing.
    return !s.empty() && s.size() <= 18 && s.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (!digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1))) return -1;
  return std::stol(std::string(rest.substr(0, dash)));
}
}  // namespace

bool WriteFileAtomic(const std::string& path, std::string_view contents, std::string* error) {
  // Shared by all threads, so simultaneous writes to one path get different temporary names.
  static std::atomic<unsigned> counter{0};
  std::string temp;
  bool created = false;
  auto fail = [&](std::string reason) {
    // Until fopen succeeds, the file at this name belongs to someone else and must stay.
    if (created) std::remove(temp.c_str());
    if (error) *error = std::move(reason);
    return false;
  };

  // "x": never reuse a file someone else left at the temporary name; take
  // the next name instead (a process with the same id may have left one).
  std::FILE* file = nullptr;
  for (int attempt = 0; attempt < 100 && !file; ++attempt) {
    temp = path + std::string(kTempMark) + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    file = std::fopen(temp.c_str(), "wbx");
    // Only a taken name is worth another attempt; other errors, such as a missing folder, end the
    // loop.
    if (!file && errno != EEXIST) break;
  }
  if (!file) return fail(Reason("cannot create " + temp, errno));
  created = true;
  const char* failed_step = nullptr;
  if (std::fwrite(contents.data(), 1, contents.size(), file) != contents.size()) failed_step = "cannot write ";
  else if (std::fflush(file) != 0) failed_step = "cannot flush ";
  else if (::fsync(::fileno(file)) != 0) failed_step = "cannot sync ";
  // Saved now because fclose may overwrite errno. The steps above run in order and stop at the
  // first failure; the flush precedes fsync, which cannot see bytes still in the stdio buffer.
  int err = failed_step ? errno : 0;
  if (std::fclose(file) != 0 && !failed_step) {
    failed_step = "cannot close ";
    err = errno;
  }
  if (failed_step) return fail(Reason(failed_step + temp, err));
  // Comes after the sync and close, so the target name never points at contents that have not
  // reached the disk.
  if (std::rename(temp.c_str(), path.c_str()) != 0) return fail(Reason("cannot rename " + temp + " to " + path, errno));
  SyncFolder(std::filesystem::path(path).parent_path().string());
  return true;
}

std::vector<std::string> RemoveStaleTemporaryFiles(const std::string& folder) {
  std::vector<std::string> removed;
  std::error_code ec;
  // With ec given, a missing folder yields an empty range and so an empty result.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    const long owner = TempFileOwner(name);
    if (owner < 0 || !entry.is_regular_file(ec)) continue;
    // A live process other than this one may be writing it right now.
    const bool gone = owner == ::getpid() || (::kill(static_cast<pid_t>(owner), 0) != 0 && errno == ESRCH);
    // Signal 0 only probes: a live process of another user gives EPERM, not ESRCH, so its file
    // stays.
    if (gone && std::filesystem::remove(entry.path(), ec)) removed.push_back(name);
  }
  // Directory order is unspecified; sorting makes the result repeatable.
  std::sort(removed.begin(), removed.end());
  return removed;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace engine
