#pragma once
// One content script played headless through the executable's session,
// against a fresh data folder. Stderr stays quiet while the run and its
// checks last: a run logs errors it expects, such as ad loads failing with no
// ad network.
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include "app/run_session.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/line_file.h"
#include "platform/core/log.h"
#include "platform/prefs/player_prefs.h"
#include "tests/platform/temp_folder.h"

namespace game_tests {

class ScriptRun {
 public:
  using SettingList = std::vector<std::pair<std::string, std::string>>;
  // `script` is a file under the content's scripts/ folder, or a full path;
  // `scene` the one to start at (empty: the first of the build list);
  // `settings` as --set gives them (what a device or the remote service is like).
  explicit ScriptRun(const std::string& script, const std::string& scene = {}, SettingList settings = {})
      : stderrLevel_(engine::Log::StderrLevel()) {
    engine::Log::SetStderrLevel(engine::LogLevel::None);
    game::RunOptions options;
    options.scriptPath = script.front() == '/' ? script : engine::ContentFolder::File("scripts/" + script);
    options.dataDir = data_.Path();
    options.scene = scene;
    options.settings = std::move(settings);
    std::ostringstream out;
    exitCode_ = game::RunSession(options, out);
    output_ = out.str();
  }
  ~ScriptRun() {
    // The run left the store on a file in the folder, which goes next.
    engine::PlayerPrefs::UseInMemory();
    engine::Log::SetStderrLevel(stderrLevel_);
  }
  ScriptRun(const ScriptRun&) = delete;
  ScriptRun& operator=(const ScriptRun&) = delete;

  int ExitCode() const { return exitCode_; }
  // What the session printed.
  const std::string& Output() const { return output_; }
  // The data folder the run wrote its store and events into.
  const engine::testing_support::TempFolder& Data() const { return data_; }
  // The names of the analytics events the run wrote to its events file, in order.
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    const auto lines = engine::ReadWholeLines(data_.File("analytics_events.jsonl"));
    for (const std::string& line : lines.value_or(std::vector<std::string>{})) {
      names.push_back(engine::ParseJson(line).Find("name")->AsString());
    }
    return names;
  }
  // The same without the ad network's revenue events ("ad_impression"), which
  // come whenever a banner or an ad pays, whatever the run is about.
  std::vector<std::string> GameEventNames() const {
    std::vector<std::string> names = EventNames();
    std::erase(names, std::string("ad_impression"));
    return names;
  }

 private:
  engine::LogLevel stderrLevel_;
  engine::testing_support::TempFolder data_;
  std::string output_;
  int exitCode_ = -1;
};

}  // namespace game_tests
