#include "chart/PayoffAnalysis.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/Kinds.h"
#include "chart/DividendIncome.h"
#include "chart/PayoffKinds.h"
#include "common/DateText.h"

namespace ksv {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

double Dollars(CheckedMoney amount) {
  return amount.ok() ? static_cast<double>(amount.value().Units()) / Money::kScale : 0;
}

double Dollars(Money amount) {
  return static_cast<double>(amount.Units()) / Money::kScale;
}

// Nearest cent, halves up.
Money CentOf(double dollars) {
  return Money::FromUnits(static_cast<int64_t>(std::floor(dollars * 100 + 0.5)) * 100);
}

// The curve on one piece, a + b x in dollars, from its two ends.
struct Line {
  double a = 0;
  double b = 0;
};

struct Piece {
  double from;
  double to;  // kInfinity for the last
  Line line;
};

std::optional<std::vector<Piece>> PiecesOf(const PayoffCurve& curve) {
  std::vector<Money> starts = {Money()};
  starts.insert(starts.end(), curve.Breaks().begin(), curve.Breaks().end());
  std::vector<Piece> pieces;
  for (size_t i = 0; i < starts.size(); ++i) {
    const Money from = starts[i];
    const bool last = i + 1 == starts.size();
    const Money far =
        last ? Money::FromUnits(from.Units() + std::max<int64_t>(Money::kScale, from.Units()))
             : Money::FromUnits(starts[i + 1].Units() - 1);
    const CheckedMoney atFrom = curve.ProfitAt(from);
    const CheckedMoney atFar = curve.ProfitAt(far);
    if (!atFrom.ok() || !atFar.ok()) return std::nullopt;
    Line line;
    if (far > from) line.b = (Dollars(atFar) - Dollars(atFrom)) / (Dollars(far) - Dollars(from));
    line.a = Dollars(atFrom) - line.b * Dollars(from);
    pieces.push_back({Dollars(from), last ? kInfinity : Dollars(starts[i + 1]), line});
  }
  return pieces;
}

// What the shares of a covered call have received in dividends by `day`.
double DividendIncome(const PayoffInput& input, const TradeDays& days, const AnalysisInputs& inputs,
                      DayNumber day) {
  return Dollars(DividendsReceived(input, inputs.dividends, days.first, day));
}

// What the break-evens of the curve before expiration are found to, in dollars.
constexpr double kBreakEvenTolerance = 1e-4;
// The lattice the curve before expiration is drawn from.
constexpr int kCurveSteps = 50;

bool Gains(double profit) {
  return profit >= 0;
}

// Where `profit` changes side between `low` and `high`, which it does, gaining at `high` where
// `rising`, halved down to `tolerance`.
template <typename Profit>
double HalvedRoot(const Profit& profit, double low, double high, bool rising, double tolerance) {
  while (high - low > tolerance) {
    const double middle = (low + high) / 2;
    (Gains(profit(middle)) == rising ? high : low) = middle;
  }
  return (low + high) / 2;
}

// Where `profit` changes side near `guess`, to within kBreakEvenTolerance, where it changes by
// about `slope` a dollar: one secant step from the guess, then a bracket about that of the
// tolerance, widened until it holds the change of side or spans `low` to `high`, and halved.
// A close guess costs three prices.
template <typename Profit>
double RefinedRoot(const Profit& profit, double guess, double slope, double low, double high) {
  double x = guess;
  const double step = profit(guess) / slope;
  if (std::isfinite(step)) x = std::clamp(guess - step, low, high);
  for (double half = kBreakEvenTolerance / 2;; half *= 8) {
    const double from = std::max(x - half, low);
    const double to = std::min(x + half, high);
    const bool rising = Gains(profit(to));
    if (Gains(profit(from)) != rising) {
      return HalvedRoot(profit, from, to, rising, kBreakEvenTolerance);
    }
    if (from == low && to == high) return x;
  }
}

}  // namespace

std::optional<TradeDays> TradeDaysOf(const PayoffInput& input, const DateLocale& dates) {
  const auto first = ParseDateText(input.texts[static_cast<int>(Box::kText1)], dates);
  const auto last = ParseDateText(input.texts[static_cast<int>(Box::kText2)], dates);
  if (!first || !last) return std::nullopt;
  return TradeDays{*first, *last};
}

ImpliedVolatility TradeVolatility(const PayoffInput& input, const TradeDays& days,
                                  const AnalysisInputs& inputs) {
  return SolveImpliedVolatility(TermsFrom(input, days, days.first),
                                MarketFrom(inputs, days.first, Dollars(inputs.spot)),
                                Dollars(input.values.q));
}

double YearsBetween(DayNumber from, DayNumber to) {
  return (static_cast<double>(to) - from) / 365.0;
}

std::optional<PositionOption> OptionOf(int16_t operationCode) {
  switch (PositionOf(operationCode).option) {
    case HeldOption::kSoldCall:
      return PositionOption{OptionRight::kCall, true};
    case HeldOption::kBoughtCall:
      return PositionOption{OptionRight::kCall, false};
    case HeldOption::kSoldPut:
      return PositionOption{OptionRight::kPut, true};
    case HeldOption::kNone:
      break;
  }
  return std::nullopt;
}

Market MarketFrom(const AnalysisInputs& inputs, DayNumber day, double spot) {
  Market market{spot, inputs.rate, 0, {}};
  for (const Dividend& dividend : inputs.dividends) {
    if (dividend.exDate > day) {
      market.dividends.push_back(
          CashDividend{YearsBetween(day, dividend.exDate), Dollars(dividend.amount)});
    }
  }
  return market;
}

OptionTerms TermsFrom(const PayoffInput& input, const TradeDays& days, DayNumber day) {
  const std::optional<PositionOption> option = OptionOf(input.operationCode);
  return {option ? option->right : OptionRight::kCall, Dollars(input.values.k),
          std::max(YearsBetween(day, days.expiration), 0.0)};
}

std::optional<Chances> ChancesAtExpiration(const PayoffCurve& curve, const PayoffInput& input,
                                           const TradeDays& days, const AnalysisInputs& inputs) {
  const std::optional<PositionOption> option = OptionOf(input.operationCode);
  if (!option) return std::nullopt;
  const std::optional<std::vector<Piece>> pieces = PiecesOf(curve);
  if (!pieces) return std::nullopt;
  const Market market = MarketFrom(inputs, days.first, Dollars(inputs.spot));
  const double years = std::max(YearsBetween(days.first, days.expiration), 0.0);
  const double volatility = inputs.volatility;
  auto above = [&](double price) {
    return price == kInfinity ? 0.0 : ChanceAbove(market, years, volatility, price);
  };
  auto meanAbove = [&](double price) {
    return price == kInfinity ? 0.0 : MeanAbove(market, years, volatility, price);
  };
  Chances chances;
  for (const Piece& piece : *pieces) {
    const Line& line = piece.line;
    chances.expectedProfit += line.a * (above(piece.from) - above(piece.to)) +
                              line.b * (meanAbove(piece.from) - meanAbove(piece.to));
    // Where a + b x > 0 on the piece.
    double low = piece.from;
    double high = piece.to;
    if (line.b == 0) {
      if (!(line.a > 0)) continue;
    } else if (line.b > 0) {
      low = std::max(low, -line.a / line.b);
    } else {
      high = std::min(high, -line.a / line.b);
    }
    if (high > low) chances.profit += above(low) - above(high);
  }
  const double inTheMoney = above(Dollars(input.values.k));
  chances.exercised = option->right == OptionRight::kCall ? inTheMoney : 1 - inTheMoney;
  chances.profit = std::clamp(chances.profit, 0.0, 1.0);
  return chances;
}

double ProfitBefore(const PayoffInput& input, const TradeDays& days, const AnalysisInputs& inputs,
                    double price, int steps) {
  const std::optional<PositionOption> option = OptionOf(input.operationCode);
  if (!option) return 0;
  const Market market = MarketFrom(inputs, inputs.valuationDay, price);
  const double worth =
      AmericanPrice(TermsFrom(input, days, inputs.valuationDay), market, inputs.volatility, steps);
  const double options = 100 * Dollars(input.values.n) * worth;
  const double trade = Dollars(OptionTrade(input));
  const double kept = Dollars(PremiumKept(input));
  const Position position = PositionOf(input.operationCode);
  // A rolled campaign carries its earlier trades' cash.
  const double carried = Dollars(Carried(input));
  if (position.SharesToExpiration()) {
    return 100 * Dollars(SharesHeld(input)) * (price - Dollars(input.values.p3)) -
           Dollars(input.fees.stockTrade) + kept - options - trade + carried +
           DividendIncome(input, days, inputs, inputs.valuationDay);
  }
  if (position.option == HeldOption::kBoughtCall) {
    // Sold only where the sale brings in more than its trade, as at expiration.
    return std::max(options - trade, 0.0) -
           100 * Dollars(input.values.n) * Dollars(input.values.q) - trade;
  }
  return kept - options - trade + carried;
}

std::optional<CurveBefore> CurveBeforeExpiration(const PayoffInput& input, const PayoffFacts& facts,
                                                 const TradeDays& days,
                                                 const AnalysisInputs& inputs) {
  if (!OptionOf(input.operationCode)) return std::nullopt;
  CurveBefore curve;
  curve.day = inputs.valuationDay;
  const double end = Dollars(facts.rangeEnd);
  std::vector<double> profits;
  for (int i = 0; i < kCurveBeforeSamples; ++i) {
    const double price = end * i / (kCurveBeforeSamples - 1);
    const double profit = ProfitBefore(input, days, inputs, price, kCurveSteps);
    const CheckedMoney money = M(profit);
    if (!money.ok() || money.value() > kLargestProfit ||
        money.value().Units() < -kLargestProfit.Units()) {
      return std::nullopt;
    }
    curve.prices.push_back(M(price).value());
    curve.profits.push_back(money.value());
    profits.push_back(profit);
  }
  // Each change of side between two samples is halved down on the rough lattice, then found
  // again on the full one from there.
  auto rough = [&](double price) { return ProfitBefore(input, days, inputs, price, kCurveSteps); };
  auto full = [&](double price) { return ProfitBefore(input, days, inputs, price); };
  for (size_t i = 1; i < profits.size(); ++i) {
    if ((profits[i - 1] >= 0) == (profits[i] >= 0)) continue;
    const double low = Dollars(curve.prices[i - 1]);
    const double high = Dollars(curve.prices[i]);
    const double guess = HalvedRoot(rough, low, high, profits[i] >= 0, kBreakEvenTolerance);
    const double slope = (profits[i] - profits[i - 1]) / (high - low);
    curve.breakEvens.push_back(CentOf(RefinedRoot(full, guess, slope, low, high)));
  }
  return curve;
}

}  // namespace ksv
