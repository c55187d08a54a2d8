#pragma once
// A development tool: a one-time check of the built-in ad configuration with
// tips, and the setup steps as a text for the editor. Its editor menu entries
// are methods callable by name; none opens anything.
#include <string>
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"

namespace game {
using namespace engine;

class AdSetupHelper : public Component {
 public:
  static void Describe(TypeBuilder<AdSetupHelper>& t);

  // Current Configuration Status
  bool showCurrentConfig = true;
  // Setup Instructions: shown in the editor only; no code reads it.
  std::string setupInstructions = DefaultSetupInstructions();

  void Start() override;

  void CheckConfiguration();
  void CheckConfigFromContextMenu() { CheckConfiguration(); }
  void OpenAdConfigFile();
  void OpenIronSourceDashboard();

  static std::string DefaultSetupInstructions();
};

}  // namespace game
