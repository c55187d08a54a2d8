#pragma once
// The key-value preference store: int, float and text values by
// case-sensitive key. Writes change memory at once; Save() writes the whole
// store to its file atomically. The engine also saves it when the game quits
// (end of a run, Application::Quit) and on the application's pause callback,
// so unflushed writes reach the disk then.
// Main thread only: nothing here takes a lock, and no SDK thread touches it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PreferenceStore {
 public:
  using Entry = std::variant<int32_t, float, std::string>;
  using EntryMap = std::map<std::string, Entry, std::less<>>;

  // Loads the store at `path`. A missing file gives an empty store. A file
  // that is not a store at all is renamed aside ("<path>.corrupt-<n>") with a
  // logged error and the store starts empty; an entry that cannot be read
  // costs that entry alone, with a warning naming it and a copy of the file
  // as it was kept aside the same way. A file that exists but cannot be read
  // (no permission, a folder, too large) is never overwritten: the store
  // starts empty, says so, and refuses to save.
  explicit PreferenceStore(std::string path);
  PreferenceStore();  // in memory only; Save() writes nothing

  // Keys are UTF-8 text; a write under any other key is refused (logged).
  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  // A key holding another type reads as the default.
  int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Writes the store when it changed since the last save. False (logged, and
  // kept in LastSaveError) on failure.
  bool Save();
  const std::string& LastSaveError() const { return lastSaveError_; }

  const EntryMap& Entries() const { return entries_; }
  const std::string& FilePath() const { return path_; }
  bool Dirty() const { return dirty_; }
  // How many times Save() actually wrote the file (for tests of flush rules).
  int WriteCount() const { return writes_; }

 private:
  void LoadFromDisk();
  void MoveCorruptFileAside(const std::string& reason);
  // A free "<path>.corrupt-<n>" name; empty when none is left.
  std::string AsideName() const;
  void Put(std::string_view key, Entry value);
  std::string path_;
  std::string unreadable_;  // why the file could not be read at start; it is then never written
  std::string lastSaveError_;
  EntryMap entries_;
  bool dirty_ = false;
  int writes_ = 0;
};

// The game's store; the engine opens it in the data folder at start-up.
namespace PlayerPrefs {
PreferenceStore& Store();
// Replaces the store (tests, --data-dir), saving the old one first when it
// has unsaved changes. Store() keeps returning the same object.
void Open(std::string path);
void UseInMemory();
inline void SetInt(std::string_view k, int32_t v) { Store().SetInt(k, v); }
inline void SetFloat(std::string_view k, float v) { Store().SetFloat(k, v); }
inline void SetString(std::string_view k, std::string_view v) { Store().SetString(k, v); }
inline int32_t GetInt(std::string_view k, int32_t d = 0) { return Store().GetInt(k, d); }
inline float GetFloat(std::string_view k, float d = 0.0f) { return Store().GetFloat(k, d); }
inline std::string GetString(std::string_view k, std::string_view d = {}) { return Store().GetString(k, d); }
inline bool HasKey(std::string_view k) { return Store().HasKey(k); }
inline void DeleteKey(std::string_view k) { Store().DeleteKey(k); }
inline void DeleteAll() { Store().DeleteAll(); }
inline bool Save() { return Store().Save(); }
}  // namespace PlayerPrefs

}  // namespace engine
