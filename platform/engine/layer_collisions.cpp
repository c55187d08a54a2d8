/*
 * Keeps the collision table in one function-local static. Ignore and Reset keep it symmetric and
 * raise the version only when a bit really changes.
 */
#include "platform/engine/layer_collisions.h"

#include <array>
#include <cstddef>

namespace engine::LayerCollisions {

namespace {
struct Table {
  std::array<uint32_t, 32> rows;  // bit b of row a: layers a and b collide
  uint64_t version = 0;
  Table() { rows.fill(~0u); }
};
Table& TheTable() {
  static Table table;
  return table;
}
bool InRange(int layer) { return layer >= 0 && layer < 32; }
bool AnyIgnored() {
  for (uint32_t row : TheTable().rows) {
    if (row != ~0u) return true;
  }
  return false;
}
}  // namespace

bool Collide(int a, int b) {
  if (!InRange(a) || !InRange(b)) return false;
  return (TheTable().rows[static_cast<size_t>(a)] >> b) & 1u;
}

int MaskOf(int layer) {
  return InRange(layer) ? static_cast<int>(TheTable().rows[static_cast<size_t>(layer)]) : 0;
}

void Ignore(int a, int b, bool ignore) {
  // A set bit means the pair collides, so a change is due only when Collide equals ignore.
  // Ignoring 3 and 5 in a full table clears bit 5 of row 3 and bit 3 of row 5; repeating it
  // returns here instead of flipping them back.
  if (!InRange(a) || !InRange(b) || Collide(a, b) != ignore) return;
  Table& t = TheTable();
  t.rows[static_cast<size_t>(a)] ^= 1u << b;
  // For a layer paired with itself, a second flip would cancel the first.
  if (a != b) t.rows[static_cast<size_t>(b)] ^= 1u << a;
  ++t.version;
}

void Reset() {
  if (!AnyIgnored()) return;
  Table& t = TheTable();
  t.rows.fill(~0u);
  ++t.version;
}

void NoteObjectLayerChange() {
  if (AnyIgnored()) ++TheTable().version;
}

uint64_t Version() { return TheTable().version; }

}  // namespace engine::LayerCollisions
