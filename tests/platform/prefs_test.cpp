/*
 * Tests a typed key-value store in memory and through its JSON file, then the static front that
 * wraps one such store. The file tests mostly follow one round: put a file in place or set values,
 * save, and open a second store on the same path to see what reached the disk. A store reads its
 * file in the constructor, so a LogCapture must exist before the store whose loading messages are
 * checked. Files live in a TempFolder, which keeps the tests apart from each other.
 */
#include "platform/prefs/player_prefs.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <limits>

#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "tests/platform/temp_folder.h"

namespace engine {
namespace {

using testing_support::TempFolder;

TEST(PreferenceStoreTest, TypedSetGetHasDelete) {
  PreferenceStore store;
  store.SetInt("Coins", 500);
  store.SetFloat("bestTime", 12.5f);
  store.SetString("name", "Ana");
  EXPECT_EQ(store.GetInt("Coins"), 500);
  EXPECT_EQ(store.GetFloat("bestTime"), 12.5f);
  EXPECT_EQ(store.GetString("name"), "Ana");
  EXPECT_TRUE(store.HasKey("Coins"));
  EXPECT_FALSE(store.HasKey("coins"));  // keys are case-sensitive
  // A key that is not there gives back the caller's fallback.
  EXPECT_EQ(store.GetInt("coins", -1), -1);

  store.DeleteKey("Coins");
  EXPECT_FALSE(store.HasKey("Coins"));
  EXPECT_EQ(store.GetInt("Coins", 7), 7);
  store.DeleteKey("Coins");  // deleting twice is harmless
  store.DeleteAll();
  EXPECT_TRUE(store.Entries().empty());
  EXPECT_EQ(store.GetString("name", "none"), "none");
}

// Setting a key again with another type replaces the old entry. Reading it as the wrong type
// neither converts the value nor fails, but returns the fallback.
TEST(PreferenceStoreTest, AKeyHoldsOneTypeAndOtherTypesReadAsTheFallback) {
  PreferenceStore store;
  store.SetInt("k", 3);
  EXPECT_EQ(store.GetFloat("k", 1.5f), 1.5f);
  EXPECT_EQ(store.GetString("k", "fb"), "fb");
  store.SetString("k", "now text");
  EXPECT_EQ(store.GetInt("k", -2), -2);
  EXPECT_EQ(store.GetString("k"), "now text");
  EXPECT_EQ(store.Entries().size(), 1u);
}

TEST(PreferenceStoreTest, ValuesSurviveInAFileOtherStoresRead) {
  TempFolder folder;
  const std::string path = folder.File("nested/dir/prefs.json");  // Save creates the folders
  {
    PreferenceStore store(path);
    // Quotes and a letter outside ASCII, both of which the file has to carry through JSON
    // unharmed.
    store.SetString("name", "Ana \"the\" driver \xc3\xa9");
    store.SetInt("Coins", 500);
    store.SetInt("min", std::numeric_limits<int32_t>::min());
    store.SetInt("max", std::numeric_limits<int32_t>::max());
    store.SetFloat("bestTime", 12.5f);
    store.SetFloat("fine", 0.0015f);
    // JSON has no number for NaN or infinity, so the file needs another way to hold these two.
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("inf", -std::numeric_limits<float>::infinity());
    store.SetString("", "empty key");
    ASSERT_TRUE(store.Save());
  }
  // A second store has nothing in memory from the first, so what it returns came from the file.
  PreferenceStore reread(path);
  EXPECT_EQ(reread.GetString("name"), "Ana \"the\" driver \xc3\xa9");
  EXPECT_EQ(reread.GetInt("Coins"), 500);
  EXPECT_EQ(reread.GetInt("min"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(reread.GetInt("max"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(reread.GetFloat("bestTime"), 12.5f);
  EXPECT_EQ(reread.GetFloat("fine"), 0.0015f);
  // NaN is not equal to itself, so EXPECT_EQ could not check it.
  EXPECT_TRUE(std::isnan(reread.GetFloat("nan")));
  EXPECT_EQ(reread.GetFloat("inf"), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(reread.GetString(""), "empty key");
  // Loading fills the store but does not count as a change.
  EXPECT_FALSE(reread.Dirty());

  // The file is sorted by key and readable by anything that reads JSON.
  const Value file = ParseJson(ReadFile(path).value());
  EXPECT_EQ(*file.Find("format"), Value(1));
  const Value& values = *file.Find("values");
  std::vector<std::string> keys;
  for (const auto& [key, v] : values.AsObject()) keys.push_back(key);
  // The order is by byte value: the empty key comes first, and the capital C sorts before the
  // small letters.
  EXPECT_EQ(keys, (std::vector<std::string>{"", "Coins", "bestTime", "fine", "inf", "max", "min", "name", "nan"}));
  // The type is written beside the value, which lets a reader tell an int from a float with the
  // same number.
  EXPECT_EQ(DumpJson(*values.Find("Coins")), R"({"int":500})");
  // The float is written in short decimal form, not with the extra digits it would show as a
  // double, and still reads back exactly.
  EXPECT_EQ(DumpJson(*values.Find("fine")), R"({"float":0.0015})");
  EXPECT_EQ(DumpJson(*values.Find("bestTime")), R"({"float":12.5})");
}

TEST(PreferenceStoreTest, SaveWritesOnlyWhenSomethingChanged) {
  TempFolder folder;
  const std::string path = folder.File("prefs.json");
  PreferenceStore store(path);
  // Saving an unchanged store succeeds without touching the disk.
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(store.WriteCount(), 0);
  EXPECT_FALSE(FileExists(path));  // nothing to keep yet

  store.SetInt("a", 1);
  EXPECT_TRUE(store.Dirty());
  EXPECT_TRUE(store.Save());
  // The first save cleared the dirty state, so this one succeeds without a write and the count
  // stays at 1.
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(store.WriteCount(), 1);

  // Writes that leave the store as it was do not count as changes.
  store.SetInt("a", 1);
  // Deleting a key that is not there changes nothing either.
  store.DeleteKey("missing");
  EXPECT_FALSE(store.Dirty());
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(store.WriteCount(), 1);

  store.SetFloat("a", 1.0f);  // same key, new type: a change
  // Two changes before one save cost a single write. The store is empty by then, but the file
  // still holds "a", so it must be written.
  store.DeleteAll();
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(store.WriteCount(), 2);
  EXPECT_TRUE(PreferenceStore(path).Entries().empty());
  // Nothing but the file itself may remain, so no temporary file is left behind by the saves.
  EXPECT_EQ(folder.List(), std::vector<std::string>{"prefs.json"});
}

// A file that does not exist is a normal start and logs nothing, unlike a file that exists and
// cannot be used.
TEST(PreferenceStoreTest, AMissingFileIsAQuietEmptyStore) {
  TempFolder folder;
  LogCapture capture;
  PreferenceStore store(folder.File("none.json"));
  EXPECT_TRUE(store.Entries().empty());
  EXPECT_FALSE(store.Dirty());
  EXPECT_TRUE(capture.Entries().empty());
}

TEST(PreferenceStoreTest, CorruptFilesAreMovedAsideAndTheStoreStartsEmpty) {
  // Covers broken JSON as well as sound JSON of the wrong shape: no object at the top, no format,
  // a format other than 1, and values that are not an object.
  const char* cases[] = {
      "{\"format\": 1, \"values\": {",
      "",
      "[1, 2]",
      R"({"values": {}})",
      R"({"format": 2, "values": {}})",
      R"({"format": 1, "values": []})",
      "{\"format\": 1, \"values\": {\"name\": {\"string\": \"caf\xe9\"}}}",  // not JSON: raw Latin-1
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    // A fresh folder for each case, so that the copy set aside gets number 1 every time.
    TempFolder folder;
    const std::string path = folder.File("prefs.json");
    ASSERT_TRUE(WriteFileAtomic(path, text));
    LogCapture capture;
    PreferenceStore store(path);
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, path + " is corrupt"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, path + ".corrupt-1"));
    // The copy must hold the same bytes as the bad file, so that nothing a player had is lost.
    EXPECT_EQ(ReadFile(path + ".corrupt-1"), std::optional<std::string>(text));
    EXPECT_FALSE(FileExists(path));

    // The next save replaces the bad file with a good one, even with nothing in it.
    ASSERT_TRUE(store.Save());
    // The store is empty and nothing was set, yet this save writes. Compare a store with no file,
    // whose first save writes nothing.
    EXPECT_EQ(store.WriteCount(), 1);
    capture.Clear();
    EXPECT_TRUE(PreferenceStore(path).Entries().empty());
    EXPECT_TRUE(capture.Entries().empty());
  }
}

TEST(PreferenceStoreTest, AnEntryThatCannotBeReadCostsThatEntryAlone) {
  // An entry must have exactly one member, named after a known type. The int cases lie one past
  // either end of the 32-bit range, 1e39 is beyond the largest float of about 3.4e38, and bytes
  // need pairs of hex digits, which "6" and "zz" are not.
  const struct {
    const char* entry;
    const char* warning;
  } cases[] = {
      {R"("a": 5)", R"(value "a" is not an object with one typed member)"},
      {R"("a": {"int": 1, "float": 2})", R"(value "a" is not an object with one typed member)"},
      {R"("a": {"double": 1.5})", R"(value "a" has unknown type "double")"},
      {R"("a": {"int": 2147483648})", R"(value "a" is not a valid int (2147483648))"},
      {R"("a": {"int": -2147483649})", R"(value "a" is not a valid int (-2147483649))"},
      {R"("a": {"int": 1.5})", R"(value "a" is not a valid int (1.5))"},
      {R"("a": {"int": "1"})", R"(value "a" is not a valid int ("1"))"},
      {R"("a": {"float": "fast"})", R"(value "a" is not a valid float ("fast"))"},
      {R"("a": {"float": 1e39})", R"(value "a" is not a valid float (1e+39))"},
      {R"("a": {"string": 3})", R"(value "a" is not a valid string (3))"},
      {R"("a": {"bytes": "6"})", R"(value "a" is not a valid bytes ("6"))"},
      {R"("a": {"bytes": "zz"})", R"(value "a" is not a valid bytes ("zz"))"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    TempFolder folder;
    const std::string path = folder.File("prefs.json");
    // The bad entry stands between two good ones, so finding "name" shows that reading went on
    // after it.
    const std::string text = std::string(R"({"format": 1, "values": {"Coins": {"int": 500}, )") + c.entry +
                             R"(, "name": {"string": "Ana"}}})";
    ASSERT_TRUE(WriteFileAtomic(path, text));
    LogCapture capture;
    PreferenceStore store(path);
    EXPECT_EQ(store.GetInt("Coins"), 500);
    EXPECT_EQ(store.GetString("name"), "Ana");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, path + ": " + c.warning + "; that entry is dropped"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "kept in " + path + ".corrupt-1"));
    // The whole original text is kept, because the next save leaves the dropped entry out of the
    // main file.
    EXPECT_EQ(ReadFile(path + ".corrupt-1"), std::optional<std::string>(text));

    // The next save writes the good entries back without the bad one.
    ASSERT_TRUE(store.Save());
    capture.Clear();
    const PreferenceStore reread(path);
    EXPECT_EQ(reread.Entries().size(), 2u);
    EXPECT_EQ(reread.GetInt("Coins"), 500);
    // A silent second load shows that the save rewrote the file, although no value had been set
    // since it was opened.
    EXPECT_TRUE(capture.Entries().empty());
  }
}

TEST(PreferenceStoreTest, TextOfAnyBytesReadsBackAsItWasStored) {
  TempFolder folder;
  const std::string path = folder.File("prefs.json");
  // Mixes UTF-8 text with byte sequences that are not UTF-8. The length 10 is given because the
  // literal holds a zero byte, at which the string would otherwise end after "nul".
  const std::string texts[] = {"caf\xe9", "\xff\xfe", "a\x80", "\xe2\x82", "\xc0\xaf", "\xed\xa0\x80",
                               std::string("nul\0inside", 10), "plain", "\xf0\x9f\x98\x80"};
  {
    PreferenceStore store(path);
    for (size_t i = 0; i < std::size(texts); ++i) store.SetString("t" + std::to_string(i), texts[i]);
    ASSERT_TRUE(store.Save());
  }
  LogCapture capture;
  const PreferenceStore reread(path);
  for (size_t i = 0; i < std::size(texts); ++i) EXPECT_EQ(reread.GetString("t" + std::to_string(i)), texts[i]) << i;
  EXPECT_TRUE(capture.Entries().empty());
  // Well-formed text stays readable in the file; other bytes are spelled out.
  const Value file = ParseJson(ReadFile(path).value());
  const Value& values = *file.Find("values");
  // Two hex digits for each byte, so the four bytes of t0 become eight digits.
  EXPECT_EQ(DumpJson(*values.Find("t0")), R"({"bytes":"636166e9"})");
  EXPECT_EQ(DumpJson(*values.Find("t8")), "{\"string\":\"\xf0\x9f\x98\x80\"}");

  // A key must be text JSON can hold: one that is not is refused, not stored.
  PreferenceStore store(path);
  store.SetInt("caf\xe9", 1);
  EXPECT_FALSE(store.HasKey("caf\xe9"));
  EXPECT_FALSE(store.Dirty());
  // The capture was still empty a few lines above, so this error comes from the refused key.
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "is not UTF-8 text; nothing stored"));
}

// When the path holds something that cannot be read, the store works in memory but refuses to
// save, as a save could destroy data it never saw. This differs from a corrupt file, which is
// read, set aside and then replaced.
TEST(PreferenceStoreTest, AStoreThatCannotBeReadIsNeverSavedOver) {
  TempFolder folder;
  struct Case {
    const char* what;
    // Puts the unreadable thing at the path it is given.
    std::function<void(const std::string&)> make;
    // Part of the reason the log must give.
    const char* why;
  };
  // The pipe has no writer, so an ordinary blocking open for reading would hang the test. The
  // dangling link must not pass for a missing file, because something does exist at that path.
  const Case cases[] = {
      {"a folder", [](const std::string& p) { ASSERT_EQ(::mkdir(p.c_str(), 0700), 0); }, "it is a folder"},
      {"a pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
      {"a link to nothing", [](const std::string& p) { ASSERT_EQ(::symlink("/nowhere/at/all", p.c_str()), 0); },
       "No such file"},
      {"far too large",
       [](const std::string& p) {
         ASSERT_TRUE(WriteFileAtomic(p, "{}"));
         // 65 << 20 is 65 MiB; the cast to off_t makes the shift happen in the file size type.
         ASSERT_EQ(::truncate(p.c_str(), off_t{65} << 20), 0);  // sparse: quick to make
       },
       "larger than"},
      {"not readable by us",
       [](const std::string& p) {
         ASSERT_TRUE(WriteFileAtomic(p, R"({"format": 1, "values": {"Coins": {"int": 900}}})"));
         ASSERT_EQ(::chmod(p.c_str(), 0), 0);
       },
       "Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = folder.File(std::string(c.what) + ".json");
    // An ASSERT that fails inside make leaves just the lambda, and the loop carries on with the
    // next line.
    c.make(path);
    // Root can read a file whatever its mode, so the store would load it and there would be no
    // failure to check.
    if (std::string(c.what) == "not readable by us" && ::access(path.c_str(), R_OK) == 0) continue;  // root
    struct ::stat before {};
    // lstat looks at the link itself; stat would follow it to nowhere and fail.
    ASSERT_EQ(::lstat(path.c_str(), &before), 0);
    LogCapture capture;
    PreferenceStore store(path);
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "cannot read " + path));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, c.why));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "nothing will be saved over that file"));
    store.SetInt("Coins", 5);
    EXPECT_FALSE(store.Save());
    EXPECT_NE(store.LastSaveError().find(path + " could not be read when the store opened"), std::string::npos)
        << store.LastSaveError();
    // The refused value stays pending in memory.
    EXPECT_TRUE(store.Dirty());
    struct ::stat after {};
    ASSERT_EQ(::lstat(path.c_str(), &after), 0);
    // The same inode means the file was not swapped for a new one, and the same size and time mean
    // it was not written in place.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(after.st_mtime, before.st_mtime);
  }
  // The refused saves must not leave temporary files either.
  for (const std::string& name : folder.List()) EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
}

TEST(PreferenceStoreTest, CorruptCopiesTakeTheNextFreeNumber) {
  TempFolder folder;
  const std::string path = folder.File("prefs.json");
  // An earlier copy already has number 1. It must survive, so the new one has to become number 2.
  ASSERT_TRUE(WriteFileAtomic(path + ".corrupt-1", "older"));
  ASSERT_TRUE(WriteFileAtomic(path, "{broken"));
  LogCapture capture;
  PreferenceStore store(path);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, path + ".corrupt-2"));
  EXPECT_EQ(ReadFile(path + ".corrupt-1"), std::optional<std::string>("older"));
  EXPECT_EQ(ReadFile(path + ".corrupt-2"), std::optional<std::string>("{broken"));
  store.SetInt("fresh", 1);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(PreferenceStore(path).GetInt("fresh"), 1);
}

TEST(PreferenceStoreTest, AFailedSaveIsLoggedAndStaysDirty) {
  TempFolder folder;
  // A plain file where the folder should be makes the save fail for any user, root included, which
  // permission bits would not do.
  ASSERT_TRUE(WriteFileAtomic(folder.File("file"), "x"));
  const std::string path = folder.File("file/prefs.json");  // its folder is a file
  PreferenceStore store(path);
  store.SetInt("a", 1);
  LogCapture capture;
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "cannot save " + path));
  // Still dirty, so a later save will try again instead of taking the value as stored.
  EXPECT_TRUE(store.Dirty());
  EXPECT_EQ(store.WriteCount(), 0);
}

TEST(PlayerPrefsTest, OpenSavesTheOldStoreAndKeepsTheSameObject) {
  TempFolder folder;
  const std::string first = folder.File("first.json");
  const std::string second = folder.File("second.json");
  // Taken before any switch and compared after them: code that keeps this reference must go on
  // seeing the current store.
  PreferenceStore& store = PlayerPrefs::Store();

  // The store is shared by the whole process, so the test begins by dropping whatever file and
  // values it had.
  PlayerPrefs::UseInMemory();
  PlayerPrefs::SetInt("memory", 1);
  PlayerPrefs::Open(first);
  // Opening a file replaces the values in memory and does not merge them into it.
  EXPECT_FALSE(PlayerPrefs::HasKey("memory"));
  PlayerPrefs::SetString("who", "first");

  PlayerPrefs::Open(second);  // flushes first.json
  EXPECT_EQ(&PlayerPrefs::Store(), &store);
  EXPECT_EQ(store.FilePath(), second);
  // No save was called for; opening the second file wrote the first one out.
  EXPECT_EQ(PreferenceStore(first).GetString("who"), "first");
  EXPECT_FALSE(PlayerPrefs::HasKey("who"));

  PlayerPrefs::SetFloat("speed", 2.5f);
  // Switching to memory also writes the open file first, then lets go of its path and values.
  PlayerPrefs::UseInMemory();
  EXPECT_EQ(PreferenceStore(second).GetFloat("speed"), 2.5f);
  EXPECT_TRUE(store.FilePath().empty());
  EXPECT_TRUE(store.Entries().empty());
}

}  // namespace
}  // namespace engine
