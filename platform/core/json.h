#pragma once
// JSON text to Value and back. Member order is kept; doubles are written in
// their shortest round-trip form and floats stored through Value(float) in
// theirs.
#include <stdexcept>
#include <string>
#include <string_view>
#include "platform/core/value.h"

namespace engine {

class JsonError : public std::runtime_error {
 public:
  JsonError(const std::string& what, int line, int column)
      : std::runtime_error(what), line_(line), column_(column) {}
  int Line() const { return line_; }
  int Column() const { return column_; }

 private:
  int line_;
  int column_;
};

// Throws JsonError with the 1-based line and column of the fault. what() is
// the fault in plain words without its place, so callers can write
// "file:line:column: what".
Value ParseJson(std::string_view text);
// indent < 0: compact on one line; otherwise pretty-printed with that many spaces.
std::string DumpJson(const Value& value, int indent = -1);

}  // namespace engine
