#pragma once
// The view over the four progress integers. Every access through Instance()
// reads the store afresh; a view is never cached. Each setter stores the new
// value and then all four fields, without writing the store to disk.
//
//   Preferences p = Preferences::Instance();
//   p.SetUnlockLevel(p.UnlockLevel() + 1);   // an increment is one access
#include <cstdint>

namespace game {

class Preferences {
 public:
  static Preferences Instance();

  int32_t Sound() const { return _sound; }
  void SetSound(int32_t value);
  // The level to play, 1-based; 0 while none has been chosen.
  int32_t Level() const { return _Level; }
  void SetLevel(int32_t value);
  // Index of the highest open level button (0: only the first).
  int32_t UnlockLevel() const { return _LevelUnlock; }
  void SetUnlockLevel(int32_t value);
  int32_t Score() const { return _score; }
  void SetScore(int32_t value);

  void Load();
  // Deletes every stored entry (all of the game's keys, not only these four),
  // writes the store and loads the view again.
  void Reset();

 private:
  Preferences() = default;
  void Save() const;

  int32_t _sound = 0;
  int32_t _Level = 0;
  int32_t _LevelUnlock = 0;
  int32_t _score = 0;
};

}  // namespace game
