/*
 * Checks the file helpers against a real file system: atomic replacement, bounded reads, removal
 * of leftover temporary files, and the choice of data and content folders. Most tests build their
 * files in a TempFolder of their own and compare its full listing, so a stray file shows up as a
 * failure. The folder overrides are shared by the whole process, so tests that set one clear it
 * before they end. Environment variables go through ScopedEnv, which restores them on leaving the
 * scope.
 */
#include "platform/core/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "tests/platform/temp_folder.h"

namespace engine {
namespace {

using testing_support::TempFolder;

// A file that cannot be read becomes "<missing>", so a comparison fails with readable text and an
// empty file can still be told from an absent one.
std::string Slurp(const std::string& path) { return ReadFile(path).value_or("<missing>"); }

TEST(WriteFileAtomicTest, ReplacesContentAndLeavesNoTemporaryFile) {
  TempFolder folder;
  const std::string path = folder.File("save.json");
  // Preset so the check below can show that a successful write leaves the caller's error text
  // alone.
  std::string error = "untouched";
  ASSERT_TRUE(WriteFileAtomic(path, "first", &error));
  EXPECT_EQ(error, "untouched");
  // The length of 5 is needed: without it the string would end at the zero byte and hold only "a".
  const std::string binary("a\0b\n\xff", 5);
  ASSERT_TRUE(WriteFileAtomic(path, binary));
  EXPECT_EQ(Slurp(path), binary);
  ASSERT_TRUE(WriteFileAtomic(path, ""));
  EXPECT_EQ(Slurp(path), "");
  // Three writes to one path leave one entry, so no temporary file was left beside it.
  EXPECT_EQ(folder.List(), std::vector<std::string>{"save.json"});
}

TEST(WriteFileAtomicTest, FailsCleanlyWhereItCannotWrite) {
  TempFolder folder;
  ASSERT_TRUE(WriteFileAtomic(folder.File("plain"), "x"));
  // Mode 0500 allows listing and entering the folder but not creating files in it.
  ASSERT_EQ(::mkdir(folder.File("locked").c_str(), 0500), 0);
  ASSERT_EQ(::mkdir(folder.File("occupied").c_str(), 0700), 0);
  // Puts a file inside the target folder, so the end of the test can show that a failed
  // replacement did not disturb its contents.
  ASSERT_TRUE(WriteFileAtomic(folder.File("occupied/inside"), "keep"));

  struct Case {
    std::string path;
    const char* why;
  };
  const Case cases[] = {
      {folder.File("missing/save.json"), "folder does not exist"},
      {folder.File("plain/save.json"), "folder is a file"},
      {folder.File("locked/save.json"), "folder is read-only"},
      {folder.File("occupied"), "target is a folder"},
      {"/proc/self/save.json", "folder belongs to the kernel"},
  };
  for (const Case& c : cases) {
    if (std::string(c.why) == "folder is read-only" && ::access(folder.File("locked").c_str(), W_OK) == 0) {
      continue;  // root writes anywhere; the other cases still cover the failure path
    }
    std::string error;
    EXPECT_FALSE(WriteFileAtomic(c.path, "data", &error)) << c.why;
    EXPECT_FALSE(error.empty()) << c.why;
  }
  // Only what the setup made is there: the failures left no temporary file, and the "missing"
  // folder was not created on the way.
  EXPECT_EQ(folder.List(), (std::vector<std::string>{"locked", "occupied", "plain"}));
  EXPECT_EQ(Slurp(folder.File("plain")), "x");
  EXPECT_EQ(Slurp(folder.File("occupied/inside")), "keep");
}

TEST(ReadFileTest, MissingOrUnreadablePathsGiveNothing) {
  TempFolder folder;
  EXPECT_EQ(ReadFile(folder.File("nope")), std::nullopt);
  EXPECT_EQ(ReadFile(folder.Path()), std::nullopt);  // a folder
  EXPECT_FALSE(FileExists(folder.File("nope")));
  // A folder exists as a path but does not count as a file.
  EXPECT_FALSE(FileExists(folder.Path()));
  ASSERT_TRUE(WriteFileAtomic(folder.File("yes"), "1"));
  EXPECT_TRUE(FileExists(folder.File("yes")));
}

TEST(ReadFileTest, OnlyRegularFilesWithinTheLimitAreReadAndNothingIsWaitedOn) {
  TempFolder folder;
  ASSERT_EQ(::mkfifo(folder.File("pipe").c_str(), 0600), 0);  // no writer: a blocking read would wait forever
  ASSERT_TRUE(WriteFileAtomic(folder.File("five"), "12345"));
  const struct {
    std::string path;
    size_t limit;
    const char* why;
  } cases[] = {
      {folder.File("nope"), kMaxFileBytes, "No such file or directory"},
      {folder.Path(), kMaxFileBytes, "it is a folder"},
      {folder.File("pipe"), kMaxFileBytes, "it is not a regular file"},
      {"/dev/zero", kMaxFileBytes, "it is not a regular file"},
      {folder.File("five"), 4, "it is larger than 4 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    std::string why;
    EXPECT_EQ(ReadFile(c.path, &why, c.limit), std::nullopt);
    // The whole reason is compared, so the limit in force must appear in it: 4 gives "larger than
    // 4 bytes". For a missing path the reason is the system's own wording.
    EXPECT_EQ(why, c.why);
  }
  // The limit is inclusive: the five bytes are refused at 4 and read at 5. The reason pointer may
  // be null.
  EXPECT_EQ(ReadFile(folder.File("five"), nullptr, 5), std::optional<std::string>("12345"));
}

TEST(StaleTemporaryFilesTest, WhatAKilledWriteLeftIsRemovedAndALiveWritersIsKept) {
  // A process that is gone: a child that has exited and been reaped.
  const pid_t child = ::fork();
  // _exit skips exit handlers and stream flushing, which would otherwise repeat in the child the
  // output buffered by the parent.
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  // Until it is reaped, an exited child remains as a zombie that still holds its process id, so it
  // would not be truly gone.
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  const std::string dead = std::to_string(child);
  const std::string self = std::to_string(::getpid());

  TempFolder folder;
  // The names end in a process id and a number. One carrying this process's own id is removed too,
  // although the process is alive.
  const std::vector<std::string> stale = {"prefs.json.tmp-" + dead + "-1", "prefs.json.tmp-" + self + "-7",
                                          "Rewarded_data.json.tmp-" + dead + "-12"};
  // The last three do not fit the pattern: "x" is no process id, one has nothing after its final
  // dash, and one has another suffix.
  const std::vector<std::string> kept = {"prefs.json", "prefs.json.tmp-1-1",  // process 1 is alive
                                         "notes.tmp-x-1", "notes.tmp-" + dead + "-", "prefs.json.corrupt-1"};
  for (const auto& name : stale) ASSERT_TRUE(WriteFileAtomic(folder.File(name), "half"));
  for (const auto& name : kept) ASSERT_TRUE(WriteFileAtomic(folder.File(name), "keep"));
  std::vector<std::string> removed = RemoveStaleTemporaryFiles(folder.Path());
  std::vector<std::string> expected = stale;
  std::sort(expected.begin(), expected.end());
  // The result is compared as it came, so the function must return its names sorted.
  EXPECT_EQ(removed, expected);
  std::vector<std::string> left = kept;
  std::sort(left.begin(), left.end());
  EXPECT_EQ(folder.List(), left);
  EXPECT_TRUE(RemoveStaleTemporaryFiles(folder.File("missing")).empty());
}

// Sets or clears an environment variable for one test and puts it back.
class ScopedEnv {
 public:
  // A null value unsets the variable. The old value is copied, because changing the environment
  // can invalidate the pointer from getenv. The name is kept only as a pointer, so it must outlive
  // the object.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~ScopedEnv() {
    // An absent old_ means the variable was not set before, so it is removed again rather than
    // left empty.
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }
  // A copy would restore the variable a second time, possibly over a later change.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFolderTest, DefaultFollowsXdgThenHomeThenWorkingFolder) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/xdg", "/home/me", "/xdg/citygame"},
      {"", "/home/me", "/home/me/.local/share/citygame"},
      {nullptr, "/home/me", "/home/me/.local/share/citygame"},
      {nullptr, nullptr, "./citygame-data"},
  };
  DataFolder::SetPath("");
  for (const Case& c : cases) {
    // Both guards end with each pass, so every case starts from the real environment and not from
    // the previous case's.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(DataFolder::Path(), c.expected);
  }
}

TEST(DataFolderTest, OverrideAndEnsure) {
  TempFolder folder;
  // None of the three levels exists yet, so Ensure has to create the parents as well.
  const std::string nested = folder.File("a/b/data");
  DataFolder::SetPath(nested);
  EXPECT_EQ(DataFolder::Path(), nested);
  EXPECT_EQ(DataFolder::File("prefs.json"), nested + "/prefs.json");
  EXPECT_TRUE(DataFolder::Ensure());
  EXPECT_TRUE(DataFolder::Ensure());  // already there
  EXPECT_TRUE(std::filesystem::is_directory(nested));

  ASSERT_TRUE(WriteFileAtomic(folder.File("file"), "x"));
  // A regular file stands where the parent folder would be, so Ensure must report failure.
  DataFolder::SetPath(folder.File("file/data"));
  EXPECT_FALSE(DataFolder::Ensure());

  DataFolder::SetPath("");
  ScopedEnv xdg("XDG_DATA_HOME", "/xdg");
  EXPECT_EQ(DataFolder::Path(), "/xdg/citygame");
}

TEST(ContentFolderTest, DefaultsToTheBuildsContentFolderAndCanBeOverridden) {
  // The full path depends on where the build lives, so only its ending is checked and the value is
  // kept to compare after the override is cleared.
  const std::string built = ContentFolder::Path();
  EXPECT_TRUE(built.ends_with("/content")) << built;
  ContentFolder::SetPath("/elsewhere");
  EXPECT_EQ(ContentFolder::File("scenes/city.json"), "/elsewhere/scenes/city.json");
  ContentFolder::SetPath("");
  EXPECT_EQ(ContentFolder::Path(), built);
}

}  // namespace
}  // namespace engine
