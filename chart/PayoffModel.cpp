#include "chart/PayoffModel.h"

#include <algorithm>
#include <array>

namespace ksv {
namespace {

using Profit = CheckedMoney (*)(const PayoffInput&, Money price);

const Money kDollar = Money::FromUnits(Money::kScale);

// The premium kept, after the option trade: U of the engine's option kinds.
CheckedMoney PremiumKept(const PayoffInput& in) {
  const Values& v = in.values;
  return 100 * (CheckedMoney(v.q) * v.n) - in.fees.optionTrade -
         CheckedMoney(v.n) * in.fees.perOptionTrade;
}

CheckedMoney ExecutionFees(const PayoffInput& in) {
  return CheckedMoney(in.fees.optionExecute) + CheckedMoney(in.values.n) * in.fees.perOptionExecute;
}

// 100 shares an option, at (a - b) a share.
CheckedMoney Shares(const PayoffInput& in, Money a, Money b) {
  return 100 * ((CheckedMoney(a) - b) * in.values.n);
}

// Kind 1: T of the engine at that sale price.
CheckedMoney StockProfit(const PayoffInput& in, Money price) {
  return M(Dbl(CheckedMoney(price) - in.values.p3) * in.values.s) -
         2 * CheckedMoney(in.fees.stockTrade);
}

// Kinds 2 and 7: the call assigned at or above the strike (the engine's T), the shares kept
// below it and valued at the price, with the stock trade charged as the potential loss does.
CheckedMoney CoveredCallProfit(const PayoffInput& in, Money price) {
  const Values& v = in.values;
  const CheckedMoney stock = price >= v.k
                                 ? Shares(in, v.k, v.p3) - in.fees.stockTrade - ExecutionFees(in)
                                 : Shares(in, price, v.p3) - in.fees.stockTrade;
  return stock + PremiumKept(in);
}

// Kind 3: at or above the strike the calls are sold for what they are worth (the engine's U);
// below it they expire, and what was paid is lost (the engine's potential loss).
CheckedMoney BoughtCallProfit(const PayoffInput& in, Money price) {
  const Values& v = in.values;
  const CheckedMoney trade =
      CheckedMoney(in.fees.optionTrade) + CheckedMoney(v.n) * in.fees.perOptionTrade;
  if (price >= v.k) return 100 * ((CheckedMoney(price) - v.k - v.q) * v.n) - 2 * trade;
  return Money() - (100 * (CheckedMoney(v.q) * v.n) + trade);
}

// Kind 4: assigned below the strike, the shares bought at the strike are worth the price.
CheckedMoney SoldPutProfit(const PayoffInput& in, Money price) {
  const Values& v = in.values;
  if (price >= v.k) return PremiumKept(in);
  return PremiumKept(in) - Shares(in, v.k, price) - ExecutionFees(in);
}

// Kind 5: assigned at or above the strike, the shares delivered at the strike cost the price.
// No stock trade: the option kinds charge none.
CheckedMoney NakedCallProfit(const PayoffInput& in, Money price) {
  const Values& v = in.values;
  if (price < v.k) return PremiumKept(in);
  return PremiumKept(in) - Shares(in, price, v.k) - ExecutionFees(in);
}

enum class Scale : uint8_t { kStockPrices, kStrikeAndP3, kStrikeAndP4, kStrike };

struct KindRow {
  PayoffKind kind;
  Profit profit;
  bool breaksAtStrike;
  Scale scale;
};

const std::array<KindRow, 6> kKinds = {{
    {{1, "Stock sale price", "Purchase"}, StockProfit, false, Scale::kStockPrices},
    {{2, "Stock price at expiration", "Stock"}, CoveredCallProfit, true, Scale::kStrikeAndP3},
    {{3, "Stock price at expiration", "Expected"}, BoughtCallProfit, true, Scale::kStrikeAndP4},
    {{4, "Stock price at expiration", ""}, SoldPutProfit, true, Scale::kStrike},
    {{5, "Stock price at expiration", ""}, NakedCallProfit, true, Scale::kStrike},
    {{7, "Stock price at expiration", "Stock"}, CoveredCallProfit, true, Scale::kStrikeAndP3},
}};

const KindRow* FindRow(int16_t code) {
  for (const KindRow& row : kKinds) {
    if (row.kind.operationCode == code) return &row;
  }
  return nullptr;
}

const KindRow& RowOf(const PayoffKind& kind) {
  return *FindRow(kind.operationCode);
}

bool NotLosing(const CheckedMoney& profit) {
  return profit.value() >= Money();
}

// A piece of the curve: monotone from `from` to `to`, both included.
struct Piece {
  Money from;
  Money to;
};

// The price in (lo, hi] where the curve first shows what it shows at hi; the curve is monotone
// there and shows something else at lo. Bisection over ten-thousandths, exact in money.
std::optional<Money> FirstLike(const PayoffCurve& curve, Money lo, Money hi) {
  const CheckedMoney atHi = curve.ProfitAt(hi);
  if (!atHi.ok()) return std::nullopt;
  const bool wanted = NotLosing(atHi);
  int64_t low = lo.Units();
  int64_t high = hi.Units();
  while (high - low > 1) {
    const int64_t middle = low + (high - low) / 2;
    const CheckedMoney profit = curve.ProfitAt(Money::FromUnits(middle));
    if (!profit.ok()) return std::nullopt;
    (NotLosing(profit) == wanted ? high : low) = middle;
  }
  return Money::FromUnits(high);
}

// The break-even between two prices whose sides differ: the first price without a loss when
// the curve rises out of one, the last when it falls into one.
Money BreakEven(Money firstLike, bool rising) {
  return rising ? firstLike : Money::FromUnits(firstLike.Units() - 1);
}

// Where the last piece, which goes on beyond every price, meets its break-even if it has one.
struct Tail {
  enum Kind : uint8_t { kFound, kNone, kBeyond } kind;
  Money end;  // kFound: a price on the other side of zero
};

// Doubling from a dollar up to the largest price drawn, until the side changes; when it has not
// by then, or the amounts leave the range of money first, the way the curve goes tells whether
// it ever would.
Tail FindTail(const PayoffCurve& curve, Money from, Money atFrom) {
  const bool side = atFrom >= Money();
  Money last = atFrom;
  for (int64_t step = kDollar.Units(); step <= kLargestPrice.Units(); step *= 2) {
    const Money probe = Money::FromUnits(from.Units() + step);
    const CheckedMoney profit = curve.ProfitAt(probe);
    if (!profit.ok()) break;
    if (NotLosing(profit) != side) return {Tail::kFound, probe};
    last = profit.value();
  }
  const bool towardsTheOtherSide = side ? last < atFrom : last > atFrom;
  return {towardsTheOtherSide ? Tail::kBeyond : Tail::kNone, from};
}

std::vector<Piece> Pieces(const PayoffCurve& curve, Money last) {
  std::vector<Piece> pieces;
  Money from;
  for (Money at : curve.Breaks()) {
    pieces.push_back({from, Money::FromUnits(at.Units() - 1)});
    from = at;
  }
  pieces.push_back({from, std::max(from, last)});
  return pieces;
}

// Break-evens inside one piece and at the jump into the next one.
bool AddBreakEvens(const PayoffCurve& curve, Piece piece, std::optional<Money> next,
                   std::vector<Money>& found) {
  const CheckedMoney atFrom = curve.ProfitAt(piece.from);
  const CheckedMoney atTo = curve.ProfitAt(piece.to);
  if (!atFrom.ok() || !atTo.ok()) return false;
  if (NotLosing(atFrom) != NotLosing(atTo)) {
    const std::optional<Money> like = FirstLike(curve, piece.from, piece.to);
    if (!like) return false;
    found.push_back(BreakEven(*like, NotLosing(atTo)));
  }
  if (!next) return true;
  const CheckedMoney atNext = curve.ProfitAt(*next);
  if (!atNext.ok()) return false;
  if (NotLosing(atNext) != NotLosing(atTo)) found.push_back(BreakEven(*next, NotLosing(atNext)));
  return true;
}

// Every break-even at any price; nullopt when one lies beyond the largest price drawn, or an
// amount leaves the range of money on the way.
std::optional<std::vector<Money>> FindBreakEvens(const PayoffCurve& curve) {
  const Money lastBreak = curve.Breaks().empty() ? Money() : curve.Breaks().back();
  const CheckedMoney atLast = curve.ProfitAt(lastBreak);
  if (!atLast.ok()) return std::nullopt;
  const Tail tail = FindTail(curve, lastBreak, atLast.value());
  if (tail.kind == Tail::kBeyond) return std::nullopt;
  const std::vector<Piece> pieces = Pieces(curve, tail.end);
  std::vector<Money> found;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const std::optional<Money> next =
        i + 1 < pieces.size() ? std::optional<Money>(pieces[i + 1].from) : std::nullopt;
    if (!AddBreakEvens(curve, pieces[i], next, found)) return std::nullopt;
  }
  return found;
}

// Rounded up to 1, 2 or 5 times a power of ten, from a cent up.
Money Tidy(Money at) {
  int64_t power = 100;  // a cent
  for (;;) {
    for (int64_t factor : {1, 2, 5}) {
      if (power * factor >= at.Units()) return Money::FromUnits(power * factor);
    }
    if (power > INT64_MAX / 100) return at;
    power *= 10;
  }
}

}  // namespace

PayoffCurve::PayoffCurve(const PayoffInput& input, const PayoffKind& kind)
    : input_(input), kind_(&kind) {
  if (RowOf(kind).breaksAtStrike && input.values.k > Money()) breaks_.push_back(input.values.k);
}

std::optional<PayoffCurve> PayoffCurve::For(const PayoffInput& input) {
  const KindRow* row = FindRow(input.operationCode);
  if (!row) return std::nullopt;
  return PayoffCurve(input, row->kind);
}

CheckedMoney PayoffCurve::ProfitAt(Money price) const {
  return RowOf(*kind_).profit(input_, price);
}

std::optional<Money> PayoffCurve::MarkedPrice() const {
  switch (RowOf(*kind_).scale) {
    case Scale::kStockPrices:
    case Scale::kStrikeAndP3:
      return input_.values.p3;
    case Scale::kStrikeAndP4:
      return input_.values.p4;
    case Scale::kStrike:
      break;
  }
  return std::nullopt;
}

Money PayoffCurve::ScalePrice() const {
  const Values& v = input_.values;
  switch (RowOf(*kind_).scale) {
    case Scale::kStockPrices:
      return std::max(v.p3, v.p4);
    case Scale::kStrikeAndP3:
      return std::max(v.k, v.p3);
    case Scale::kStrikeAndP4:
      return std::max(v.k, v.p4);
    case Scale::kStrike:
      break;
  }
  return v.k;
}

Money PriceRangeEnd(Money scalePrice, const std::vector<Money>& breakEvens) {
  const int64_t scale = std::clamp<int64_t>(scalePrice.Units(), 0, kLargestPrice.Units());
  Money furthest = breakEvens.empty() ? Money() : std::min(breakEvens.back(), kLargestPrice);
  // A fifth beyond the furthest break-even, so that its dot does not sit on the edge.
  furthest = Money::FromUnits(furthest.Units() / 5 * 6);
  const Money wanted = std::max(Money::FromUnits(scale * 2), furthest);
  return wanted.IsZero() ? Money::FromUnits(10 * Money::kScale) : Tidy(wanted);
}

std::optional<PayoffFacts> FindFacts(const PayoffCurve& curve) {
  if (curve.ScalePrice() > kLargestPrice) return std::nullopt;
  std::optional<std::vector<Money>> breakEvens = FindBreakEvens(curve);
  if (!breakEvens || (!breakEvens->empty() && breakEvens->back() > kLargestPrice)) {
    return std::nullopt;
  }
  PayoffFacts facts;
  facts.breakEvens = std::move(*breakEvens);
  facts.rangeEnd = PriceRangeEnd(curve.ScalePrice(), facts.breakEvens);

  // Each piece is monotone: its extremes lie at its ends.
  std::vector<Money> ends = {Money(), facts.rangeEnd};
  for (Money at : curve.Breaks()) {
    if (at > facts.rangeEnd) continue;
    ends.push_back(Money::FromUnits(at.Units() - 1));
    ends.push_back(at);
  }
  std::optional<Money> lowest;
  std::optional<Money> highest;
  for (Money at : ends) {
    const CheckedMoney profit = curve.ProfitAt(at);
    if (!profit.ok()) return std::nullopt;
    lowest = std::min(lowest.value_or(profit.value()), profit.value());
    highest = std::max(highest.value_or(profit.value()), profit.value());
  }
  if (*highest > kLargestProfit || lowest->Units() < -kLargestProfit.Units()) return std::nullopt;
  facts.lowestProfit = *lowest;
  facts.highestProfit = *highest;
  facts.largestProfit.amount = std::max(*highest, Money());
  facts.largestLoss.amount = std::max(Money::FromUnits(-lowest->Units()), Money());

  // Beyond the range the last piece goes on the way it goes at its end.
  const Money beyond = Money::FromUnits(facts.rangeEnd.Units() + 1000 * Money::kScale);
  const CheckedMoney far = curve.ProfitAt(beyond);
  const CheckedMoney atEnd = curve.ProfitAt(facts.rangeEnd);
  if (!far.ok() || !atEnd.ok()) return std::nullopt;
  facts.largestProfit.unlimited = far.value() > atEnd.value();
  facts.largestLoss.unlimited = far.value() < atEnd.value();
  return facts;
}

}  // namespace ksv
