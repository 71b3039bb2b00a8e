// The roll's arithmetic against 128-bit integers, for whole numbers of options (where every
// amount of the roll is exact): a roll that computes matches the model to the unit, one whose
// amounts all fit well inside Money computes, one that refuses names the check the dates and
// counts fail, and a campaign rolled again carries its cash along. The break-even is where
// the model's profit at the new expiration changes sides within a tick, with no change below
// it; none, the profit keeps to the side it says at the strike, around it, and far beyond.
// Anything beyond Money must end as "too large", never as a wrapped amount (UBSan watches the
// rest).

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "calc/Roll.h"
#include "fuzz/Int128Text.h"
#include "fuzz/Require.h"

namespace {

using ksv::Campaign;
using ksv::Commissions;
using ksv::Money;
using ksv::RollEnd;
using ksv::RollOutcome;
using ksv::RollPosition;
using ksv::RollTrades;
using ksv::SoldOption;
using ksv::fuzz::Require;

using ksv::fuzz::Int128;
using ksv::fuzz::Text;

// Well inside int64, so that the model's sums and the annualization by up to 365 all fit.
constexpr Int128 kComfortable = Int128{1} << 52;

// Small amounts mostly, now and then anything at all.
Money Amount(FuzzedDataProvider& input) {
  if (input.ConsumeIntegralInRange(0, 9) == 0) {
    return Money::FromUnits(input.ConsumeIntegral<int64_t>());
  }
  return Money::FromUnits(input.ConsumeIntegralInRange<int64_t>(-1'000'000, 100'000'000));
}

int Count(FuzzedDataProvider& input) {
  return input.ConsumeIntegralInRange(-1, 1000);
}

SoldOption Option(FuzzedDataProvider& input, ksv::DayNumber sale, int count) {
  SoldOption option;
  option.saleDate = sale;
  option.premium = Amount(input);
  option.count = static_cast<float>(count);
  option.strike = Amount(input);
  option.expiration = sale + input.ConsumeIntegralInRange(-5, 400);
  return option;
}

Int128 U(Money m) {
  return m.Units();
}

Int128 Magnitude(Money m) {
  return m.Units() < 0 ? -U(m) : U(m);
}

// A bound on every step of the roll: each price and fee times every option, with room.
Int128 Bound(const Commissions& fees, std::initializer_list<Money> prices, int n0, int n) {
  Int128 each = 0;
  for (const Money price : prices) each += Magnitude(price);
  for (const Money fee : {fees.stockTrade, fees.optionTrade, fees.perOptionTrade,
                          fees.optionExecute, fees.perOptionExecute}) {
    each += Magnitude(fee);
  }
  return 100 * each * (Int128{n0 < 0 ? -n0 : n0} + (n < 0 ? -n : n) + 1) * 4;
}

// The campaign's profit at a price at the new expiration, as the payoff chart draws it: a
// call exercised above its strike, a put below it, a covered call's shares sold in one trade.
struct ModelCurve {
  RollPosition position;
  Int128 cash, strike, sharePrice, n0, n, stockTrade, exerciseFees;

  Int128 At(Int128 price) const {
    switch (position) {
      case RollPosition::kCoveredCall:
        if (price <= strike) return cash - stockTrade + 100 * (price - sharePrice) * n0;
        return cash + 100 * (strike - sharePrice) * n - stockTrade - exerciseFees +
               100 * (price - sharePrice) * (n0 - n);
      case RollPosition::kPut:
        if (price >= strike) return cash;
        return cash - 100 * (strike - price) * n - exerciseFees;
      case RollPosition::kNakedCall:
        break;
    }
    if (price <= strike) return cash;
    return cash - 100 * (price - strike) * n - exerciseFees - stockTrade;
  }
  bool NotLosing(Int128 price) const { return At(price) >= 0; }
};

void CheckBreakEven(const ModelCurve& curve, const ksv::RollResult& r) {
  if (r.breakEven) {
    const Int128 at = U(*r.breakEven);
    Require(at >= 0, [&] { return "the break-even " + Text(at) + " is below 0"; });
    const bool turns = curve.NotLosing(at - 1) != curve.NotLosing(at) ||
                       curve.NotLosing(at) != curve.NotLosing(at + 1);
    Require(turns, [&] { return "the profit keeps its side around the break-even " + Text(at); });
    // Below it the side is the one at 0, across the strike's jump too.
    for (const Int128 price : {at - 2, curve.strike - 1, curve.strike, curve.strike + 1}) {
      if (price < 0 || price > at - 2) continue;
      Require(curve.NotLosing(0) == curve.NotLosing(price), [&] {
        return "the profit turns at " + Text(price) + ", below the break-even " + Text(at);
      });
    }
    return;
  }
  const bool side = !r.lossAtAnyPrice;
  const Int128 strike = curve.strike < 0 ? 0 : curve.strike;
  for (const Int128 price :
       {Int128{0}, strike - 1, strike, strike + 1, strike + (Int128{1} << 45)}) {
    if (price < 0) continue;
    Require(curve.NotLosing(price) == side, [&] {
      return "no break-even, yet the profit at " + Text(price) + " is " + Text(curve.At(price));
    });
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const auto position = static_cast<RollPosition>(input.ConsumeIntegralInRange(0, 2));
  const Commissions fees{Amount(input), Amount(input), Amount(input), Amount(input), Amount(input)};
  const Money sharePrice = Amount(input);
  const ksv::DayNumber firstSale = input.ConsumeIntegralInRange(0, 3'000'000);
  const int firstCount = Count(input);
  const SoldOption first = Option(input, firstSale, firstCount);

  const Int128 tradeFees0 = U(fees.optionTrade) + firstCount * U(fees.perOptionTrade);
  const Int128 cash0 = 100 * U(first.premium) * firstCount - tradeFees0;
  const std::optional<Campaign> campaign = ksv::FirstCampaign(position, sharePrice, first, fees);
  if (!campaign) {
    Require(Bound(fees, {first.premium}, firstCount, 0) > kComfortable,
            [] { return std::string("a small first leg failed"); });
    return 0;
  }
  Require(U(campaign->optionCash) == cash0, [&] {
    return "first cash " + Text(U(campaign->optionCash)) + ", expected " + Text(cash0);
  });

  RollTrades trades;
  trades.buyBackDate = firstSale + input.ConsumeIntegralInRange(-5, 400);
  trades.buyBackPrice = Amount(input);
  const int count = Count(input);
  trades.next = Option(input, trades.buyBackDate + input.ConsumeIntegralInRange(-5, 5), count);
  trades.expectedPrice = Amount(input);
  const RollOutcome outcome = ksv::ComputeRoll(*campaign, trades, fees);

  const bool refused =
      trades.buyBackDate < first.saleDate || trades.buyBackDate > first.expiration || count <= 0 ||
      (position == RollPosition::kCoveredCall && count > firstCount) ||
      trades.next.expiration < trades.buyBackDate || trades.next.expiration < trades.next.saleDate;
  Require(refused == (outcome.end == RollEnd::kRefused), [&] {
    return std::string(refused ? "a roll to refuse went on" : "a fine roll was refused");
  });
  if (refused) return 0;

  const Int128 n0 = firstCount;
  const Int128 n = count;
  const Int128 buyBackFees = U(fees.optionTrade) + n0 * U(fees.perOptionTrade);
  const Int128 saleFees = U(fees.optionTrade) + n * U(fees.perOptionTrade);
  const Int128 cost = 100 * U(trades.buyBackPrice) * n0 + buyBackFees;
  const Int128 net = 100 * U(trades.next.premium) * n - saleFees - cost;
  const Int128 cash = cash0 + net;
  const Int128 exerciseFees = U(fees.optionExecute) + n * U(fees.perOptionExecute);
  const Int128 strike = U(trades.next.strike);
  const Int128 expected = U(trades.expectedPrice);
  const Int128 price = U(sharePrice);
  Int128 expires = cash;
  Int128 exercised = 0;
  switch (position) {
    case RollPosition::kCoveredCall:
      expires = cash + 100 * (expected - price) * n0;
      exercised = cash + 100 * (strike - price) * n - U(fees.stockTrade) - exerciseFees +
                  100 * (expected - price) * (n0 - n);
      break;
    case RollPosition::kPut:
      exercised = cash - 100 * (strike - expected) * n - exerciseFees;
      break;
    case RollPosition::kNakedCall:
      exercised = cash - 100 * (expected - strike) * n - exerciseFees - U(fees.stockTrade);
      break;
  }
  const Int128 bound = Bound(fees,
                             {first.premium, trades.buyBackPrice, trades.next.premium,
                              trades.next.strike, trades.expectedPrice, sharePrice},
                             firstCount, count);

  if (outcome.end == RollEnd::kDone) {
    const ksv::RollResult& r = outcome.result;
    Require(U(r.rollNet) == net && U(r.after.optionCash) == cash && U(r.buyBackCost) == cost, [&] {
      return "roll net " + Text(U(r.rollNet)) + ", expected " + Text(net) + "; cash " +
             Text(U(r.after.optionCash)) + ", expected " + Text(cash);
    });
    Require(U(r.expires.profit) == expires && U(r.exercised.profit) == exercised, [&] {
      return "expiring " + Text(U(r.expires.profit)) + " (" + Text(expires) + "), exercised " +
             Text(U(r.exercised.profit)) + " (" + Text(exercised) + ")";
    });
    if (bound <= kComfortable) {
      CheckBreakEven({position, cash, strike, price, n0, n, U(fees.stockTrade), exerciseFees}, r);
    }
    Require(U(r.closedProfit) == U(r.received) - U(r.buyBackCost) &&
                r.after.rolls == campaign->rolls + 1 && r.after.firstSale == firstSale,
            [] { return std::string("the closed leg or the campaign's count is off"); });
  } else {
    Require(outcome.end == RollEnd::kTooLarge || outcome.end == RollEnd::kDivisionByZero,
            [] { return std::string("a roll ended without a reason"); });
    Require(outcome.end != RollEnd::kTooLarge || bound * 365 > kComfortable,
            [&] { return "amounts within " + Text(bound) + " units were called too large"; });
  }
  return 0;
}
