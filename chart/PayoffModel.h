#pragma once
// The profit of the whole transaction at expiration, after every fee its kind charges, as a
// function of the stock price at expiration; and what the payoff chart says of it in words:
// the break-even prices and the largest profit and loss, solved piece by piece from the
// amounts, not read off a drawing.
//
// Only an option in the money is exercised: above the strike a sold call is assigned at the
// strike, with the execution fees, and a bought one is sold for what it is worth, with a
// second option trade, where that brings in more than the trade costs; below the strike a sold
// put is assigned. At the strike exactly every option expires. So at the prices the engine
// assumes, the curve gives the engine's figures: a covered call's total profit if executed
// above the strike, a bought call's potential loss where it expires, and minus a covered
// call's potential loss at 0.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/Commissions.h"
#include "calc/Inputs.h"
#include "calc/Values.h"
#include "common/Money.h"

namespace ksv {

// A rolled option's campaign, charted at the new option's expiration. The run's values and
// texts are the new option's (its premium, number, strike and dates; the shares' price for a
// covered call); this is what the campaign holds beside it.
struct RolledCampaign {
  Money carried;  // the campaign's cash besides the new sale: every earlier trade, after its fees
  Money covered;  // covered calls: the options the shares cover (100 shares each), as money
};

struct PayoffInput {
  int16_t operationCode;
  Values values;
  Commissions fees;
  std::string caption;  // the kind's, as its button in the main window shows it
  std::array<std::string, kBoxCount> texts{};  // the boxes as the run read them, by Box
  // Kinds 1, 2 and 7: the cash dividends the shares receive by the end date, which the stock
  // leg adds at every price; zero in the engine's own curve.
  Money dividends = Money();
  std::optional<RolledCampaign> rolled = std::nullopt;  // a rolled option's campaign
};

// What a kind's payoff is drawn against.
struct PayoffKind {
  int16_t operationCode = 0;
  std::string priceAxis;  // what the horizontal axis counts
  std::string markName;   // the price marked on the chart; empty when the kind has none
};

struct PayoffKindRow;

class PayoffCurve {
 public:
  // Kind 6 has no stock price at expiration, and an unknown kind has nothing: nullopt. A rolled
  // campaign is charted as the roll figures it.
  static std::optional<PayoffCurve> For(const PayoffInput& input);

  const PayoffKind& Kind() const;
  const std::string& Caption() const { return input_.caption; }
  // What the stock leg receives in dividends at every price.
  Money Dividends() const { return input_.dividends; }
  // Profit at that stock price at expiration (for kind 1, at that sale price); failed when an
  // amount leaves the range of money.
  CheckedMoney ProfitAt(Money price) const;
  // The prices above 0 where a new piece of the curve begins, ascending; the curve is
  // monotone from each of them up to the next, and may jump at one.
  const std::vector<Money>& Breaks() const { return breaks_; }
  // In ten-thousandths, where the sloped piece that begins at `from` would meet zero if no
  // amount were rounded; nullopt when it does not slope.
  std::optional<long double> ExactZero(Money from) const;
  // The price the chart marks (the stock's price when the position was taken, or the
  // expected one); nullopt when the kind has none.
  std::optional<Money> MarkedPrice() const;
  // The price the range is scaled from: the larger of the strike and the stock price.
  Money ScalePrice() const;

 private:
  PayoffCurve(const PayoffInput& input, const PayoffKindRow& row);

  PayoffInput input_;
  const PayoffKindRow* row_;
  std::vector<Money> breaks_;
};

struct Extreme {
  Money amount;            // not negative
  bool unlimited = false;  // the curve keeps going that way beyond every price
};

struct PayoffFacts {
  // Ascending, each rounded once to the nearest cent: where a sloped piece meets zero, the
  // exact price; where the curve jumps across zero, the outermost price of the stretch without
  // loss, on its side (the first price without a loss where it jumps out of one, the last where
  // it jumps into one).
  std::vector<Money> breakEvens;
  Money rangeEnd;         // the chart's prices run from 0 to here
  Extreme largestProfit;  // over the range; zero when the curve never rises above 0
  Extreme largestLoss;    // over the range, as a positive amount; zero when nothing is lost
  Money lowestProfit;     // the curve's lowest and highest value over the range
  Money highestProfit;
};

// The largest strike, stock price or break-even (some hundred billion dollars), and the largest
// profit or loss (some hundred trillion), that a chart is drawn for: its own arithmetic, the
// range of prices and the round steps of both axes, then stays well inside money.
inline constexpr Money kLargestPrice = Money::FromUnits(int64_t{1} << 50);
inline constexpr Money kLargestProfit = Money::FromUnits(int64_t{1} << 60);

// nullopt when an amount of the curve leaves the range of money, or goes beyond the largest
// that a chart is drawn for.
std::optional<PayoffFacts> FindFacts(const PayoffCurve& curve);

// The top of the price range: about twice the scale price (and beyond every break-even),
// rounded up to 1, 2 or 5 times a power of ten; $10 when there is nothing to scale from.
Money PriceRangeEnd(Money scalePrice, const std::vector<Money>& breakEvens);

}  // namespace ksv
