#include <algorithm>
#include <cmath>
#include <ostream>
#include <variant>
#include "platform/core/math.h"
#include "platform/device/application.h"
#include "platform/device/system_info.h"
#include "platform/engine/time.h"
#include "platform/engine/type_registry.h"
#include "platform/engine/world.h"
#include "platform/headless/script.h"
#include "platform/headless/script_numbers.h"
#include "platform/core/log.h"
#include "platform/input/input_feed.h"
#include "platform/input/input_names.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/gui_pass.h"
#include "platform/ui/text.h"

namespace engine {

namespace {
// An object by path from a root (inactive ones too), else an active object by name,
// else any object by name.
GameObject* FindObject(const std::string& name) {
  World& w = World::Get();
  if (GameObject* go = w.FindByPath(name)) return go;
  if (GameObject* go = GameObject::Find(name)) return go;
  GameObject* found = nullptr;
  w.ForEachObject(
      [&](GameObject* go) {
        if (go->name() == name) {
          found = go;
          return false;
        }
        return true;
      },
      true);
  return found;
}

std::string Join(const std::vector<std::string>& words, size_t from) {
  std::string out;
  for (size_t i = from; i < words.size(); ++i) {
    if (i > from) out += ' ';
    out += words[i];
  }
  return out;
}

// A step's number, already checked by the parser.
double NumberArg(const std::string& word) { return *script_numbers::Number(word); }
float FloatArg(const std::string& word) { return static_cast<float>(NumberArg(word)); }

bool ArgMatches(const Value& bound, const std::string& wanted) {
  if (bound.IsNumber()) {
    const std::optional<double> d = script_numbers::Number(wanted);
    return d && *d == bound.AsDouble();
  }
  if (bound.IsString()) return bound.AsString() == wanted;
  if (bound.IsBool()) return (bound.AsBool() ? "true" : "false") == wanted;
  return false;
}

// What "print KIND TARGET" shows; false with `error` set when it cannot be read.
bool ReadValue(const std::string& kind, const std::string& target, std::string& value, std::string& error) {
  if (kind == "scene") {
    value = World::Get().ActiveScene()->name();
    return true;
  }
  if (kind == "gui") {
    value = GuiPass::Describe();
    return true;
  }
  if (kind == "pref") {
    const auto& entries = PlayerPrefs::Store().Entries();
    auto it = entries.find(target);
    if (it == entries.end()) {
      value = "(none)";
      return true;
    }
    if (auto* i = std::get_if<int32_t>(&it->second)) value = std::to_string(*i);
    else if (auto* f = std::get_if<float>(&it->second)) value = ToString(*f);
    else value = std::get<std::string>(it->second);
    return true;
  }
  GameObject* go = FindObject(target);
  if (kind == "exists") {
    value = go ? "true" : "false";
    return true;
  }
  if (!go) {
    error = "no object '" + target + "'";
    return false;
  }
  if (kind == "active") {
    value = go->activeInHierarchy() ? "true" : "false";
  } else if (kind == "text") {
    Text* t = go->GetComponent<Text>();
    if (!t) {
      error = "'" + target + "' has no Text";
      return false;
    }
    value = t->text();
  } else if (kind == "position") {
    value = ToString(go->transform()->position());
  }
  return true;
}

// Inputs are fed by any name, so a slip ("Jmup") would silently do nothing.
void WarnAboutUnknownInputs(const Script& script) {
  std::vector<std::string> warned;
  for (const ScriptStep& step : script.steps) {
    if (step.verb != "press" && step.verb != "hold" && step.verb != "release") continue;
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

bool ScriptRunner::Stopping() {
  if (!cut_ && stopRequested && stopRequested()) cut_ = true;
  return cut_;
}

void ScriptRunner::RunFrames(long long count) {
  for (long long i = 0; i < count && !Application::QuitRequested() && !Stopping(); ++i) stepFrame();
}

int ScriptRunner::Run(const Script& script) {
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
    else if (a[0] == "pref") {
      const script_numbers::PrefValue v = *script_numbers::PrefValueOf(a[2]);
      if (auto* i = std::get_if<int32_t>(&v)) PlayerPrefs::SetInt(a[1], *i);
      else if (auto* f = std::get_if<float>(&v)) PlayerPrefs::SetFloat(a[1], *f);
      else PlayerPrefs::SetString(a[1], std::get<std::string>(v));
    }
    return true;
  }
  if (s.verb == "move") {
    GameObject* go = FindObject(a[0]);
    if (!go) {
      error = "no object '" + a[0] + "'";
      return false;
    }
    go->transform()->SetPosition({FloatArg(a[1]), FloatArg(a[2]), FloatArg(a[3])});
    return true;
  }
  if (s.verb == "print" || s.verb == "expect") {
    const std::string& kind = a[0];
    const bool expect = s.verb == "expect";
    const bool untargeted = kind == "scene" || kind == "gui";
    std::string target = untargeted ? std::string() : a[1];
    std::string wanted;
    if (expect) wanted = kind == "gui" ? Join(a, 1) : kind == "scene" ? a[1] : (kind == "text" ? Join(a, 2) : a[2]);
    std::string value;
    if (!ReadValue(kind, target, value, error)) return false;
    const std::string label = kind + (target.empty() ? "" : " " + target);
    if (!expect) {
      out_ << label << " = " << value << std::endl;
      return true;
    }
    if (value != wanted) {
      error = "got '" + value + "', wanted '" + wanted + "'";
      return false;
    }
    return true;
  }
  if (s.verb == "click") {
    const std::string& what = a[0];
    const size_t dot = what.find('.');
    const bool byMethod = what.find('/') == std::string::npos && dot != std::string::npos &&
                          TypeRegistry::Get().Find(what.substr(0, dot)) != nullptr;
    if (!byMethod) {
      if (a.size() > 1) {
        error = "a button named by its path takes no argument";
        return false;
      }
      GameObject* go = FindObject(what);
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
    bool sawInert = false;
    World::Get().ForEachObject(
        [&](GameObject* go) {
          for (Button* b : go->GetComponents<Button>()) {
            for (const ButtonBinding& bind : b->onClick) {
              if (bind.component != type || bind.method != method) continue;
              if (a.size() > 1 && !ArgMatches(bind.arg, a[1])) continue;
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
    found->Click();
    return true;
  }
  error = "unknown step";
  return false;
}

}  // namespace engine
