/*
 * Turns script text into a list of steps, refusing the whole script at the first bad line by
 * throwing ScriptError with the file label, line number and text. Each line loses its # comment,
 * is split into words, becomes a step and goes through Check before it is kept. Check looks up the
 * verb in the Shapes table, tests the argument count, then tests values per verb. The runner
 * dereferences parsed numbers without testing them again, so what is accepted here must stay
 * within what it can read.
 */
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
  // Built on the first call and shared by later ones. The counts leave out the verb, so "move
  // OBJECT X Y Z" is 4.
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
      {"aim", {1, 1, "aim OBJECT"}},
      {"print", {1, 3, "print scene | print gui | print timescale | print exists|active|text|position|state OBJECT | print pref KEY | "
                       "print field OBJECT Type.field | print animator OBJECT PARAMETER | print count Type | "
                       "print count tag TAG | print distance OBJECT OTHER | print ads [KIND]"}},
      {"expect", {2, 6, "expect scene NAME | expect gui DRAWN | expect timescale X | expect exists|active|text|state OBJECT VALUE | "
                        "expect pref KEY VALUE | expect position OBJECT X Y Z [TOLERANCE] | "
                        "expect field OBJECT Type.field VALUE [within TOLERANCE] | "
                        "expect animator OBJECT PARAMETER VALUE [within TOLERANCE] | expect count Type N | "
                        "expect count tag TAG N | expect log TEXT | expect ads KIND COUNT"}},
      {"pause", {0, 0, "pause"}},
      {"resume", {0, 0, "resume"}},
      {"quit", {0, 0, "quit"}},
  };
  return shapes;
}


// Steps whose last argument is text compared as written, blanks and quotes included.
bool RestIsText(const std::string& verb, const std::string& kind) {
  // Only expect is listed, since print has no value to compare. Other kinds, such as state, have
  // their quotes read, so a value with blanks is written in quotes there.
  return verb == "expect" && (kind == "text" || kind == "field" || kind == "log" || kind == "gui");
}

// Words split at blanks; with `quotes`, a word in double quotes may hold
// blanks ("Mouse X"). False when a quote is left open.
bool Split(const std::string& line, bool quotes, std::vector<std::string>& words) {
  size_t i = 0;
  // std::getline leaves the \r of a CRLF line ending in place; counting it as a blank keeps it out
  // of the last word.
  const auto blank = [&](size_t at) { return line[at] == ' ' || line[at] == '\t' || line[at] == '\r'; };
  while (i < line.size()) {
    if (blank(i)) {
      ++i;
      continue;
    }
    std::string w;
    // A quote opens a quoted word only where a word starts; inside a bare word it is an ordinary
    // character. press "Mouse X" gives the words press and Mouse X, and "" gives an empty word.
    if (quotes && line[i] == '"') {
      const size_t close = line.find('"', i + 1);
      if (close == std::string::npos) return false;
      w = line.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      while (i < line.size() && !blank(i)) w += line[i++];
    }
    words.push_back(std::move(w));
  }
  return true;
}

void Check(const ScriptStep& s, const std::string& file) {
  auto fail = [&](const std::string& why) {
    throw ScriptError(file + ":" + std::to_string(s.line) + ": " + why + ": " + s.text);
  };
  auto it = Shapes().find(s.verb);
  // fail always throws, so the code after it can count on what was tested, here that `it` points
  // at an entry.
  if (it == Shapes().end()) fail("unknown step '" + s.verb + "'");
  const Shape& shape = it->second;
  const size_t n = s.args.size();
  // Text, fields and log lines may hold blanks, so these take the rest of the line.
  const bool restIsText = n >= 1 && RestIsText(s.verb, s.args[0]);
  // "expect log a b c d e f" has 7 arguments, over the maximum of 6, and still passes; the minimum
  // holds for text too.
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
  if (s.verb == "call") {
    // ".Jump", "Player." and "Jump" are all refused; the runner splits at the first dot without
    // testing that there is one.
    const size_t dot = a0.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == a0.size()) fail("expected: call Type.Method [ARG]");
  }
  if (s.verb == "move") {
    for (size_t i = 1; i < 4; ++i) {
      if (!num::Float(s.args[i], &why)) fail("the position must be three numbers (" + why + ")");
    }
  }
  // The count is tested before the value, so args[2] is read only when it exists, and `why` stays
  // empty when the count is at fault, which drops the bracketed reason.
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
    // The cut is made before the words are split, so a # inside quotes or compared text starts a
    // comment too.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::vector<std::string> words;
    // This first split only peeks at the verb and kind to learn how quotes count; with quotes off
    // it cannot fail, so its result is not looked at.
    Split(line, false, words);
    // Text compared as written keeps its quotes; names may be quoted.
    if (words.size() < 2 || !RestIsText(words[0], words[1])) {
      words.clear();
      if (!Split(line, true, words)) {
        throw ScriptError(fileLabel + ":" + std::to_string(number) + ": a quoted name is not closed: " + line);
      }
    }
    // Blank and comment-only lines give no step but were counted, so line numbers match the file.
    if (words.empty()) continue;
    ScriptStep step;
    step.line = number;
    step.verb = words[0];
    step.args.assign(words.begin() + 1, words.end());
    // `words` is not empty here, so the line has a non-blank character and both searches succeed.
    size_t first = line.find_first_not_of(" \t\r");
    size_t last = line.find_last_not_of(" \t\r");
    step.text = line.substr(first, last - first + 1);
    Check(step, fileLabel);
    script.steps.push_back(std::move(step));
  }
  return script;
}

}  // namespace engine
