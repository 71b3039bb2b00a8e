#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "common/StrictNumber.h"

namespace ksv {
namespace {

struct Case {
  std::string text;
  NumberUnit unit;
  std::optional<double> number;
};

constexpr NumberUnit kPlain = NumberUnit::kPlain;
constexpr NumberUnit kPercent = NumberUnit::kPercent;

TEST(StrictNumber, ANumberAndNothingElse) {
  const Case cases[] = {
      {"52", kPlain, 52},
      {" 52 ", kPlain, 52},
      {"\t52\r\n", kPlain, 52},
      {"-4.25", kPlain, -4.25},
      {"+4.25", kPlain, 4.25},
      {".5", kPlain, 0.5},
      {"5.", kPlain, 5},
      {"007", kPlain, 7},
      {"0", kPlain, 0},
      {"5%", kPercent, 5},
      {"5 %", kPercent, 5},
      {" -0.5 % ", kPercent, -0.5},
      {"", kPlain, std::nullopt},
      {"   ", kPlain, std::nullopt},
      {"abc", kPlain, std::nullopt},
      {"52abc", kPlain, std::nullopt},
      {"abc52", kPlain, std::nullopt},
      {"0.50 0.50", kPlain, std::nullopt},
      {"1,000", kPlain, std::nullopt},
      {"1 000", kPlain, std::nullopt},
      {"$40", kPlain, std::nullopt},
      {"1e3", kPlain, std::nullopt},
      {"1D3", kPlain, std::nullopt},
      {"&H10", kPlain, std::nullopt},
      {"nan", kPlain, std::nullopt},
      {"inf", kPlain, std::nullopt},
      {"-", kPlain, std::nullopt},
      {".", kPlain, std::nullopt},
      {"-.", kPlain, std::nullopt},
      {"1..2", kPlain, std::nullopt},
      {"1.2.3", kPlain, std::nullopt},
      {"--5", kPlain, std::nullopt},
      {"+-5", kPlain, std::nullopt},
      {"- 5", kPlain, std::nullopt},
      {"5%", kPlain, std::nullopt},
      {"%5", kPercent, std::nullopt},
      {"5%%", kPercent, std::nullopt},
      {"%", kPercent, std::nullopt},
      {"5 % %", kPercent, std::nullopt},
      {std::string("5\0", 2), kPlain, std::nullopt},
      {std::string("5\0.\0", 4), kPlain, std::nullopt},  // UTF-16
  };
  const NumberLocale english;
  for (const Case& c : cases) {
    EXPECT_EQ(StrictNumber(c.text, english, c.unit), c.number) << '"' << c.text << '"';
  }
}

// The locale's own decimal point reads as the period does; its digit grouping does not.
TEST(StrictNumber, TheLocalesDecimalPointToo) {
  NumberLocale german;
  german.decimalPoint = ",";
  german.groupSeparator = ".";
  EXPECT_EQ(StrictNumber("4,25", german), 4.25);
  EXPECT_EQ(StrictNumber("4.25", german), 4.25);
  EXPECT_EQ(StrictNumber("1.000,5", german), std::nullopt);
  EXPECT_EQ(StrictNumber("4,2,5", german), std::nullopt);
  EXPECT_EQ(StrictNumber("4,25", NumberLocale()), std::nullopt);
  NumberLocale arabic;
  arabic.decimalPoint = "\xD9\xAB";  // U+066B, two bytes in UTF-8
  EXPECT_EQ(StrictNumber("4\xD9\xAB"
                         "5",
                         arabic),
            4.5);
  EXPECT_EQ(StrictNumber("4\xD9", arabic), std::nullopt);
}

// Beyond a double's range a number still reads, as an infinity or as 0, for the range check.
TEST(StrictNumber, DigitsBeyondADoublesRange) {
  const std::optional<double> huge = StrictNumber(std::string(400, '9'), NumberLocale());
  ASSERT_TRUE(huge.has_value());
  EXPECT_TRUE(std::isinf(*huge) && *huge > 0);
  const std::optional<double> negative = StrictNumber("-" + std::string(400, '9'), NumberLocale());
  ASSERT_TRUE(negative.has_value());
  EXPECT_TRUE(std::isinf(*negative) && *negative < 0);
  const std::optional<double> tiny =
      StrictNumber("0." + std::string(400, '0') + "1", NumberLocale());
  ASSERT_TRUE(tiny.has_value());
  EXPECT_EQ(*tiny, 0);
}

}  // namespace
}  // namespace ksv
