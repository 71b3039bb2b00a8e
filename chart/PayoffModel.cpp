#include "chart/PayoffModel.h"

#include <algorithm>
#include <cmath>

#include "chart/PayoffKinds.h"

namespace ksv {
namespace {

const Money kDollar = Money::FromUnits(Money::kScale);

bool NotLosing(const CheckedMoney& profit) {
  return profit.value() >= Money();
}

// A piece of the curve: monotone from `from` to `to`, both included.
struct Piece {
  Money from;
  Money to;
};

// Nearest cent, halves up, of a price in ten-thousandths: the one rounding a break-even gets.
Money NearestCent(long double units) {
  const long double cents = units / 100.0L;
  const long double floor = std::floor(cents);
  const long double rest = units - floor * 100.0L;
  return Money::FromUnits((static_cast<int64_t>(floor) + (rest >= 50.0L ? 1 : 0)) * 100);
}

// Where a piece whose ends lie on both sides of zero crosses it: the exact line's zero, kept
// inside the piece that the rounded amounts say it is in.
std::optional<Money> CrossingIn(const PayoffCurve& curve, Money from, Money to) {
  const std::optional<long double> zero = curve.ExactZero(from);
  if (!zero) return std::nullopt;
  const long double at = std::clamp(*zero, static_cast<long double>(from.Units()),
                                    static_cast<long double>(to.Units()));
  return NearestCent(at);
}

// The break-even at a jump into the next piece: the first price without a loss when the curve
// jumps out of one, the last when it jumps into one.
Money BreakEven(Money next, bool rising) {
  return NearestCent(static_cast<long double>(rising ? next.Units() : next.Units() - 1));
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
    const std::optional<Money> crossing = CrossingIn(curve, piece.from, piece.to);
    if (!crossing) return false;
    found.push_back(*crossing);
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
  // Two crossings less than a cent apart name one price.
  found.erase(std::unique(found.begin(), found.end()), found.end());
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

PayoffCurve::PayoffCurve(const PayoffInput& input, const PayoffKindRow& row)
    : input_(input), row_(&row) {
  breaks_ = row.breaks(input);
}

std::optional<PayoffCurve> PayoffCurve::For(const PayoffInput& input) {
  const PayoffKindRow* row = FindPayoffRow(input);
  if (!row) return std::nullopt;
  return PayoffCurve(input, *row);
}

const PayoffKind& PayoffCurve::Kind() const {
  return row_->kind;
}

std::optional<long double> PayoffCurve::ExactZero(Money from) const {
  return row_->exactZero(input_, from);
}

CheckedMoney PayoffCurve::ProfitAt(Money price) const {
  return row_->profit(input_, price);
}

std::optional<Money> PayoffCurve::MarkedPrice() const {
  switch (row_->scale) {
    case PayoffScaleFrom::kStockPrices:
    case PayoffScaleFrom::kStrikeAndP3:
      return input_.values.p3;
    case PayoffScaleFrom::kStrikeAndP4:
      return input_.values.p4;
    case PayoffScaleFrom::kStrike:
      break;
  }
  return std::nullopt;
}

Money PayoffCurve::ScalePrice() const {
  const Values& v = input_.values;
  switch (row_->scale) {
    case PayoffScaleFrom::kStockPrices:
      return std::max(v.p3, v.p4);
    case PayoffScaleFrom::kStrikeAndP3:
      return std::max(v.k, v.p3);
    case PayoffScaleFrom::kStrikeAndP4:
      return std::max(v.k, v.p4);
    case PayoffScaleFrom::kStrike:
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
