/*
 * Folds a key name to the one spelling used for lookups, or to nothing when it is no key. The name
 * is lowered first, then tried as a single character, a digit key, an alias, a function key and
 * finally a table entry.
 */
#include "platform/input/key_names.h"

#include <algorithm>
#include <iterator>
#include "platform/core/ascii.h"

namespace engine {

namespace {
// Compared with an already lowered name, so an entry containing a capital would never match.
constexpr std::string_view kNamedKeys[] = {
    "space",      "escape",      "return",    "tab",        "backspace",  "delete",      "insert",    "home",
    "end",        "pageup",      "pagedown",  "leftshift",  "rightshift", "leftcontrol", "rightcontrol",
    "leftalt",    "rightalt",    "uparrow",   "downarrow",  "leftarrow",  "rightarrow",  "minus",     "equals",
    "comma",      "period",      "slash",     "backslash",  "semicolon",  "quote",       "backquote", "leftbracket",
    "rightbracket", "capslock",  "leftcommand", "rightcommand", "pause",  "print",       "numlock",
};

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = AsciiLower(c);
  return out;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::optional<std::string> CanonicalKey(std::string_view name) {
  std::string key = Lower(name);
  if (key.size() == 1 && ((key[0] >= 'a' && key[0] <= 'z') || IsDigit(key[0]))) return key;
  // "Alpha7" is lowered to "alpha7" and cut to "7", sharing a channel with the plain digit;
  // "Keypad7" below stays "keypad7", a key of its own.
  if (key.size() == 6 && key.starts_with("alpha") && IsDigit(key[5])) return key.substr(5);
  if (key.size() == 7 && key.starts_with("keypad") && IsDigit(key[6])) return key;
  if (key == "enter") return std::string("return");
  if (key == "esc") return std::string("escape");
  // Function keys F1 to F15.
  if (key.size() >= 2 && key.size() <= 3 && key[0] == 'f' && key[1] != '0' &&
      std::all_of(key.begin() + 1, key.end(), IsDigit)) {
    // At most two digits get here, so stoi cannot overflow: "f12" is kept, "f16" is refused. A
    // lone "f" has already returned as a letter.
    return std::stoi(key.substr(1)) <= 15 ? std::optional<std::string>(key) : std::nullopt;
  }
  if (std::find(std::begin(kNamedKeys), std::end(kNamedKeys), key) != std::end(kNamedKeys)) return key;
  return std::nullopt;
}

}  // namespace engine
