/*
 * Plays a parsed script against the running game, one step after another. Run hands each step to
 * Do, which acts on it by verb and returns false with a message when it fails; a failure is
 * printed and counted, and the run goes on. Only wait, frames and aim run frames here. They poll
 * Stopping before each frame, and its latched flag cut_ tells Run that a step was broken off.
 * Number arguments are dereferenced on the strength of the parser's checks, so a step built
 * another way must meet the same rules.
 */
#include <algorithm>
#include <cmath>
#include <ostream>
#include <variant>
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/device/application.h"
#include "platform/device/system_info.h"
#include "platform/device/utc_clock.h"
#include "platform/engine/time.h"
#include "platform/engine/type_registry.h"
#include "platform/engine/world.h"
#include "platform/headless/script.h"
#include "platform/headless/script_aim.h"
#include "platform/headless/script_checks.h"
#include "platform/headless/script_lookup.h"
#include "platform/headless/script_numbers.h"
#include "platform/input/input_feed.h"
#include "platform/input/input_names.h"
#include "platform/input/touch_input.h"
#include "platform/prefs/player_prefs.h"
#include "platform/sdk/ad_record.h"
#include "platform/ui/button.h"

namespace engine {

namespace {
// However the view answers the look axes, an aim gives up after this long.
constexpr double kAimSeconds = 5;
// A step's number, already checked by the parser.
double NumberArg(const std::string& word) { return *script_numbers::Number(word); }
// The cast stays in range because the parser tests hold and move values with Float, and a time
// scale against 0 to 100.
float FloatArg(const std::string& word) { return static_cast<float>(NumberArg(word)); }

// The type of the bound value picks the comparison: a bound number 1 matches "1" and "1.0", a
// bound true matches only the word "true", and a value of no type listed here matches nothing.
bool ArgMatches(const Value& bound, const std::string& wanted) {
  if (bound.IsNumber()) {
    const std::optional<double> d = script_numbers::Number(wanted);
    return d && *d == bound.AsDouble();
  }
  if (bound.IsString()) return bound.AsString() == wanted;
  if (bound.IsBool()) return (bound.AsBool() ? "true" : "false") == wanted;
  return false;
}

// "call Type.Method [ARG]": the method, by name, of the first enabled
// component of that type on an active object.
bool CallByName(const std::vector<std::string>& a, std::string& error) {
  const size_t dot = a[0].find('.');
  const std::string typeName = a[0].substr(0, dot), methodName = a[0].substr(dot + 1);
  const TypeInfo* type = TypeRegistry::Get().Find(typeName);
  if (!type) {
    error = "no component type '" + typeName + "'";
    return false;
  }
  const MethodInfo* method = type->FindMethod(methodName);
  if (!method) {
    error = typeName + " has no method '" + methodName + "' callable by name";
    return false;
  }
  // `a` still holds Type.Method in front, hence the 1 taken off: "call Player.Hit 3" has size 2
  // and needs an arity of 1.
  if (method->arity != static_cast<int>(a.size()) - 1) {
    error = method->arity ? "the method takes an argument" : "the method takes no argument";
    return false;
  }
  Component* target = nullptr;
  World::Get().ForEachObject(
      [&](GameObject* go) {
        Component* c = go->GetComponent(*type);
        if (c && c->enabled()) target = c;
        return target == nullptr;
      },
      false);
  if (!target) {
    error = "no enabled " + typeName + " on an active object";
    return false;
  }
  std::any arg;
  if (a.size() > 1) {
    // A word that reads as a number travels as a double, so 3 arrives as 3.0; anything else
    // travels as a std::string.
    const std::optional<double> number = script_numbers::Number(a[1]);
    if (number) arg = *number;
    else arg = a[1];
  }
  // A std::exception from the method becomes this step's error, so the script can go on with its
  // next step.
  try {
    method->call(*target, arg);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  return true;
}

// Inputs are fed by any name, so a slip ("Jmup") would silently do nothing.
void WarnAboutUnknownInputs(const Script& script) {
  std::vector<std::string> warned;
  for (const ScriptStep& step : script.steps) {
    if (step.verb != "press" && step.verb != "hold" && step.verb != "release" && step.verb != "touch" &&
        step.verb != "untouch")
      continue;
    const std::string& name = step.args[0];
    if (InputNames::IsKnown(name) || std::find(warned.begin(), warned.end(), name) != warned.end()) continue;
    warned.push_back(name);
    Log::Warning("script line " + std::to_string(step.line) + ": " + step.text + ": '" + name +
                 "' is no key and no input the game reads; fed anyway");
  }
}

}  // namespace

ScriptRunner::ScriptRunner(std::ostream& out, double frameSeconds) : out_(out), frameSeconds_(frameSeconds) {
  stepFrame = [this] { World::Get().Step(frameSeconds_); };
}

ScriptRunner::~ScriptRunner() = default;

// Must run before the lines to be captured are logged. An existing capture is kept, so an earlier
// call is not undone by the one in Run.
void ScriptRunner::KeepLogFor(const Script& script) {
  if (!log_ && script_checks::ReadsLog(script)) log_ = std::make_unique<LogCapture>();
}

// Once a stop is seen it is final: stopRequested is not asked again. An unset stopRequested means
// no stop.
bool ScriptRunner::Stopping() {
  if (!cut_ && stopRequested && stopRequested()) cut_ = true;
  return cut_;
}

// Quit and stop are tested before each frame, so a long wait ends between two frames; a count of 0
// runs none.
void ScriptRunner::RunFrames(long long count) {
  for (long long i = 0; i < count && !Application::QuitRequested() && !Stopping(); ++i) stepFrame();
}

int ScriptRunner::Run(const Script& script) {
  KeepLogFor(script);
  WarnAboutUnknownInputs(script);
  int failures = 0;
  for (const ScriptStep& step : script.steps) {
    if (Stopping()) {
      stoppedAt_ = step;
      break;
    }
    std::string error;
    if (!Do(step, error)) {
      ++failures;
      out_ << "error: line " << step.line << ": " << step.text << ": " << error << std::endl;
    }
    // Reads the flag without polling again: a request that comes during the step's last frame
    // leaves this step as done and is seen before the next one.
    if (cut_) {  // a limit or a signal ended the step before it was done
      stoppedAt_ = step;
      break;
    }
    if (quit_ || Application::QuitRequested()) break;
  }
  return failures;
}

bool ScriptRunner::Do(const ScriptStep& s, std::string& error) {
  const auto& a = s.args;
  // Rounded to the nearest frame: 1.5 seconds at 1/60 second a frame is 90 frames, while 0.005
  // seconds is 0.3 of a frame, so none runs.
  if (s.verb == "wait") {
    // At most a million seconds at most a thousand frames a second: the count fits.
    RunFrames(std::llround(NumberArg(a[0]) / frameSeconds_));
    return true;
  }
  if (s.verb == "frames") {
    RunFrames(*script_numbers::WholeNumber(a[0]));
    return true;
  }
  if (s.verb == "press") {
    InputFeed::Press(a[0]);
    return true;
  }
  if (s.verb == "hold") {
    InputFeed::Hold(a[0], a.size() > 1 ? FloatArg(a[1]) : 1.0f);
    return true;
  }
  if (s.verb == "release") {
    InputFeed::Release(a[0]);
    return true;
  }
  if (s.verb == "pause") {
    if (!Application::EnterBackground()) error = "the app is in the background already";
    return error.empty();
  }
  if (s.verb == "resume") {
    if (!Application::ReturnFromBackground()) error = "the app is not in the background";
    return error.empty();
  }
  if (s.verb == "touch") {
    TouchInput::SetButtonDown(a[0]);
    return true;
  }
  if (s.verb == "untouch") {
    TouchInput::SetButtonUp(a[0]);
    return true;
  }
  if (s.verb == "call") return CallByName(a, error);
  if (s.verb == "quit") {
    quit_ = true;
    return true;
  }
  if (s.verb == "set") {
    if (a[0] == "memory") SystemInfo::SetSystemMemorySize(static_cast<int>(*script_numbers::WholeNumber(a[1])));
    else if (a[0] == "network")
      Application::SetInternetReachability(a[1] == "none"      ? NetworkReachability::NotReachable
                                           : a[1] == "carrier" ? NetworkReachability::ReachableViaCarrierDataNetwork
                                                               : NetworkReachability::ReachableViaLocalAreaNetwork);
    else if (a[0] == "timescale") Time::SetTimeScale(FloatArg(a[1]));
    else if (a[0] == "clock") World::Get().System<UtcClock>().Set(*UtcClock::ParseIso(a[1]));
    else if (a[0] == "pref") {
      // "7" is stored as an int, "7.5" as a float, "3000000000" as a float since it does not fit
      // in 32 bits, and "abc" as text.
      const script_numbers::PrefValue v = *script_numbers::PrefValueOf(a[2]);
      if (auto* i = std::get_if<int32_t>(&v)) PlayerPrefs::SetInt(a[1], *i);
      else if (auto* f = std::get_if<float>(&v)) PlayerPrefs::SetFloat(a[1], *f);
      else PlayerPrefs::SetString(a[1], std::get<std::string>(v));
    }
    return true;
  }
  if (s.verb == "move") {
    GameObject* go = FindScriptObject(a[0]);
    if (!go) {
      error = "no object '" + a[0] + "'";
      return false;
    }
    go->transform()->SetPosition({FloatArg(a[1]), FloatArg(a[2]), FloatArg(a[3])});
    return true;
  }
  if (s.verb == "aim") {
    // Lets AimView run frames one at a time under the same quit and stop tests as RunFrames. At
    // 1/60 second a frame its limit is 300 frames.
    const auto frame = [this] {
      if (Application::QuitRequested() || Stopping()) return false;
      stepFrame();
      return true;
    };
    return AimView(a[0], std::llround(kAimSeconds / frameSeconds_), frame, error);
  }
  if (s.verb == "print") {
    std::string line;
    if (!script_checks::Print(s, line, error)) return false;
    out_ << line << std::endl;
    return true;
  }
  if (s.verb == "expect") return script_checks::Expect(s, log_.get(), error);
  if (s.verb == "click") {
    if (World::Get().Suspended()) {
      // As on a phone: the ad covers the screen until it closes.
      error = "a full-screen ad covers the game";
      return false;
    }
    const std::string& what = a[0];
    const size_t dot = what.find('.');
    // "Shop.Buy" names a method only when Shop is a registered type. "Menu/Shop.Buy" has a slash,
    // and "Door.2" has no type Door behind it, so both are looked up as objects.
    const bool byMethod = what.find('/') == std::string::npos && dot != std::string::npos &&
                          TypeRegistry::Get().Find(what.substr(0, dot)) != nullptr;
    if (!byMethod) {
      if (a.size() > 1) {
        error = "a button named by its path takes no argument";
        return false;
      }
      GameObject* go = FindScriptObject(what);
      if (!go) {
        error = "no object '" + what + "'";
        return false;
      }
      Button* b = go->GetComponent<Button>();
      if (!b) {
        error = "'" + what + "' is not a button";
        return false;
      }
      if (!b->IsInteractable()) {
        error = "the button is not active and interactable";
        return false;
      }
      b->Click();
      return true;
    }
    const std::string type = what.substr(0, dot), method = what.substr(dot + 1);
    Button* found = nullptr;
    // Inactive objects are walked too, so that a matching button that cannot be pressed gets its
    // own message instead of "no button is bound to it".
    bool sawInert = false;
    World::Get().ForEachObject(
        [&](GameObject* go) {
          for (Button* b : go->GetComponents<Button>()) {
            for (const ButtonBinding& bind : b->onClick) {
              if (bind.component != type || bind.method != method) continue;
              if (a.size() > 1 && !ArgMatches(bind.arg, a[1])) continue;
              // An inert match does not end the search, as a later button with the same binding
              // may be usable.
              if (!b->IsInteractable()) {
                sawInert = true;
                continue;
              }
              found = b;
              return false;
            }
          }
          return true;
        },
        true);
    if (!found) {
      error = sawInert ? "the buttons bound to it are not active and interactable" : "no button is bound to it";
      return false;
    }
    // Clicked after the walk has ended, so a handler that adds or removes objects does not do so
    // in the middle of it.
    found->Click();
    return true;
  }
  error = "unknown step";
  return false;
}

}  // namespace engine
