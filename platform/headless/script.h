#pragma once
// Scripts that drive a headless run the way a player would. Plain text,
// one step a line, '#' starts a comment:
//
//   wait 1.5                          run the game for this many seconds of the run's clock
//   frames 10                         run this many frames
//   press Jump                        an input name or key, down this frame, up the next
//   hold Vertical 1                   hold an axis (value) or button until released
//   hold "Mouse X" -0.5               a name with blanks goes in double quotes
//   release Vertical
//   touch Space                       hold an on-screen (touch) button only: no keyboard key sees it
//   untouch Space                     let it go
//   click CanvasMenu.PoliceMode       the first active, interactable button bound to this method
//   click LevelSelection.PressLevel 3 ... bound to this method with this argument
//   click MainMenu/Canvas/BtnPlay     a button by its object path
//   set memory 3999                   the device's memory in MB
//   set network none                  none, carrier or lan
//   set pref Coins 500                write a stored preference (int, float or text)
//   set timescale 0.5                 the game's time scale
//   set clock 2027-01-01T12:00:00Z    the game's UTC clock starts there and runs on the run's clock
//   move Player 10 0 5                place an object (a development aid)
//   aim Targets/Boss                  turn the view onto an object through "Mouse X" and "Mouse Y",
//                                     a frame at a time (script_aim.h)
//   pause                             the app goes to the background (focus lost, then paused)
//   resume                            ... and comes back (resumed, then focused)
//   call AdmobManager.Reward          a method by name on the first enabled component of that type (a
//                                     development aid: what an SDK would call, such as a rewarded ad's pay-out)
//   print scene                       prints: scene = MainMenu
//   print timescale                   prints: timescale = 0
//   print gui                         what the last frame's OnGUI drew: gui = texture crosshair (928, 508, 64, 64)
//   print exists Traffic              prints: exists Traffic = false (once it is destroyed)
//   print active Canvas/Dialog        prints: active Canvas/Dialog = true
//   print text Canvas/CoinText        prints: text Canvas/CoinText = 0
//   print pref Coins                  prints: pref Coins = 500
//   print position Player             prints: position Player = (10, 0, 5)
//   print ads                         what the ad SDKs showed, a line each: ads = admob interstitial UNIT at 2.35
//   print ads interstitial            prints: ads interstitial = 1 (also levelplay:rewarded, one network's)
//   print distance Player Goal        ... field OBJECT Type.field, count Type, count tag TAG
//   expect text Canvas/CoinText 500   like print, but an error line when the value differs
//   expect position Player 5 0 -20    within 0.01, or the tolerance given after Z
//   expect log Level NO : 1           some log line since the previous expect log holds this
// (the kinds of print and expect: script_checks.h)
//   quit                              end the run here
//
// Objects are named by their path from a root object ("Canvas/Dialog"),
// inactive ones included, or by the name of an active object.
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class LogCapture;

struct ScriptStep {
  int line = 0;
  std::string text;  // the line as written, without its comment
  std::string verb;
  std::vector<std::string> args;
};

struct Script {
  std::vector<ScriptStep> steps;
};

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws ScriptError naming the line of the first malformed step.
Script ParseScript(const std::string& text, const std::string& fileLabel);
// Reads and parses a script file: a regular text file (no NUL bytes) of at
// most kMaxScriptBytes, a leading UTF-8 byte-order mark allowed. Throws
// ScriptError naming the file and what is wrong.
inline constexpr size_t kMaxScriptBytes = size_t{1} << 20;
Script ReadScriptFile(const std::string& path);

// Runs the steps against the world. Output lines ("name = value" and
// "error: ...") go to `out`. Returns the number of steps that could not be done.
// Steps that feed an input by a name that is no key and that the game has
// not declared (InputNames) are warned about before the first step runs.
class ScriptRunner {
 public:
  ScriptRunner(std::ostream& out, double frameSeconds);
  ~ScriptRunner();
  // Starts keeping the log when `script` checks it ("expect log"). Called
  // before the run's first scene loads, the lines of that load count too;
  // Run calls it otherwise.
  void KeepLogFor(const Script& script);
  int Run(const Script& script);
  bool QuitRequested() const { return quit_; }
  // The step that `stopRequested` cut short or kept from running; null when
  // the script ran to its end (or to a quit).
  const ScriptStep* StoppedAt() const { return stoppedAt_ ? &*stoppedAt_ : nullptr; }
  // Runs one frame (the runner's clock); the executable replaces it for real-time pacing.
  std::function<void()> stepFrame;
  // Asked before every step and every frame: true (a limit reached, a
  // signal) ends the run there, and the rest of the script is not run.
  std::function<bool()> stopRequested;

 private:
  bool Do(const ScriptStep& step, std::string& error);
  bool Stopping();
  void RunFrames(long long count);
  std::ostream& out_;
  double frameSeconds_;
  bool quit_ = false;
  bool cut_ = false;
  std::optional<ScriptStep> stoppedAt_;
  std::unique_ptr<LogCapture> log_;  // the lines since the last "expect log"
};

}  // namespace engine
