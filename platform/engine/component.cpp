/*
 * Passes a component's calls on to its game object or to the World, which runs the routines and
 * delayed calls. The component hands itself over as their owner, so stopping or cancelling reaches
 * its own. gameObject_ is used without a null test, so the component has to be attached before
 * these calls.
 */
#include "platform/engine/component.h"

#include "platform/engine/game_object.h"
#include "platform/engine/type_registry.h"
#include "platform/engine/world.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view t) const { return gameObject_->CompareTag(t); }

void Component::SetEnabled(bool value) {
  // Setting the same value again notifies nobody.
  if (enabled_ == value) return;
  enabled_ = value;
  // Under an inactive object the flag changes silently, since the component was not active before
  // and is not now. The flag is stored first, so code run by the World's notification reads the
  // new state.
  if (!gameObject_->activeInHierarchy()) return;
  if (value) World::Get().OnComponentActivated(this);
  else World::Get().OnComponentDeactivated(this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

RoutineHandle Component::StartCoroutine(Routine routine) { return World::Get().StartRoutine(this, std::move(routine)); }
void Component::StopCoroutine(const RoutineHandle& handle) { World::Get().StopRoutine(handle.Id()); }
void Component::StopAllCoroutines() { World::Get().StopRoutinesOf(this); }

void Component::Invoke(std::string_view method, float delaySeconds) {
  // Shares its path with InvokeRepeating, passing 0 as the repeat interval.
  World::Get().ScheduleInvoke(this, method, delaySeconds, 0);
}
void Component::InvokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds) {
  World::Get().ScheduleInvoke(this, method, delaySeconds, repeatSeconds);
}
void Component::CancelInvoke(std::string_view method) { World::Get().CancelInvokes(this, method); }
// nullopt takes the place of a method name, so the request is not tied to one method.
void Component::CancelInvoke() { World::Get().CancelInvokes(this, std::nullopt); }
bool Component::IsInvoking(std::string_view method) const { return World::Get().IsInvoking(this, method); }
bool Component::IsInvoking() const { return World::Get().IsInvoking(this, std::nullopt); }

void Component::SendMessage(std::string_view method, std::any arg) const {
  gameObject_->SendMessage(method, std::move(arg));
}
void Component::SendMessageUpwards(std::string_view method, std::any arg) const {
  gameObject_->SendMessageUpwards(method, std::move(arg));
}

// An id of 0 answers false without asking the World.
bool RoutineHandle::IsRunning() const { return id_ != 0 && World::Get().IsRoutineRunning(id_); }

}  // namespace engine
