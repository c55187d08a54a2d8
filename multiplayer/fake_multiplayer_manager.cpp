/*
 * Keeps a crowd of bots around the player. Update starts one endless spawn loop and sweeps out
 * bots that have fallen too far behind; each spawn settles a type, a point and a prefab, and
 * SpawnBot then names the bot, initialises its AI and records it. An expired bot is removed at
 * once and a delayed routine tries to put one of the same type in its place. The bot list and the
 * set of used names belong together: taking a living bot off the list also frees its name.
 */
#include "multiplayer/fake_multiplayer_manager.h"

#include <cmath>
#include "level/game_manager.h"
#include "multiplayer/fake_player_ai.h"
#include "multiplayer/finite_fields.h"
#include "multiplayer/helicopter_hold.h"
#include "multiplayer/memory_cap.h"
#include "multiplayer/multiplayer_hud.h"
#include "platform/core/random.h"
#include "platform/device/system_info.h"
#include "platform/engine/debug.h"
#include "platform/engine/world.h"
#include "platform/physics/physics.h"

namespace game {

namespace {
constexpr float kHelicopterMinHeight = 20, kHelicopterMaxHeight = 35;  // above the player
constexpr float kGroundRayStart = 50;                                  // above the point
constexpr float kGroundRayLength = 100;
constexpr float kValidityRayStart = 2;
constexpr float kValidityRayLength = 10;
constexpr float kReplacementMinDelay = 1, kReplacementMaxDelay = 3;
constexpr float kReplacementScatter = 10;


float HelicopterHeight(const Transform& player) {
  return player.position().y + Random::Range(kHelicopterMinHeight, kHelicopterMaxHeight);
}

// Gives null for an empty list or an entry whose object is gone; callers then spawn nothing.
GameObject* PickFrom(const std::vector<Ref<GameObject>>& prefabs) {
  if (prefabs.empty()) return nullptr;
  return prefabs[static_cast<size_t>(Random::Range(0, static_cast<int>(prefabs.size())))].get();
}
}  // namespace

void FakeMultiplayerManager::Describe(TypeBuilder<FakeMultiplayerManager>& t) {
  t.Field("player", &FakeMultiplayerManager::player);
  t.Field("playerCharacterPrefabs", &FakeMultiplayerManager::playerCharacterPrefabs);
  t.Field("carPrefabs", &FakeMultiplayerManager::carPrefabs);
  t.Field("helicopterPrefabs", &FakeMultiplayerManager::helicopterPrefabs);
  t.Field("flyingPlayerPrefab", &FakeMultiplayerManager::flyingPlayerPrefab);
  t.Field("maxPlayers", &FakeMultiplayerManager::maxPlayers);
  t.Field("autoAdjustByRAM", &FakeMultiplayerManager::autoAdjustByRAM);
  t.Field("spawnRadius", &FakeMultiplayerManager::spawnRadius);
  t.Field("minSpawnDistance", &FakeMultiplayerManager::minSpawnDistance);
  t.Field("maxSpawnDistance", &FakeMultiplayerManager::maxSpawnDistance);
  t.Field("spawnInterval", &FakeMultiplayerManager::spawnInterval);
  t.Field("despawnDistance", &FakeMultiplayerManager::despawnDistance);
  t.Field("walkingPlayerChance", &FakeMultiplayerManager::walkingPlayerChance);
  t.Field("drivingPlayerChance", &FakeMultiplayerManager::drivingPlayerChance);
  t.Field("helicopterPlayerChance", &FakeMultiplayerManager::helicopterPlayerChance);
  t.Field("flyingPlayerChance", &FakeMultiplayerManager::flyingPlayerChance);
  t.Field("playerNames", &FakeMultiplayerManager::playerNames);
}

void FakeMultiplayerManager::Awake() {
  if (FakeMultiplayerManager* first = Instance.get(); first && first != this) {
    // Destruction waits for the end of the frame, so the return is what keeps Instance with the
    // first manager. Start, Update and LateUpdate ask IsTheManager because a duplicate can still
    // be called until then.
    Destroy(gameObject());
    return;
  }
  Instance = this;
}

void FakeMultiplayerManager::Start() {
  if (!IsTheManager()) return;
  // Comes before the settings are used. A despawnDistance that is not a number, for instance,
  // would compare false with every distance, and no bot would be swept out for being too far away.
  KeepFinite({{"minSpawnDistance", &minSpawnDistance, Defaults::minSpawnDistance},
              {"maxSpawnDistance", &maxSpawnDistance, Defaults::maxSpawnDistance},
              {"spawnInterval", &spawnInterval, Defaults::spawnInterval},
              {"despawnDistance", &despawnDistance, Defaults::despawnDistance},
              {"walkingPlayerChance", &walkingPlayerChance, Defaults::walkingPlayerChance},
              {"drivingPlayerChance", &drivingPlayerChance, Defaults::drivingPlayerChance},
              {"helicopterPlayerChance", &helicopterPlayerChance, Defaults::helicopterPlayerChance}},
             this);
  // A player that is already set wins over the level's. If neither exists, the spawn loop keeps
  // running and spawns nothing until there is one.
  if (!player) {
    if (GameManager* level = GameManager::instance.get()) player = level->player;
  }
  // Start runs before the first Update, so the limit is settled before the spawn loop begins.
  if (autoAdjustByRAM) AdjustMaxPlayersByRAM();
  if (MultiplayerHUD* hud = MultiplayerHUD::Instance.get()) hud->UpdatePlayerCount(0);
}

void FakeMultiplayerManager::AdjustMaxPlayersByRAM() {
  // The present maxPlayers goes in and the result replaces it, so a second call would work from
  // the already adjusted number.
  const MemoryCap cap = CapForMemory(SystemInfo::systemMemorySize(), maxPlayers);
  maxPlayers = cap.maxPlayers;
  if (cap.known) {
    Debug::Log(cap.logLine, this);
  } else {
    Debug::LogWarning(cap.logLine, this);
  }
}

void FakeMultiplayerManager::Update() {
  if (!IsTheManager()) return;
  // The loop's first cycle comes at the first update rather than at the first
  // frame's start: every first-frame step of the scene has run by then, so in
  // single play the gameplay manager has switched this root off before a bot
  // could appear, and the player stands at the start point.
  if (!spawnLoop_) spawnLoop_ = StartCoroutine(SpawnPlayersCoroutine());
  CleanupDistantPlayers();
}

void FakeMultiplayerManager::LateUpdate() {
  if (!IsTheManager()) return;
  // Counted once the frame's spawns (in the routine step) and expiries (in
  // the bots' updates) are done, so the counter shows the bots on screen.
  if (MultiplayerHUD* hud = MultiplayerHUD::Instance.get()) hud->UpdatePlayerCount(GetActivePlayerCount());
}

Routine FakeMultiplayerManager::SpawnPlayersCoroutine() {
  while (true) {
    // Both conditions are tested afresh each cycle, so a full list or a missing player costs one
    // interval and does not end the loop. Spawning before waiting lets the first bot come at once:
    // with an interval of 2 seconds, ten bots from this loop take at least 18 seconds.
    if (HasRoom() && player) SpawnRandomPlayer();
    co_await WaitForSeconds(spawnInterval);
  }
}

void FakeMultiplayerManager::SpawnRandomPlayer() {
  if (!player) return;
  const PlayerType type = GetRandomPlayerType();
  const Vector3 position = GetRandomSpawnPosition(type);
  // A rejected point is not drawn again; the cycle passes without a bot. Helicopters skip the
  // check because its ray reaches just 8 below the point, while they start 20 or more above the
  // player and would find no ground over level terrain.
  if (type != PlayerType::Helicopter && !IsValidSpawnPosition(position)) return;
  const GameObject* prefab = GetPlayerPrefab(type);
  if (!prefab) return;
  SpawnBot(type, *prefab, position);
}

PlayerType FakeMultiplayerManager::GetRandomPlayerType() const {
  return ChoosePlayerType(Random::Value(), walkingPlayerChance, drivingPlayerChance, helicopterPlayerChance);
}

GameObject* FakeMultiplayerManager::GetPlayerPrefab(PlayerType type) const {
  switch (type) {
    case PlayerType::Walking: return PickFrom(playerCharacterPrefabs);
    case PlayerType::Driving: return PickFrom(carPrefabs);
    case PlayerType::Helicopter: return PickFrom(helicopterPrefabs);
    case PlayerType::Flying: return flyingPlayerPrefab.get();
  }
  return nullptr;
}

// Both callers start the ray 50 above `height`, so its 100 units cover 50 either way: for height
// 10 it runs from 60 down to -40. The first collider from above counts, a roof included; if there
// is none, `height` itself is used.
Vector3 FakeMultiplayerManager::GroundPoint(float x, float z, float fromHeight, float height) {
  RaycastHit hit;
  if (Physics::Raycast(Vector3(x, fromHeight, z), Vector3::down(), hit, kGroundRayLength)) return {x, hit.point.y, z};
  return {x, height, z};
}

Vector3 FakeMultiplayerManager::GetRandomSpawnPosition(PlayerType type) const {
  const Transform* p = player.get();
  if (!p) return Vector3::zero();
  const Vector3 at = p->position();
  const float angle = Random::Range(0.0f, 360.0f) * Mathf::Deg2Rad;
  // Angle and distance are drawn evenly, which packs points more densely near minSpawnDistance
  // than at the outer edge.
  const float distance = Random::Range(minSpawnDistance, maxSpawnDistance);
  const float x = at.x + std::cos(angle) * distance;
  const float z = at.z + std::sin(angle) * distance;
  if (type == PlayerType::Helicopter) return {x, HelicopterHeight(*p), z};
  return GroundPoint(x, z, at.y + kGroundRayStart, at.y);
}

bool FakeMultiplayerManager::IsValidSpawnPosition(Vector3 position) const {
  const Transform* p = player.get();
  if (!p) return false;
  // The distance is checked again because it now includes height: a point drawn 30 away but 40
  // higher up is 50 away, and fails if the maximum is 45.
  const float distance = Vector3::Distance(position, p->position());
  if (distance < minSpawnDistance || distance > maxSpawnDistance) return false;
  // Looks from 2 above the point to 8 below it, which turns down points where GroundPoint found
  // nothing and fell back to a height in mid-air.
  return Physics::Raycast(position + Vector3(0, kValidityRayStart, 0), Vector3::down(), kValidityRayLength);
}

std::string FakeMultiplayerManager::GetRandomUniqueName() { return DrawBotName(playerNames, usedNames); }

void FakeMultiplayerManager::SpawnBot(PlayerType type, const GameObject& prefab, Vector3 position) {
  // A player standing at a point that is not a number gives none either.
  if (!IsFinite(position)) return;
  GameObject* go = Instantiate(&prefab, position, Quaternion::identity());
  if (!go) return;  // a template the engine refuses to copy (it says why)
  FakePlayerAI* bot = go->GetComponent<FakePlayerAI>();
  if (!bot) bot = go->AddComponent<FakePlayerAI>();
  // Drawn after the copy has succeeded, so a failed spawn does not use up a name.
  const std::string name = GetRandomUniqueName();
  bot->Initialize(type, name, player.get());
  if (type == PlayerType::Helicopter) StartCoroutine(SetupHelicopterAfterSpawn(go, position));
  activePlayers.emplace_back(bot);
  // Counted after the new bot is on the list, so that it is included.
  currentPlayerCount = GetActivePlayerCount();
  if (MultiplayerHUD* hud = MultiplayerHUD::Instance.get()) hud->StartCoroutine(hud->ShowNotificationCoroutine(name));
}

void FakeMultiplayerManager::CleanupDistantPlayers() {
  const Transform* p = player.get();
  if (!p) return;
  const Vector3 at = p->position();
  // Runs from the back because erasing moves later entries down: with entry 3 of 0 to 4 erased,
  // the old 4 becomes 3 and has already been looked at.
  for (size_t i = activePlayers.size(); i-- > 0;) {
    FakePlayerAI* bot = activePlayers[i].get();
    // The bot's object was destroyed elsewhere; there is no name left to read here, just an empty
    // entry to drop.
    if (!bot) {
      activePlayers.erase(activePlayers.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (Vector3::Distance(bot->transform()->position(), at) > despawnDistance) {
      if (!bot->playerName.empty()) usedNames.erase(bot->playerName);
      Destroy(bot->gameObject());
      activePlayers.erase(activePlayers.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void FakeMultiplayerManager::RemovePlayer(FakePlayerAI* playerAI) {
  if (!playerAI) return;
  // The name goes with the bot's entry. A bot that the sweep or its expiry
  // has already taken out passes through here again when its object is
  // destroyed at the end of the frame; by then a bot spawned in that frame
  // may hold the same name, which must stay taken.
  for (auto it = activePlayers.begin(); it != activePlayers.end(); ++it) {
    if (it->get() != playerAI) continue;
    if (!playerAI->playerName.empty()) usedNames.erase(playerAI->playerName);
    // Erasing invalidates the iterator, so the loop must end here.
    activePlayers.erase(it);
    return;
  }
}

void FakeMultiplayerManager::ReplaceExpiredPlayer(FakePlayerAI* expiredPlayer) {
  if (!expiredPlayer) return;
  // Type and position are copied first because the replacement routine resumes seconds later, when
  // this bot no longer exists.
  const PlayerType type = expiredPlayer->playerType;
  const Vector3 position = expiredPlayer->transform()->position();
  RemovePlayer(expiredPlayer);
  Destroy(expiredPlayer->gameObject());
  StartCoroutine(SpawnReplacementPlayer(type, position));
}

Routine FakeMultiplayerManager::SpawnReplacementPlayer(PlayerType type, Vector3 nearPosition) {
  co_await WaitForSeconds(Random::Range(kReplacementMinDelay, kReplacementMaxDelay));
  // Read after the wait, since the player may have gone meanwhile and the spawn loop may have
  // filled the last place; the replacement is then dropped.
  const Transform* p = player.get();
  if (!HasRoom() || !p) co_return;
  Vector3 position;
  // Near the player the new bot appears within 10 units sideways of the old spot.
  // IsValidSpawnPosition is not asked, so minSpawnDistance does not apply: on level ground a bot
  // that expired 15 away is replaced between 5 and 25 away. Farther out, a fresh point around the
  // player is drawn.
  if (Vector3::Distance(nearPosition, p->position()) < maxSpawnDistance) {
    const Vector3 q = Random::InsideUnitSphere();
    const float x = nearPosition.x + kReplacementScatter * q.x;
    const float z = nearPosition.z + kReplacementScatter * q.z;
    position = type == PlayerType::Helicopter ? Vector3(x, HelicopterHeight(*p), z)
                                              : GroundPoint(x, z, nearPosition.y + kGroundRayStart, nearPosition.y);
  } else {
    position = GetRandomSpawnPosition(type);
  }
  if (const GameObject* prefab = GetPlayerPrefab(type)) SpawnBot(type, *prefab, position);
}

// The parameters are taken by value because the routine outlives the call that started it;
// references to SpawnBot's locals would dangle after the first wait.
Routine FakeMultiplayerManager::SetupHelicopterAfterSpawn(Ref<GameObject> helicopter, Vector3 spawnPosition) {
  co_await NextFrame{};
  GameObject* go = helicopter.get();
  // The bot may have been swept out or destroyed during the frame waited.
  if (!go) co_return;
  HelicopterController* heli = go->GetComponentInChildren<HelicopterController>();  // its own first
  if (!heli) co_return;
  // The object and the model's body are both given the spawn point, so they start from the same
  // place.
  go->transform()->SetPosition(spawnPosition);
  HelicopterHold::Hover(*heli);
  if (Rigidbody* model = heli->HelicopterModel.get()) {
    HelicopterHold::Steady(*model);
    HelicopterHold::PlaceAtRest(*model, spawnPosition);
  }
}

}  // namespace game
