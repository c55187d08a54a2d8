#pragma once
// Reads the animation content files (controllers, avatars): JSON checked
// member by member, so that a fault names the file and the place in it
// ("animators/Player.json: layers[0](Base).states[2](Run).length: ...").
// Unknown members are faults too: a misspelt key is not silently dropped.
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>
#include "platform/core/value.h"

namespace engine {

class AnimationContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ContentReader {
 public:
  explicit ContentReader(std::string file) : file_(std::move(file)) {}

  [[noreturn]] void Fail(const std::string& message) const;

  // Names the place being read until it goes out of scope: a member ("states"),
  // an index ("[2]") or a label ("(Run)").
  class Scope {
   public:
    Scope(ContentReader& r, std::string part) : r_(r) { r_.path_.push_back(std::move(part)); }
    ~Scope() { r_.path_.pop_back(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ContentReader& r_;
  };

  // `v` must be an object holding only the given members.
  const Value& Object(const Value& v, std::initializer_list<std::string_view> allowed);
  // Members of an object; a missing optional member takes the fallback.
  const Value& Require(const Value& object, std::string_view key);
  std::string String(const Value& object, std::string_view key);  // required, not empty
  std::string String(const Value& object, std::string_view key, std::string fallback);
  bool Bool(const Value& object, std::string_view key, bool fallback);
  // A finite number within [min, max].
  double Number(const Value& v, double min, double max);
  double Number(const Value& object, std::string_view key, double fallback, double min, double max);
  // An array member; empty when the member is absent.
  const ValueArray& Array(const Value& object, std::string_view key);

 private:
  std::string Where() const;
  std::string file_;
  std::vector<std::string> path_;
};

}  // namespace engine
