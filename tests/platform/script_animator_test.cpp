// The script's view of an animator: its parameters by name and the state of
// its first layer, printed and expected like any other value.
#include <sstream>
#include "platform/headless/script.h"
#include "tests/platform/animator_fixture.h"

namespace animator_test {
namespace {

// Plays script text against the hero animator that the base fixture supplies, and checks what the
// steps write and how many of them fail. Run parses the text, plays it at 60 frames a second and
// returns the number of error lines. The runs of one test share the world and the output stream,
// so a test empties the stream before it checks a later run on its own.
class ScriptAnimatorTest : public AnimatorTest {
 protected:
  int Run(const std::string& text) {
    ScriptRunner runner(out, 1.0 / 60);
    return runner.Run(ParseScript(text, "t.txt"));
  }
  std::ostringstream out;
};

TEST_F(ScriptAnimatorTest, ParametersAndTheStateArePrintedAndExpected) {
  Animator* a = Hero();
  GameObject::Create("Rock");
  a->SetFloat("Speed", 0.25f);
  a->SetInteger("Weapon", 2);
  // Numbers are compared by value, not by spelling: 0.250 matches 0.25, and 0.3 within 0.1 accepts
  // it because it is 0.05 away.
  EXPECT_EQ(Run("print animator Hero Speed\nprint animator Hero Weapon\nprint animator Hero Grounded\n"
                "print animator Hero Shoot\nprint state Hero\n"
                "expect animator Hero Speed 0.250\nexpect animator Hero Speed 0.3 within 0.1\n"
                "expect animator Hero Grounded true\nexpect animator Hero Weapon 2\nexpect state Hero Locomotion\n"),
            0);
  EXPECT_EQ(out.str(),
            "animator Hero Speed = 0.25\nanimator Hero Weapon = 2\nanimator Hero Grounded = true\n"
            "animator Hero Shoot = false\nstate Hero = Locomotion\n");
  out.str("");
  a->SetBool("Fly", true);
  // Thirty frames are half a second, enough for the state to reach Fly. Of the seven steps the
  // first two pass and the other five fail without ending the run; the last fails since 0.25 is
  // 0.75 from 1.
  EXPECT_EQ(Run("frames 30\nexpect state Hero Fly\nexpect state Hero Locomotion\nexpect animator Hero Fly false\n"
                "print animator Hero Colour\nprint state Rock\nexpect animator Hero Speed 1 within 0.5\n"),
            5);
  for (const char* line : {
           "error: line 3: expect state Hero Locomotion: got 'Fly', wanted 'Locomotion'",
           "error: line 4: expect animator Hero Fly false: got 'true', wanted 'false'",
           "error: line 5: print animator Hero Colour: the animator of 'Hero' has no parameter 'Colour'",
           "error: line 6: print state Rock: 'Rock' has no Animator",
           "error: line 7: expect animator Hero Speed 1 within 0.5: got '0.25', wanted '1 within 0.5'",
       }) {
    EXPECT_NE(out.str().find(line), std::string::npos) << line << "\n" << out.str();
  }
  EXPECT_EQ(log.Count("Colour"), 0u);  // a question, not a use: nothing is logged
}

TEST_F(ScriptAnimatorTest, MalformedAnimatorStepsAreRefusedBeforeTheRun) {
  for (const char* text : {"print animator Hero\n", "expect animator Hero Speed\n", "expect animator Hero Speed 1 2\n",
                           "expect animator Hero Speed 1 within -1\n", "print state\n", "expect state Hero\n"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(ParseScript(text, "t.txt"), ScriptError);
  }
}

}  // namespace
}  // namespace animator_test
