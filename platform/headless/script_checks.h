#pragma once
// What a script can read of the running game ("print KIND ..." and
// "expect KIND ... VALUE"), checked before the run and read during it:
//
//   scene                          the active scene's name
//   timescale                      the game's time scale (expected as a number)
//   exists OBJECT                  true or false
//   active OBJECT                  active in the hierarchy
//   text OBJECT                    the object's Text
//   pref KEY                       a stored preference, "(none)" when absent
//   position OBJECT                its world position; expected as X Y Z [TOLERANCE] (0.01)
//   distance OBJECT OTHER          between their positions (print only)
//   field OBJECT Type.field        a described field read by name, or "enabled"; a number
//                                  may be expected as VALUE within TOLERANCE
//   animator OBJECT PARAMETER      a parameter of the object's Animator: true or false, or its
//                                  number, which may be expected as VALUE within TOLERANCE
//   state OBJECT                   the current state of its Animator's first layer
//   count Type                     active and enabled components of that type in the loaded scenes
//   count tag TAG                  active objects with that tag
//   gui                            what the last frame's immediate-mode pass drew (the rest of the line)
//   ads [KIND]                     how many ads of a kind the SDK stand-ins showed; alone, the whole record
//   log TEXT                       (expect only) some log line since the previous "expect log" holds TEXT
#include <string>
#include "platform/headless/script.h"

namespace engine {

class LogCapture;

namespace script_checks {

// Empty when the arguments of a print or expect step fit its kind; else what is wrong.
std::string Problem(const ScriptStep& step);
// True when the script has an "expect log" step.
bool ReadsLog(const Script& script);

// "print ...": the line it prints, or false with `error` set.
bool Print(const ScriptStep& step, std::string& line, std::string& error);
// "expect ...": false with `error` set when it does not hold or cannot be read.
// `log` holds the lines since the previous "expect log" and is emptied by one.
bool Expect(const ScriptStep& step, LogCapture* log, std::string& error);

}  // namespace script_checks
}  // namespace engine
