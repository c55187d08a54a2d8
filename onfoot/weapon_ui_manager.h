#pragma once
// The weapon HUD on the screen canvas: the weapon's picture, one icon per
// place in the magazine (loaded, empty, or beyond the magazine's capacity)
// and the magazine and reserve counts as text ("12/60").
#include "platform/core/math.h"
#include "platform/engine/asset.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/type_registry.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {
using namespace engine;

class WeaponUIManager : public Component {
 public:
  static void Describe(TypeBuilder<WeaponUIManager>& t);

  // Editor-visible.
  Color bulletColor = Color::white();
  Color emptyBulletColor = Color::black();
  Color nobulletColor = Color::clear();  // set again on the first frame: such icons never show

  // Shows or hides the whole HUD ("WeaponHUD").
  void Toggle(bool active);
  void UpdateWeaponHUD(Sprite weaponSprite, int bulletsLeft, int fullMag, int extraBullets);

  void Start() override;

 private:
  Ref<Image> weaponHud;  // "WeaponHUD/Weapon"
  Ref<GameObject> bulletMag;  // "WeaponHUD/Data/Mag": its children are the icons
  Ref<Text> totalBulletsHud;  // "WeaponHUD/Data/Label"
};

}  // namespace game
