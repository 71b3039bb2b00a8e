#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "common/Locale.h"
#include "common/Money.h"
#include "common/NumberFormat.h"

namespace ksv {
namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

Money Units(int64_t units) {
  return Money::FromUnits(units);
}

struct ConversionCase {
  double value;
  int64_t units;
};

TEST(MoneyTest, ConvertsFromTheExactValueOfTheDouble) {
  const ConversionCase cases[] = {
      {0.0, 0},
      {-0.0, 0},
      {0.1, 1000},
      {static_cast<float>(365.0 / 30), 121667},  // 12.16666698... widened from single
      {static_cast<float>(365.0 / 366), 9973},
      {0.03125, 312},    // exactly 312.5: the even neighbour
      {0.09375, 938},    // exactly 937.5
      {-0.03125, -312},  // halves to even on both sides of zero
      {-0.09375, -938},
      {0.00005, 1},          // the double lies a little above the half
      {123.45675, 1234567},  // a little below, though 123.45675 * 10000 rounds to a half
      {-123.45675, -1234567},
      {5e-324, 0},
      {922337203685477.5, 9223372036854775000},
      {-922337203685477.5, -9223372036854775000},
  };
  for (const auto& c : cases) {
    const CheckedMoney m = M(c.value);
    ASSERT_TRUE(m.ok()) << c.value;
    EXPECT_EQ(m.value().Units(), c.units) << c.value;
  }
}

TEST(MoneyTest, ConversionOutOfRangeFails) {
  const double cases[] = {922337203685477.625,
                          -922337203685477.625,
                          1e15,
                          -1e300,
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
  for (double value : cases) {
    EXPECT_EQ(M(value).fault(), Fault::kOutOfRange) << value;
  }
}

TEST(MoneyTest, FailuresPropagateThroughConversions) {
  EXPECT_EQ(M(CheckedDouble::Failed(Fault::kDivideByZero)).fault(), Fault::kDivideByZero);
  EXPECT_EQ(Dbl(CheckedMoney::Failed(Fault::kZeroByZero)).fault(), Fault::kZeroByZero);
  EXPECT_EQ((CheckedDouble::Failed(Fault::kOutOfRange) * 2.0).fault(), Fault::kOutOfRange);
  EXPECT_EQ(ToSingle(CheckedDouble::Failed(Fault::kDivideByZero)).fault(), Fault::kDivideByZero);
  EXPECT_DOUBLE_EQ(Dbl(Units(121667)).value(), 12.1667);
}

TEST(MoneyTest, SumsDifferencesAndWholeMultiplesAreExactOrFail) {
  EXPECT_EQ((Units(1) + Units(2)).value(), Units(3));
  EXPECT_EQ((Units(1) - Units(3)).value(), Units(-2));
  EXPECT_EQ((2 * CheckedMoney(Units(-7))).value(), Units(-14));
  EXPECT_EQ((Units(kMax) + Units(-1)).value(), Units(kMax - 1));
  EXPECT_EQ((Units(kMin) - Units(-1)).value(), Units(kMin + 1));

  EXPECT_EQ((Units(kMax) + Units(1)).fault(), Fault::kOutOfRange);
  EXPECT_EQ((Units(kMin) + Units(-1)).fault(), Fault::kOutOfRange);
  EXPECT_EQ((Units(kMin) - Units(1)).fault(), Fault::kOutOfRange);
  EXPECT_EQ((Units(0) - Units(kMin)).fault(), Fault::kOutOfRange);
  EXPECT_EQ((2 * CheckedMoney(Units(kMax / 2 + 1))).fault(), Fault::kOutOfRange);
  EXPECT_EQ((-1 * CheckedMoney(Units(kMin))).fault(), Fault::kOutOfRange);
}

TEST(MoneyTest, TheFirstFailedOperandDecides) {
  const CheckedMoney zeroByZero = CheckedMoney::Failed(Fault::kZeroByZero);
  const CheckedMoney divideByZero = CheckedMoney::Failed(Fault::kDivideByZero);
  EXPECT_EQ((zeroByZero + divideByZero).fault(), Fault::kZeroByZero);
  EXPECT_EQ((divideByZero - zeroByZero).fault(), Fault::kDivideByZero);
  EXPECT_EQ((CheckedMoney(Units(1)) * zeroByZero).fault(), Fault::kZeroByZero);
  EXPECT_EQ((3 * divideByZero).fault(), Fault::kDivideByZero);
  EXPECT_EQ(Percent(divideByZero, zeroByZero).fault(), Fault::kDivideByZero);
  EXPECT_EQ(Percent(Units(5), zeroByZero).fault(), Fault::kZeroByZero);
}

struct ProductCase {
  int64_t a;
  int64_t b;
  int64_t product;
};

TEST(MoneyTest, ProductRoundsHalvesToEven) {
  const ProductCase cases[] = {
      {9800000, 121667, 119233660},  // 980 x 12.1667
      {1, 5000, 0},                  // 0.00005: half, to even 0
      {3, 5000, 2},                  // 0.00015: half, to even 2
      {-3, 5000, -2},
      {-1, 5000, 0},
      {3, 3334, 1},  // 1.0002 below the half
      {3, 3333, 1},  // 0.9999 rounds up to 1
      {kMax, 10000, kMax},
      {kMin, 10000, kMin},
      {kMin, -5000, 4611686018427387904},
  };
  for (const auto& c : cases) {
    const CheckedMoney product = CheckedMoney(Units(c.a)) * Units(c.b);
    ASSERT_TRUE(product.ok()) << c.a << " x " << c.b;
    EXPECT_EQ(product.value().Units(), c.product) << c.a << " x " << c.b;
  }
  EXPECT_EQ((CheckedMoney(Units(kMax)) * Units(20000)).fault(), Fault::kOutOfRange);
  EXPECT_EQ((CheckedMoney(Units(kMin)) * Units(-10000)).fault(), Fault::kOutOfRange);
}

TEST(MoneyTest, ToSingleRefusesWhatASingleCannotHold) {
  EXPECT_EQ(ToSingle(1.0 / 3).value(), 1.0f / 3);
  EXPECT_EQ(ToSingle(FLT_MAX).value(), FLT_MAX);
  EXPECT_EQ(ToSingle(-FLT_MAX).value(), -FLT_MAX);
  const double refused[] = {1e39, -1e39, std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
  for (double value : refused) {
    EXPECT_EQ(ToSingle(value).fault(), Fault::kOutOfRange) << value;
  }
}

TEST(MoneyTest, PercentDividesInDoubleThenStoresASingle) {
  EXPECT_EQ(Percent(Units(10000), Units(30000)).value(), static_cast<float>(1.0 / 3.0 * 100));
  EXPECT_EQ(Percent(Units(-5), Units(20)).value(), -25.0f);
  EXPECT_EQ(Percent(Units(1), Units(0)).fault(), Fault::kDivideByZero);
  EXPECT_EQ(Percent(Units(-1), Units(0)).fault(), Fault::kDivideByZero);
  EXPECT_EQ(Percent(Units(0), Units(0)).fault(), Fault::kZeroByZero);
  EXPECT_EQ(Percent(Units(0), Units(7)).value(), 0.0f);
}

struct PlainTextCase {
  int64_t units;
  const char* text;
};

TEST(MoneyTest, PlainTextShowsOnlySignificantDecimals) {
  const PlainTextCase cases[] = {
      {0, "0"},
      {99900, "9.99"},
      {7500, "0.75"},
      {-30000, "-3"},
      {-5000, "-0.5"},
      {1, "0.0001"},
      {120000, "12"},
      {123456, "12.3456"},
      {kMax, "922337203685477.5807"},
      {kMin, "-922337203685477.5808"},
  };
  for (const auto& c : cases) EXPECT_EQ(Units(c.units).PlainText(), c.text);
}

// Buying 100 shares at 50, selling at 60 thirty days later, with a stock trade fee of 10.
TEST(MoneyTest, StockTransactionExample) {
  const CheckedMoney p3 = M(50);
  const CheckedMoney p4 = M(60);
  const double shares = 100;
  const CheckedMoney fee = M(10);
  const float a = static_cast<float>(365.0 / 30);

  const CheckedMoney profit = M(Dbl(p4 - p3) * shares) - 2 * fee;
  const CheckedMoney annualized = profit * M(a);
  const CheckedSingle percent = Percent(annualized, M(Dbl(p3) * shares) + 2 * fee);
  const CheckedMoney loss = M(Dbl(p3) * shares) + fee;
  const CheckedMoney annualizedLoss = loss * M(a);

  ASSERT_TRUE(profit.ok() && annualized.ok() && percent.ok() && loss.ok() && annualizedLoss.ok());
  EXPECT_EQ(M(a).value().Units(), 121667);
  EXPECT_EQ(profit.value().Units(), 9800000);
  EXPECT_EQ(annualized.value().Units(), 119233660);
  EXPECT_NEAR(percent.value(), 237.517, 0.001);
  EXPECT_EQ(loss.value().Units(), 50100000);
  EXPECT_EQ(annualizedLoss.value().Units(), 609551670);

  const NumberLocale english = EnglishUnitedStates().number;
  const char* kMoneyFormat = "$#,###########0.00";
  EXPECT_EQ(FormatNumber(profit.value(), kMoneyFormat, english), "$980.00");
  EXPECT_EQ(FormatNumber(annualized.value(), kMoneyFormat, english), "$11,923.37");
  EXPECT_EQ(FormatNumber(percent.value(), "#####0.0", english), "237.5");
  EXPECT_EQ(FormatNumber(loss.value(), kMoneyFormat, english), "$5,010.00");
  EXPECT_EQ(FormatNumber(annualizedLoss.value(), kMoneyFormat, english), "$60,955.17");
}

TEST(MoneyTest, StockExampleWithoutCostsDividesByZero) {
  const CheckedMoney p3 = M(0);
  const CheckedMoney fee = M(0);
  const CheckedMoney cost = M(Dbl(p3) * 100.0) + 2 * fee;
  EXPECT_EQ(Percent(M(10), cost).fault(), Fault::kDivideByZero);
  EXPECT_EQ(Percent(M(0), cost).fault(), Fault::kZeroByZero);
}

}  // namespace
}  // namespace ksv
