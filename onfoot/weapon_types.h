#pragma once
// What kind of slot a weapon goes into, and how it fires.
namespace game {

// The shooter's slot of each kind: SHORT in slot 1, LONG in slot 2.
enum class WeaponType { NONE = 0, SHORT = 1, LONG = 2 };
enum class WeaponMode { SEMI = 0, BURST = 1, AUTO = 2 };

}  // namespace game
