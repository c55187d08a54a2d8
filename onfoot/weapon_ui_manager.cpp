/*
 * Finds the HUD's parts by path once at start, hides the HUD, and from then on repaints it from
 * the numbers each update passes in. Every part is tested before use, so a HUD with a part missing
 * still draws the others.
 */
#include "onfoot/weapon_ui_manager.h"

#include <string>
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

void WeaponUIManager::Describe(TypeBuilder<WeaponUIManager>& t) {
  t.Field("bulletColor", &WeaponUIManager::bulletColor);
  t.Field("emptyBulletColor", &WeaponUIManager::emptyBulletColor);
  t.Field("nobulletColor", &WeaponUIManager::nobulletColor);
  t.Method("Toggle", &WeaponUIManager::Toggle);
}

void WeaponUIManager::Start() {
  const Transform* self = transform();
  const Transform* picture = self->Find("WeaponHUD/Weapon");
  const Transform* mag = self->Find("WeaponHUD/Data/Mag");
  const Transform* label = self->Find("WeaponHUD/Data/Label");
  weaponHud = picture ? picture->GetComponent<Image>() : nullptr;
  bulletMag = mag ? mag->gameObject() : nullptr;
  totalBulletsHud = label ? label->GetComponent<Text>() : nullptr;
  if (!weaponHud || !bulletMag || !totalBulletsHud) {
    Debug::LogError(
        "WeaponUIManager: the HUD needs WeaponHUD/Weapon (an image), WeaponHUD/Data/Mag and WeaponHUD/Data/Label (a "
        "text); what is missing is not drawn",
        this);
  }
  nobulletColor = Color::clear();
  // Has to follow the lookups: Toggle reaches the HUD root through the picture's parent, and does
  // nothing without the picture.
  Toggle(false);
}

void WeaponUIManager::Toggle(bool active) {
  if (Image* picture = weaponHud.get()) {
    if (Transform* hud = picture->transform()->parent()) hud->gameObject()->SetActive(active);
  }
}

void WeaponUIManager::UpdateWeaponHUD(Sprite weaponSprite, int bulletsLeft, int fullMag, int extraBullets) {
  // A null sprite leaves the old picture in place, and an unchanged one skips the fill set-up.
  if (Image* picture = weaponHud.get(); picture && weaponSprite && weaponSprite != picture->sprite()) {
    picture->SetSprite(weaponSprite);
    picture->type = ImageType::Filled;
    picture->fillMethod = FillMethod::Horizontal;
  }
  if (const GameObject* mag = bulletMag.get()) {
    int i = 0;
    for (const Transform* icon : mag->transform()->Children()) {
      if (Image* image = icon->GetComponent<Image>()) {
        // With bulletsLeft 3, fullMag 5 and 8 icons, icons 0-2 are loaded, 3-4 empty and 5-7
        // beyond the magazine.
        image->SetColor(i < bulletsLeft ? bulletColor : i < fullMag ? emptyBulletColor : nobulletColor);
      }
      // Counts children without an image too, so an icon's number is its place among the children.
      ++i;
    }
  }
  if (Text* text = totalBulletsHud.get()) text->SetText(std::to_string(bulletsLeft) + "/" + std::to_string(extraBullets));
}

}  // namespace game
