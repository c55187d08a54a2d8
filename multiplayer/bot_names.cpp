/*
 * Supplies the default name pool and draws bot names at random; the caller owns both the pool and
 * the used set, so a name stays taken until the caller erases it or a draw finds none left.
 */
#include "multiplayer/bot_names.h"

#include "platform/core/random.h"

namespace game {

const std::vector<std::string>& DefaultBotNames() {
  static const std::vector<std::string> names = {
      "ShadowHunter", "NightRider",  "ThunderBolt", "FireStorm",   "IceWolf",     "DragonSlayer", "StormBreaker",
      "DarkKnight",   "Lightning",   "Phantom",     "GhostRider",  "SteelFist",   "BladeRunner",  "CyberNinja",
      "NeonWarrior",  "Quantum",     "Vortex",      "Nova",        "Apex",        "Titan",        "Razor",
      "Viper",        "Cobra",       "Falcon",      "Eagle",       "Wolf",        "Bear",         "Lion",
      "Tiger",        "Shark",       "ProGamer99",  "ElitePlayer", "MasterChief", "Spartan",      "Warrior",
      "Ninja",        "Samurai",     "Ronin",       "Shogun",      "Bushido"};
  return names;
}

std::string DrawBotName(const std::vector<std::string>& pool, std::set<std::string>& used) {
  if (pool.empty()) return "Player" + std::to_string(engine::Random::Range(1000, 9999));
  // Pointers spare copying the strings; they stay valid because the pool is not changed during the
  // draw.
  std::vector<const std::string*> candidates;
  candidates.reserve(pool.size());
  for (const std::string& name : pool) {
    if (!used.contains(name)) candidates.push_back(&name);
  }
  if (candidates.empty()) {
    used.clear();
    for (const std::string& name : pool) candidates.push_back(&name);
  }
  // The integer range leaves out its upper bound: with 3 candidates the index is 0, 1 or 2.
  const int index = engine::Random::Range(0, static_cast<int>(candidates.size()));
  const std::string name = *candidates[static_cast<size_t>(index)];
  used.insert(name);
  return name;
}

}  // namespace game
