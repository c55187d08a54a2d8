// The fast reader must give exactly what the careful one gives, or leave
// the text to it: never a different value.
#include "platform/core/json_fast.h"

#include <gtest/gtest.h>

#include "platform/core/json.h"

namespace engine {
namespace {

TEST(JsonFastTest, TakesOrdinaryTextAndBuildsTheSameValue) {
  const std::string deepest = std::string(512, '[') + std::string(512, ']');
  std::string large = "{";
  for (int i = 0; i < 30; ++i) large += "\"k" + std::to_string(i % 20) + "\":" + std::to_string(i) + ",";
  large += "\"end\":true}";
  const char* const texts[] = {
      R"({"zeta":1,"alpha":[true,false,null],"mid":{"y":-2,"x":2.5,"s":"t"},"empty":{},"none":[]})",
      R"({"a":1,"b":2,"a":{"deep":true}})",  // a repeated key replaces the first where it stood
      "[0, -0, 42, -9223372036854775808, 9223372036854775807, 9223372036854775808, 1.0, 1e2, -1.5e-3, 5e-324]",
      R"(["quote\" back\\ \b\f\n\r\t \u0000 \u00e9\ud83d\ude97", "caf)" "\xc3\xa9" R"("])",
      " \t\r\n 7 ",
      "\"text\"",
      deepest.c_str(),
      large.c_str(),
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const std::optional<Value> fast = detail::ParseJsonFast(text);
    ASSERT_TRUE(fast.has_value());
    EXPECT_EQ(*fast, detail::ParseJsonCareful(text));
  }
  const Value dup = *detail::ParseJsonFast(large);
  EXPECT_EQ(dup.Size(), 21u);
  EXPECT_EQ(*dup.Find("k3"), Value(23));
  EXPECT_EQ(dup.AsObject()[3].first, "k3");
  EXPECT_EQ((*detail::ParseJsonFast("[-0]"))[0], Value(0));
  EXPECT_EQ((*detail::ParseJsonFast("[9223372036854775808]"))[0], Value(9223372036854775808.0));
}

TEST(JsonFastTest, LeavesFaultsAndEdgesToTheCarefulReader) {
  const std::string tooDeep = std::string(513, '[') + std::string(513, ']');
  const char* const texts[] = {"", "[1,]", "{\"a\":1}}", "tru", "[1e400]", "\"caf\xe9\"",
                               "[18446744073709551616]", tooDeep.c_str()};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(detail::ParseJsonFast(text).has_value());
  }
  // The careful reader still takes the big integer, as a double.
  EXPECT_EQ(ParseJson("[18446744073709551616]")[0], Value(18446744073709551616.0));
}

// A parsed tree's containers share its memory: a part moved out lives on
// after the rest is gone, and parts copied, grown or swapped stay whole.
TEST(JsonFastTest, PartsOfAParsedTreeOutliveItAndGrow) {
  Value list, copy;
  {
    Value doc = ParseJson(R"({"list":[1,2,3],"obj":{"a":"a text too long for a short string","b":[true]}})");
    list = std::move(*doc.Find("list"));
    copy = *doc.Find("obj");
    Value other = ParseJson("[[9]]");
    std::swap(copy.AsObject()[1].second, other.AsArray()[0]);
  }
  for (int i = 4; i <= 100; ++i) list.Push(i);
  ASSERT_EQ(list.Size(), 100u);
  EXPECT_EQ(list[99], Value(100));
  EXPECT_EQ(list[2], Value(3));
  copy.Set("c", list);
  EXPECT_EQ(DumpJson(*copy.Find("b")), "[9]");
  EXPECT_EQ(copy.Find("a")->AsString(), "a text too long for a short string");
  EXPECT_EQ(copy.Find("c")->Size(), 100u);
}

}  // namespace
}  // namespace engine
