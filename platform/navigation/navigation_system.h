#pragma once
// The navigation service of the world: the mesh of the loaded scenes (built
// on first use after a scene load, or when asked) and the agents' step
// (FrameSlot::AfterRoutines, before the tweens: each enabled agent follows
// its path and moves its transform). Reached through
// World::Get().System<NavigationSystem>(); one per world.
#include <cstdint>
#include <memory>
#include <vector>
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/navigation/nav_mesh_build_settings.h"

namespace engine {

class NavMeshAgent;
namespace navigation {
class MeshQuery;
}

class NavigationSystem final : public EngineSystem {
 public:
  static std::vector<FrameSlot> Slots() { return {FrameSlot::AfterRoutines}; }
  static int Order() { return -10; }

  NavigationSystem();
  ~NavigationSystem() override;
  void Run(FrameSlot slot) override;

  // The current mesh, built first when the active scene has changed since
  // the last build (or nothing was built yet).
  const navigation::MeshQuery& Mesh();
  void Rebuild();
  // Changes with every build, so agents know to find their place again.
  uint64_t generation() const { return generation_; }
  int polygons() const { return polygons_; }

  const NavMeshBuildSettings& settings() const { return settings_; }
  void SetSettings(const NavMeshBuildSettings& s);

  void AddAgent(NavMeshAgent* agent);
  void RemoveAgent(const NavMeshAgent* agent);

 private:
  std::unique_ptr<navigation::MeshQuery> mesh_;
  NavMeshBuildSettings settings_;
  uint64_t builtForScene_ = 0;  // the active scene's handle at the last build; 0 before
  uint64_t generation_ = 0;
  int polygons_ = 0;
  std::vector<Ref<NavMeshAgent>> agents_;  // enabled agents, in the order they were enabled
};

}  // namespace engine
