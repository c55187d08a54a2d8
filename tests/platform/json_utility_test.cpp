/*
 * Writes a described struct to JSON and reads it back, checking field order, defaults for absent
 * fields and the errors raised for bad input.
 */
#include <gtest/gtest.h>
#include "platform/engine/json_utility.h"

using namespace engine;

namespace {

struct Revenue {
  std::string platform = "AdMob";
  float value = 0.0015f;
  int64_t micros = 1500;
  std::vector<std::string> tags;
  // The order of these calls, not of the members, is the order in which ToJson writes the fields.
  static void Describe(RecordBuilder<Revenue>& r) {
    r.Field("platform", &Revenue::platform);
    r.Field("value", &Revenue::value);
    r.Field("micros", &Revenue::micros);
    r.Field("tags", &Revenue::tags);
  }
};

TEST(JsonUtilityTest, RecordsKeepFieldOrderAndShortestFloats) {
  Revenue r;
  r.tags = {"a", "b"};
  EXPECT_EQ(JsonUtility::ToJson(r), R"({"platform":"AdMob","value":0.0015,"micros":1500,"tags":["a","b"]})");
  Revenue back = JsonUtility::FromJson<Revenue>(R"({"micros": 7, "value": 2.5})");
  EXPECT_EQ(back.micros, 7);
  EXPECT_FLOAT_EQ(back.value, 2.5f);
  EXPECT_EQ(back.platform, "AdMob");  // absent fields keep their defaults
}

TEST(JsonUtilityTest, FaultsNameTheField) {
  try {
    // The string fits no int64_t, so the read throws and FAIL is reached only if it did not.
    JsonUtility::FromJson<Revenue>(R"({"micros": "many"})");
    FAIL();
  } catch (const JsonError& e) {
    EXPECT_NE(std::string(e.what()).find("micros"), std::string::npos) << e.what();
  }
  // A key that Describe never registered is an error, not ignored.
  EXPECT_THROW(JsonUtility::FromJson<Revenue>(R"({"unknown": 1})"), JsonError);
  EXPECT_THROW(JsonUtility::FromJson<Revenue>("{"), JsonError);
}

}  // namespace
