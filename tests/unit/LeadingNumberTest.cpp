#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string_view>

#include "common/LeadingNumber.h"

namespace ksv {
namespace {

struct Case {
  std::string_view text;
  double value;
};

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(LeadingNumberTest, ReadsTheNumberAtTheFront) {
  // Blanks, tabs and line feeds are skipped anywhere; a carriage return ends the number.
  const Case cases[] = {
      {"12.5", 12.5}, {"1 000", 1000}, {"1,500", 1},   {"$40", 0},          {"12abc", 12},
      {"", 0},        {"  -7", -7},    {"+5", 5},      {"- 5", -5},         {".5", 0.5},
      {"-.5", -0.5},  {"1.", 1},       {"1.2.3", 1.2}, {"150 shares", 150}, {"\t1\n2", 12},
      {"1\r2", 1},    {"\r5", 0},      {"-", 0},       {"+-5", 0},          {".", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.value) << c.text;
}

TEST(LeadingNumberTest, ReadsExponentsOnlyWithDigits) {
  const Case cases[] = {
      {"1E3", 1000},
      {"1D2", 100},
      {"1e", 1},
      {"1E+", 1},
      {"2e-1", 0.2},
      {"1.5d-1", 0.15},
      {"1 e 3", 1000},
      {"1E3.5", 1000},
      {"E5", 0},
      {".5e1", 5},
      {"1e400", kInf},
      {"-1e400", -kInf},
      {"1e-400", 0},
      {"1e99999999999999999999", kInf},
      {"0e99999999999999999999", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.value) << c.text;
}

TEST(LeadingNumberTest, ConvertsDecimalsCorrectlyRounded) {
  const Case cases[] = {
      {"0.1", 0.1},
      {"123456789012345678901", 123456789012345678901.0},
      {"2.2250738585072011e-308", 2.2250738585072011e-308},
      {"9007199254740993", 9007199254740993.0},  // a tie between two doubles
      {"0.000000000000000000000000000001234", 1.234e-30},
  };
  for (const auto& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.value) << c.text;
}

TEST(LeadingNumberTest, ReadsHexadecimalAndOctalWholeNumbers) {
  const Case cases[] = {
      {"&H1F", 31},
      {"&hff", 255},
      {"&O17", 15},
      {"&o777", 511},
      {"& H 1F", 31},
      {"&H", 0},
      {"&O", 0},
      {"&O8", 0},
      {"&H1Fg2", 31},
      {"&O178", 15},
      {"&H1.5", 1},
      {"-&H10", 0},
      {"&X10", 0},
      {"&HFFFFFFFFFFFFFFFFF", 0x1p68},  // 2^68 - 1 rounds to 2^68
      {"&O7777777777777777777777", 0x1p66},
  };
  for (const auto& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.value) << c.text;
}

TEST(LeadingNumberTest, ZeroIsNeverNegative) {
  for (std::string_view text : {"-0", "-", "-0.0e5", "-1e-400"}) {
    EXPECT_FALSE(std::signbit(LeadingNumber(text))) << text;
  }
}

}  // namespace
}  // namespace ksv
