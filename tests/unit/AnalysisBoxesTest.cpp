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

// Stock price, volatility, rate, valuation date, strike, dividends.
const AnalysisTexts kGood = {"48", "25", "5", "Jan 5, 1998", "", "Jan 26, 1998  0.50"};

// As typed, and with blanks around a number and a percent sign after one in a percent box,
// which are no fault.
TEST(AnalysisBoxes, ReadAsTypedInPercentAndDollars) {
  const AnalysisTexts spaced = {" 48 ", "25 %", " 5% ", "Jan 5, 1998", "", "Jan 26, 1998  0.50 "};
  for (const AnalysisTexts& texts : {kGood, spaced}) {
    const auto read = ReadAnalysisBoxes(texts, kDays, kEnglish);
    ASSERT_TRUE(std::holds_alternative<AnalysisInputs>(read)) << texts[0];
    const AnalysisInputs& in = std::get<AnalysisInputs>(read);
    EXPECT_EQ(in.spot, M(48.0).value());
    EXPECT_DOUBLE_EQ(in.volatility, 0.25);
    EXPECT_DOUBLE_EQ(in.rate, 0.05);
    EXPECT_EQ(in.dividends, (std::vector<Dividend>{{Day("Jan 26, 1998"), M(0.5).value()}}));
    EXPECT_EQ(in.valuationDay, kDays.first);
    EXPECT_FALSE(in.strike.has_value());
  }
}

TEST(AnalysisBoxes, TheDividendsAreOptionalAndZeroIsNone) {
  for (const std::string& dividends : {std::string(), std::string("Jan 26, 1998 0")}) {
    AnalysisTexts texts = kGood;
    texts[static_cast<size_t>(AnalysisBox::kDividends)] = dividends;
    const auto read = ReadAnalysisBoxes(texts, kDays, kEnglish);
    ASSERT_TRUE(std::holds_alternative<AnalysisInputs>(read)) << dividends;
    EXPECT_TRUE(std::get<AnalysisInputs>(read).dividends.empty());
  }
}

// The naked call's strike, read only where the kind has it in the analysis.
TEST(AnalysisBoxes, TheStrikeIsReadForTheNakedCallAlone) {
  EXPECT_TRUE(StrikeInAnalysis(5));
  EXPECT_FALSE(StrikeInAnalysis(2));
  AnalysisTexts texts = kGood;
  texts[static_cast<size_t>(AnalysisBox::kStrike)] = "55";
  const auto read = ReadAnalysisBoxes(texts, kDays, kEnglish, true);
  ASSERT_TRUE(std::holds_alternative<AnalysisInputs>(read));
  EXPECT_EQ(std::get<AnalysisInputs>(read).strike, M(55.0).value());
  EXPECT_FALSE(std::get<AnalysisInputs>(ReadAnalysisBoxes(texts, kDays, kEnglish)).strike);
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
    {AnalysisBox::kStrike, "", "Strike price is required.", "Sorry"},
    {AnalysisBox::kStrike, "0", "Strike price must be more than 0 and at most 1,000,000,000",
     "Input error"},
    {AnalysisBox::kDividends, "Jan 26, 1998  48",
     "Dividend 1: the dividends up to this one must total less than the stock price",
     "Input error"},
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
    texts[static_cast<size_t>(AnalysisBox::kStrike)] = "50";
    texts[static_cast<size_t>(bad.box)] = bad.text;
    const auto read = ReadAnalysisBoxes(texts, kDays, kEnglish, true);
    ASSERT_TRUE(std::holds_alternative<AnalysisMessage>(read)) << bad.message;
    const AnalysisMessage& message = std::get<AnalysisMessage>(read);
    EXPECT_EQ(message.text, bad.message);
    EXPECT_EQ(message.title, bad.title) << bad.message;
    EXPECT_EQ(message.box, bad.box) << bad.message;
  }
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

// The first bad box in the window's order is the one told, and a bad dividend names its line
// among those that hold something.
TEST(AnalysisBoxes, TheFirstBadBoxIsToldAndADividendByItsLine) {
  AnalysisTexts texts = kGood;
  texts[1] = "0";
  texts[3] = "";
  const auto two = ReadAnalysisBoxes(texts, kDays, kEnglish);
  ASSERT_TRUE(std::holds_alternative<AnalysisMessage>(two));
  EXPECT_EQ(std::get<AnalysisMessage>(two).box, AnalysisBox::kVolatility);
  texts = kGood;
  texts[static_cast<size_t>(AnalysisBox::kDividends)] = "Jan 26, 1998  0.50\r\n\r\nFeb 30, 1998  1";
  const auto line = ReadAnalysisBoxes(texts, kDays, kEnglish);
  ASSERT_TRUE(std::holds_alternative<AnalysisMessage>(line));
  EXPECT_EQ(std::get<AnalysisMessage>(line).text, "Dividend 2: Invalid ex-dividend date");
  EXPECT_EQ(std::get<AnalysisMessage>(line).box, AnalysisBox::kDividends);
  // The wrong line, to be selected: after the first line, its line end and an empty line.
  EXPECT_EQ(std::get<AnalysisMessage>(line).start, 22u);
  EXPECT_EQ(std::get<AnalysisMessage>(line).length, 15u);
}

}  // namespace
}  // namespace ksv
