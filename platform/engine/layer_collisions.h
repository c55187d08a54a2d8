#pragma once
// Which layers' objects touch each other in the simulation: a symmetric
// 32 x 32 table, every pair colliding in a new world. The build list names
// the pairs that do not ("ignoreLayerCollisions"); casts are not affected
// (they have their layer masks). The physics world reads it live.
#include <cstdint>

namespace engine::LayerCollisions {

bool Collide(int a, int b);  // false for a layer outside 0..31
int MaskOf(int layer);       // the layers that `layer` collides with; none outside 0..31
// Out-of-range layers are ignored.
void Ignore(int a, int b, bool ignore = true);
void Reset();  // every pair collides again
// An object moved to another layer (GameObject::SetLayer): with a pair
// ignored, what it touches may change, so the version grows.
void NoteObjectLayerChange();
// Grows with every change, so the physics world knows to re-pair what it filtered.
uint64_t Version();

}  // namespace engine::LayerCollisions
