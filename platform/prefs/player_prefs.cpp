/*
 * Keeps typed preferences in a sorted map in memory and moves them to and from one JSON file.
 * Opening a store reads the whole file: good contents fill the map, corrupt ones are set aside,
 * and a failed read fills unreadable_, which later makes Save refuse. Writes go through Put, and a
 * real change raises dirty_; Save does nothing without that flag and lowers it on success.
 * PlayerPrefs holds one process-wide store, whose contents Open and UseInMemory swap by
 * assignment.
 */
#include "platform/prefs/player_prefs.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/utf8.h"
#include "platform/prefs/prefs_format.h"

namespace engine {
namespace {

// Enough to never loop forever on a folder full of old corrupt copies.
constexpr int kMaxCorruptCopies = 10000;
// Far more than any player's progress; a larger file is not read (nor overwritten).
constexpr size_t kMaxStoreBytes = size_t{64} << 20;

}  // namespace

PreferenceStore::PreferenceStore(std::string path) : path_(std::move(path)) { LoadFromDisk(); }

PreferenceStore::PreferenceStore() = default;

void PreferenceStore::LoadFromDisk() {
  if (path_.empty()) return;
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link counts as present and ends in the
  // read error below instead of passing for a first run.
  if (!std::filesystem::exists(std::filesystem::symlink_status(path_, ec))) return;  // first run
  std::string why;
  const std::optional<std::string> text = ReadFile(path_, &why, kMaxStoreBytes);
  if (!text) {
    // It may hold the player's progress: leave it for the player to mend.
    unreadable_ = why;
    Log::Error("Preferences: cannot read " + path_ + " (" + why +
               "); starting with an empty store, and nothing will be saved over that file");
    return;
  }
  std::string reason;
  std::vector<std::string> dropped;
  // Decoding fills a local map, so entries_ changes only after the whole file has been accepted.
  EntryMap loaded;
  try {
    if (!DecodePreferences(ParseJson(*text), loaded, reason, dropped)) {
      MoveCorruptFileAside(reason);
      return;
    }
  } catch (const JsonError& e) {
    MoveCorruptFileAside("line " + std::to_string(e.Line()) + ", column " + std::to_string(e.Column()) + ": " +
                         e.what());
    return;
  }
  entries_ = std::move(loaded);
  if (dropped.empty()) return;
  // The next save leaves the bad entries out; the file as it was stays aside.
  dirty_ = true;
  // The copy is written from the text already in memory, not by a rename, so the original stays at
  // path_ until a save replaces it.
  const std::string aside = AsideName();
  std::string copyError;
  const bool copied = !aside.empty() && WriteFileAtomic(aside, *text, &copyError);
  for (const std::string& entry : dropped) {
    Log::Warning("Preferences: " + path_ + ": " + entry + "; that entry is dropped" +
                 (copied ? ", and the file as it was is kept in " + aside : std::string()));
  }
  if (!copied) Log::Warning("Preferences: cannot keep a copy of " + path_ + (copyError.empty() ? "" : ": " + copyError));
}

// Tries the numbers upwards from 1: with copies 1 and 2 present, the result ends in ".corrupt-3".
// A dangling link also counts as taken.
std::string PreferenceStore::AsideName() const {
  std::error_code ec;
  for (int n = 1; n <= kMaxCorruptCopies; ++n) {
    std::string aside = path_ + ".corrupt-" + std::to_string(n);
    if (!std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) return aside;
  }
  return {};
}

void PreferenceStore::MoveCorruptFileAside(const std::string& reason) {
  // Keep the bad file for a bug report, and make sure the next Save writes a good one.
  dirty_ = true;
  std::error_code ec;
  const std::string aside = AsideName();
  if (!aside.empty()) {
    std::filesystem::rename(path_, aside, ec);
    if (!ec) {
      Log::Error("Preferences: " + path_ + " is corrupt (" + reason + "); moved it to " + aside +
                 " and started with an empty store");
      return;
    }
  }
  // ec is still clear when no free name was found, and the message then carries no system error.
  Log::Error("Preferences: " + path_ + " is corrupt (" + reason + ") and could not be moved aside" +
             (ec ? " (" + ec.message() + ")" : std::string()) + "; starting with an empty store");
}

// The setters all end here, so the key rule and the change check apply to each type alike.
// Equality of variants includes the type: int 1 over float 1.0 is a change and replaces the type.
// NaN never equals itself, so storing it again marks the store dirty each time.
void PreferenceStore::Put(std::string_view key, Entry value) {
  if (!IsUtf8(key)) {
    // JSON keys are UTF-8: such a key could be written but never read back.
    Log::Error("Preferences: the key \"" + DumpJson(Value(key)).substr(1) + " is not UTF-8 text; nothing stored");
    return;
  }
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    entries_.emplace(std::string(key), std::move(value));
  } else if (it->second == value) {
    return;  // unchanged: no reason to write the file again
  } else {
    it->second = std::move(value);
  }
  dirty_ = true;
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) { Put(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Put(key, value); }
// The string is built explicitly because string_view does not convert to std::string implicitly.
void PreferenceStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

int32_t PreferenceStore::GetInt(std::string_view key, int32_t fallback) const {
  auto it = entries_.find(key);
  // get_if gives null for an entry of another type, so a mistyped key ends at the fallback just
  // like a missing one: after SetFloat("a", 2), GetInt("a", 7) returns 7. GetFloat and GetString
  // work the same way.
  const int32_t* value = it == entries_.end() ? nullptr : std::get_if<int32_t>(&it->second);
  return value ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  auto it = entries_.find(key);
  const float* value = it == entries_.end() ? nullptr : std::get_if<float>(&it->second);
  return value ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  auto it = entries_.find(key);
  const std::string* value = it == entries_.end() ? nullptr : std::get_if<std::string>(&it->second);
  return value ? *value : std::string(fallback);
}

bool PreferenceStore::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void PreferenceStore::DeleteKey(std::string_view key) {
  auto it = entries_.find(key);
  // Deleting an absent key leaves dirty_ alone, so it causes no file write.
  if (it == entries_.end()) return;
  entries_.erase(it);
  dirty_ = true;
}

void PreferenceStore::DeleteAll() {
  if (entries_.empty()) return;
  entries_.clear();
  dirty_ = true;
}

// The order of the checks matters: a store without changes succeeds even if its file was
// unreadable, and an in-memory store just lowers dirty_ without counting a write.
bool PreferenceStore::Save() {
  if (!dirty_) return true;
  if (path_.empty()) {
    dirty_ = false;
    return true;
  }
  if (!unreadable_.empty()) {
    lastSaveError_ = path_ + " could not be read when the store opened (" + unreadable_ +
                     "), so it is not overwritten";
    Log::Error("Preferences: not saving: " + lastSaveError_);
    return false;
  }
  const std::filesystem::path parent = std::filesystem::path(path_).parent_path();
  std::error_code ec;
  // A bare file name has an empty parent path, and there is no folder to create for it.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  std::string error;
  if (ec) {
    error = "cannot create " + parent.string() + ": " + ec.message();
  } else if (WriteFileAtomic(path_, DumpJson(EncodePreferences(entries_), 2) + "\n", &error)) {
    dirty_ = false;
    ++writes_;
    lastSaveError_.clear();
    return true;
  }
  // dirty_ stays set on failure, so a later Save tries again.
  lastSaveError_ = "cannot save " + path_ + ": " + error;
  Log::Error("Preferences: " + lastSaveError_);
  return false;
}

namespace PlayerPrefs {

PreferenceStore& Store() {
  // One object for the whole run, so references to it stay valid across Open().
  static PreferenceStore store;
  return store;
}

void Open(std::string path) {
  PreferenceStore& store = Store();
  // The old store is saved before the new one is built, so opening the same path again reads those
  // changes back.
  if (store.Dirty()) store.Save();
  store = PreferenceStore(std::move(path));
}

void UseInMemory() {
  PreferenceStore& store = Store();
  if (store.Dirty()) store.Save();
  store = PreferenceStore();
}

}  // namespace PlayerPrefs
}  // namespace engine
