/*
 * Enters the UI component types in the type registry under string names. Button bindings look
 * component types up by such a name, so changing a string here would leave bindings that use the
 * old one unresolved.
 */
#include "platform/ui/register_types.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace engine {

void RegisterUiTypes() {
  TypeRegistry::Register<RectTransform>("RectTransform");
  TypeRegistry::Register<Canvas>("Canvas");
  TypeRegistry::Register<CanvasGroup>("CanvasGroup");
  TypeRegistry::Register<Graphic>("Graphic");  // abstract; before the types that inherit it
  TypeRegistry::Register<Text>("Text");
  TypeRegistry::Register<Image>("Image");
  TypeRegistry::Register<Outline>("Outline");
  TypeRegistry::Register<Button>("Button");
}

}  // namespace engine
