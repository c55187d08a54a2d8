#include "platform/core/files.h"

#include <fcntl.h>
#include <unistd.h>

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
  return !ec && std::filesystem::is_directory(path, ec);
}
std::string File(std::string_view name) { return Join(Path(), name); }
}  // namespace DataFolder

namespace ContentFolder {
std::string Path() { return ContentOverride().Get(DefaultContentFolder); }
void SetPath(std::string path) { ContentOverride().Set(std::move(path)); }
std::string File(std::string_view relative) { return Join(Path(), relative); }
}  // namespace ContentFolder

std::optional<std::string> ReadFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  std::string contents;
  char buffer[1 << 16];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) contents.append(buffer, got);
  // A folder opens fine but fails on read.
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return contents;
}

bool WriteFileAtomic(const std::string& path, std::string_view contents, std::string* error) {
  static std::atomic<unsigned> counter{0};
  const std::string temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
  bool created = false;
  auto fail = [&](std::string reason) {
    if (created) std::remove(temp.c_str());
    if (error) *error = std::move(reason);
    return false;
  };

  // "x": never reuse a file someone else left at the temporary name.
  std::FILE* file = std::fopen(temp.c_str(), "wbx");
  if (!file) return fail(Reason("cannot create " + temp, errno));
  created = true;
  const char* failed_step = nullptr;
  if (std::fwrite(contents.data(), 1, contents.size(), file) != contents.size()) failed_step = "cannot write ";
  else if (std::fflush(file) != 0) failed_step = "cannot flush ";
  else if (::fsync(::fileno(file)) != 0) failed_step = "cannot sync ";
  int err = failed_step ? errno : 0;
  if (std::fclose(file) != 0 && !failed_step) {
    failed_step = "cannot close ";
    err = errno;
  }
  if (failed_step) return fail(Reason(failed_step + temp, err));
  if (std::rename(temp.c_str(), path.c_str()) != 0) return fail(Reason("cannot rename " + temp + " to " + path, errno));
  SyncFolder(std::filesystem::path(path).parent_path().string());
  return true;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace engine
