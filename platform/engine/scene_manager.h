#pragma once
// Scene loading by name from the build list.
#include <memory>
#include <string>
#include <string_view>
#include "platform/engine/scene.h"

namespace engine {

// An asynchronous scene load. Progress runs from 0 to 0.9 while the scene is
// read; with activation held back it stays at 0.9; once activation is
// allowed the switch happens at the end of that frame and progress is 1.
// Loads run one at a time, so a load held back keeps later ones waiting. It
// belongs to whoever holds this operation: once nobody does, or once a
// direct load (LoadScene) takes place, it is dropped and error() says why.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation() const { return allowActivation_; }
  void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
  // Set when the scene could not be loaded or the load was dropped; the operation never completes.
  const std::string& error() const { return error_; }
  const std::string& sceneName() const { return scene_; }

 private:
  friend class World;
  std::string scene_;
  float progress_ = 0;
  bool done_ = false;
  bool allowActivation_ = true;
  double startedAt_ = 0;
  std::string error_;
};

namespace SceneManager {
void LoadScene(std::string_view name);  // takes effect at the end of the frame
std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
Scene* GetActiveScene();
int sceneCountInBuildSettings();
}  // namespace SceneManager

}  // namespace engine
