// How the game's event names reach the SDK.
#include <gtest/gtest.h>
#include "analytics/event_name.h"

namespace {

TEST(EventNameTest, LowerCasesAsciiLettersAndTurnsSpacesIntoUnderscores) {
  struct Case {
    const char* given;
    const char* sent;
  };
  const Case cases[] = {
      {"Spawn_Heli 3", "spawn_heli_3"},
      {"StartPosition_2", "startposition_2"},
      {"Two  Blanks", "two__blanks"},
      {" Edge ", "_edge_"},
      {"ShowInterstitialAd_12", "showinterstitialad_12"},
      {"Tab\tStays", "tab\tstays"},  // only the space character becomes "_"
      // Bytes outside ASCII stay as they are, whatever the locale: UTF-8 "Ä" and
      // Latin-1 "Ä" are not letters to be folded.
      {"\xC3\x84rger Im", "\xC3\x84rger_im"},
      {"\xC4 I", "\xC4_i"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game::NormalizeEventName(c.given), c.sent) << "for \"" << c.given << "\"";
  }
}

}  // namespace
