#pragma once
// The on-screen controls of a scene, as far as the touch-input package can
// tell: the axes they provide. While the component is enabled on an active
// object its axes exist (TouchInput::GetAxis reads them); once it is
// disabled or destroyed they are gone again, unless another control still
// provides them.
#include <string>
#include <vector>
#include "platform/engine/type_registry.h"

namespace engine {

class TouchControls : public Component {
 public:
  static void Describe(TypeBuilder<TouchControls>& t) { t.Field("axes", &TouchControls::axes); }

  std::vector<std::string> axes;

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<std::string> provided_;  // what OnEnable registered, so OnDisable undoes exactly that
};

}  // namespace engine
