#pragma once
// Fills the city around the player with bot players while its object is
// active: one spawn attempt per interval up to a cap chosen from the
// device's memory, a name no other live bot holds, a join notification,
// far bots removed, and an expired bot replaced by one of its kind nearby.
#include <set>
#include <string>
#include <vector>
#include "multiplayer/bot_names.h"
#include "multiplayer/player_type.h"
#include "platform/core/math.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/type_registry.h"

namespace game {
using namespace engine;

class FakePlayerAI;

class FakeMultiplayerManager : public Component {
 public:
  static void Describe(TypeBuilder<FakeMultiplayerManager>& t);

  // What a new manager has, and what a field that is not a number goes back to.
  struct Defaults {
    static constexpr float minSpawnDistance = 10, maxSpawnDistance = 50, spawnInterval = 2, despawnDistance = 100;
    static constexpr float walkingPlayerChance = 0.4f, drivingPlayerChance = 0.35f, helicopterPlayerChance = 0.15f;
  };

  // The first manager that woke; a later one removes itself.
  static inline Ref<FakeMultiplayerManager> Instance;

  Ref<Transform> player;  // taken from the gameplay manager when unset
  std::vector<Ref<GameObject>> playerCharacterPrefabs;
  std::vector<Ref<GameObject>> carPrefabs;
  std::vector<Ref<GameObject>> helicopterPrefabs;
  Ref<GameObject> flyingPlayerPrefab;
  int maxPlayers = 25;
  bool autoAdjustByRAM = true;
  float spawnRadius = 50;  // read by nothing
  float minSpawnDistance = Defaults::minSpawnDistance;
  float maxSpawnDistance = Defaults::maxSpawnDistance;
  float spawnInterval = Defaults::spawnInterval;  // game seconds between spawn attempts
  float despawnDistance = Defaults::despawnDistance;
  float walkingPlayerChance = Defaults::walkingPlayerChance;
  float drivingPlayerChance = Defaults::drivingPlayerChance;
  float helicopterPlayerChance = Defaults::helicopterPlayerChance;
  float flyingPlayerChance = 0.1f;  // shown beside the others; the draw leaves the flyers what they leave
  std::vector<std::string> playerNames = DefaultBotNames();

  // Releases the bot's name and drops its entry; every bot calls it when it is destroyed.
  void RemovePlayer(FakePlayerAI* playerAI);
  // Removes and destroys an expired bot and starts its replacement.
  void ReplaceExpiredPlayer(FakePlayerAI* expiredPlayer);
  int GetActivePlayerCount() const { return static_cast<int>(activePlayers.size()); }
  // The live bots, in the order they were spawned (entries may have gone since the last sweep).
  const std::vector<Ref<FakePlayerAI>>& ActivePlayers() const { return activePlayers; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void AdjustMaxPlayersByRAM();
  Routine SpawnPlayersCoroutine();
  void SpawnRandomPlayer();
  PlayerType GetRandomPlayerType() const;
  GameObject* GetPlayerPrefab(PlayerType type) const;
  Vector3 GetRandomSpawnPosition(PlayerType type) const;
  bool IsValidSpawnPosition(Vector3 position) const;
  std::string GetRandomUniqueName();
  void CleanupDistantPlayers();
  Routine SpawnReplacementPlayer(PlayerType type, Vector3 nearPosition);
  Routine SetupHelicopterAfterSpawn(Ref<GameObject> helicopter, Vector3 spawnPosition);
  // Copies the template at the point and brings the bot to life (name, list, notification).
  void SpawnBot(PlayerType type, const GameObject& prefab, Vector3 position);
  // On the ground under (x, z) as a ray from `fromHeight` down 100 units finds it, else at `height`.
  static Vector3 GroundPoint(float x, float z, float fromHeight, float height);
  // A second manager removes itself on waking, but its object lives to the
  // end of that frame: it must not start, spawn or count meanwhile.
  bool IsTheManager() const { return Instance.get() == this; }
  bool HasRoom() const { return static_cast<int>(activePlayers.size()) < maxPlayers; }

  std::vector<Ref<FakePlayerAI>> activePlayers;
  int currentPlayerCount = 0;
  std::set<std::string> usedNames;
  RoutineHandle spawnLoop_;
};

}  // namespace game
