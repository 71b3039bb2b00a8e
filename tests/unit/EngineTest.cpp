#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/Transaction.h"
#include "common/Locale.h"
#include "mainwin/OperationLayouts.h"

namespace ksv {
namespace {

using enum ResultLabel;

const Locale kEnglish = EnglishUnitedStates();

Money Amount(double value) {
  return M(value).value();
}

Commissions Fees(double sf, double of, double op, double xf, double xp) {
  return {Amount(sf), Amount(of), Amount(op), Amount(xf), Amount(xp)};
}

// What the window would hand over for a kind: its boxes, and the captions its layout sets.
struct Screen {
  int16_t code = 1;
  std::string text1 = "Jan 5, 1998";
  std::string text2 = "Feb 4, 1998";  // 30 days later
  std::string text3, text4, text5, text6, text7, text8 = "XYZ", text9;
  Commissions fees;

  CalcInputs Inputs() const {
    CalcInputs in;
    in.texts = {text1, text2, text3, text4, text5, text6, text7, text8, text9};
    in.captions = {
        "", "", "", "", "Number of shares", "", "Number of options", "Stock Symbol (optional)", ""};
    const OperationLayout* layout = nullptr;
    for (const auto& row : kOperationLayouts) {
      if (row.code == code) layout = &row;
    }
    // The name labels keep the captions of the last layout that set them; kind 1 sets
    // Label1, 2, 5 and 6, the option kinds Label1, 2, 8 and 11.
    const OperationLayout& captions = layout ? *layout : kOperationLayouts[0];
    constexpr int kCaptionedBox[] = {0, 1, 2, 3, 5, 8};  // Label1, 2, 5, 6, 8, 11
    for (int i = 0; i < 6; ++i) {
      if (!captions.captions[i].empty()) in.captions[kCaptionedBox[i]] = captions.captions[i];
    }
    in.operationCode = code;
    in.fees = fees;
    in.numbers = &kEnglish.number;
    in.dates = &kEnglish.date;
    return in;
  }
};

Screen StockExample() {
  Screen s;
  s.code = 1;
  s.text3 = "50";
  s.text4 = "60";
  s.text5 = "100";
  s.fees = Fees(10, 0, 0, 0, 0);
  return s;
}

Screen CoveredCallExample(int16_t code) {
  Screen s;
  s.code = code;
  s.text3 = "48";
  s.text6 = "2.50";
  s.text7 = "5";
  s.text9 = "50";
  s.fees = Fees(10, 15, 1.25, 15, 0.75);
  return s;
}

Screen OptionExample(int16_t code, std::string premium, std::string strike) {
  Screen s;
  s.code = code;
  s.text4 = "56";
  s.text6 = std::move(premium);
  s.text7 = "5";
  s.text9 = std::move(strike);
  s.fees = Fees(10, 15, 1.25, 15, 0.75);
  return s;
}

struct WorkedExample {
  const char* what;
  Screen screen;
  std::vector<LabelWrite> writes;
};

std::vector<LabelWrite> CallOnStockOwnedWrites() {
  return {{kID, "Sell 5 XYZ Feb 4, 1998 covered call strike $50.00 for $2.50"},
          {kStockProfit, "$11,816.91"},
          {kStockTransactionProfit, "$971.25"},
          {kStockROR, "49.2 %"},
          {kOptionProfit, "$14,949.83"},
          {kOptionTransactionProfit, "$1,228.75"},
          {kOptionROR, "70352.2 %"},
          {kTransactionLoss, "$22,781.25"},
          {kAnnualizedLoss, "$277,172.63"},
          {kTotalProfit, "$26,766.74"},
          {kTotalTransactionProfit, "$2,200.00"},
          {kTotalROR, "111.3 %"},
          {kPercentProtection, "5.1 %"}};
}

std::vector<LabelWrite> BuyStockSellCallWrites() {
  std::vector<LabelWrite> writes = CallOnStockOwnedWrites();
  writes[0].text =
      "Buy 500 shares of XYZ Jan 5, 1998 for $48.00, sell 5 XYZ Feb 4, 1998 calls strike $50.00 "
      "for $2.50";
  writes[6] = {kOptionROR, "62.2 %"};
  return writes;
}

std::vector<WorkedExample> WorkedExamples() {
  return {
      {"buy and sell stock",
       StockExample(),
       {{kID, "Buy  100 XYZ Jan 5, 1998 for $50.00, sell Feb 4, 1998 for $60.00"},
        {kStockTransactionProfit, "$980.00"},
        {kStockProfit, "$11,923.37"},
        {kStockROR, "237.5 %"},
        {kTransactionLoss, "$5,010.00"},
        {kAnnualizedLoss, "$60,955.17"}}},
      {"sell a call on stock owned", CoveredCallExample(2), CallOnStockOwnedWrites()},
      {
          "buy stock, sell a call", CoveredCallExample(7),
          BuyStockSellCallWrites(),  // the same but for the description and the option percentage
      },
      {"buy a call",
       OptionExample(3, "2.50", "50"),
       {{kID, "Buy 5 XYZ Feb 4, 1998 calls strike $50.00 for $2.50"},
        {kOptionProfit, "$20,774.64"},
        {kOptionTransactionProfit, "$1,707.50"},
        {kOptionROR, "1634.2 %"},
        {kTransactionLoss, "$1,271.25"},
        {kAnnualizedLoss, "$15,466.92"}}},
      {"sell a put",
       OptionExample(4, "1.50", "45"),
       {{kOptionProfit, "$8,866.48"},
        {kOptionTransactionProfit, "$728.75"},
        {kOptionROR, "39.4 %"},
        {kTransactionLoss, "$21,790.00"},
        {kAnnualizedLoss, "$265,112.39"},
        {kID, "Sell  5 XYZ Feb 4, 1998 put strike $45.00 for $1.50"}}},
      {"sell a naked call",
       OptionExample(5, "1.00", "55"),
       {{kOptionProfit, "$5,824.81"},
        {kOptionTransactionProfit, "$478.75"},
        {kTransactionLoss, "Infinite"},
        {kAnnualizedLoss, "Infinite"},
        {kID, "Sell  5 XYZ Feb 4, 1998 naked call strike $55.00 for $1.00"}}},
      {"buy and sell an option",
       OptionExample(6, "2.00", "3.50"),
       {{kOptionProfit, "$8,607.94"},
        {kOptionTransactionProfit, "$707.50"},
        {kOptionROR, "825.7 %"},
        {kID, "Buy  5 XYZ option for $2.00, sell for $3.50"}}},
  };
}

TEST(EngineTest, WorkedExamplesReadToTheCentInTheirOrder) {
  for (const WorkedExample& example : WorkedExamples()) {
    const CalcOutcome outcome = ComputeTransaction(example.screen.Inputs());
    EXPECT_EQ(outcome.end, RunEnd::kDone) << example.what;
    ASSERT_EQ(outcome.writes.size(), example.writes.size()) << example.what;
    for (size_t i = 0; i < example.writes.size(); ++i) {
      EXPECT_EQ(NameOf(outcome.writes[i].label), NameOf(example.writes[i].label))
          << example.what << ", write " << i;
      EXPECT_EQ(outcome.writes[i].text, example.writes[i].text) << example.what << ", write " << i;
    }
  }
}

const LabelWrite* Written(const CalcOutcome& outcome, ResultLabel label) {
  for (const LabelWrite& write : outcome.writes) {
    if (write.label == label) return &write;
  }
  return nullptr;
}

std::string TextOf(const CalcOutcome& outcome, ResultLabel label) {
  const LabelWrite* write = Written(outcome, label);
  return write ? write->text : "(not written)";
}

TEST(EngineTest, CallInTheMoneyLosesWhatTheSharesExceedTheStrike) {
  Screen s = CoveredCallExample(2);
  s.text3 = "52";
  s.text6 = "4.00";
  EXPECT_EQ(TextOf(ComputeTransaction(s.Inputs()), kPercentProtection), "3.8 %");
}

TEST(EngineTest, OptionPercentIsUndefinedWithoutMoneyToRelateTo) {
  Screen own = CoveredCallExample(2);
  own.fees = Fees(10, 0, 0, 15, 0.75);
  EXPECT_EQ(TextOf(ComputeTransaction(own.Inputs()), kOptionROR), "Undefined");
  // Buying the shares gives the percentage a base even without option fees.
  Screen bought = own;
  bought.code = 7;
  EXPECT_NE(TextOf(ComputeTransaction(bought.Inputs()), kOptionROR), "Undefined");
  // A premium that just pays the option trade earns nothing: undefined in both kinds.
  for (int16_t code : {2, 7}) {
    Screen even = CoveredCallExample(code);
    even.text6 = ".0425";  // 100 x 0.0425 x 5 = 21.25 = 15 + 5 x 1.25
    EXPECT_EQ(TextOf(ComputeTransaction(even.Inputs()), kOptionROR), "Undefined") << code;
  }
}

TEST(EngineTest, HoldingPeriodSetsTheAnnualizationFactor) {
  struct Case {
    const char* end;
    const char* annualized;
  };
  const Case cases[] = {
      {"Jan 5, 1998", "$357,700.00"},  // the same day counts as one: 365 x 980
      {"Jan 6, 1999", "$977.35"},      // 366 days: M(A) = 0.9973
      {"Jan 3, 2008", "$98.00"},       // 3650 days: M(A) = 0.1
  };
  for (const Case& c : cases) {
    Screen s = StockExample();
    s.text2 = c.end;
    const CalcOutcome outcome = ComputeTransaction(s.Inputs());
    EXPECT_EQ(outcome.end, RunEnd::kDone) << c.end;
    EXPECT_EQ(TextOf(outcome, kStockProfit), c.annualized) << c.end;
  }
}

TEST(EngineTest, BuyAndSellOptionTakesTheDatesInEitherOrder) {
  Screen s = OptionExample(6, "2.00", "3.50");
  std::swap(s.text1, s.text2);
  EXPECT_EQ(TextOf(ComputeTransaction(s.Inputs()), kOptionProfit), "$8,607.94");
}

TEST(EngineTest, LossesShowTheirSignAheadOfTheDollar) {
  Screen s = StockExample();
  s.text4 = "40";
  const CalcOutcome outcome = ComputeTransaction(s.Inputs());
  EXPECT_EQ(TextOf(outcome, kStockTransactionProfit), "-$1,020.00");
  EXPECT_EQ(TextOf(outcome, kStockROR), "-247.2 %");
}

// A year apart (M(A) = 1), 100 shares, no fees: each percentage is stored as a single whose
// shortest text has eight digits and ends in 5, rounded once from the value it holds.
TEST(EngineTest, PercentagesRoundTheSingleTheyAreStoredIn) {
  struct Case {
    const char* bought;
    const char* sold;
    const char* percent;
  };
  const Case cases[] = {
      {".46", "524", "113813.0 %"},     // 52,354 / 46 x 100 = 113813.04...: 113813.046875
      {".11", "155.05", "140854.5 %"},  // 140854.5454...: 140854.546875
      {".19", "308.60", "162321.0 %"},  // 162321.0526...: 162321.046875
      {".22", "260.25", "118195.5 %"},  // 118195.4545...: 118195.453125
  };
  for (const Case& c : cases) {
    Screen s = StockExample();
    s.text1 = "Jan 2, 2003";
    s.text2 = "Jan 2, 2004";
    s.text3 = c.bought;
    s.text4 = c.sold;
    s.fees = {};
    const CalcOutcome outcome = ComputeTransaction(s.Inputs());
    EXPECT_EQ(outcome.end, RunEnd::kDone) << c.bought;
    EXPECT_EQ(TextOf(outcome, kStockROR), c.percent) << c.bought << " " << c.sold;
  }
}

TEST(EngineTest, DescriptionCountsUseThePlainNumberForm) {
  const std::pair<const char*, const char*> cases[] = {
      {"100", "Buy  100 XYZ"}, {"2.5", "Buy  2.5 XYZ"}, {".5", "Buy  .5 XYZ"}};
  for (const auto& [shares, start] : cases) {
    Screen s = StockExample();
    s.text5 = shares;
    EXPECT_TRUE(TextOf(ComputeTransaction(s.Inputs()), kID).starts_with(start)) << shares;
  }
  Screen empty = StockExample();
  empty.text8 = "";
  EXPECT_TRUE(TextOf(ComputeTransaction(empty.Inputs()), kID).starts_with("Buy  100  Jan 5"));
}

TEST(EngineTest, FractionalOptionCountsRoundInTheDescription) {
  Screen s = CoveredCallExample(7);
  s.text7 = "2.5";
  EXPECT_TRUE(TextOf(ComputeTransaction(s.Inputs()), kID).starts_with("Buy 250 shares of XYZ"));
}

TEST(EngineTest, NakedCallWithoutStrikeShowsZeroStrike) {
  Screen s = OptionExample(5, "1.00", "");
  const CalcOutcome outcome = ComputeTransaction(s.Inputs());
  EXPECT_EQ(outcome.end, RunEnd::kDone);
  EXPECT_EQ(TextOf(outcome, kID), "Sell  5 XYZ Feb 4, 1998 naked call strike $0.00 for $1.00");
}

struct MessageCase {
  const char* what;
  Screen screen;
  const char* title;
  const char* text;
};

std::vector<MessageCase> MessageCases() {
  Screen noStart = StockExample();
  noStart.text1 = "";
  Screen badEnd = StockExample();
  badEnd.text2 = "Feb 30, 1998";
  Screen reversed = StockExample();
  std::swap(reversed.text1, reversed.text2);
  Screen reversedPut = OptionExample(4, "1.50", "45");
  std::swap(reversedPut.text1, reversedPut.text2);
  Screen noSale = StockExample();
  noSale.text4 = "";
  Screen noCount = CoveredCallExample(2);
  noCount.text7 = "";
  Screen noPremium = OptionExample(5, "", "55");
  Screen hugePrice = StockExample();
  hugePrice.text3 = "1e20";
  Screen hugeCount = OptionExample(4, "1.50", "45");
  hugeCount.text7 = "1e20";
  Screen unknown = StockExample();
  unknown.code = 8;
  return {
      {"an empty date", noStart, "Input error", "Invalid Stock Purchase Date"},
      {"a date that does not exist", badEnd, "Input error", "Invalid Stock Sale Date"},
      {"dates reversed", reversed, "Input error",
       "Stock Sale Date must be later than Stock Purchase Date"},
      {"dates reversed for a put", reversedPut, "Input error",
       "Put Expiration Date must be later than Put Sale Date"},
      {"a required price", noSale, "Sorry", "Stock Sale Price is required."},
      {"a required count", noCount, "Sorry", "Number of options is required."},
      {"a required premium", noPremium, "Sorry", "Call Sale Price is required."},
      {"a price beyond money", hugePrice, "Input error", "Invalid Stock Purchase Price"},
      {"a count beyond money", hugeCount, "Input error", "Invalid Number of options"},
      {"an unknown kind", unknown, "Kestrova", "Unknown operation"},
  };
}

TEST(EngineTest, InputMessagesComeBeforeAnyWrite) {
  for (const MessageCase& c : MessageCases()) {
    const CalcOutcome outcome = ComputeTransaction(c.screen.Inputs());
    EXPECT_EQ(outcome.end, RunEnd::kMessage) << c.what;
    EXPECT_EQ(outcome.messageTitle, c.title) << c.what;
    EXPECT_EQ(outcome.messageText, c.text) << c.what;
    EXPECT_TRUE(outcome.writes.empty()) << c.what;
  }
}

TEST(EngineTest, BlanksAndUnusedBoxesPassTheChecks) {
  Screen blanks = StockExample();
  blanks.text4 = " ";  // not empty, reads 0
  EXPECT_EQ(ComputeTransaction(blanks.Inputs()).end, RunEnd::kDone);
  Screen unused = OptionExample(4, "1.50", "45");
  unused.text3 = "1e300";  // a put does not use the stock price
  EXPECT_EQ(ComputeTransaction(unused.Inputs()).end, RunEnd::kDone);
}

constexpr const char* kZeroMessage =
    "An error has occurred during the calculation.\r\n"
    "This was caused by you inputting an invalid zero amount for some value,\r\n"
    "such as your commission costs or a purchase price.";

struct FailureCase {
  const char* what;
  Screen screen;
  RunEnd end;
  std::vector<ResultLabel> written;  // the labels the failed run has written, in order
};

std::vector<FailureCase> FailureCases() {
  Screen freeStock = StockExample();
  freeStock.text3 = "0";
  freeStock.fees = {};
  Screen nothing = freeStock;
  nothing.text4 = "0";
  Screen worthless = CoveredCallExample(2);
  worthless.text3 = "0";
  worthless.fees = Fees(0, 15, 1.25, 0, 0);
  Screen unprotected = CoveredCallExample(7);
  unprotected.text3 = "0";  // the execution fees keep the stock leg's divisor nonzero
  Screen freeCall = OptionExample(3, "0", "50");
  freeCall.fees = {};
  Screen freePut = OptionExample(4, "1.50", "0");
  freePut.fees = {};
  Screen idle = OptionExample(6, "0", "0");
  idle.fees = {};
  Screen overflow = StockExample();
  overflow.text5 = "1e300";
  // The amounts fit, their annualized values do not: nothing written before stays either.
  Screen annualizedOverflow = StockExample();
  annualizedOverflow.text5 = "10000000000000";
  return {
      {"stock bought for nothing", freeStock, RunEnd::kMessage, {}},
      {"zero over zero", nothing, RunEnd::kSilent, {}},
      {"covered shares worth nothing", worthless, RunEnd::kMessage, {kID}},
      {"no protection to measure",
       unprotected,
       RunEnd::kMessage,
       {kID, kStockProfit, kStockTransactionProfit, kStockROR, kOptionProfit,
        kOptionTransactionProfit, kOptionROR, kTransactionLoss, kAnnualizedLoss, kTotalProfit,
        kTotalTransactionProfit, kTotalROR}},
      {"a call bought for nothing", freeCall, RunEnd::kMessage, {}},
      {"a put at no strike", freePut, RunEnd::kMessage, {}},
      {"an option traded at nothing", idle, RunEnd::kSilent, {}},
      {"an amount beyond money", overflow, RunEnd::kTooLarge, {}},
      {"annualized beyond money", annualizedOverflow, RunEnd::kTooLarge, {}},
  };
}

TEST(EngineTest, FailuresKeepOnlyTheWritesMadeBeforeThem) {
  for (const FailureCase& c : FailureCases()) {
    const CalcOutcome outcome = ComputeTransaction(c.screen.Inputs());
    EXPECT_EQ(outcome.end, c.end) << c.what;
    if (c.end == RunEnd::kMessage || c.end == RunEnd::kTooLarge) {
      EXPECT_EQ(outcome.messageTitle, "Error") << c.what;
      EXPECT_EQ(outcome.messageText,
                c.end == RunEnd::kMessage ? kZeroMessage : "The amounts are too large to compute.")
          << c.what;
    }
    std::vector<ResultLabel> written;
    for (const LabelWrite& write : outcome.writes) written.push_back(write.label);
    EXPECT_EQ(written, c.written) << c.what;
  }
}

TEST(EngineTest, NakedCallNeverDivides) {
  Screen s = OptionExample(5, "0", "");
  s.fees = {};
  const CalcOutcome outcome = ComputeTransaction(s.Inputs());
  EXPECT_EQ(outcome.end, RunEnd::kDone);
  EXPECT_EQ(TextOf(outcome, kTransactionLoss), "Infinite");
  EXPECT_EQ(Written(outcome, kOptionROR), nullptr);
}

}  // namespace
}  // namespace ksv
