#pragma once
// Memory for components: pools by size, so that the components of one type
// lie side by side and the frame's loops, which visit them in creation
// order, read memory in order instead of jumping between objects. Under the
// address and thread sanitizers every component is a plain allocation again,
// so that they still see each one.
#include <cstddef>

namespace engine::detail {

void* AllocateComponent(std::size_t size);
void FreeComponent(void* p, std::size_t size) noexcept;

}  // namespace engine::detail
