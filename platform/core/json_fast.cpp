#include "platform/core/json_fast.h"

#include <simdjson.h>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::detail {

namespace {

// Objects with more members than this find repeated keys through an index.
constexpr size_t kIndexThreshold = 16;
// A parser keeps the buffers of the largest text it has read; texts larger
// than this get a parser of their own, so a huge file does not hold memory afterwards.
constexpr size_t kKeptCapacity = 8u << 20;

class Builder {
 public:
  explicit Builder(ValueArena* arena) : arena_(arena) {}

  // False when the document is one the careful reader must judge.
  bool Build(simdjson::dom::element e, Value& out, size_t depth) {
    using simdjson::dom::element_type;
    switch (e.type()) {
      case element_type::NULL_VALUE: out = Value(); return true;
      case element_type::BOOL: out = Value(bool(e.get_bool().value_unsafe())); return true;
      case element_type::INT64: out = Value(e.get_int64().value_unsafe()); return true;
      case element_type::UINT64: {
        // Only past int64's range: a double, as the careful reader gives.
        out = Value(static_cast<double>(e.get_uint64().value_unsafe()));
        return true;
      }
      case element_type::DOUBLE: out = Value(e.get_double().value_unsafe()); return true;
      case element_type::STRING: out = Value(e.get_string().value_unsafe()); return true;
      case element_type::ARRAY: return BuildArray(e.get_array().value_unsafe(), out, depth + 1);
      case element_type::OBJECT: return BuildObject(e.get_object().value_unsafe(), out, depth + 1);
    }
    return false;
  }

 private:
  bool BuildArray(simdjson::dom::array a, Value& out, size_t depth) {
    if (depth > kMaxJsonDepth) return false;
    ValueArray array{ValueAllocator<Value>(arena_)};
    array.reserve(a.size());
    for (simdjson::dom::element item : a) {
      array.emplace_back();
      if (!Build(item, array.back(), depth)) return false;
    }
    out = Value(std::move(array));
    return true;
  }

  bool BuildObject(simdjson::dom::object o, Value& out, size_t depth) {
    if (depth > kMaxJsonDepth) return false;
    ValueObject object{ValueAllocator<ValueMember>(arena_)};
    const size_t count = o.size();
    object.reserve(count);
    std::unordered_map<std::string_view, size_t> index;  // only for large objects
    if (count > kIndexThreshold) index.reserve(count);
    for (simdjson::dom::key_value_pair member : o) {
      Value* existing = nullptr;
      if (count > kIndexThreshold) {
        auto [at, fresh] = index.try_emplace(member.key, object.size());
        if (!fresh) existing = &object[at->second].second;
      } else {
        for (ValueMember& m : object) {
          if (m.first == member.key) {
            existing = &m.second;
            break;
          }
        }
      }
      // A repeated key replaces the earlier value where it stood.
      Value& slot = existing ? *existing : object.emplace_back(std::string(member.key), Value()).second;
      if (!Build(member.value, slot, depth)) return false;
    }
    out = Value(std::move(object));
    return true;
  }

  ValueArena* arena_;
};

// Holds the arena for the parse; the tree keeps it alive afterwards.
struct ArenaHold {
  ValueArena* arena;
  ~ArenaHold() {
    arena->Seal();
    arena->Release();
  }
};

}  // namespace

std::optional<Value> ParseJsonFast(std::string_view text) {
  // simdjson reads a little past the text's end, so the text goes into a
  // padded buffer, kept (as the parser is) for the next text of its size.
  thread_local simdjson::dom::parser keptParser;
  thread_local std::vector<char> keptBuffer;
  simdjson::dom::parser onceParser;
  std::vector<char> onceBuffer;
  const bool keep = text.size() <= kKeptCapacity;
  simdjson::dom::parser& parser = keep ? keptParser : onceParser;
  std::vector<char>& buffer = keep ? keptBuffer : onceBuffer;
  if (buffer.size() < text.size() + simdjson::SIMDJSON_PADDING) buffer.resize(text.size() + simdjson::SIMDJSON_PADDING);
  std::copy(text.begin(), text.end(), buffer.begin());
  simdjson::dom::element root;
  if (parser.parse(buffer.data(), text.size(), false).get(root) != simdjson::SUCCESS) return std::nullopt;
  // The tree takes a few times the text's size in containers.
  ArenaHold hold{ValueArena::Make(text.size() * 2)};
  Value out;
  if (!Builder(hold.arena).Build(root, out, 0)) return std::nullopt;
  return out;
}

}  // namespace engine::detail
