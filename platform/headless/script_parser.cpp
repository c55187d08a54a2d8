#include <map>
#include <sstream>
#include <cstdint>
#include "platform/headless/script.h"
#include "platform/headless/script_numbers.h"

namespace engine {

namespace {
struct Shape {
  size_t min;
  size_t max;
  const char* usage;
};

// Argument counts of each step; "set", "print" and "expect" are checked per kind below.
const std::map<std::string, Shape>& Shapes() {
  static const std::map<std::string, Shape> shapes = {
      {"wait", {1, 1, "wait SECONDS"}},
      {"frames", {1, 1, "frames COUNT"}},
      {"press", {1, 1, "press NAME"}},
      {"hold", {1, 2, "hold NAME [VALUE]"}},
      {"release", {1, 1, "release NAME"}},
      {"click", {1, 2, "click Type.Method [ARG] | click PATH"}},
      {"set", {2, 3, "set memory MB | set network none|carrier|lan | set pref KEY VALUE | set timescale X"}},
      {"move", {4, 4, "move OBJECT X Y Z"}},
      {"print", {1, 2, "print scene | print gui | print exists|active|text|position OBJECT | print pref KEY"}},
      {"expect", {2, 3,
                  "expect scene NAME | expect gui DRAWN | expect exists|active|text|position OBJECT VALUE | "
                  "expect pref KEY VALUE"}},
      {"quit", {0, 0, "quit"}},
  };
  return shapes;
}


std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

void Check(const ScriptStep& s, const std::string& file) {
  auto fail = [&](const std::string& why) {
    throw ScriptError(file + ":" + std::to_string(s.line) + ": " + why + ": " + s.text);
  };
  auto it = Shapes().find(s.verb);
  if (it == Shapes().end()) fail("unknown step '" + s.verb + "'");
  const Shape& shape = it->second;
  const size_t n = s.args.size();
  // "expect text" and "expect gui" may compare against text with blanks, so they take the rest of the line.
  const bool restIsText = (s.verb == "expect" && n >= 1 && (s.args[0] == "text" || s.args[0] == "gui"));
  if (n < shape.min || (n > shape.max && !restIsText)) fail(std::string("expected: ") + shape.usage);
  const std::string& a0 = n > 0 ? s.args[0] : std::string();
  std::string why;  // what is wrong with a number, from the shared reader
  namespace num = script_numbers;
  if (s.verb == "wait" && !num::NumberIn(a0, 0, num::kMaxSeconds, &why)) {
    fail("the seconds must be a number from 0 to " + num::BoundText(num::kMaxSeconds) + " (" + why + ")");
  }
  if (s.verb == "frames" && !num::WholeNumberIn(a0, 0, num::kMaxFrames, &why)) {
    fail("the count must be a whole number from 0 to " + std::to_string(num::kMaxFrames) + " (" + why + ")");
  }
  if (s.verb == "hold" && n == 2 && !num::Float(s.args[1], &why)) fail("the value must be a number (" + why + ")");
  if (s.verb == "move") {
    for (size_t i = 1; i < 4; ++i) {
      if (!num::Float(s.args[i], &why)) fail("the position must be three numbers (" + why + ")");
    }
  }
  if (s.verb == "set") {
    // The memory is read into an int, and a memory of 0 MB is none.
    if (a0 == "memory" && (n != 2 || !num::WholeNumberIn(s.args[1], 1, INT32_MAX, &why)))
      fail("expected: set memory MB" + (why.empty() ? "" : " (" + why + ")"));
    else if (a0 == "network" && (n != 2 || (s.args[1] != "none" && s.args[1] != "carrier" && s.args[1] != "lan")))
      fail("expected: set network none|carrier|lan");
    else if (a0 == "pref" && n != 3) fail("expected: set pref KEY VALUE");
    else if (a0 == "pref" && !num::PrefValueOf(s.args[2], &why)) fail("the value cannot be stored (" + why + ")");
    else if (a0 == "timescale" && (n != 2 || !num::NumberIn(s.args[1], 0, 100, &why)))
      fail("expected: set timescale X, from 0 to 100" + (why.empty() ? "" : " (" + why + ")"));
    else if (a0 != "memory" && a0 != "network" && a0 != "pref" && a0 != "timescale") fail("unknown setting '" + a0 + "'");
  }
  if (s.verb == "print" || s.verb == "expect") {
    const size_t extra = s.verb == "expect" ? 1 : 0;
    if (a0 == "scene") {
      if (n != 1 + extra) fail(std::string("expected: ") + shape.usage);
    } else if (a0 == "gui") {
      if (s.verb == "print" && n != 1) fail(std::string("expected: ") + shape.usage);
    } else if (a0 == "exists" || a0 == "active" || a0 == "text" || a0 == "position" || a0 == "pref") {
      if (n < 2 + extra) fail(std::string("expected: ") + shape.usage);
    } else {
      fail("cannot " + s.verb + " '" + a0 + "'");
    }
  }
}
}  // namespace

Script ParseScript(const std::string& text, const std::string& fileLabel) {
  Script script;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::vector<std::string> words = Split(line);
    if (words.empty()) continue;
    ScriptStep step;
    step.line = number;
    step.verb = words[0];
    step.args.assign(words.begin() + 1, words.end());
    size_t first = line.find_first_not_of(" \t\r");
    size_t last = line.find_last_not_of(" \t\r");
    step.text = line.substr(first, last - first + 1);
    Check(step, fileLabel);
    script.steps.push_back(std::move(step));
  }
  return script;
}

}  // namespace engine
