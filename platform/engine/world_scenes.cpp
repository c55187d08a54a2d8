// Scenes, templates and copies.
#include <algorithm>
#include <cctype>
#include <cmath>
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/engine/layer_collisions.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_io.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/engine/world_impl.h"

namespace engine {

namespace {
// Scene and template names become file names: letters, digits, '_', '-', ' ' and '.', no "..".
bool SafeName(std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  // A slash or backslash is not in the set, so a name that passes stays within "scenes/" or
  // "templates/" when the path is put together. The cast matters: isalnum is undefined for a
  // negative char, which bytes above 127 can be.
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == ' ' || c == '.';
  });
}

// Deeper than any content needs; a longer chain is a mistake in the files.
constexpr size_t kMaxTemplateNesting = 32;

// Reads and parses a content file; throws SceneError naming the file and place.
Value ReadDocument(const std::string& path) {
  std::string why;
  auto text = ReadFile(path, &why);
  if (!text) throw SceneError(path + ": cannot be read (" + why + ")");
  try {
    return ParseJson(*text);
  } catch (const JsonError& e) {
    throw SceneError(path + ":" + std::to_string(e.Line()) + ":" + std::to_string(e.Column()) + ": " + e.what());
  }
}

// A layer of a pair: its name (a named layer) or its number.
int PairLayer(const Value& v, const std::string& where) {
  // Both branches leave -1 for anything they cannot accept, so a wrong type, an unknown name and a
  // bad number end in the same error.
  int layer = -1;
  if (v.IsString()) {
    layer = LayerMask::NameToLayer(v.AsString());
  } else if (v.IsNumber()) {
    const double n = v.AsDouble();  // NaN and fractions fail the test
    // The range test comes before the cast, so the conversion cannot overflow. 3.0 gives layer 3,
    // while 3.5 fails the floor test and 32 the range test.
    if (n >= 0 && n <= 31 && n == std::floor(n)) layer = static_cast<int>(n);
  }
  if (layer < 0) throw SceneError(where + ": not a layer name or a number 0..31");
  return layer;
}

// "ignoreLayerCollisions": [["Bot", "Bot"], ...]: pairs of layers whose objects pass through each other.
std::vector<std::pair<int, int>> ReadIgnoredLayerPairs(const Value& doc, const std::string& path) {
  std::vector<std::pair<int, int>> pairs;
  const Value* list = doc.Find("ignoreLayerCollisions");
  // A missing key is no error: the empty list means that no pairs are ignored.
  if (!list) return pairs;
  const std::string key = path + ": ignoreLayerCollisions";
  if (!list->IsArray()) throw SceneError(key + " must be a list of layer pairs");
  for (size_t i = 0; i < list->Size(); ++i) {
    const Value& pair = (*list)[i];
    const std::string where = key + "[" + std::to_string(i) + "]";
    if (!pair.IsArray() || pair.Size() != 2) throw SceneError(where + ": expected two layers");
    pairs.emplace_back(PairLayer(pair[0], where + "[0]"), PairLayer(pair[1], where + "[1]"));
  }
  return pairs;
}

// A missing "objects" gets past this check, despite the message: an empty object is a valid file,
// and BuildScene turns it into a scene without objects.
void CheckTopKeys(const Value& doc, const std::string& path) {
  if (!doc.IsObject()) throw SceneError(path + ": a scene file is an object with an \"objects\" array");
  for (const auto& [k, v] : doc.AsObject()) {
    if (k != "objects") throw SceneError(path + ": unknown key '" + k + "'");
  }
}
}  // namespace

// Scenes, aliases and layer pairs are collected in locals and stored at the end, so a file that
// fails a check leaves buildList_, sceneAliases_ and the layer collisions as they were.
void World::LoadBuildList(const std::string& path) {
  Value doc = ReadDocument(path);
  const Value* scenes = doc.Find("scenes");
  if (!scenes || !scenes->IsArray()) throw SceneError(path + ": needs a \"scenes\" array");
  std::vector<std::string> list;
  for (size_t i = 0; i < scenes->Size(); ++i) {
    const Value& s = (*scenes)[i];
    if (!s.IsString() || !SafeName(s.AsString()))
      throw SceneError(path + ": scenes[" + std::to_string(i) + "]: not a valid scene name");
    list.push_back(s.AsString());
  }
  if (const Value* layers = doc.Find("layers")) {
    if (!layers->IsObject()) throw SceneError(path + ": \"layers\" must map layer numbers to names");
    for (const auto& [k, v] : layers->AsObject()) {
      int n = -1;
      // At most two digits reach stoi, so it can neither throw nor overflow. "7" and "07" both
      // give 7; "-1" and "100" leave n at -1 and are refused.
      if (!k.empty() && std::all_of(k.begin(), k.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) &&
          k.size() <= 2)
        n = std::stoi(k);
      if (n < 0 || n > 31 || !v.IsString()) throw SceneError(path + ": layers." + k + ": expected 0..31 and a name");
      // Names must be set before ReadIgnoredLayerPairs runs below, because a pair may give its
      // layers by name and PairLayer looks them up here.
      LayerMask::SetLayerName(n, v.AsString());
    }
  }
  std::vector<std::pair<std::string, std::string>> aliases;
  if (const Value* a = doc.Find("aliases")) {
    if (!a->IsObject()) throw SceneError(path + ": \"aliases\" must map scene names to scenes of the list");
    for (const auto& [alias, target] : a->AsObject()) {
      // The target must be a listed scene and not another alias, as ResolveSceneName takes a
      // single step.
      if (!SafeName(alias) || !target.IsString() || std::find(list.begin(), list.end(), target.AsString()) == list.end())
        throw SceneError(path + ": aliases." + alias + ": must name a scene of the list");
      aliases.emplace_back(alias, target.AsString());
    }
  }
  const std::vector<std::pair<int, int>> ignored = ReadIgnoredLayerPairs(doc, path);
  for (const auto& [k, v] : doc.AsObject()) {
    if (k != "scenes" && k != "layers" && k != "aliases" && k != "ignoreLayerCollisions")
      throw SceneError(path + ": unknown key '" + k + "'");
  }
  // From here on no check of the file is left to fail. Reset comes before the Ignore calls, so
  // that it cannot undo the pairs of this file.
  buildList_ = std::move(list);
  sceneAliases_ = std::move(aliases);
  LayerCollisions::Reset();
  for (const auto& [a, b] : ignored) LayerCollisions::Ignore(a, b);
}

// The target is not checked here; one that is not listed shows up as an error in BuildScene.
// LoadBuildList replaces the aliases as a whole, those added here included.
void World::SetSceneAlias(std::string alias, std::string scene) {
  sceneAliases_.emplace_back(std::move(alias), std::move(scene));
}

// The first match wins and is not resolved again: with A to B and B to C, "A" gives "B". An alias
// spelled like a listed scene hides that scene. A name without an alias comes back unchanged.
std::string World::ResolveSceneName(std::string_view name) const {
  for (const auto& [alias, scene] : sceneAliases_) {
    if (alias == name) return scene;
  }
  return std::string(name);
}

void World::SetBuildList(std::vector<std::string> scenes) { buildList_ = std::move(scenes); }

// A name listed twice gives its first position; -1 means not listed.
int World::BuildIndexOf(std::string_view name) const {
  for (size_t i = 0; i < buildList_.size(); ++i) {
    if (buildList_[i] == name) return static_cast<int>(i);
  }
  return -1;
}

// Builds the scene without activating it: the caller either passes it to SwitchTo or keeps it
// staged. Throws SceneError when the name is not listed or a file is wrong.
std::unique_ptr<Scene> World::BuildScene(std::string_view requested) {
  const std::string name = ResolveSceneName(requested);
  const int index = BuildIndexOf(name);
  if (index < 0) throw SceneError("scene '" + std::string(name) + "' is not in the build list");
  const std::string path = ContentFolder::File("scenes/" + name + ".json");
  Value doc = ReadDocument(path);
  CheckTopKeys(doc, path);
  auto scene = std::make_unique<Scene>(name, index);
  const Value* objects = doc.Find("objects");
  if (!objects) return scene;
  SceneReader reader(*this, path, scene.get(), nullptr, false);
  try {
    // References are resolved after all objects have been read, so an object may refer to one that
    // stands later in the file.
    reader.ReadObjects(*objects);
    reader.ResolveReferences();
  } catch (...) {
    // Runs for every kind of exception, and while the scene the reader was filling still exists:
    // unwinding destroys it only after the rethrow.
    reader.Discard();
    throw;
  }
  return scene;
}

// There must be an active scene to leave. It stays alive in `old` to the end of the function, past
// the callbacks of its objects.
void World::SwitchTo(std::unique_ptr<Scene> next) {
  std::unique_ptr<Scene> old = std::move(active_);
  // The old scene's objects go first, with their OnDisable and OnDestroy.
  // New objects made by those callbacks land in the incoming scene's place.
  active_ = std::move(next);
  DestroyRoots(*old);
  DestroyRoots(*old);  // stragglers: roots that the callbacks above added to the old scene
  // Set before the roots are activated, so code that runs on activation already finds its scene
  // loaded.
  active_->loaded_ = true;
  // Walks a copy, because activation runs game code that may change the scene's roots. The test in
  // the loop passes over a root that has left the active scene by then, or whose scene is no
  // longer the active one.
  auto incoming = active_->Roots();
  for (GameObject* r : incoming) {
    if (r->scene_ == active_.get()) RefreshActivation(r);
  }
}

// The new scene is built completely before the old one is touched, so a failed load logs, returns
// false and leaves the active scene and the waiting asynchronous loads alone.
bool World::LoadSceneNow(std::string_view name) {
  std::unique_ptr<Scene> next;
  try {
    next = BuildScene(name);
  } catch (const SceneError& e) {
    Log::Error(std::string("cannot load scene '") + std::string(name) + "': " + e.what());
    return false;
  }
  // A direct load replaces the asynchronous loads started before it; those
  // its switch starts (from OnDestroy or Awake) stay.
  const size_t replaced = impl_->asyncLoads.size();
  SwitchTo(std::move(next));
  // Index 0 each time, since a drop moves the next load to the front. With a and b waiting and c
  // started by the switch, `replaced` is 2: a and b go, c stays. The test for empty covers
  // callbacks that shorten the queue meanwhile.
  for (size_t i = 0; i < replaced && !impl_->asyncLoads.empty(); ++i)
    DropAsyncLoad(0, "replaced by the load of '" + std::string(name) + "'");
  return true;
}

void World::DropAsyncLoad(size_t index, const std::string& why) {
  auto& loads = impl_->asyncLoads;
  // Taken out of the queue before its objects are destroyed, so callbacks find a queue without it.
  // `index` must be within the queue.
  Impl::AsyncLoad load = std::move(loads[index]);
  loads.erase(loads.begin() + static_cast<std::ptrdiff_t>(index));
  // The next one in line progresses from now on.
  if (index == 0 && !loads.empty()) loads.front().op->startedAt_ = Time::unscaledTimeAsDouble();
  Log::Info("the asynchronous load of '" + load.op->scene_ + "' is dropped: " + why);
  // This is how a holder of the operation learns of the drop: done_ is not set here.
  load.op->error_ = why;
  if (load.staged) {
    // A copy, as destroying a root may change the scene's own list during the loop.
    auto roots = load.staged->roots_;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) DestroyImmediate(*it);
  }
}

// Only notes the request; RunEndOfFrame carries it out. A second call before then replaces the
// first, so the last name wins.
void World::LoadScene(std::string_view name) {
  impl_->pendingLoad = std::string(name);
  impl_->hasPendingLoad = true;
}

// Reading and building happen at once, inside this call; only the switch waits for
// AdvanceAsyncLoads. The result is never null: a failed build gives an operation with error_ set
// that is not queued.
std::shared_ptr<AsyncOperation> World::LoadSceneAsync(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>();
  op->scene_ = std::string(name);
  op->startedAt_ = Time::unscaledTimeAsDouble();
  Impl::AsyncLoad load{op, nullptr};
  try {
    load.staged = BuildScene(name);
  } catch (const SceneError& e) {
    op->error_ = e.what();
    Log::Error(std::string("cannot load scene '") + std::string(name) + "': " + e.what());
    return op;
  }
  impl_->asyncLoads.push_back(std::move(load));
  return op;
}

std::vector<GameObject*> World::BuildObjects(const Value& doc, const std::string& fileLabel) {
  const Value* objects = doc.IsObject() ? doc.Find("objects") : nullptr;
  if (!objects) throw SceneError(fileLabel + ": a scene document is an object with an \"objects\" array");
  SceneReader reader(*this, fileLabel, active_.get(), nullptr, false);
  std::vector<GameObject*> roots;
  try {
    roots = reader.ReadObjects(*objects);
    reader.ResolveReferences();
  } catch (...) {
    reader.Discard();
    throw;
  }
  // Roots are activated once the whole document is read and its references are resolved, so code
  // that runs on activation finds the other objects in place.
  for (GameObject* r : roots) RefreshActivation(r);
  return roots;
}

GameObject* World::LoadTemplate(std::string_view name) {
  try {
    return LoadTemplateOrThrow(name);
  } catch (const SceneError& e) {
    Log::Error(std::string("cannot load template '") + std::string(name) + "': " + e.what());
    return nullptr;
  }
}

GameObject* World::LoadTemplateOrThrow(std::string_view name) {
  auto& cache = impl_->templateByName;
  auto it = cache.find(std::string(name));
  if (it != cache.end()) {
    // A cached template whose object no longer exists reads as null; its entry is erased and the
    // file read again.
    if (it->second) return it->second;
    cache.erase(it);
  }
  if (!SafeName(name)) throw SceneError("not a valid template name: '" + std::string(name) + "'");
  // A template that includes itself, directly or through others, would be read forever.
  std::vector<std::string>& loading = impl_->templatesLoading;
  // With A and B being read and A asked for again, the message is "A -> B -> A". Names before the
  // first A are left out, as they are not part of the cycle.
  if (auto first = std::find(loading.begin(), loading.end(), name); first != loading.end()) {
    std::string chain;
    for (auto n = first; n != loading.end(); ++n) chain += *n + " -> ";
    throw SceneError("template cycle: " + chain + std::string(name));
  }
  // With 32 templates being read, the 33rd is refused.
  if (loading.size() >= kMaxTemplateNesting) {
    throw SceneError("templates nested more than " + std::to_string(kMaxTemplateNesting) + " deep (" + loading.front() +
                     " -> ... -> " + std::string(name) + ")");
  }
  const std::string path = ContentFolder::File("templates/" + std::string(name) + ".json");
  Value doc = ReadDocument(path);
  SceneReader reader(*this, path, &impl_->templates, nullptr, true);
  // Pushed after ReadDocument, so an unreadable file leaves no name behind. From here both ways
  // out must pop it, or the next load of this template would be reported as a cycle.
  loading.emplace_back(name);
  GameObject* root = nullptr;
  try {
    root = reader.ReadObject(doc);
    reader.ResolveReferences();
  } catch (...) {
    loading.pop_back();
    reader.Discard();
    throw;
  }
  loading.pop_back();
  // Stored only after a complete read, so a template that failed is read afresh next time. The
  // root is not activated here, unlike the objects of BuildObjects.
  cache[std::string(name)] = root;
  return root;
}

// Copies by writing the original's tree into a Value and reading that back as new objects. The
// copy is left without activation, so that a caller can still place it.
GameObject* World::CopyInert(const GameObject* original, Transform* parent) {
  if (!original) {
    Log::Error("Instantiate: the object to copy is empty");
    return nullptr;
  }
  SceneWriter writer;
  Value desc = writer.WriteTree(original);
  // The reader gets either a scene or a parent: with a parent the scene is null, without one the
  // copy becomes a root of the active scene.
  SceneReader reader(*this, "copy of '" + original->name() + "'", parent ? nullptr : active_.get(), parent, false);
  try {
    GameObject* copy = reader.ReadObject(desc);
    reader.ResolveReferences();
    copy->SetName(original->name() + "(Clone)");
    return copy;
  } catch (const SceneError& e) {
    reader.Discard();
    Log::Error(std::string("Instantiate failed: ") + e.what());
    return nullptr;
  }
}

GameObject* World::Instantiate(const GameObject* original, Transform* parent) {
  GameObject* copy = CopyInert(original, parent);
  if (copy) RefreshActivation(copy);
  return copy;
}

GameObject* World::Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
  GameObject* copy = CopyInert(original, parent);
  if (!copy) return nullptr;
  // Placed before activation, so code that runs on activation sees the final position and
  // rotation.
  copy->transform()->SetPositionAndRotation(position, rotation);
  RefreshActivation(copy);
  return copy;
}

// Only the load at the front makes progress, and at most one load switches per call.
void World::AdvanceAsyncLoads() {
  auto& loads = impl_->asyncLoads;
  // A load held back belongs to whoever holds its operation: once nobody
  // does, nobody can let it switch, and it would block every later load.
  for (size_t i = 0; i < loads.size();) {
    const AsyncOperation& op = *loads[i].op;
    // The queue itself holds one share of the operation, so a count above 1 means that somebody
    // else still has it. After a drop `i` stays, because the next load has moved into its place.
    if (op.allowActivation_ || loads[i].op.use_count() > 1) {
      ++i;
      continue;
    }
    DropAsyncLoad(i, "it was held back and nothing holds it any more");
  }
  if (loads.empty()) return;
  auto& front = loads.front();
  AsyncOperation& op = *front.op;
  const double elapsed = Time::unscaledTimeAsDouble() - op.startedAt_;
  // Progress follows the clock and stops at 0.9 until the switch. With asyncLoadSeconds_ at 2, one
  // second gives 0.45 and two or more give 0.9; zero or less gives 0.9 at once.
  op.progress_ = asyncLoadSeconds_ <= 0 ? 0.9f : static_cast<float>(0.9 * std::min(1.0, elapsed / asyncLoadSeconds_));
  if (op.progress_ < 0.9f || !op.allowActivation_) return;
  // Everything needed is taken out and the entry popped before SwitchTo, whose callbacks may start
  // or drop loads and leave `front` dangling. `done` keeps the operation alive until it is marked
  // finished.
  std::unique_ptr<Scene> staged = std::move(front.staged);
  std::shared_ptr<AsyncOperation> done = front.op;
  loads.pop_front();
  if (!loads.empty()) loads.front().op->startedAt_ = Time::unscaledTimeAsDouble();
  SwitchTo(std::move(staged));
  done->progress_ = 1.0f;
  done->done_ = true;
}

void RunEndOfFrame(World& w, World::Impl& m) {
  // Destroys, including those that OnDestroy callbacks ask for.
  for (int round = 0; round < 16 && !m.destroyQueue.empty(); ++round) {
    // Callbacks add to destroyQueue while this batch is walked, so the batch is moved out first.
    // The clear gives the moved-from queue a known, empty state.
    auto queue = std::move(m.destroyQueue);
    m.destroyQueue.clear();
    for (const RefBase& r : queue) {
      if (Object* o = r.GetObject()) w.DestroyImmediate(o);
    }
  }
  if (!m.delayedDestroys.empty()) {
    // The margin absorbs rounding: an object due at 0.1 + 0.2, which is 0.30000000000000004, still
    // goes when the clock says 0.3.
    const double now = Time::timeAsDouble() + 1e-9;
    std::vector<RefBase> due;
    // Targets are gathered first and destroyed afterwards, since an OnDestroy callback may add to
    // delayedDestroys while erase_if walks it.
    std::erase_if(m.delayedDestroys, [&](const DelayedDestroy& d) {
      if (d.due > now) return false;
      due.push_back(d.target);
      return true;
    });
    for (const RefBase& r : due) {
      if (Object* o = r.GetObject()) w.DestroyImmediate(o);
    }
  }
  if (m.hasPendingLoad) {
    // Cleared before the load, so a LoadScene called by the switch's callbacks sets it again and
    // is carried out at the end of the next frame.
    m.hasPendingLoad = false;
    w.LoadSceneNow(m.pendingLoad);
  }
  w.AdvanceAsyncLoads();
}

namespace SceneManager {
void LoadScene(std::string_view name) { World::Get().LoadScene(name); }
std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name) { return World::Get().LoadSceneAsync(name); }
Scene* GetActiveScene() { return World::Get().ActiveScene(); }
int sceneCountInBuildSettings() { return static_cast<int>(World::Get().BuildList().size()); }
}  // namespace SceneManager

}  // namespace engine
