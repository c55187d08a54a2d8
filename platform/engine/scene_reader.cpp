/*
 * Builds inert objects from scene-format values in two passes. ReadObject or ReadObjects first
 * walks the description depth first: ReadOne creates an object, ReadComponent fills its components
 * through their field descriptions, and ReadTemplateInstance merges overrides into the template's
 * written form and hands the result back to ReadOne. References met on the way are queued in
 * pending_, since their targets may come later. ResolveReferences must follow, and looks them up
 * among the objects, ids and components recorded while reading. Faults throw SceneError with the
 * file and place, and Discard then removes what was made.
 */
#include <algorithm>
#include <cstdint>
#include "platform/core/json.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_io.h"
#include "platform/engine/type_registry.h"
#include "platform/engine/world_impl.h"

namespace engine {

namespace {
// The keys of an object, in one pass over its members: every object of every
// scene goes through here.
enum ObjectKey { kName, kId, kTag, kLayer, kActive, kPosition, kRotation, kScale, kComponents, kChildren,
                 kTemplate, kCopy, kObjectKeyCount, kUnknownKey = kObjectKeyCount };

// Branches on the length first, so a key is compared only with the known words of its own size.
ObjectKey KeyOf(std::string_view k) {
  switch (k.size()) {
    case 2: return k == "id" ? kId : kUnknownKey;
    case 3: return k == "tag" ? kTag : kUnknownKey;
    case 4: return k == "name" ? kName : kUnknownKey;
    case 5: return k == "layer" ? kLayer : k == "scale" ? kScale : k == "$copy" ? kCopy : kUnknownKey;
    case 6: return k == "active" ? kActive : kUnknownKey;
    case 8:
      return k == "position" ? kPosition
             : k == "rotation" ? kRotation
             : k == "children" ? kChildren
             : k == "template" ? kTemplate
                               : kUnknownKey;
    case 10: return k == "components" ? kComponents : kUnknownKey;
    default: return kUnknownKey;
  }
}

constexpr int kMaxObjectDepth = 256;

bool IsIndex(const Value* v) { return v && v->IsInt() && v->AsInt() >= 0; }

// Slot and generation are passed on as uint32_t, so a larger number must be refused here or the
// casts in Target would cut it down to some other handle.
bool IsHandleWord(const Value& v) {
  return v.IsInt() && v.AsInt() >= 0 && v.AsInt() <= static_cast<int64_t>(UINT32_MAX);
}

// What is wrong with a reference written as an object ("" when nothing):
// {"$local": n} or {"$ext": [slot, generation]}, either with "$component": k
// (-1 for the transform).
// Copies write these; a file may too, so each part is checked before use.
std::string ObjectReferenceProblem(const Value& desc) {
  for (const auto& [key, v] : desc.AsObject()) {
    if (key != "$local" && key != "$ext" && key != "$component") return "unknown key '" + key + "' in a reference";
  }
  const Value* local = desc.Find("$local");
  const Value* ext = desc.Find("$ext");
  // The two tests are equal when both keys are present or both are missing, and either case is an
  // error.
  if ((local != nullptr) == (ext != nullptr)) return "a reference object holds either \"$local\" or \"$ext\"";
  if (local && !IsIndex(local)) return "\"$local\" must be a whole number, 0 or more";
  if (ext && !(ext->IsArray() && ext->Size() == 2 && IsHandleWord((*ext)[0]) && IsHandleWord((*ext)[1])))
    return "\"$ext\" must be two whole numbers";
  const Value* component = desc.Find("$component");
  if (component && !(component->IsInt() && component->AsInt() >= -1))
    return "\"$component\" must be a whole number, -1 (the transform) or more";
  return {};
}
}  // namespace

// Writes the fields of objects and components directly, so that no setter logic runs while the
// tree is still half read.
struct GameObjectSetup {
  static void MarkTemplate(GameObject* go) { go->isTemplate_ = true; }
  static void SetActiveSelfRaw(GameObject* go, bool v) { go->activeSelf_ = v; }
  // `type.create` must be set, which ReadComponent checks first. The object takes ownership; the
  // returned pointer is for filling in the fields.
  static Component* AddInert(GameObject* go, const TypeInfo& type) {
    std::unique_ptr<Component> c = type.create();
    c->gameObject_ = go;
    c->type_ = &type;
    Component* raw = c.get();
    go->components_.push_back(std::move(c));
    ++GameObject::componentsEpoch_;
    return raw;
  }
  static void SetEnabledRaw(Component* c, bool v) { c->enabled_ = v; }
};

SceneReader::SceneReader(World& world, std::string fileLabel, Scene* scene, Transform* parent, bool asTemplate)
    : world_(world), file_(std::move(fileLabel)), scene_(scene), parent_(parent), asTemplate_(asTemplate) {}

// Joins the path parts with slashes, except before a part that begins with '[' or '.': "Car",
// "Door" and ".speed" give "Car/Door.speed".
std::string SceneReader::Where() const {
  std::string out;
  for (const PathPart& part : path_) {
    const std::string p = part.Text();
    if (!out.empty() && !p.empty() && p.front() != '[' && p.front() != '.') out += '/';
    out += p;
  }
  return out;
}

void SceneReader::Fail(const std::string& message) {
  std::string where = Where();
  throw SceneError(file_ + (where.empty() ? "" : ": " + where) + ": " + message);
}

std::vector<GameObject*> SceneReader::ReadObjects(const Value& array) {
  if (!array.IsArray()) Fail("expected an array of objects");
  std::vector<GameObject*> out;
  for (size_t i = 0; i < array.Size(); ++i) {
    PushIndex("objects", i);
    out.push_back(ReadOne(array[i], parent_));
    Pop();
  }
  return out;
}

GameObject* SceneReader::ReadObject(const Value& desc) {
  Push("object");
  GameObject* go = ReadOne(desc, parent_);
  Pop();
  return go;
}

// Records the object in created_ before going into its children, which gives the depth-first
// numbering that "$local" counts in. SceneWriter collects a tree in the same order, and the two
// must stay alike.
GameObject* SceneReader::ReadOne(const Value& desc, Transform* parent) {
  if (!desc.IsObject()) Fail("expected an object");
  // Templates stack their trees into the instance's; the engine walks hierarchies recursively.
  struct Nesting {
    int& depth;
    explicit Nesting(int& d) : depth(++d) {}
    ~Nesting() { --depth; }
  } nesting(depth_);
  // Level 257 fails. A template instance takes two levels, one for its own entry and one for the
  // merged description. The guard's destructor lowers the depth again even when Fail throws.
  if (depth_ > kMaxObjectDepth) Fail("objects nested more than " + std::to_string(kMaxObjectDepth) + " deep");
  const Value* keys[kObjectKeyCount] = {};
  for (const auto& [key, v] : desc.AsObject()) {
    const ObjectKey k = KeyOf(key);
    if (k == kUnknownKey) Fail("unknown key '" + key + "' (an object has name, id, tag, layer, active, position, "
                               "rotation, scale, components, children or template)");
    if (!keys[k]) keys[k] = &v;
  }
  // Nothing has been created yet. The merged description comes back through ReadOne without a
  // "template" key, so the second time it passes this line.
  if (keys[kTemplate]) return ReadTemplateInstance(desc, parent);

  const size_t savedBase = localBase_;
  // Taken before the object is created, so the copy's root is its "$local" 0. With 5 objects
  // already read, "$local" 2 means created_[7].
  if (keys[kCopy]) localBase_ = created_.size();

  std::string_view name = "GameObject";
  if (const Value* n = keys[kName]) {
    if (!n->IsString()) Fail("'name' must be text");
    name = n->AsString();
  }
  LabelLast(name);
  GameObject* go = CreateInert(world_.impl(), world_, std::string(name), parent, parent ? nullptr : scene_);
  created_.push_back(go);
  // Objects directly under the reader's own parent count as tops. Path references start from
  // these, and Discard destroys the trees through them.
  if (!parent || parent == parent_) tops_.push_back(go);
  if (asTemplate_) GameObjectSetup::MarkTemplate(go);

  if (const Value* id = keys[kId]) {
    if (!id->IsString() || id->AsString().empty()) Fail("'id' must be non-empty text");
    // Ids are shared by everything this reader reads. SceneWriter writes no "id", so two instances
    // of one template do not clash.
    for (const auto& [k, o] : ids_) {
      if (k == id->AsString()) Fail("duplicate id '" + k + "'");
    }
    ids_.emplace_back(id->AsString(), go);
  }
  if (const Value* t = keys[kTag]) {
    if (!t->IsString()) Fail("'tag' must be text");
    go->SetTag(t->AsString());
  }
  if (const Value* l = keys[kLayer]) {
    // Stays -1 for a value that is neither text nor a whole number from 0 to 31, so 32 or true
    // ends in the check below.
    int layer = -1;
    if (l->IsString()) layer = LayerMask::NameToLayer(l->AsString());
    else if (l->IsInt() && l->AsInt() >= 0 && l->AsInt() <= 31) layer = static_cast<int>(l->AsInt());
    if (layer < 0 || layer > 31) Fail("unknown layer");
    go->SetLayer(layer);
  }
  if (const Value* a = keys[kActive]) {
    if (!a->IsBool()) Fail("'active' must be true or false");
    GameObjectSetup::SetActiveSelfRaw(go, a->AsBool());
  }
  Transform* t = go->transform();
  if (const Value* p = keys[kPosition]) {
    // The codec reports faults through this reader, and the scope adds the key to the place that
    // Fail prints.
    detail::PathScope s(*this, ".position");
    Vector3 v;
    Codec<Vector3>::Read(v, *p, *this);
    t->SetLocalPosition(v);
  }
  if (const Value* r = keys[kRotation]) {
    detail::PathScope s(*this, ".rotation");
    Quaternion q;
    Codec<Quaternion>::Read(q, *r, *this);
    t->SetLocalRotation(q);
  }
  if (const Value* sc = keys[kScale]) {
    detail::PathScope s(*this, ".scale");
    Vector3 v;
    Codec<Vector3>::Read(v, *sc, *this);
    t->SetLocalScale(v);
  }
  if (const Value* comps = keys[kComponents]) {
    if (!comps->IsArray()) Fail("'components' must be an array");
    for (size_t i = 0; i < comps->Size(); ++i) {
      PushIndex("components", i);
      Component* c = ReadComponent(go, (*comps)[i]);
      // Recorded even when the entry filled a component that was already there, so the k-th entry
      // keeps place k for "$component".
      componentsRead_.emplace_back(go, c);
      Pop();
    }
  }
  if (const Value* children = keys[kChildren]) {
    if (!children->IsArray()) Fail("'children' must be an array");
    for (size_t i = 0; i < children->Size(); ++i) {
      PushIndex("children", i);
      ReadOne((*children)[i], t);
      Pop();
    }
  }
  // Objects read after a nested copy belong to the enclosing one again, and their "$local" numbers
  // count from its base.
  localBase_ = savedBase;
  return go;
}

Component* SceneReader::ReadComponent(GameObject* go, const Value& desc) {
  if (!desc.IsObject()) Fail("expected a component object");
  const Value* typeName = desc.Find("type");
  if (!typeName || !typeName->IsString()) Fail("a component needs a 'type'");
  const TypeInfo* type = TypeRegistry::Get().Find(typeName->AsString());
  if (!type) Fail("unknown component type '" + typeName->AsString() + "'");
  LabelLast(type->name);
  Component* c = nullptr;
  // Such an entry fills the component already on the object, and adds one if there is none. For
  // "$existing" the presence of the key decides, not its value.
  if (type->singlePerObject || desc.Find("$existing")) c = go->GetComponent(*type);
  if (!c) {
    if (!type->create) Fail("component type '" + type->name + "' is abstract");
    c = GameObjectSetup::AddInert(go, *type);
  }
  // Field addresses are worked out from a Component pointer passed as void*. A pointer to the
  // concrete type could differ, and the cast back would not correct it.
  void* owner = static_cast<Component*>(c);
  for (const auto& [key, v] : desc.AsObject()) {
    if (key == "type" || key == "$existing") continue;
    if (key == "enabled") {
      if (!v.IsBool()) Fail("'enabled' must be true or false");
      GameObjectSetup::SetEnabledRaw(c, v.AsBool());
      continue;
    }
    const FieldInfo* f = type->FindField(key);
    if (!f) Fail("unknown field '" + key + "' of " + type->name);
    detail::PathScope s(*this, ".", key);
    if (!f->sceneData) Fail("field '" + key + "' of " + type->name + " is not scene data");
    try {
      f->read(f->address(owner), v, *this);
    } catch (const SceneError&) {
      // Already carries the file and place; going through Fail would put them in front a second
      // time.
      throw;
    } catch (const std::exception& e) {  // a codec that let a fault through still names its place
      Fail(e.what());
    }
  }
  return c;
}

GameObject* SceneReader::ReadTemplateInstance(const Value& desc, Transform* parent) {
  const Value* tname = desc.Find("template");
  if (!tname->IsString()) Fail("'template' must be the name of a template");
  GameObject* tmpl = nullptr;
  try {
    tmpl = world_.LoadTemplateOrThrow(tname->AsString());
  } catch (const SceneError& e) {
    Fail("template '" + tname->AsString() + "': " + e.what());
  }
  auto& form = world_.impl().templateForms[tmpl];
  // The map is keyed by address, which a later template may reuse after this one is destroyed. The
  // handle stored beside the form tells them apart: if it does not lead to `tmpl`, as in a fresh
  // entry, the form is written anew.
  if (form.root.GetObject() != tmpl) form = {RefBase(tmpl), SceneWriter().WriteTree(tmpl)};
  // WriteTree marked this form with "$copy", so ReadOne gives the "$local" references inside it a
  // base of their own.
  Value merged = form.form;
  // The instance's own keys replace the template's; its components are merged
  // by type into the template root's, and its children are added.
  for (const auto& [key, v] : desc.AsObject()) {
    if (key == "template") continue;
    if (key == "components") {
      if (!v.IsArray()) Fail("'components' must be an array");
      Value* comps = merged.Find("components");
      if (!comps) comps = &merged.Set("components", Value::MakeArray());
      for (const Value& over : v.AsArray()) {
        const Value* type = over.IsObject() ? over.Find("type") : nullptr;
        Value* target = nullptr;
        if (type) {
          // The first component of the type takes the override, including one pushed earlier in
          // this loop, so two entries of a new type end up as one.
          for (Value& c : comps->AsArray()) {
            const Value* ct = c.Find("type");
            if (ct && *ct == *type) {
              target = &c;
              break;
            }
          }
        }
        if (!target) {
          // New components go to the end, which keeps the "$component" numbers of the template's
          // own valid. An entry without a type also lands here, and ReadComponent rejects it.
          comps->Push(over);
          continue;
        }
        // Replaces just the fields the override names: with maxSpeed 30 over a template's maxSpeed
        // 20, its other fields keep the template's values.
        for (const auto& [fk, fv] : over.AsObject()) target->Set(fk, fv);
      }
    } else if (key == "children") {
      if (!v.IsArray()) Fail("'children' must be an array");
      Value* children = merged.Find("children");
      if (!children) children = &merged.Set("children", Value::MakeArray());
      // Added after the template's own children, so they are numbered last. In a template of 3
      // objects "$local" 0 to 2 still fit, and the first added child is 3.
      for (const Value& c : v.AsArray()) children->Push(c);
    } else {
      // Also carries over an "id", so that "#id" finds the root of this instance.
      merged.Set(key, v);
    }
  }
  return ReadOne(merged, parent);
}

void SceneReader::Reference(RefBase* target, const Value& desc, Resolver resolve, std::string_view typeName) {
  if (!desc.IsString() && !desc.IsObject()) Fail("expected a reference (an object path, \"#id\" or null)");
  if (desc.IsObject()) {
    if (const std::string problem = ObjectReferenceProblem(desc); !problem.empty()) Fail(problem);
  }
  // Place and base are saved now because both have moved on by the time references are resolved.
  // `target` is a bare pointer, so the handle must not move in memory before then.
  pending_.push_back({target, desc, resolve, std::string(typeName), Where(), localBase_});
}

Component* SceneReader::LocalComponent(GameObject* go, const Value& index) const {
  if (!index.IsInt()) return nullptr;
  if (index.AsInt() == -1) return go->transform();
  for (; componentsIndexed_ < componentsRead_.size(); ++componentsIndexed_) {
    // The first entry of an object sets its start, and each one adds to the count: entries at 4, 5
    // and 6 give {4, 3}, so index 2 is componentsRead_[6]. This works only while an object's
    // entries lie together.
    auto [at, fresh] = componentsIndex_.try_emplace(componentsRead_[componentsIndexed_].first, componentsIndexed_, 0);
    ++at->second.second;
  }
  auto it = componentsIndex_.find(go);
  if (it == componentsIndex_.end() || index.AsInt() < 0) return nullptr;
  const size_t k = static_cast<size_t>(index.AsInt());
  return k < it->second.second ? componentsRead_[it->second.first + k].second : nullptr;
}

Object* SceneReader::Target(const Pending& p) {
  if (p.desc.IsObject()) {
    if (const Value* local = p.desc.Find("$local")) {
      if (!local->IsInt() || local->AsInt() < 0) return nullptr;
      const size_t index = p.localBase + static_cast<size_t>(local->AsInt());
      GameObject* go = index < created_.size() ? created_[index] : nullptr;
      const Value* component = p.desc.Find("$component");
      if (!go || !component) return go;
      return LocalComponent(go, *component);
    }
    if (const Value* ext = p.desc.Find("$ext")) {
      if (!ext->IsArray() || ext->Size() != 2 || !(*ext)[0].IsInt() || !(*ext)[1].IsInt()) return nullptr;
      return detail::ObjectTable::Lookup(static_cast<uint32_t>((*ext)[0].AsInt()),
                                         static_cast<uint32_t>((*ext)[1].AsInt()));
    }
    return nullptr;
  }
  const std::string& s = p.desc.AsString();
  if (s.starts_with("#")) {
    for (const auto& [k, o] : ids_) {
      if (k == s.substr(1)) return o;
    }
    return nullptr;
  }
  // May load the template and so throw SceneError, which ResolveReferences catches to add the
  // place of the reference.
  if (s.starts_with("template:")) return world_.LoadTemplateOrThrow(s.substr(9));
  std::string_view path = s;
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  // "Canvas/Dialog" looks for a top named "Canvas" and then for "Dialog" below it. If several tops
  // share the name, the search goes on to the next when the rest of the path is not found.
  for (GameObject* top : tops_) {
    if (top->name() != first) continue;
    if (slash == std::string_view::npos) return top;
    if (Transform* t = top->transform()->Find(path.substr(slash + 1))) return t->gameObject();
  }
  return nullptr;
}

void SceneReader::ResolveReferences() {
  for (const Pending& p : pending_) {
    Object* named = nullptr;
    try {
      named = Target(p);
    } catch (const SceneError& e) {  // a template named by the reference could not be loaded
      throw SceneError(file_ + ": " + p.where + ": " + e.what());
    }
    const bool external = p.desc.IsObject() && p.desc.Find("$ext");
    if (!named) {
      if (external) {  // the original's target is gone: the copy's handle is empty too
        p.target->Reset();
        continue;
      }
      throw SceneError(file_ + ": " + p.where + ": no object " +
                       (p.desc.IsString() ? "'" + p.desc.AsString() + "'" : DumpJson(p.desc)) + " in this file");
    }
    // Turns the named object or component into what the handle's type asks for; null means it has
    // nothing of that type.
    Object* result = p.resolve(named);
    if (!result) {
      const auto* component = dynamic_cast<const Component*>(named);
      throw SceneError(file_ + ": " + p.where + ": " +
                       (component ? "the " + component->Type().name + " of '" + named->name() + "' is not a "
                                  : "object '" + named->name() + "' has no ") +
                       p.typeName);
    }
    *p.target = RefBase(result);
  }
  // Reached only when no reference failed. After a throw the queue is still full and some handles
  // are already set, which leaves the tree to Discard.
  pending_.clear();
}

void SceneReader::Discard() {
  for (GameObject* go : tops_) world_.DestroyImmediate(go);
  tops_.clear();
  created_.clear();
  // These entries point at handles inside the destroyed objects and must not be resolved any more.
  pending_.clear();
  componentsRead_.clear();
  componentsIndex_.clear();
  // Has to go back together with componentsRead_, or the index would skip the first entries read
  // afterwards.
  componentsIndexed_ = 0;
}

}  // namespace engine
