/*
 * Appends newline-terminated records to a file that several processes may share, and reads them
 * back. An append opens the file, takes an exclusive lock, cuts off an unfinished tail, then
 * writes the record and its newline. Size checks, repair and write must all happen under that
 * lock, which lasts until the descriptor closes on return. The reader takes no lock itself and
 * relies on the newline alone to tell a finished record.
 */
#include "platform/core/line_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/files.h"

namespace engine {
namespace {

struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);  // also releases the lock
  }
};

// Offset just past the last '\n' at or before `size`, 0 when there is none.
bool EndOfLastWholeLine(int fd, off_t size, off_t& end) {
  char buffer[4096];
  off_t at = size;
  while (at > 0) {
    const off_t from = at > static_cast<off_t>(sizeof buffer) ? at - static_cast<off_t>(sizeof buffer) : 0;
    const ssize_t got = ::pread(fd, buffer, static_cast<size_t>(at - from), from);
    // `at` has not moved, so this retries the same block.
    if (got < 0 && errno == EINTR) continue;
    if (got != at - from) return false;
    for (ssize_t i = got; i > 0; --i) {
      if (buffer[i - 1] == '\n') {
        end = from + i;
        return true;
      }
    }
    at = from;
  }
  end = 0;
  return true;
}

}  // namespace

bool AppendWholeLine(const std::string& path, std::string_view line, std::string* error, size_t* tornBytes) {
  auto fail = [&](const std::string& step) {
    if (error) *error = step + " " + path + ": " + std::strerror(errno);
    return false;
  };
  if (tornBytes) *tornBytes = 0;
  // Non-blocking, so a pipe at that name is refused below instead of filled until it blocks.
  Fd file{::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0644)};
  if (file.fd < 0) return fail("cannot open");
  struct stat st {};
  if (::fstat(file.fd, &st) != 0) return fail("cannot inspect");
  if (!S_ISREG(st.st_mode)) {
    errno = EINVAL;
    if (error) *error = path + " is not a regular file";
    return false;
  }
  while (::flock(file.fd, LOCK_EX) != 0) {
    if (errno != EINTR) return fail("cannot lock");
  }
  // Another writer may have appended or cut the file while this one waited for the lock, so the
  // earlier size can be stale.
  if (::fstat(file.fd, &st) != 0) return fail("cannot inspect");
  off_t size = st.st_size;
  if (size > 0) {
    char last = '\n';
    if (::pread(file.fd, &last, 1, size - 1) != 1) return fail("cannot read");
    if (last != '\n') {
      off_t end = 0;
      if (!EndOfLastWholeLine(file.fd, size, end)) return fail("cannot read");
      if (::ftruncate(file.fd, end) != 0) return fail("cannot cut the torn last line of");
      if (tornBytes) *tornBytes = static_cast<size_t>(size - end);
      size = end;
    }
  }
  std::string whole(line);
  whole += '\n';
  size_t done = 0;
  while (done < whole.size()) {
    const ssize_t wrote = ::write(file.fd, whole.data() + done, whole.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      // A zero return sets no errno, so one is supplied for the message.
      if (wrote == 0) errno = ENOSPC;
      // Saved because the truncate below may overwrite errno before `fail` reads it.
      const int writeErr = errno;
      // Whole or not at all: what went in of this line comes out again.
      (void)!::ftruncate(file.fd, size);
      errno = writeErr;
      return fail("cannot write");
    }
    done += static_cast<size_t>(wrote);
  }
  return true;
}

// "a\n\nb" gives "a" and "", without "b". An empty file gives an empty vector, not nullopt.
std::optional<std::vector<std::string>> ReadWholeLines(const std::string& path) {
  const std::optional<std::string> text = ReadFile(path);
  if (!text) return std::nullopt;
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t newline = text->find('\n'); newline != std::string::npos; newline = text->find('\n', start)) {
    lines.emplace_back(text->substr(start, newline - start));
    start = newline + 1;
  }
  return lines;
}

}  // namespace engine
