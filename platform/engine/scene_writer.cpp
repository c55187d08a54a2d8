#include <algorithm>
#include <optional>
#include "platform/engine/scene_io.h"
#include "platform/engine/type_registry.h"

namespace engine {

namespace {
void Collect(const GameObject* go, std::vector<const GameObject*>& out) {
  out.push_back(go);
  for (const Transform* c : go->transform()->Children()) Collect(c->gameObject(), out);
}

// The transform is the object's own; components destroyed this frame are left out of a copy.
bool Written(const Component* c) { return c != c->gameObject()->transform() && !c->IsPendingDestroy(); }

// Where `c` stands in its object's written "components" array: -1 for the
// transform, nothing for a component that is left out.
std::optional<int64_t> WrittenIndex(const Component* c) {
  if (c == c->gameObject()->transform()) return -1;
  int64_t index = 0;
  for (const auto& other : c->gameObject()->Components()) {
    if (!Written(other.get())) continue;
    if (other.get() == c) return index;
    ++index;
  }
  return std::nullopt;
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
    if (!Written(c)) continue;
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
  const auto* component = dynamic_cast<const Component*>(target);
  const GameObject* go = component ? component->gameObject() : dynamic_cast<const GameObject*>(target);
  if (!go) return Value();
  Value ref = Value::MakeObject();
  auto it = std::find(order_.begin(), order_.end(), go);
  if (it == order_.end()) {
    // Outside the tree: the same target, object or component, by its handle.
    ref.Set("$ext", Value(ValueArray{Value(static_cast<int64_t>(target->Slot())),
                                     Value(static_cast<int64_t>(target->Generation()))}));
    return ref;
  }
  ref.Set("$local", static_cast<int64_t>(it - order_.begin()));
  if (component) {
    const std::optional<int64_t> index = WrittenIndex(component);
    if (!index) return Value();  // left out of the copy, so the copy's handle is empty
    ref.Set("$component", *index);
  }
  return ref;
}

}  // namespace engine
