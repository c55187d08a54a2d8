#include "platform/core/value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

std::string ErrorOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "no error";
}

TEST(ValueTest, TypedReadsOfTheWrongKindNameBothKinds) {
  const Value number(7);
  const Value text("seven");
  const Value list = Value::MakeArray();
  EXPECT_EQ(ErrorOf([&] { text.AsInt(); }), "expected int, found string");
  EXPECT_EQ(ErrorOf([&] { number.AsString(); }), "expected string, found int");
  EXPECT_EQ(ErrorOf([&] { number.AsBool(); }), "expected bool, found int");
  EXPECT_EQ(ErrorOf([&] { list.AsObject(); }), "expected object, found array");
  EXPECT_EQ(ErrorOf([&] { Value().AsArray(); }), "expected array, found null");
  EXPECT_EQ(ErrorOf([&] { text.AsDouble(); }), "expected double, found string");
}

TEST(ValueTest, IntAndDoubleReadAsEachOtherOnlyWhenExact) {
  EXPECT_EQ(Value(3.0).AsInt(), 3);
  EXPECT_EQ(Value(-9.007199254740992e15).AsInt(), -9007199254740992);
  EXPECT_EQ(Value(-9223372036854775808.0).AsInt(), std::numeric_limits<int64_t>::min());
  EXPECT_DOUBLE_EQ(Value(5).AsDouble(), 5.0);
  for (double bad : {3.5, 9223372036854775808.0, -1e19, std::nan(""), std::numeric_limits<double>::infinity()}) {
    EXPECT_THROW(Value(bad).AsInt(), std::runtime_error) << bad;
  }
}

TEST(ValueTest, FloatKeepsItsShortestDecimalForm) {
  EXPECT_EQ(Value(0.0015f).AsDouble(), 0.0015);
  EXPECT_EQ(Value(0.1f).AsDouble(), 0.1);
  EXPECT_EQ(Value(16777216.0f).AsDouble(), 16777216.0);
  EXPECT_EQ(static_cast<float>(Value(3.4028235e38f).AsDouble()), 3.4028235e38f);
  EXPECT_TRUE(std::isinf(Value(std::numeric_limits<float>::infinity()).AsDouble()));
  EXPECT_TRUE(std::isnan(Value(std::numeric_limits<float>::quiet_NaN()).AsDouble()));
}

TEST(ValueTest, ObjectMembersKeepInsertionOrderAndReplaceInPlace) {
  Value v;  // null becomes an object on the first Set
  v.Set("z", 1);
  v.Set("a", 2);
  v.Set("m", 3);
  v.Set("a", "two");
  ASSERT_EQ(v.Size(), 3u);
  EXPECT_EQ(v.AsObject()[0].first, "z");
  EXPECT_EQ(v.AsObject()[1].first, "a");
  EXPECT_EQ(v.AsObject()[1].second, Value("two"));
  ASSERT_NE(v.Find("m"), nullptr);
  EXPECT_EQ(v.Find("m")->AsInt(), 3);
  EXPECT_EQ(v.Find("missing"), nullptr);
  EXPECT_TRUE(v.Erase("z"));
  EXPECT_FALSE(v.Erase("z"));
  EXPECT_EQ(v.AsObject()[0].first, "a");
  EXPECT_EQ(Value(4).Find("a"), nullptr);
  EXPECT_EQ(Value(4).Size(), 0u);
  EXPECT_THROW(Value(4).Set("a", 1), std::runtime_error);
}

TEST(ValueTest, EqualityDistinguishesIntFromDouble) {
  EXPECT_EQ(Value(1), Value(int64_t{1}));
  EXPECT_NE(Value(1), Value(1.0));
  Value list;  // null becomes an array on the first Push
  list.Push(1);
  list.Push("x");
  EXPECT_EQ(list, Value(ValueArray{Value(1), Value("x")}));
  EXPECT_NE(list, Value(ValueArray{Value(1.0), Value("x")}));
}

}  // namespace
}  // namespace engine
