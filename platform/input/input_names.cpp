#include "platform/input/input_names.h"

#include <mutex>
#include <set>
#include <string>

#include "platform/input/key_names.h"

namespace engine::InputNames {
namespace {

// Like the type registry: filled once at start-up, for the life of the process.
struct Declared {
  std::mutex mutex;
  std::set<std::string, std::less<>> names;
};

Declared& State() {
  static Declared state;
  return state;
}

}  // namespace

void Declare(std::span<const std::string_view> names) {
  Declared& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  for (std::string_view n : names) s.names.emplace(n);
}

bool IsKnown(std::string_view name) {
  if (CanonicalKey(name)) return true;
  Declared& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.names.find(name) != s.names.end();
}

}  // namespace engine::InputNames
