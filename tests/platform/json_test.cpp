/*
 * Checks that JSON text and Value trees convert into each other without loss, and that bad text is
 * reported with its place. Most tests go through both ParseJson and DumpJson, so a change to
 * either side can break them. Object members keep the order in which they were first seen, which
 * the tests check by position. Malformed input must raise a JsonError carrying a line, a column
 * and a plain message.
 */
#include "platform/core/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(JsonTest, RoundTripKeepsMemberOrderAndKinds) {
  // "zeta" stands before "alpha" so that a container sorting its members would fail the
  // comparison.
  const std::string text =
      R"({"zeta":1,"alpha":[true,false,null],"mid":{"y":-2,"x":2.5,"s":"t"},"empty":{},"none":[]})";
  const Value v = ParseJson(text);
  ASSERT_TRUE(v.IsObject());
  EXPECT_EQ(v.AsObject()[0].first, "zeta");
  EXPECT_EQ(v.AsObject()[1].first, "alpha");
  EXPECT_TRUE(v.Find("zeta")->IsInt());
  EXPECT_TRUE(v.Find("mid")->Find("x")->IsDouble());
  EXPECT_EQ(DumpJson(v), text);
  // Indentation adds only white space, so the indented text must parse to an equal tree.
  EXPECT_EQ(ParseJson(DumpJson(v, 2)), v);
}

TEST(JsonTest, IndentedLayout) {
  const Value v = ParseJson(R"({"a":[1,{"b":null}],"c":{},"d":[]})");
  EXPECT_EQ(DumpJson(v, 2),
            "{\n"
            "  \"a\": [\n"
            "    1,\n"
            "    {\n"
            "      \"b\": null\n"
            "    }\n"
            "  ],\n"
            "  \"c\": {},\n"
            "  \"d\": []\n"
            "}");
  // An indent of 0 still breaks lines, only without leading spaces. The one-line form comes from
  // giving no indent at all.
  EXPECT_EQ(DumpJson(Value(ValueArray{Value(1), Value(2)}), 0), "[\n1,\n2\n]");
}

TEST(JsonTest, NumbersPrintInShortestRoundTripForm) {
  struct Case {
    Value value;
    const char* text;
  };
  // Floats must print as their own shortest decimal: 0.1f widened directly to a double would show
  // as 0.10000000149011612. Whole doubles keep ".0" so they do not read back as integers. NaN and
  // infinity have no JSON form and become null.
  const Case cases[] = {
      {Value(0.0015f), "0.0015"},
      {Value(0.1f), "0.1"},
      {Value(12.5f), "12.5"},
      {Value(0.1), "0.1"},
      {Value(2.0), "2.0"},
      {Value(-0.0), "-0.0"},
      {Value(1e300), "1e+300"},
      {Value(5e-324), "5e-324"},
      {Value(0.30000000000000004), "0.30000000000000004"},
      {Value(123456789.0), "123456789.0"},
      {Value(int64_t{-9223372036854775807 - 1}), "-9223372036854775808"},
      {Value(std::nan("")), "null"},
      {Value(-std::numeric_limits<double>::infinity()), "null"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DumpJson(c.value), c.text);
    // Leaves out the integer and the values written as null, which cannot come back as doubles.
    if (c.value.IsDouble() && std::isfinite(c.value.AsDouble())) {
      const Value back = ParseJson(c.text);
      EXPECT_TRUE(back.IsDouble()) << c.text;
      // Exact equality also binds the float cases: Value(0.1f) must hold the double nearest to
      // 0.1, not the widened float. For -0.0 this cannot see the sign, since -0.0 == 0.0; the text
      // check above does.
      EXPECT_EQ(back.AsDouble(), c.value.AsDouble()) << c.text;
    }
  }
}

TEST(JsonTest, ParsedNumbersKeepIntegersExact) {
  const Value v = ParseJson("[0, -0, 42, -9223372036854775808, 9223372036854775807, 9223372036854775808, "
                            "18446744073709551616, 1.0, 1e2, -1.5e-3]");
  EXPECT_EQ(v[0], Value(0));
  EXPECT_EQ(v[1], Value(0));
  EXPECT_EQ(v[2], Value(42));
  // Both ends of the int64 range must survive exactly; passing through a double would round the
  // largest one up.
  EXPECT_EQ(v[3], Value(std::numeric_limits<int64_t>::min()));
  EXPECT_EQ(v[4], Value(std::numeric_limits<int64_t>::max()));
  EXPECT_EQ(v[5], Value(9223372036854775808.0));  // past int64: a double
  EXPECT_EQ(v[6], Value(18446744073709551616.0));
  EXPECT_EQ(v[7], Value(1.0));
  EXPECT_EQ(v[8], Value(100.0));
  EXPECT_EQ(v[9], Value(-1.5e-3));
}

TEST(JsonTest, StringsEscapeControlCharactersAndPassUtf8Through) {
  // The zero byte is added as a single character because a literal converted to a string would
  // stop there.
  const std::string raw = std::string("quote\" back\\ slash/ \b\f\n\r\t bell\x07 nul") + '\0' +
                          " unit\x1f del\x7f caf\xc3\xa9 \xf0\x9f\x9a\x97";
  const std::string expected =
      R"("quote\" back\\ slash/ \b\f\n\r\t bell\u0007 nul\u0000 unit\u001f del)"
      "\x7f caf\xc3\xa9 \xf0\x9f\x9a\x97\"";
  EXPECT_EQ(DumpJson(Value(raw)), expected);
  EXPECT_EQ(ParseJson(expected).AsString(), raw);
  // Escaped code points decode to UTF-8, surrogate pairs included.
  EXPECT_EQ(ParseJson(R"("\u00e9\ud83d\ude97\u0041")").AsString(), "\xc3\xa9\xf0\x9f\x9a\x97" "A");
  // Member names are escaped the same way.
  EXPECT_EQ(DumpJson(ParseJson(R"({"a\"b\n":1})")), R"({"a\"b\n":1})");
}

TEST(JsonTest, WhatIsWrittenAlwaysParsesBackEvenFromIllFormedUtf8) {
  // The UTF-8 form of U+FFFD, the replacement character.
  const std::string kReplacement = "\xef\xbf\xbd";
  // Each bad byte is replaced on its own, not each broken sequence: the cut-off "\xe2\x82" gives
  // two replacements and the four bytes above U+10FFFF give four.
  const struct {
    const char* why;
    std::string raw;
    std::string read;
  } cases[] = {
      {"a Latin-1 byte", "caf\xe9", "caf" + kReplacement},
      {"a lone continuation byte", "a\x80" "b", "a" + kReplacement + "b"},
      {"a cut-off character", "\xe2\x82", kReplacement + kReplacement},
      {"an overlong slash", "\xc0\xaf", kReplacement + kReplacement},
      {"a surrogate", "\xed\xa0\x80", kReplacement + kReplacement + kReplacement},
      {"above U+10FFFF", "\xf4\x90\x80\x80", kReplacement + kReplacement + kReplacement + kReplacement},
      {"well-formed, kept", "\xf4\x8f\xbf\xbf \xef\xbf\xbd \xc2\x80", "\xf4\x8f\xbf\xbf \xef\xbf\xbd \xc2\x80"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Value object = Value::MakeObject();
    // The same bytes serve as name and value, so both are covered by the repair.
    object.Set(c.raw, Value(c.raw));
    const Value back = ParseJson(DumpJson(object));
    ASSERT_EQ(back.Size(), 1u);
    EXPECT_EQ(back.AsObject()[0].first, c.read);
    EXPECT_EQ(back.AsObject()[0].second.AsString(), c.read);
  }
}

TEST(JsonTest, RepeatedKeyReplacesTheEarlierValueInPlace) {
  const Value small = ParseJson(R"({"a":1,"b":2,"a":{"deep":true}})");
  // The repeated "a" takes the new value but keeps its first position, ahead of "b".
  EXPECT_EQ(DumpJson(small), R"({"a":{"deep":true},"b":2})");

  // Large objects find repeats through an index; the result must be the same.
  std::string text = "{";
  for (int i = 0; i < 40; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  // The loop made k0 to k39, which is 40 members. Two of these three replace earlier ones and only
  // k40 is new, hence 41.
  text += R"("k3":"again","k39":[1],"k40":40})";
  const Value large = ParseJson(text);
  ASSERT_EQ(large.Size(), 41u);
  EXPECT_EQ(large.AsObject()[3].first, "k3");
  EXPECT_EQ(*large.Find("k3"), Value("again"));
  // The replaced k39 stays in slot 39, so k40 follows it.
  EXPECT_EQ(large.AsObject()[39].second, Value(ValueArray{Value(1)}));
  EXPECT_EQ(large.AsObject()[40].first, "k40");
}

TEST(JsonTest, MalformedTextReportsLineAndColumn) {
  struct Case {
    const char* text;
    int line;
    int column;
    const char* message;
  };
  // Lines and columns start at 1 and point at the offending character: in "[1,]" the bracket is
  // the fourth. Text that stops short is reported one past its end, so "tru" gives column 4. In
  // "[01]" the 0 is already a whole number, which makes the 1 at column 3 the surprise. "\r\n"
  // counts as one line break.
  const Case cases[] = {
      {"", 1, 1, "unexpected end of input; expected a value"},
      {"[1,]", 1, 4, "unexpected ']'; expected a value"},
      {"[1 2]", 1, 4, "expected ']'"},
      {"{\"a\" 1}", 1, 6, "expected ':'"},
      {"{\"a\":1,}", 1, 8, "expected a quoted member name"},
      {"{\n  \"a\": [1, 2,\n   ]\n}", 3, 4, "unexpected ']'"},
      {"[\n\n", 3, 1, "unexpected end of input"},
      {"{\"a\":1}}", 1, 8, "expected nothing more after the value"},
      {"tru", 1, 4, "invalid literal"},
      {"[01]", 1, 3, "unexpected number"},
      {"\"abc\ndef\"", 1, 5, "control character"},
      {"\"abc", 1, 5, "missing closing quote"},
      {"[\"\\q\"]", 1, 4, "after backslash"},
      // Columns count characters: the two-byte 'é' is one column.
      {"{\"\xc3\xa9\": x}", 1, 7, "invalid literal"},
      {"\r\n\t[1e400]", 2, 7, "number overflow"},  // at the number's last digit
  };
  for (const Case& c : cases) {
    try {
      ParseJson(c.text);
      ADD_FAILURE() << "parsed: " << c.text;
    } catch (const JsonError& e) {
      EXPECT_EQ(e.Line(), c.line) << c.text << " -> " << e.what();
      EXPECT_EQ(e.Column(), c.column) << c.text << " -> " << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.text << " -> " << e.what();
      // Plain words only: no library ids, and the place is left to the caller.
      for (const char* noise : {"json.exception", "parse error", "at line", "byte"}) {
        EXPECT_EQ(std::string(e.what()).find(noise), std::string::npos) << e.what();
      }
    }
  }
}

TEST(JsonTest, DeepNestingIsAnErrorNotACrash) {
  // The brackets are never closed, so the depth limit has to stop the parser before it reaches the
  // end of the text, and before recursion could exhaust the stack.
  const std::string deep = "{\"a\":\n" + std::string(100000, '[');
  try {
    ParseJson(deep);
    ADD_FAILURE() << "parsed";
  } catch (const JsonError& e) {
    EXPECT_NE(std::string(e.what()).find("nesting deeper"), std::string::npos) << e.what();
    EXPECT_EQ(e.Line(), 2);
    EXPECT_EQ(e.Column(), 512);  // the object is level 1, so the 512th '[' opens level 513
  }
  // Brackets inside strings do not count as nesting.
  const std::string fine = std::string(300, '[') + "\"[[[[{{{{\"" + std::string(300, ']');
  // The 300 real levels are within the 512 that are allowed.
  EXPECT_NO_THROW(ParseJson(fine));
}

}  // namespace
}  // namespace engine
