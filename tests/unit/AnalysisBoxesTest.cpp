#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "chart/AnalysisBoxes.h"
#include "common/DateText.h"

namespace ksv {
namespace {

const Locale kEnglish = EnglishUnitedStates();

DayNumber Day(const std::string& text) {
  return *ParseDateText(text, kEnglish.date);
}

const TradeDays kDays{Day("Jan 5, 1998"), Day("Feb 4, 1998")};

// Stock price, volatility, rate, dividend, ex-date, valuation date.
const AnalysisTexts kGood = {"48", "25", "5", "0.50", "Jan 26, 1998", "Jan 5, 1998"};

TEST(AnalysisBoxes, ReadAsTypedInPercentAndDollars) {
  const auto read = ReadAnalysisBoxes(kGood, kDays, kEnglish);
  ASSERT_TRUE(std::holds_alternative<AnalysisInputs>(read));
  const AnalysisInputs& in = std::get<AnalysisInputs>(read);
  EXPECT_EQ(in.spot, M(48.0).value());
  EXPECT_DOUBLE_EQ(in.volatility, 0.25);
  EXPECT_DOUBLE_EQ(in.rate, 0.05);
  ASSERT_TRUE(in.dividend.has_value());
  EXPECT_EQ(*in.dividend, M(0.5).value());
  EXPECT_EQ(in.exDate, Day("Jan 26, 1998"));
  EXPECT_EQ(in.valuationDay, kDays.first);
}

TEST(AnalysisBoxes, TheDividendIsOptionalAndZeroIsNone) {
  for (const std::string& dividend : {std::string(), std::string("0")}) {
    AnalysisTexts texts = kGood;
    texts[3] = dividend;
    texts[4] = "";
    const auto read = ReadAnalysisBoxes(texts, kDays, kEnglish);
    ASSERT_TRUE(std::holds_alternative<AnalysisInputs>(read)) << dividend;
    EXPECT_FALSE(std::get<AnalysisInputs>(read).dividend.has_value());
  }
}

struct Bad {
  AnalysisBox box;
  std::string text;
  std::string message;
  std::string title;
};

// Every box's bad input, with the program's kind of message naming the box by its label.
const std::vector<Bad> kBad = {
    {AnalysisBox::kStockPrice, "", "Stock price is required.", "Sorry"},
    {AnalysisBox::kStockPrice, "0", "Stock price must be more than 0 and at most 1,000,000,000",
     "Input error"},
    {AnalysisBox::kStockPrice, "abc", "Stock price must be a number.", "Input error"},
    {AnalysisBox::kStockPrice, "52abc", "Stock price must be a number.", "Input error"},
    {AnalysisBox::kStockPrice, "1,000", "Stock price must be a number.", "Input error"},
    {AnalysisBox::kStockPrice, "48%", "Stock price must be a number.", "Input error"},
    {AnalysisBox::kStockPrice, "$48", "Stock price must be a number.", "Input error"},
    {AnalysisBox::kVolatility, "", "Volatility (%) is required.", "Sorry"},
    {AnalysisBox::kVolatility, "0", "Volatility (%) must be between 0.01 and 500", "Input error"},
    {AnalysisBox::kVolatility, "501", "Volatility (%) must be between 0.01 and 500", "Input error"},
    {AnalysisBox::kVolatility, "25%%", "Volatility (%) must be a number.", "Input error"},
    {AnalysisBox::kVolatility, "%", "Volatility (%) must be a number.", "Input error"},
    {AnalysisBox::kRate, "", "Interest rate (%) is required.", "Sorry"},
    {AnalysisBox::kRate, "-11", "Interest rate (%) must be between -10 and 100", "Input error"},
    {AnalysisBox::kRate, "101", "Interest rate (%) must be between -10 and 100", "Input error"},
    {AnalysisBox::kRate, "abc", "Interest rate (%) must be a number.", "Input error"},
    {AnalysisBox::kRate, "52abc", "Interest rate (%) must be a number.", "Input error"},
    {AnalysisBox::kRate, "1e3", "Interest rate (%) must be a number.", "Input error"},
    {AnalysisBox::kRate, "nan", "Interest rate (%) must be a number.", "Input error"},
    {AnalysisBox::kRate, "5 5", "Interest rate (%) must be a number.", "Input error"},
    {AnalysisBox::kDividend, "-1", "Dividend a share must be 0 or more", "Input error"},
    {AnalysisBox::kDividend, "0.50 0.50", "Dividend a share must be a number.", "Input error"},
    {AnalysisBox::kDividend, "0.50%", "Dividend a share must be a number.", "Input error"},
    {AnalysisBox::kDividend, "48", "Dividend a share must be less than Stock price", "Input error"},
    {AnalysisBox::kExDate, "", "Ex-dividend date is required.", "Sorry"},
    {AnalysisBox::kExDate, "Feb 30, 1998", "Invalid Ex-dividend date", "Input error"},
    {AnalysisBox::kValueDate, "", "Valuation date is required.", "Sorry"},
    {AnalysisBox::kValueDate, "soon", "Invalid Valuation date", "Input error"},
    {AnalysisBox::kValueDate, "Jan 4, 1998",
     "Valuation date must lie between the trade's first date and its expiration date",
     "Input error"},
    {AnalysisBox::kValueDate, "Feb 5, 1998",
     "Valuation date must lie between the trade's first date and its expiration date",
     "Input error"},
};

TEST(AnalysisBoxes, EachBadInputNamesItsBox) {
  for (const Bad& bad : kBad) {
    AnalysisTexts texts = kGood;
    texts[static_cast<size_t>(bad.box)] = bad.text;
    const auto read = ReadAnalysisBoxes(texts, kDays, kEnglish);
    ASSERT_TRUE(std::holds_alternative<AnalysisMessage>(read)) << bad.message;
    const AnalysisMessage& message = std::get<AnalysisMessage>(read);
    EXPECT_EQ(message.text, bad.message);
    EXPECT_EQ(message.title, bad.title) << bad.message;
    EXPECT_EQ(message.box, bad.box) << bad.message;
  }
}

// Blanks around a number, and a percent sign after one in a percent box, are no fault.
TEST(AnalysisBoxes, BlanksAndAPercentSignInAPercentBoxAreFine) {
  const AnalysisTexts texts = {" 48 ", "25 %", " 5% ", "0.50 ", "Jan 26, 1998", "Jan 5, 1998"};
  const auto read = ReadAnalysisBoxes(texts, kDays, kEnglish);
  ASSERT_TRUE(std::holds_alternative<AnalysisInputs>(read));
  const AnalysisInputs& in = std::get<AnalysisInputs>(read);
  EXPECT_EQ(in.spot, M(48.0).value());
  EXPECT_DOUBLE_EQ(in.volatility, 0.25);
  EXPECT_DOUBLE_EQ(in.rate, 0.05);
  EXPECT_EQ(*in.dividend, M(0.5).value());
}

// Where the locale writes a decimal comma, as the volatility box is filled, it reads as one.
TEST(AnalysisBoxes, TheLocalesDecimalPointReadsAsOne) {
  Locale german = kEnglish;
  german.number.decimalPoint = ",";
  german.number.groupSeparator = ".";
  AnalysisTexts texts = kGood;
  texts[1] = "25,5";
  texts[2] = "4.25";
  const auto read = ReadAnalysisBoxes(texts, kDays, german);
  ASSERT_TRUE(std::holds_alternative<AnalysisInputs>(read));
  EXPECT_DOUBLE_EQ(std::get<AnalysisInputs>(read).volatility, 0.255);
  EXPECT_DOUBLE_EQ(std::get<AnalysisInputs>(read).rate, 0.0425);
}

// An ex-date without its dividend asks for the dividend; the first bad box in the window's
// order is the one told.
TEST(AnalysisBoxes, AnExDateWantsItsDividendAndTheFirstBadBoxIsTold) {
  AnalysisTexts texts = kGood;
  texts[3] = "";
  const auto alone = ReadAnalysisBoxes(texts, kDays, kEnglish);
  ASSERT_TRUE(std::holds_alternative<AnalysisMessage>(alone));
  EXPECT_EQ(std::get<AnalysisMessage>(alone).text, "Dividend a share is required.");
  texts = kGood;
  texts[1] = "0";
  texts[5] = "";
  const auto two = ReadAnalysisBoxes(texts, kDays, kEnglish);
  ASSERT_TRUE(std::holds_alternative<AnalysisMessage>(two));
  EXPECT_EQ(std::get<AnalysisMessage>(two).box, AnalysisBox::kVolatility);
}

}  // namespace
}  // namespace ksv
