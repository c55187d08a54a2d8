/*
 * Keeps one navigation mesh for the active scene and steps the enabled agents. Mesh() builds
 * lazily: it compares the active scene's handle with that of the last build and calls Rebuild()
 * when they differ, and SetSettings() forces the same by resetting the stored handle to 0.
 * Rebuild() gathers the static geometry, builds the mesh data and hands it to the query object.
 */
#include "platform/navigation/navigation_system.h"

#include <algorithm>
#include <string>
#include "platform/core/log.h"
#include "platform/engine/time.h"
#include "platform/navigation/internal/mesh_builder.h"
#include "platform/navigation/internal/mesh_query.h"
#include "platform/navigation/internal/source_geometry.h"
#include "platform/navigation/nav_mesh_agent.h"

namespace engine {

NavigationSystem::NavigationSystem() : mesh_(std::make_unique<navigation::MeshQuery>()) {}

NavigationSystem::~NavigationSystem() = default;

const navigation::MeshQuery& NavigationSystem::Mesh() {
  const Scene* scene = World::Get().ActiveScene();
  if (builtForScene_ == 0 || (scene && scene->handle() != builtForScene_)) Rebuild();
  return *mesh_;
}

void NavigationSystem::Rebuild() {
  const Scene* scene = World::Get().ActiveScene();
  // Without a scene the marker is 1, because 0 means nothing is built and would make every Mesh()
  // call rebuild.
  builtForScene_ = scene ? scene->handle() : 1;
  ++generation_;
  polygons_ = 0;
  navigation::BuiltMesh built = navigation::BuildMesh(navigation::GatherStaticGeometry(settings_), settings_);
  const std::string where = scene ? " in scene '" + scene->name() + "'" : std::string();
  if (!built.error.empty()) {
    Log::Error("navigation: no navigation mesh" + where + ": " + built.error);
  }
  // The factor absorbs float rounding: cells of 0.5 warn only above about 0.50005.
  if (built.cellSize > settings_.cellSize * 1.0001f) {
    Log::Warning("navigation: the scene" + where + " is too large for cells of " + std::to_string(settings_.cellSize) +
                 "; cells of " + std::to_string(built.cellSize) + " are used");
  }
  const int polygons = built.polygons;
  // On failure polygons_ stays at the 0 set above.
  if (!mesh_->Init(std::move(built.mesh))) return;
  polygons_ = polygons;
}

void NavigationSystem::SetSettings(const NavMeshBuildSettings& s) {
  std::vector<std::string> problems;
  settings_ = s.Checked(&problems);
  for (const std::string& p : problems) Log::Error("navigation: " + p);
  builtForScene_ = 0;  // the next use builds with them
}

void NavigationSystem::AddAgent(NavMeshAgent* agent) {
  if (std::find(agents_.begin(), agents_.end(), agent) == agents_.end()) agents_.emplace_back(agent);
}

void NavigationSystem::RemoveAgent(const NavMeshAgent* agent) {
  // References that have become empty are dropped along with the agent.
  std::erase_if(agents_, [agent](const Ref<NavMeshAgent>& r) { return !r || r.get() == agent; });
}

void NavigationSystem::Run(FrameSlot) {
  const float dt = Time::deltaTime();
  // An index checked against the current size survives a Step() that adds or removes agents, where
  // an iterator could dangle.
  for (size_t i = 0; i < agents_.size(); ++i) {
    if (NavMeshAgent* agent = agents_[i].get()) agent->Step(dt);
  }
}

}  // namespace engine
