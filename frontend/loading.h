#pragma once
// The loading screen. Three kinds, set in the scene:
//  - the scene loader: loads `sceneToLoad` asynchronously, the fill bar
//    following the load, and switches once it is ready;
//  - its splash variant (`isSplash`): the same, lasting at least 16 seconds;
//  - the banner-only overlay (`onlyRect`): loads nothing, shows the
//    rectangle banner for 1.5 real seconds and switches itself off.
// The rectangle banner shows while the loader's object is active.
#include <memory>
#include <string>
#include "platform/engine/component.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/type_registry.h"
#include "platform/ui/image.h"

namespace game {
using namespace engine;

class Loading : public Component {
 public:
  static void Describe(TypeBuilder<Loading>& t);

  std::string sceneToLoad = "GamePlay";
  Ref<Image> fillImag;  // its fill amount runs from 0 to 1
  bool onlyRect = false;
  bool isSplash = false;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  // Runs the loading routine again, hosted by the ad manager's object; a
  // load of this loader's that is still under way is taken up, not repeated.
  void startagain();
  // One poll of the load: re-aims the fill bar and, once the load is ready, lets it switch.
  void _Loading();
  // The splash's long fill.
  void _Loading1();

 private:
  Routine LoadingRoutine();
  bool Ready() const;

  std::shared_ptr<AsyncOperation> async;
};

}  // namespace game
