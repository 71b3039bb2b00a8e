#include <gtest/gtest.h>

#include "platform/win32/LocaleText.h"

namespace ksv::platform {
namespace {

TEST(ParseGrouping, ReadsTheSizesUpToTheClosingZero) {
  EXPECT_EQ(ParseGrouping("3;0"), (std::vector<int>{3}));
  EXPECT_EQ(ParseGrouping("3;2;0"), (std::vector<int>{3, 2}));
  EXPECT_EQ(ParseGrouping("3"), (std::vector<int>{3}));
  EXPECT_EQ(ParseGrouping("3;2"), (std::vector<int>{3, 2}));
}

TEST(ParseGrouping, NoGrouping) {
  EXPECT_TRUE(ParseGrouping("0").empty());
  EXPECT_TRUE(ParseGrouping("").empty());
  EXPECT_TRUE(ParseGrouping("0;0").empty());
}

TEST(DateOrderFromPattern, OrderOfTheFirstDayMonthAndYearLetters) {
  EXPECT_EQ(DateOrderFromPattern("M/d/yyyy"), DateOrder::kMonthDayYear);
  EXPECT_EQ(DateOrderFromPattern("dd.MM.yyyy"), DateOrder::kDayMonthYear);
  EXPECT_EQ(DateOrderFromPattern("d/MM/yy"), DateOrder::kDayMonthYear);
  EXPECT_EQ(DateOrderFromPattern("yyyy-MM-dd"), DateOrder::kYearMonthDay);
  EXPECT_EQ(DateOrderFromPattern("yyyy/M/d"), DateOrder::kYearMonthDay);
}

TEST(DateOrderFromPattern, QuotedTextIsSkipped) {
  EXPECT_EQ(DateOrderFromPattern("'day' d 'of' MMMM yyyy"), DateOrder::kDayMonthYear);
  EXPECT_EQ(DateOrderFromPattern("'dy' MM/dd/yyyy"), DateOrder::kMonthDayYear);
}

TEST(DateOrderFromPattern, WithoutDayOrMonthKeepsMonthDayYear) {
  EXPECT_EQ(DateOrderFromPattern(""), DateOrder::kMonthDayYear);
  EXPECT_EQ(DateOrderFromPattern("yyyy"), DateOrder::kMonthDayYear);
}

TEST(EraYearOffset, TheYearsThatTheShortDateAddsTo2000) {
  EXPECT_EQ(EraYearOffset("1/1/2543"), 543);  // Thai Buddhist
  EXPECT_EQ(EraYearOffset("01/01/2000"), 0);
  EXPECT_EQ(EraYearOffset("2000/1/1"), 0);
  EXPECT_EQ(EraYearOffset("1.1.00"), 0);     // no year of four digits
  EXPECT_EQ(EraYearOffset("H12/1/1"), 0);    // an era that counts from 1989
  EXPECT_EQ(EraYearOffset("1/1/12000"), 0);  // five digits are no year of four
}

}  // namespace
}  // namespace ksv::platform
