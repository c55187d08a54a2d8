#include <map>
#include <sstream>
#include <cstdint>
#include "platform/device/utc_clock.h"
#include "platform/headless/script.h"
#include "platform/headless/script_checks.h"
#include "platform/headless/script_numbers.h"
#include "platform/sdk/ad_record.h"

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
      {"touch", {1, 1, "touch NAME"}},
      {"untouch", {1, 1, "untouch NAME"}},
      {"call", {1, 2, "call Type.Method [ARG]"}},
      {"click", {1, 2, "click Type.Method [ARG] | click PATH"}},
      {"set", {2, 3, "set memory MB | set network none|carrier|lan | set pref KEY VALUE | set timescale X | "
                     "set clock YYYY-MM-DDTHH:MM:SSZ"}},
      {"move", {4, 4, "move OBJECT X Y Z"}},
      {"print", {1, 3, "print scene | print gui | print exists|active|text|position OBJECT | print pref KEY | "
                       "print field OBJECT Type.field | print count Type | print count tag TAG | "
                       "print distance OBJECT OTHER | print ads [KIND]"}},
      {"expect", {2, 6, "expect scene NAME | expect gui DRAWN | expect exists|active|text OBJECT VALUE | "
                        "expect pref KEY VALUE | expect position OBJECT X Y Z [TOLERANCE] | "
                        "expect field OBJECT Type.field VALUE | expect count Type N | expect count tag TAG N | "
                        "expect log TEXT | expect ads KIND COUNT"}},
      {"pause", {0, 0, "pause"}},
      {"resume", {0, 0, "resume"}},
      {"quit", {0, 0, "quit"}},
  };
  return shapes;
}

bool IsNumber(const std::string& s) { return script_numbers::Number(s).has_value(); }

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
  // Text, fields and log lines may hold blanks, so these take the rest of the line.
  const bool restIsText =
      s.verb == "expect" && n >= 1 && (s.args[0] == "text" || s.args[0] == "field" || s.args[0] == "log" || s.args[0] == "gui");
  if (n < shape.min || (n > shape.max && !restIsText)) fail(std::string("expected: ") + shape.usage);
  const std::string& a0 = n > 0 ? s.args[0] : std::string();
  if (s.verb == "wait" && script_numbers::Number(a0).value_or(-1) < 0) fail("the seconds must be a number, 0 or more");
  if (s.verb == "frames" && script_numbers::WholeNumber(a0).value_or(-1) < 0) fail("the count must be a whole number");
  if (s.verb == "hold" && n == 2 && !IsNumber(s.args[1])) fail("the value must be a number");
  if (s.verb == "call") {
    const size_t dot = a0.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == a0.size()) fail("expected: call Type.Method [ARG]");
  }
  if (s.verb == "move") {
    for (size_t i = 1; i < 4; ++i) {
      if (!IsNumber(s.args[i])) fail("the position must be three numbers");
    }
  }
  if (s.verb == "set") {
    // The memory is read into an int: a larger number would not fit.
    if (a0 == "memory" && (n != 2 || script_numbers::WholeNumber(s.args[1]).value_or(-1) < 0 ||
                           *script_numbers::WholeNumber(s.args[1]) > INT32_MAX))
      fail("expected: set memory MB");
    else if (a0 == "network" && (n != 2 || (s.args[1] != "none" && s.args[1] != "carrier" && s.args[1] != "lan")))
      fail("expected: set network none|carrier|lan");
    else if (a0 == "pref" && n != 3) fail("expected: set pref KEY VALUE");
    else if (a0 == "timescale" && (n != 2 || !IsNumber(s.args[1]))) fail("expected: set timescale X");
    else if (a0 == "clock" && (n != 2 || !UtcClock::ParseIso(s.args[1])))
      fail("expected: set clock YYYY-MM-DDTHH:MM:SSZ (a UTC time from 1970 on)");
    else if (a0 != "memory" && a0 != "network" && a0 != "pref" && a0 != "timescale" && a0 != "clock")
      fail("unknown setting '" + a0 + "'");
  }
  if (s.verb == "print" || s.verb == "expect") {
    if (const std::string problem = script_checks::Problem(s); !problem.empty()) fail(problem);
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
