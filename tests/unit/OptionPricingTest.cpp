#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pricing/ImpliedVolatility.h"
#include "pricing/OptionPricing.h"

namespace ksv {
namespace {

constexpr OptionRight kCall = OptionRight::kCall;
constexpr OptionRight kPut = OptionRight::kPut;

struct Published {
  std::string name;
  OptionTerms terms;
  Market market;
  double volatility;
  bool american;
  double price;
  double within;  // half the last published digit, and what the lattice adds
};

// Haug's European call and put, and the American put of the early-exercise literature with its
// European twin.
const std::vector<Published> kPublished = {
    {"EuropeanCall", {kCall, 65, 0.25}, {60, 0.08, 0, {}}, 0.30, false, 2.1334, 0.00005},
    {"EuropeanPutWithYield", {kPut, 95, 0.5}, {100, 0.10, 0.05, {}}, 0.20, false, 2.4648, 0.00005},
    {"AmericanPut", {kPut, 40, 1}, {36, 0.06, 0, {}}, 0.20, true, 4.4867, 0.0001},
    {"AmericanPutsEuropeanTwin", {kPut, 40, 1}, {36, 0.06, 0, {}}, 0.20, false, 3.8443, 0.00005},
};

double PriceOf(const Published& c, double volatility) {
  return c.american ? AmericanPrice(c.terms, c.market, volatility)
                    : EuropeanPrice(c.terms, c.market, volatility);
}

class PublishedPrices : public testing::TestWithParam<Published> {};

TEST_P(PublishedPrices, AgreeToTheDigitsPublished) {
  const Published& c = GetParam();
  EXPECT_NEAR(PriceOf(c, c.volatility), c.price, c.within);
}

// The published price itself, not the lattice's own, gives back the published volatility.
TEST(ImpliedVolatility, TheAmericanPutsPublishedPriceGivesBackItsVolatility) {
  const Published& c = kPublished[2];
  const ImpliedVolatility solved = SolveImpliedVolatility(c.terms, c.market, c.price);
  ASSERT_EQ(solved.outcome, ImpliedVolatility::Outcome::kFound);
  EXPECT_NEAR(solved.volatility, 0.20, 0.0001);
}

INSTANTIATE_TEST_SUITE_P(Haug, PublishedPrices, testing::ValuesIn(kPublished),
                         [](const testing::TestParamInfo<Published>& info) {
                           return info.param.name;
                         });

struct RoundTrip {
  std::string name;
  OptionTerms terms;
  Market market;
  double volatility;
};

const std::vector<RoundTrip> kRoundTrips = {
    {"CallWithoutDividend", {kCall, 65, 0.25}, {60, 0.08, 0, {}}, 0.30},
    {"PutWithYield", {kPut, 95, 0.5}, {100, 0.10, 0.05, {}}, 0.20},
    {"AmericanPut", {kPut, 40, 1}, {36, 0.06, 0, {}}, 0.20},
    {"CallBeforeADividend", {kCall, 50, 0.25}, {52, 0.05, 0, {CashDividend{0.1, 1.5}}}, 0.25},
    {"DeepInTheMoneyCall", {kCall, 20, 0.5}, {50, 0.05, 0, {}}, 0.40},
    {"FarOutOfTheMoneyPut", {kPut, 30, 0.1}, {50, 0.03, 0, {}}, 0.60},
    {"LowVolatility", {kCall, 100, 1}, {100, 0.02, 0, {}}, 0.02},
    {"HighVolatility", {kPut, 100, 2}, {100, 0.02, 0, {}}, 3.0},
};

class RoundTrips : public testing::TestWithParam<RoundTrip> {};

TEST_P(RoundTrips, ThePriceOfAVolatilityGivesItBack) {
  const RoundTrip& c = GetParam();
  const double price = AmericanPrice(c.terms, c.market, c.volatility);
  const ImpliedVolatility solved = SolveImpliedVolatility(c.terms, c.market, price);
  ASSERT_EQ(solved.outcome, ImpliedVolatility::Outcome::kFound);
  EXPECT_NEAR(solved.volatility, c.volatility, 1e-5);
  EXPECT_NEAR(AmericanPrice(c.terms, c.market, solved.volatility), price, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundTrips, testing::ValuesIn(kRoundTrips),
                         [](const testing::TestParamInfo<RoundTrip>& info) {
                           return info.param.name;
                         });

TEST(ImpliedVolatility, APriceNoVolatilityGivesSaysWhichBoundItPassed) {
  const OptionTerms put{kPut, 40, 1};
  const Market market{36, 0.06, 0, {}};
  // Below the $4 that exercising at once brings.
  const ImpliedVolatility low = SolveImpliedVolatility(put, market, 3.99);
  EXPECT_EQ(low.outcome, ImpliedVolatility::Outcome::kBelowFloor);
  EXPECT_DOUBLE_EQ(low.bound, 4);
  // Above the strike, which is the most a put can bring.
  const ImpliedVolatility high = SolveImpliedVolatility(put, market, 41);
  EXPECT_EQ(high.outcome, ImpliedVolatility::Outcome::kAboveCeiling);
  EXPECT_LE(high.bound, 40);
  EXPECT_FALSE(std::isnan(high.bound));
  // At expiration only the intrinsic value is a price.
  const OptionTerms now{kCall, 30, 0};
  EXPECT_EQ(SolveImpliedVolatility(now, market, 6).outcome, ImpliedVolatility::Outcome::kFound);
  EXPECT_EQ(SolveImpliedVolatility(now, market, 6.5).outcome,
            ImpliedVolatility::Outcome::kAboveCeiling);
}

// Without a dividend an American call is never exercised early: the lattice gives the
// closed form. Before a large dividend it is worth more.
TEST(AmericanPrice, ACallIsWorthMoreOnlyWhereADividendComesFirst) {
  const OptionTerms call{kCall, 50, 0.5};
  const Market plain{55, 0.05, 0, {}};
  EXPECT_NEAR(AmericanPrice(call, plain, 0.3), EuropeanPrice(call, plain, 0.3), 0.0002);
  const Market dividend{55, 0.05, 0, {CashDividend{0.25, 3}}};
  EXPECT_GT(AmericanPrice(call, dividend, 0.3), EuropeanPrice(call, dividend, 0.3) + 0.05);
  // A dividend that goes ex after expiration changes nothing.
  const Market later{55, 0.05, 0, {CashDividend{0.75, 3}}};
  EXPECT_DOUBLE_EQ(AmericanPrice(call, later, 0.3), AmericanPrice(call, plain, 0.3));
}

// Below a zero rate a dividend near the stock's price would be worth more than the stock
// today; it is held to the stock's worth, so that no call is priced above its stock.
TEST(AmericanPrice, ADividendWorthMoreThanTheStockIsHeldToTheStock) {
  const Market market{100, -0.05, 0, {CashDividend{1, 99}}};
  for (const double volatility : {0.0, 0.3, 5.0}) {
    const double call = AmericanPrice({kCall, 10, 2}, market, volatility);
    EXPECT_LE(call, 100) << volatility;
    EXPECT_GE(call, 90) << volatility;  // exercised at once, before the dividend
  }
  EXPECT_NEAR(EscrowedSpot(market, 2), 0, 1e-9);
}

// Every dividend between the valuation date and expiration is escrowed, in whatever order it is
// listed; one that went ex before or goes ex after counts for nothing.
TEST(EscrowedSpot, TakesThePresentValueOfEveryDividendStillToCome) {
  const Market market{100, 0.05, 0,
                      {{0.6, 1}, {-0.1, 5}, {0.1, 1}, {1.2, 5}, {0.35, 1.25}}};
  const double escrowed =
      100 - std::exp(-0.05 * 0.1) - 1.25 * std::exp(-0.05 * 0.35) - std::exp(-0.05 * 0.6);
  EXPECT_NEAR(EscrowedSpot(market, 1), escrowed, 1e-12);
  Market sorted = market;
  sorted.dividends = {{0.1, 1}, {0.35, 1.25}, {0.6, 1}};
  const OptionTerms call{kCall, 95, 1};
  EXPECT_DOUBLE_EQ(AmericanPrice(call, market, 0.3), AmericanPrice(call, sorted, 0.3));
}

// Hull, "Options, Futures, and Other Derivatives", the European call on a stock that pays
// $0.50 in two months and in five (S 40, K 40, r 9 %, 30 %, six months): $3.67, the closed form
// on the stock less both dividends' present value.
TEST(EuropeanPrice, HullsCallWithTwoDividends) {
  const Market market{40, 0.09, 0, {{2 / 12.0, 0.5}, {5 / 12.0, 0.5}}};
  EXPECT_NEAR(EuropeanPrice({kCall, 40, 0.5}, market, 0.30), 3.67, 0.005);
}

// The closed form with four dividends, written out: the stock less their present values, in
// Black-Scholes. Where no dividend is worth exercising for (each less than the interest on the
// strike until the next, or until expiration), the lattice's American call is the same.
TEST(EuropeanPrice, SeveralDividendsAreTheClosedFormOnTheEscrowedStock) {
  const double rate = 0.05, volatility = 0.25, years = 1, strike = 48;
  const Market market{50, rate, 0, {{0.1, 0.2}, {0.35, 0.2}, {0.6, 0.2}, {0.85, 0.2}}};
  double escrowed = 50;
  for (const CashDividend& d : market.dividends) escrowed -= d.amount * std::exp(-rate * d.years);
  const double spread = volatility * std::sqrt(years);
  const double d1 = (std::log(escrowed / strike) + (rate + volatility * volatility / 2) * years) /
                    spread;
  const double call =
      escrowed * NormalCdf(d1) - strike * std::exp(-rate * years) * NormalCdf(d1 - spread);
  const OptionTerms terms{kCall, strike, years};
  EXPECT_NEAR(EuropeanPrice(terms, market, volatility), call, 1e-12);
  EXPECT_NEAR(AmericanPrice(terms, market, volatility), call, 0.001);
}

// Calls before a dividend larger than what is left of their stock, whose lattice price fell as
// the volatility rose: at a rate of 50 %, and a dividend of $270,602.35 a quarter in on a stock of
// a little more (the lattice's band, at a volatility of 500 %, fell short of where the stock's
// price is carried). Each is worth at least its exercise the moment before the dividend at every
// volatility from the lowest the solver tries to the highest.
TEST(AmericanPrice, ThePriceBeforeAHugeDividendDoesNotFallAsTheVolatilityRises) {
  struct Case {
    double spot, strike, years, rate;
    CashDividend dividend;
  };
  const Case cases[] = {
      {761328, 500000, 3, 0.498, {0.08, 503598}},
      {273400, 267369.51, 0.26, 0.05, {0.253143, 270602.354281}},
      {385112.415347, 265930.067104, 0.264923, 0.488955, {0.253143, 270602.354281}},
  };
  for (const Case& c : cases) {
    const OptionTerms call{kCall, c.strike, c.years};
    const Market market{c.spot, c.rate, 0, {c.dividend}};
    const double early = EscrowedSpot(market, c.years) + (c.dividend.amount - c.strike) *
                                                             std::exp(-c.rate * c.dividend.years);
    double last = 0;
    for (int step = 0; step <= 100; ++step) {
      const double volatility = step == 0 ? kLowestVolatility : kHighestVolatility * step / 100;
      const double price = AmericanPrice(call, market, volatility);
      EXPECT_GE(price, last - 1e-6) << c.spot << " at " << volatility;
      EXPECT_GE(price, early - 1e-6) << c.spot << " at " << volatility;
      last = price;
    }
  }
}

// European call less put is the escrowed stock less the strike's present value.
TEST(EuropeanPrice, CallAndPutKeepParityWithACashDividend) {
  const Market market{52, 0.05, 0, {CashDividend{0.1, 1.5}}};
  const double escrowed = 52 - 1.5 * std::exp(-0.05 * 0.1);
  const double call = EuropeanPrice({kCall, 50, 0.25}, market, 0.25);
  const double put = EuropeanPrice({kPut, 50, 0.25}, market, 0.25);
  EXPECT_NEAR(call - put, escrowed - 50 * std::exp(-0.05 * 0.25), 1e-12);
}

// The chance of ending above a price is how fast the undiscounted call falls with its strike,
// N(d2); the call is the discounted mean above the strike less the strike times that chance.
TEST(Chances, AgreeWithTheCallsClosedForm) {
  const Market market{60, 0.08, 0.01, {CashDividend{0.1, 0.8}}};
  const double years = 0.25;
  const double volatility = 0.30;
  const double growth = std::exp(0.08 * years);
  for (double strike : {40.0, 59.0, 65.0, 90.0}) {
    const double h = 1e-4;
    const double slope = (EuropeanPrice({kCall, strike + h, years}, market, volatility) -
                          EuropeanPrice({kCall, strike - h, years}, market, volatility)) /
                         (2 * h);
    const double chance = ChanceAbove(market, years, volatility, strike);
    EXPECT_NEAR(chance, -growth * slope, 1e-6) << strike;
    EXPECT_NEAR(EuropeanPrice({kCall, strike, years}, market, volatility),
                (MeanAbove(market, years, volatility, strike) - strike * chance) / growth, 1e-10)
        << strike;
  }
  // N(d2) by hand for the first published call: d2 = (ln(60/65) + (0.08 - 0.045) 0.25) / 0.15.
  EXPECT_NEAR(ChanceAbove({60, 0.08, 0, {}}, 0.25, 0.30, 65), 0.317292, 1e-6);
}

}  // namespace
}  // namespace ksv
