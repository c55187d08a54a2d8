// The headless script: its syntax, and its steps against a running world.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <cmath>
#include <limits>
#include <sstream>
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/engine/time.h"
#include "platform/device/utc_clock.h"
#include "platform/headless/script.h"
#include "platform/input/input_names.h"
#include "platform/input/input.h"
#include "platform/input/touch_input.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/register_types.h"
#include "tests/platform/probe_components.h"
#include "tests/platform/temp_folder.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

// Checks a script in three stages: parsing text into steps, reading it from a file, and running
// the steps against a small world. Bad syntax and impossible numbers throw ScriptError before
// anything runs, while a step that fails at run time writes an error line, adds one to the result
// of Run and lets the next step go on. The run tests share a fixture whose world and output
// outlive each runner, so what one run changes is there for the next.
TEST(ScriptParseTest, MalformedLinesAreRefusedWithTheirLine) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"wait\n", "t.txt:1: expected: wait SECONDS"},
      {"# fine\nwait -1\n", "t.txt:2: the seconds must be a number"},
      {"frames 1.5\n", "whole number"},
      {"jump 3\n", "unknown step 'jump'"},
      {"set volume 3\n", "unknown setting 'volume'"},
      {"set network wifi\n", "none|carrier|lan"},
      {"set memory 99999999999\n", "expected: set memory MB ('99999999999' is more than 2147483647)"},
      {"move Player 1 2\n", "expected: move OBJECT X Y Z"},
      {"print colour X\n", "cannot print 'colour'"},
      {"hold \"Mouse X 1\n", "t.txt:1: a quoted name is not closed"},
      {"hold \"Mouse\" \"X\" 1\n", "expected: hold NAME [VALUE]"},
      // Numbers that no step can take are refused before the run, never cast.
      {"wait inf\n", "the seconds must be a number from 0 to 1000000 ('inf' is not a finite number)"},
      {"wait nan\n", "('nan' is not a finite number)"},
      {"wait 1e300\n", "('1e300' is more than 1000000)"},
      {"wait 1e400\n", "('1e400' is too large a number)"},
      {"frames 9223372036854775807\n", "from 0 to 100000000 ('9223372036854775807' is more than 100000000)"},
      {"frames 99999999999999999999\n", "('99999999999999999999' is too large a number)"},
      {"hold Vertical nan\n", "the value must be a number ('nan' is not a finite number)"},
      {"hold Vertical 1e39\n", "the value must be a number ('1e39' is out of a float's range)"},
      {"move Player 0 -1e39 0\n", "the position must be three numbers ('-1e39' is out of a float's range)"},
      {"set timescale -1\n", "expected: set timescale X, from 0 to 100 ('-1' is less than 0)"},
      {"set timescale inf\n", "('inf' is not a finite number)"},
      {"set memory 0\n", "('0' is less than 1)"},
      {"set pref Speed 1e39\n", "the value cannot be stored ('1e39' is out of a float's range)"},
      {"set pref Speed -inf\n", "the value cannot be stored ('-inf' is not a finite number)"},
      {"expect position A 1e39 0 0\n", "the position must be three numbers ('1e39' is out of a float's range)"},
      {"call Reward\n", "expected: call Type.Method [ARG]"},
      {"touch\n", "expected: touch NAME"},
      {"print ads popups\n", "unknown kind of ad 'popups'"},
      {"expect timescale fast\n", "the time scale must be a number"},
      {"print timescale 1\n", "expected: print timescale"},
      {"expect ads unity:rewarded 1\n", "unknown kind of ad 'unity:rewarded'"},
      {"expect ads interstitial\n", "expected: expect ads KIND COUNT"},
      {"expect ads interstitial -1\n", "the count must be a whole number"},
      {"set clock 2027-01-01\n", "expected: set clock YYYY-MM-DDTHH:MM:SSZ"},
      {"expect position A 1 2\n", "expected: expect position OBJECT X Y Z [TOLERANCE]"},
      {"expect position A 1 2 x\n", "the position must be three numbers"},
      {"expect position A 1 2 3 -1\n", "the tolerance must be a number, 0 or more"},
      {"print field A label\n", "name the field as Type.field"},
      {"expect field A Probe.label\n", "expected: expect field OBJECT Type.field VALUE"},
      {"expect count Probe many\n", "the count must be a whole number"},
      {"expect count tag Player\n", "expected: expect count tag TAG N"},
      {"print distance A\n", "expected: print distance OBJECT OTHER"},
      {"expect distance A B 3\n", "cannot expect 'distance'"},
      {"print log hello\n", "cannot print 'log'"},
      {"pause now\n", "expected: pause"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ParseScript(c.text, "t.txt");
      // Reached only when ParseScript returned without throwing, so a line that is wrongly
      // accepted fails the test instead of passing unnoticed.
      ADD_FAILURE() << "accepted";
    } catch (const ScriptError& e) {
      // The message is matched as a substring, so a row may pin just the part that matters to it,
      // such as the reason in brackets.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  Script s = ParseScript("wait 1.5   # a comment\n\n  press Jump\nexpect text A/B two words\nhold \"Mouse X\" -0.5\n",
                         "t.txt");
  ASSERT_EQ(s.steps.size(), 4u);
  EXPECT_EQ(s.steps[1].line, 3);
  EXPECT_EQ(s.steps[1].text, "press Jump");
  EXPECT_EQ(s.steps[3].args, (std::vector<std::string>{"Mouse X", "-0.5"}));
}

TEST(ScriptFileTest, OnlyARegularTextFileOfReasonableSizeIsReadAndAByteOrderMarkIsSkipped) {
  engine::testing_support::TempFolder folder;
  // Opening a pipe for reading normally blocks until somebody writes to it, so the reader has to
  // find out what kind of file this is without waiting on it.
  ASSERT_EQ(::mkfifo(folder.File("pipe").c_str(), 0600), 0);
  // The length is passed because a string made from the bare literal would end at the first NUL
  // and leave a valid one-step script. Ten bytes are the nine written here and the literal's own
  // terminator.
  ASSERT_TRUE(WriteFileAtomic(folder.File("binary.txt"), std::string("wait 1\n\0\x7f", 10)));
  // One byte over the limit. The content is a single long comment, which leaves the size as the
  // reason to refuse it.
  ASSERT_TRUE(WriteFileAtomic(folder.File("huge.txt"), std::string(kMaxScriptBytes + 1, '#')));
  ASSERT_TRUE(WriteFileAtomic(folder.File("bad.txt"), "\xef\xbb\xbfwait 1\njump\n"));
  const std::pair<std::string, std::string> refused[] = {
      {"/dev/zero", "cannot read the script /dev/zero: it is not a regular file"},
      {folder.File("pipe"), "it is not a regular file"},
      {folder.Path(), "it is a folder"},
      {folder.File("none.txt"), "No such file or directory"},
      {folder.File("huge.txt"), "it is larger than 1048576 bytes"},
      {folder.File("binary.txt"), "is not a text file (it holds NUL bytes)"},
      {folder.File("bad.txt"), "bad.txt:2: unknown step 'jump'"},  // lines count from the first, mark or not
  };
  for (const auto& [path, message] : refused) {
    SCOPED_TRACE(path);
    EXPECT_THAT([&] { ReadScriptFile(path); }, testing::ThrowsMessage<ScriptError>(testing::HasSubstr(message)));
  }
  // This one has both the mark and Windows line ends. Neither may leak into a step: the first verb
  // is exactly wait, and the second text ends at Jump with no carriage return.
  ASSERT_TRUE(WriteFileAtomic(folder.File("marked.txt"), "\xef\xbb\xbfwait 1\r\npress Jump\r\n"));
  const Script marked = ReadScriptFile(folder.File("marked.txt"));
  ASSERT_EQ(marked.steps.size(), 2u);
  EXPECT_EQ(marked.steps[0].verb, "wait");
  EXPECT_EQ(marked.steps[1].text, "press Jump");
}

// A world built so that lookups have something to choose between. Three and Five are bound to the
// same method with different arguments, and Dead is a button that cannot be pressed. Of the three
// Probes, Off has its own disabled and Asleep is an inactive object, which leaves the one on
// Target in use; of the two objects tagged Player, only Hero is active.
class ScriptRunTest : public ::testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The probe types are registered before the JSON that names them is built into objects.
    probes::RegisterProbeTypes();
    world().BuildObjects(ParseJson(R"({"objects": [
      {"name": "Canvas", "children": [
        {"name": "Target", "components": [{"type": "Probe", "label": "t"}]},
        {"name": "Three", "components": [{"type": "Button", "onClick": [
          {"target": "Canvas/Target", "component": "Probe", "method": "Add", "arg": 3}]}]},
        {"name": "Five", "components": [{"type": "Button", "onClick": [
          {"target": "Canvas/Target", "component": "Probe", "method": "Add", "arg": 5}]}]},
        {"name": "Dead", "components": [{"type": "Button", "interactable": false, "onClick": [
          {"target": "Canvas/Target", "component": "Probe", "method": "Ping"}]}]},
        {"name": "Label", "components": [{"type": "Text", "text": "hello world"}]},
        {"name": "Speak", "components": [{"type": "Button", "onClick": [
          {"target": "Canvas/Target", "component": "Probe", "method": "Say"}]}]},
        {"name": "Off", "components": [{"type": "Probe", "label": "off", "enabled": false, "other": "Canvas/Label",
          "targets": ["Canvas/Label", null], "speed": 0.25}]},
        {"name": "Asleep", "active": false, "tag": "Player", "components": [{"type": "Probe"}]},
        {"name": "Hero", "tag": "Player"}
      ]}]})"),
                         "script test");
  }
  // Each call makes a new runner and parses its own text, so line numbers in errors start again at
  // 1, while the output is appended to what earlier calls wrote. The result is the number of steps
  // that failed.
  int Run(const std::string& text) {
    ScriptRunner runner(out, 1.0 / 60);
    return runner.Run(ParseScript(text, "t.txt"));
  }
  probes::Probe* target() { return world().FindByPath("Canvas/Target")->GetComponent<probes::Probe>(); }
  std::ostringstream out;
};

TEST_F(ScriptRunTest, ClicksFindButtonsByMethodArgumentOrPath) {
  EXPECT_EQ(Run("click Probe.Add 5\nclick Probe.Add\nclick Canvas/Three\n"), 0);
  // The argument 5 passes over Three and presses Five, the bare method presses Three, and the path
  // presses Three again, which makes 11.
  EXPECT_EQ(target()->count, 5 + 3 + 3);  // with no argument given, the first bound button
  // Four different ways to miss: no binding has the argument 7, the one button bound to Ping is
  // not interactable, the same button is refused by its path too, and Label is a text.
  EXPECT_EQ(Run("click Probe.Add 7\nclick Probe.Ping\nclick Canvas/Dead\nclick Canvas/Label\n"), 4);
  EXPECT_NE(out.str().find("error: line 1: click Probe.Add 7: no button is bound to it"), std::string::npos);
  EXPECT_NE(out.str().find("error: line 2: click Probe.Ping: the buttons bound to it are not active and interactable"),
            std::string::npos);
  EXPECT_NE(out.str().find("error: line 4: click Canvas/Label: 'Canvas/Label' is not a button"), std::string::npos);
}

TEST_F(ScriptRunTest, PrintsExpectsAndSettings) {
  // A pref takes its type from how the value reads: 500 comes back through GetInt and 1.5 through
  // GetFloat. Asking for a pref or an object that does not exist is an answer, (none) or false,
  // and not an error. Objects are found by full path or by bare name.
  EXPECT_EQ(Run("set pref Coins 500\nset pref Speed 1.5\nset pref Name Ann\nprint pref Coins\nprint pref Speed\n"
                "print pref Name\nprint pref Nope\nprint text Canvas/Label\nmove Target 1 2 3\nprint position Target\n"
                "frames 2\nprint active Canvas/Target\nexpect text Label hello world\nprint exists Nowhere\n"),
            0);
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 500);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Speed"), 1.5f);
  EXPECT_EQ(out.str(),
            "pref Coins = 500\npref Speed = 1.5\npref Name = Ann\npref Nope = (none)\ntext Canvas/Label = hello world\n"
            "position Target = (1, 2, 3)\nactive Canvas/Target = true\nexists Nowhere = false\n");
  // Just the frames step moved time on; the sets, prints and the move take no frame.
  EXPECT_EQ(Time::frameCount(), 2);
  out.str("");
  // The whole text has to match, so hello does not pass for hello world. This differs from expect
  // log, which looks for a part of a line.
  EXPECT_EQ(Run("expect text Canvas/Label hello\nexpect active Canvas/Target false\n"), 2);
  EXPECT_NE(out.str().find("got 'hello world', wanted 'hello'"), std::string::npos);
}

TEST_F(ScriptRunTest, TheTimeScaleIsPrintedAndExpectedAsANumber) {
  EXPECT_EQ(Run("set timescale 0.5\nprint timescale\nexpect timescale 0.50\nexpect timescale 1\n"), 1);
  EXPECT_EQ(out.str(), "timescale = 0.5\nerror: line 4: expect timescale 1: got '0.5', wanted '1'\n");
  Time::SetTimeScale(1);
}

TEST_F(ScriptRunTest, AQuotedNameReachesTheInputOfThatName) {
  // The axis is registered before the script holds it, as the game's own control would be there
  // first.
  TouchInput::RegisterAxis("Mouse X");
  EXPECT_EQ(Run("hold \"Mouse X\" -0.5\nframes 1\n"), 0);
  EXPECT_EQ(TouchInput::GetAxis("Mouse X"), -0.5f);
  // A second runner releases what the first one held, so the held value is kept by the input and
  // not by the runner. It also shows that the end of a run does not let go of an input by itself.
  EXPECT_EQ(Run("release \"Mouse X\"\nframes 1\n"), 0);
  EXPECT_EQ(TouchInput::GetAxis("Mouse X"), 0);
}

TEST_F(ScriptRunTest, AStopRequestEndsTheRunWhereItIsAndTheRestIsNotRun) {
  struct Case {
    const char* script;
    long long stopAfterFrames;  // the request turns true once this many frames ran
    int stoppedLine;            // 0: ran to its end
    const char* printed;
  };
  const Case cases[] = {
      {"print scene\nframes 100000000\nprint scene\n", 10, 2, "scene = Untitled\n"},
      {"print scene\nwait 1000000\nprint scene\n", 10, 2, "scene = Untitled\n"},
      {"frames 10\nprint scene\n", 10, 2, ""},  // the limit came between steps
      {"frames 10\n", 10, 0, ""},                // the script was done at the limit
      {"print scene\nframes 3\n", 0, 1, ""},     // stopped before anything ran
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    out.str("");
    long long frames = 0;
    // The frame step is replaced by a counter, so no engine frame runs and the huge counts cost
    // nothing unless the stop is missed. The request is derived from the same counter, which makes
    // the moment of stopping exact.
    ScriptRunner runner(out, 1.0 / 60);
    runner.stepFrame = [&] { ++frames; };
    runner.stopRequested = [&] { return frames >= c.stopAfterFrames; };
    // Being stopped is not a failure, so the result stays 0 and the caller has to ask StoppedAt to
    // tell the two endings apart.
    EXPECT_EQ(runner.Run(ParseScript(c.script, "t.txt")), 0);
    // Equality shows that the request is looked at between the frames of one step: frames
    // 100000000 ends after 10, with no further frame once the request is true.
    EXPECT_EQ(frames, c.stopAfterFrames);
    EXPECT_EQ(runner.StoppedAt() ? runner.StoppedAt()->line : 0, c.stoppedLine);
    EXPECT_EQ(out.str(), c.printed);
  }
}

TEST_F(ScriptRunTest, InputsByANameNoPartOfTheGameReadsAreWarnedAboutOnce) {
  const std::string_view declared[] = {"Fire1"};
  // Fire1 is the one declared input. E and LeftShift pass as keys, while fire1 is warned about
  // because names are compared with their case.
  InputNames::Declare(declared);
  EXPECT_EQ(Run("press Jmup\nhold Fire1\nrelease Fire1\npress E\nhold LeftShift\npress Jmup\nhold fire1 0.5\n"
                "touch Fire1\nuntouch Fier1\n"),
            0);
  const std::vector<std::string> warned = {
      "script line 1: press Jmup: 'Jmup' is no key and no input the game reads; fed anyway",
      "script line 7: hold fire1 0.5: 'fire1' is no key and no input the game reads; fed anyway",
      "script line 9: untouch Fier1: 'Fier1' is no key and no input the game reads; fed anyway",
  };
  std::vector<std::string> warnings;
  for (const LogEntry& e : log.Entries()) {
    if (e.level == LogLevel::Warning) warnings.push_back(e.message);
  }
  EXPECT_EQ(warnings, warned);
}

TEST(TimeScaleTest, StaysWithinZeroToAHundred) {
  // Values outside the range land on its nearer end, and infinity becomes 100. NaN needs its own
  // rule because every ordered comparison with it is false, so a plain clamp could let it through;
  // here it has to read back as 0.
  const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {-1, 0}, {1e30f, 100}, {std::nanf(""), 0},
                                           {std::numeric_limits<float>::infinity(), 100}};
  for (const auto& [set, read] : cases) {
    Time::SetTimeScale(set);
    EXPECT_EQ(Time::timeScale(), read) << set;
  }
  // This test has no fixture to restore the time scale, so it puts the value back to 1 for
  // whatever runs next in the process.
  Time::SetTimeScale(1);
}

TEST_F(ScriptRunTest, FieldsCountsPositionsAndTheLogCanBePrintedAndExpected) {
  // Fields can be read from a disabled component, yet count Probe gives 1 because it leaves out
  // the disabled and the inactive one. Target at (3, 4, 0) is 5 from Hero at the origin, and 4.05
  // is accepted since it is 0.05 off with 0.1 allowed.
  EXPECT_EQ(Run("print field Canvas/Off Probe.label\nprint field Off Probe.speed\nprint field Off Probe.other\n"
                "print field Off Probe.peer\nprint field Off Probe.targets\nprint field Off Probe.enabled\n"
                "print count Probe\nprint count Button\nprint count tag Player\nprint count tag Nobody\n"
                "move Target 3 4 0\nprint distance Target Hero\n"
                "expect field Off Probe.speed 0.250\nexpect field Target Probe.enabled true\n"
                "expect count Probe 1\nexpect count tag Player 1\n"
                "expect position Target 3 4 0\nexpect position Target 3 4.05 0 0.1\n"
                "click Canvas/Speak\nexpect log t says hello\n"),
            0);
  EXPECT_EQ(out.str(),
            "field Canvas/Off Probe.label = off\nfield Off Probe.speed = 0.25\nfield Off Probe.other = Canvas/Label\n"
            "field Off Probe.peer = (none)\nfield Off Probe.targets = [\"Canvas/Label\",null]\n"
            "field Off Probe.enabled = false\ncount Probe = 1\ncount Button = 4\ncount tag Player = 1\n"
            "count tag Nobody = 0\ndistance Target Hero = 5\n");
  out.str("");
  // Each failure is an error line naming the step; the run goes on.
  EXPECT_EQ(Run("expect field Off Probe.label on\nexpect count Probe 2\nexpect position Target 3 4.5 0\n"
                "expect log t says hello\nprint field Off Marker.value\nprint field Off Probe.colour\n"
                "print field Off Nothing.x\nprint count Nothing\nprint distance Target Nowhere\n"),
            9);
  for (const char* line : {
           "error: line 1: expect field Off Probe.label on: got 'off', wanted 'on'",
           "error: line 2: expect count Probe 2: got '1', wanted '2'",
           "error: line 3: expect position Target 3 4.5 0: got (3, 4, 0), 0.5 away from (3, 4.5, 0), wanted within 0.01",
           "error: line 4: expect log t says hello: no log line since the previous expect log contains 't says hello'",
           "error: line 5: print field Off Marker.value: 'Off' has no Marker",
           "error: line 6: print field Off Probe.colour: Probe has no field 'colour'",
           "error: line 7: print field Off Nothing.x: no component type 'Nothing'",
           "error: line 8: print count Nothing: no component type 'Nothing'",
           "error: line 9: print distance Target Nowhere: no object 'Nowhere'",
       }) {
    EXPECT_NE(out.str().find(line), std::string::npos) << line << "\n" << out.str();
  }
}

TEST_F(ScriptRunTest, ANumberFieldMayBeExpectedWithinADistance) {
  // The field is 0.25, which lies 0.05 from both 0.3 and 0.2, so both limits hold.
  EXPECT_EQ(Run("expect field Off Probe.speed 0.3 within 0.05\nexpect field Off Probe.speed 0.2 within 0.1\n"), 0);
  // 0.5 is 0.25 away with 0.1 allowed. The second step fails although the label is off, because a
  // distance has no meaning for text; the type of a field is known only at run time, so this
  // cannot be refused while parsing.
  EXPECT_EQ(Run("expect field Off Probe.speed 0.5 within 0.1\nexpect field Off Probe.label off within 1\n"), 2);
  EXPECT_NE(out.str().find("error: line 1: expect field Off Probe.speed 0.5 within 0.1: got '0.25', wanted '0.5 within 0.1'"),
            std::string::npos)
      << out.str();
  EXPECT_THROW(ParseScript("expect field Off Probe.speed 0.3 within -1\n", "t.txt"), ScriptError);
}

TEST_F(ScriptRunTest, PauseAndResumeSendThePhonesCallbacksAndTheClockRunsFromWhereItIsSet) {
  // The trace is shared outside the fixture, so it is emptied to make the first entries those of
  // the pause.
  probes::Trace().clear();
  EXPECT_EQ(Run("pause\npause\nresume\nresume\nset clock 2027-01-01T12:00:00Z\nwait 1.5\n"), 2);
  EXPECT_NE(out.str().find("error: line 2: pause: the app is in the background already"), std::string::npos);
  EXPECT_NE(out.str().find("error: line 4: resume: the app is not in the background"), std::string::npos);
  const std::vector<std::string> heard = {"t.OnApplicationFocus(false)", "t.OnApplicationPause(true)",
                                          "t.OnApplicationPause(false)", "t.OnApplicationFocus(true)"};
  // Stops the test here if too few calls were heard, since the next line reads four entries from
  // the start.
  ASSERT_GE(probes::Trace().size(), heard.size());
  // The order matters: focus is lost before the pause, and on return the pause ends before focus
  // comes back. The repeated pause and resume are errors and send nothing in between.
  EXPECT_EQ(std::vector<std::string>(probes::Trace().begin(), probes::Trace().begin() + 4), heard);
  // The first number is the set time in Unix milliseconds, and wait 1.5 adds 1500. An exact match
  // is possible because the clock follows the script's frames and not the real time the test
  // takes.
  EXPECT_EQ(UtcClock::NowUnixMilliseconds(), 1798804800000 + 1500);
}

TEST_F(ScriptRunTest, TouchFeedsTheOnScreenButtonAloneAndCallReachesAMethodByName) {
  // E is also the name of a key, so the test can tell the two inputs apart: touch must press the
  // on-screen button and leave the keyboard alone.
  EXPECT_EQ(Run("touch E\nframes 1\n"), 0);
  EXPECT_TRUE(TouchInput::GetButton("E"));
  EXPECT_FALSE(Input::GetKey("E"));  // no keyboard key
  EXPECT_EQ(Run("untouch E\nframes 1\n"), 0);
  EXPECT_FALSE(TouchInput::GetButton("E"));

  // No object is named, so the call has to find an enabled Probe on an active object, and Target
  // has the only one.
  EXPECT_EQ(Run("call Probe.Add 4\ncall Probe.Ping\n"), 0);
  EXPECT_EQ(target()->count, 4);
  out.str("");
  // Each step breaks a different part of the call: the type, the method, an argument left out, one
  // too many, a method on another type, and an argument that is not a number. These depend on the
  // registered types, so they are run errors and not parse errors.
  EXPECT_EQ(Run("call Nothing.Ping\ncall Probe.Fly\ncall Probe.Add\ncall Probe.Ping 1\ncall Marker.Ping\n"
                "call Probe.Add many\n"),
            6);
  for (const char* error : {"no component type 'Nothing'", "Probe has no method 'Fly' callable by name",
                            "the method takes an argument", "the method takes no argument",
                            "Marker has no method 'Ping'", "method 'Add' takes int, not text"}) {
    EXPECT_NE(out.str().find(error), std::string::npos) << error;
  }
  // With this one disabled no Probe can take the call: the one on Off is disabled and Asleep is
  // inactive. The method exists, so the error speaks of the missing receiver.
  target()->SetEnabled(false);
  out.str("");
  EXPECT_EQ(Run("call Probe.Ping\n"), 1);
  EXPECT_NE(out.str().find("no enabled Probe on an active object"), std::string::npos);
}

}  // namespace
