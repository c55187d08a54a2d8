#include <algorithm>
#include "platform/engine/scene_io.h"
#include "platform/engine/type_registry.h"

namespace engine {

namespace {
void Collect(const GameObject* go, std::vector<const GameObject*>& out) {
  out.push_back(go);
  for (const Transform* c : go->transform()->Children()) Collect(c->gameObject(), out);
}
}  // namespace

Value SceneWriter::WriteTree(const GameObject* root) {
  order_.clear();
  Collect(root, order_);
  Value v = WriteOne(root);
  v.Set("$copy", true);
  return v;
}

Value SceneWriter::WriteOne(const GameObject* go) {
  Value v = Value::MakeObject();
  v.Set("name", go->name());
  v.Set("tag", go->tag());
  v.Set("layer", go->layer());
  v.Set("active", go->activeSelf());
  const Transform* t = go->transform();
  FieldWriter& self = *this;
  v.Set("position", Codec<Vector3>::Write(t->localPosition(), self));
  Quaternion q = t->localRotation();
  v.Set("rotation", Value(ValueArray{Value(q.x), Value(q.y), Value(q.z), Value(q.w)}));
  v.Set("scale", Codec<Vector3>::Write(t->localScale(), self));
  Value comps = Value::MakeArray();
  for (const auto& cp : go->Components()) {
    const Component* c = cp.get();
    if (c == t || c->IsPendingDestroy()) continue;
    Value cv = Value::MakeObject();
    cv.Set("type", c->Type().name);
    cv.Set("enabled", c->enabled());
    Value fields = detail::WriteFields(static_cast<const Component*>(c), c->Type().fields, *this);
    for (auto& member : fields.AsObject()) cv.Set(member.first, std::move(member.second));
    comps.Push(std::move(cv));
  }
  v.Set("components", std::move(comps));
  Value children = Value::MakeArray();
  for (const Transform* c : t->Children()) children.Push(WriteOne(c->gameObject()));
  v.Set("children", std::move(children));
  return v;
}

Value SceneWriter::Reference(const Object* target) {
  if (!target) return Value();
  const GameObject* go = dynamic_cast<const GameObject*>(target);
  int componentIndex = -1;
  if (!go) {
    const auto* c = dynamic_cast<const Component*>(target);
    if (!c) return Value();
    go = c->gameObject();
    const auto& comps = go->Components();
    for (size_t i = 0; i < comps.size(); ++i) {
      if (comps[i].get() == c) componentIndex = static_cast<int>(i);
    }
  }
  Value ref = Value::MakeObject();
  auto it = std::find(order_.begin(), order_.end(), go);
  if (it != order_.end()) {
    ref.Set("$local", static_cast<int64_t>(it - order_.begin()));
  } else {
    ref.Set("$ext", Value(ValueArray{Value(static_cast<int64_t>(go->Slot())), Value(static_cast<int64_t>(go->Generation()))}));
  }
  if (componentIndex >= 0) ref.Set("$component", componentIndex);
  return ref;
}

}  // namespace engine
