#pragma once
// The world: owns every scene object, runs the frame (frame_order.h), hosts
// timed routines and delayed calls, and switches scenes. One per process,
// reached through World::Get(); tests start each case with World::Reset().
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>
#include "platform/core/math.h"
#include "platform/core/value.h"
#include "platform/engine/frame_order.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene.h"

namespace engine {

class AsyncOperation;
struct SceneBuild;

// A service that runs in fixed places of the frame (physics, input, tweens).
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void Run(FrameSlot slot) = 0;
  // Called when an object is about to be freed (after its OnDestroy).
  virtual void OnObjectDestroyed(GameObject*) {}
};

class SceneError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class World {
 public:
  static World& Get();
  // Destroys every object (with OnDisable/OnDestroy), every system and all
  // clock state, and reloads nothing: a fresh world for the next test.
  static void Reset();

  // ---- Frame ----
  void Step(double realDeltaSeconds);
  // Runs frames of `realDeltaSeconds` until `seconds` of real time have passed.
  void RunFor(double seconds, double realDeltaSeconds = 1.0 / 60.0);
  void RunFrames(int frames, double realDeltaSeconds = 1.0 / 60.0);
  bool InFrame() const { return inFrame_; }
  // Within the OnGUI calls of the frame's interface pass.
  bool InGuiPass() const { return inGuiPass_; }

  // ---- Systems ----
  template <class T>
  T& System();  // created on first use
  template <class T>
  T* FindSystem() const;
  void AddSystem(std::type_index key, std::unique_ptr<EngineSystem> system, std::vector<FrameSlot> slots, int order);

  // ---- Objects ----
  GameObject* CreateObject(std::string name, Transform* parent);
  // Deferred to the end of the frame (or `delay` game seconds later).
  void Destroy(Object* object, float delaySeconds = 0);
  // Destroys at once; for the engine's own use and for tests.
  void DestroyImmediate(Object* object);
  GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
  GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
  void DontDestroyOnLoad(GameObject* object);

  // ---- Scenes ----
  // The build list (content/build.json) names the scenes that can be loaded.
  void LoadBuildList(const std::string& path);
  void SetBuildList(std::vector<std::string> scenes);
  const std::vector<std::string>& BuildList() const { return buildList_; }
  int BuildIndexOf(std::string_view name) const;
  // Another name that denotes a scene of the build list ("aliases" in the
  // build list file); loading it loads that scene.
  void SetSceneAlias(std::string alias, std::string scene);
  // The build-list name `name` stands for: itself, or the scene it is an alias of.
  std::string ResolveSceneName(std::string_view name) const;
  // Loads the scene at once (used to start the game and by tests). False
  // (logged) when it cannot be loaded; the current scene stays. A load that
  // happens drops the asynchronous loads started before it.
  bool LoadSceneNow(std::string_view name);
  // Switches at the end of the frame (as LoadSceneNow then).
  void LoadScene(std::string_view name);
  // Loads one at a time, in the order asked; see AsyncOperation for who holds one.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  Scene* ActiveScene() { return active_.get(); }
  Scene* PersistentScene() { return &persistent_; }
  // Real seconds an asynchronous load takes to reach 0.9 (setting
  // "engine.scene_load_seconds"); 0 reaches it in the frame it starts.
  void SetAsyncLoadSeconds(double seconds) { asyncLoadSeconds_ = seconds; }
  double AsyncLoadSeconds() const { return asyncLoadSeconds_; }
  // Builds objects from a scene-format document into the active scene (tests, tools).
  std::vector<GameObject*> BuildObjects(const Value& doc, const std::string& fileLabel);
  // The root of template `name` (content/templates/name.json), loaded once; null (logged) when it cannot be.
  GameObject* LoadTemplate(std::string_view name);
  // The same, throwing SceneError naming the fault instead (a cycle of
  // templates that include each other names the chain).
  GameObject* LoadTemplateOrThrow(std::string_view name);

  // ---- Lookups over the loaded scenes (active scene first, then the persistent one) ----
  void ForEachObject(const std::function<bool(GameObject*)>& visit, bool includeInactive) const;
  // Path from a root ("Canvas/Dialog"), inactive objects included.
  GameObject* FindByPath(std::string_view path) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

  // ---- Application ----
  // To every enabled component of an active object.
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool hasFocus);
  // To every component of an active object.
  void SendApplicationQuit();
  // The app is behind a full-screen ad, as on a phone: from the next frame
  // on, frames only move the real clock and run the main thread's lifecycle
  // work (frame_order.h) until it is no longer suspended. Main thread.
  void SetSuspended(bool suspended) { suspended_ = suspended; }
  bool Suspended() const { return suspended_; }

  // ---- Used by components ----
  RoutineHandle StartRoutine(Component* host, Routine routine);
  void StopRoutine(uint64_t id);
  void StopRoutinesOf(const Component* host);
  bool IsRoutineRunning(uint64_t id) const;
  void ScheduleInvoke(Component* target, std::string_view method, double delay, double repeat);
  void CancelInvokes(const Component* target, std::optional<std::string_view> method);
  bool IsInvoking(const Component* target, std::optional<std::string_view> method) const;
  // Runs a callback, turning an exception into a logged error naming `what` and `who`.
  static void Guard(const char* what, const Component* who, const std::function<void()>& fn);

  // Internal: activation bookkeeping called by GameObject and Component.
  void OnComponentActivated(Component* c);
  void OnComponentDeactivated(Component* c);
  // A started component enters the per-frame lists its type has callbacks for.
  void JoinCallLists(Component* c);
  void RefreshActivation(GameObject* go);
  void AttachRoot(GameObject* go, Scene* scene);
  void DetachRoot(GameObject* go);
  Scene* SceneForNewObjects() { return active_.get(); }

  ~World();

  // Engine-internal state, shared by the world_*.cpp files.
  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  World();
  // Reads a scene file into a new, not yet loaded scene. Throws SceneError.
  std::unique_ptr<Scene> BuildScene(std::string_view name);
  // Unloads the active scene and makes `next` the active one, waking its objects.
  void SwitchTo(std::unique_ptr<Scene> next);
  GameObject* CopyInert(const GameObject* original, Transform* parent);
  void TearDownComponent(Component* c);
  // Destroys the roots of `scene`, the last first, as an unload does.
  void DestroyRoots(Scene& scene);
  void AdvanceAsyncLoads();
  // Drops the asynchronous load at `index` of the queue, with its staged scene.
  void DropAsyncLoad(size_t index, const std::string& why);
  friend void RunEndOfFrame(World& w, World::Impl& m);
  std::unique_ptr<Impl> impl_;

  // Kept outside Impl for the templates above.
  std::vector<std::string> buildList_;
  std::vector<std::pair<std::string, std::string>> sceneAliases_;
  std::unique_ptr<Scene> active_;
  Scene persistent_;
  double asyncLoadSeconds_ = 0.3;
  bool inFrame_ = false;
  bool inGuiPass_ = false;
  bool suspended_ = false;
  std::unordered_map<std::type_index, EngineSystem*> systemsByType_;

  template <class T>
  friend struct SystemFactory;
};

// The frame's systems are created through this hook so that each module can
// say where its system runs: specialise for T, or give T a static
// `static std::vector<FrameSlot> Slots()` and `static int Order()`.
template <class T>
T& World::System() {
  auto it = systemsByType_.find(typeid(T));
  if (it != systemsByType_.end()) return *static_cast<T*>(it->second);
  auto owned = std::make_unique<T>();
  T* raw = owned.get();
  AddSystem(typeid(T), std::move(owned), T::Slots(), T::Order());
  return *raw;
}

template <class T>
T* World::FindSystem() const {
  auto it = systemsByType_.find(typeid(T));
  return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  T* found = nullptr;
  ForEachObject(
      [&](GameObject* go) {
        for (const auto& c : go->Components()) {
          if (auto* t = dynamic_cast<T*>(c.get())) {
            found = t;
            return false;
          }
        }
        return true;
      },
      includeInactive);
  return found;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  ForEachObject(
      [&](GameObject* go) {
        for (const auto& c : go->Components()) {
          if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return true;
      },
      includeInactive);
  return out;
}

// Short forms used throughout the game code.
inline void Destroy(Object* o, float delay = 0) { World::Get().Destroy(o, delay); }
inline void Destroy(const RefBase& r, float delay = 0) {
  if (Object* o = r.GetObject()) World::Get().Destroy(o, delay);
}
inline GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr) {
  return World::Get().Instantiate(original, parent);
}
inline GameObject* Instantiate(const GameObject* original, Vector3 p, Quaternion q, Transform* parent = nullptr) {
  return World::Get().Instantiate(original, p, q, parent);
}
inline void DontDestroyOnLoad(GameObject* o) { World::Get().DontDestroyOnLoad(o); }
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return World::Get().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return World::Get().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
