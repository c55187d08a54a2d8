/*
 * Gives the engine tests two components to build scenes from: one adds a line to a shared list
 * when the engine calls it, the other leaves no trace. A test reads the order of calls from the
 * list that Trace() returns. Nothing here empties that list, so a test has to clear it to start
 * afresh.
 */
#pragma once
// Components that record what the engine did to them, for the engine tests.
#include <string>
#include <vector>
#include "platform/core/log.h"
#include "platform/engine/layer_mask_field.h"
#include "platform/engine/time.h"
#include "platform/engine/type_registry.h"
#include "platform/engine/world.h"

namespace probes {

std::vector<std::string>& Trace();
void RegisterProbeTypes();

// Appends "<name>.<callback>" to the trace for every callback.
class Probe : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Probe>& t) {
    t.Field("label", &Probe::label);
    t.Field("other", &Probe::other);
    t.Field("child", &Probe::child);
    t.Field("peer", &Probe::peer);
    t.Field("count", &Probe::count);
    t.Field("speed", &Probe::speed);
    t.Field("targets", &Probe::targets);
    t.Field("mask", &Probe::mask);
    t.CodeField("memo", &Probe::memo);
    t.Method("Ping", &Probe::Ping);
    t.Method("Add", &Probe::Add);
    t.Method("Tick", &Probe::Tick);
    t.Method("Say", &Probe::Say);
  }
  // Starts each trace line, so probes in one scene need different labels to be told apart.
  std::string label = "probe";
  engine::Ref<engine::GameObject> other;
  engine::Ref<engine::Transform> child;
  engine::Ref<Probe> peer;
  int count = 0;
  float speed = 1;
  std::vector<engine::Ref<engine::GameObject>> targets;
  engine::LayerMaskField mask;
  int memo = 0;  // read and written by name in code only

  void Ping() { Log("Ping"); }
  void Add(int n) {
    count += n;
    Log("Add(" + std::to_string(n) + ")");
  }
  // Adds the frame number, as in "Tick@12", so a test can see when the call came and not just that
  // it came.
  void Tick() { Log("Tick@" + std::to_string(engine::Time::frameCount())); }
  // Writes to the engine's log and not to the trace.
  void Say() { engine::Log::Info(label + " says hello"); }

  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void FixedUpdate() override { Log("FixedUpdate"); }
  void Update() override { Log("Update"); }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Log(std::string("OnApplicationPause(") + (paused ? "true)" : "false)")); }
  void OnApplicationFocus(bool focus) override { Log(std::string("OnApplicationFocus(") + (focus ? "true)" : "false)")); }

  void Log(const std::string& what) { Trace().push_back(label + "." + what); }
};

// A component with no per-frame callbacks, for lookups and references.
class Marker : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Marker>& t) { t.Field("value", &Marker::value); }
  int value = 0;
};

}  // namespace probes
