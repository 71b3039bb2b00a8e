#include "calc/Roll.h"

#include "calc/Kinds.h"
#include "calc/RollBreakEven.h"
#include "calc/Run.h"

namespace ksv {
namespace {

// The number of options as money, as the main window scales every option amount by it.
CheckedMoney Options(float count) {
  return M(static_cast<double>(count));
}

CheckedMoney TradeFees(const Commissions& fees, CheckedMoney n) {
  return fees.optionTrade + n * fees.perOptionTrade;
}

CheckedMoney ExerciseFees(const Commissions& fees, CheckedMoney n) {
  return fees.optionExecute + n * fees.perOptionExecute;
}

// An amount per share for n options of 100 shares each.
CheckedMoney ForOptions(CheckedMoney perShare, CheckedMoney n) {
  return 100 * (perShare * n);
}

// A call is exercised from a tick above its strike on.
CheckedMoney AboveTheStrike(Money strike) {
  return CheckedMoney(strike) + Money::FromUnits(1);
}

std::optional<RollRefusal> Refusal(const Campaign& campaign, const RollTrades& trades) {
  using enum RollCheck;
  using enum RollInput;
  const SoldOption& open = campaign.open;
  const SoldOption& next = trades.next;
  if (trades.buyBackDate < open.saleDate) return RollRefusal{kBuyBackBeforeSale, kBuyBackDate};
  if (trades.buyBackDate > open.expiration) {
    return RollRefusal{kBuyBackAfterExpiration, kBuyBackDate};
  }
  if (!(next.count > 0)) return RollRefusal{kNoOptions, kCount};
  if (campaign.position == RollPosition::kCoveredCall && next.count > campaign.covered) {
    return RollRefusal{kNotCovered, kCount};
  }
  if (next.expiration < trades.buyBackDate) {
    return RollRefusal{kExpirationBeforeBuyBack, kExpiration};
  }
  if (next.expiration < next.saleDate) return RollRefusal{kExpirationBeforeSale, kExpiration};
  return std::nullopt;
}

struct Ends {
  CheckedMoney expires;
  CheckedMoney exercised;
  CheckedMoney expiresBase;  // what the percent relates to
  CheckedMoney exercisedBase;
  RollBreakEven breakEven;
  CheckedMoney loss;
  CheckedSingle protection;
};

// Shares held: those not called away are marked at the expected price, and one stock trade
// sells those that are, at the strike. The break-even and the potential loss sell them all in
// one stock trade, as the payoff chart does: up to the strike every share slopes, beyond it
// only those the new calls leave uncovered, the exercise's fees charged.
Ends CoveredCallEnds(const Campaign& c, const RollTrades& t, CheckedMoney cash,
                     CheckedMoney optionFees, const Commissions& fees) {
  const SoldOption& next = t.next;
  const CheckedMoney nc = Options(c.covered);
  const CheckedMoney n = Options(next.count);
  const CheckedMoney shareValue = ForOptions(c.sharePrice, nc);
  const CheckedMoney held = ForOptions(CheckedMoney(t.expectedPrice) - c.sharePrice, nc);
  const CheckedMoney callFees = fees.stockTrade + ExerciseFees(fees, n);
  const CheckedMoney calledAway =
      ForOptions(CheckedMoney(next.strike) - c.sharePrice, n) - callFees;
  const CheckedMoney called =
      calledAway + ForOptions(CheckedMoney(t.expectedPrice) - c.sharePrice, nc - n);
  const TwoPieceProfit curve{{nc, c.sharePrice, cash - fees.stockTrade},
                             AboveTheStrike(next.strike),
                             {nc - n, c.sharePrice, calledAway + cash}};
  CheckedMoney kept = cash;
  if (!(c.sharePrice < next.strike)) kept = kept - ForOptions(c.sharePrice - next.strike, n);
  return {cash + held,
          cash + called,
          shareValue + optionFees,
          shareValue + callFees + optionFees,
          FindRollBreakEven(curve),
          shareValue + fees.stockTrade - cash,
          Percent(kept, (100 * CheckedMoney(c.sharePrice)) * nc)};
}

// Assigned, the put buys the shares at the strike; they are worth the expected price. It is
// assigned below the strike, and from the strike on it expires.
Ends PutEnds(const RollTrades& t, CheckedMoney cash, CheckedMoney optionFees,
             const Commissions& fees) {
  const SoldOption& next = t.next;
  const CheckedMoney n = Options(next.count);
  const CheckedMoney obligation = ForOptions(next.strike, n);
  const CheckedMoney assignFees = ExerciseFees(fees, n);
  const TwoPieceProfit curve{
      {n, next.strike, cash - assignFees}, next.strike, {Money(), next.strike, cash}};
  return {cash,
          cash - ForOptions(CheckedMoney(next.strike) - t.expectedPrice, n) - assignFees,
          obligation + optionFees,
          obligation + optionFees + assignFees,
          FindRollBreakEven(curve),
          obligation + assignFees - cash,
          0.0f};
}

// Assigned, the naked call delivers shares bought at the expected price in one stock trade.
Ends NakedCallEnds(const RollTrades& t, CheckedMoney cash, const Commissions& fees) {
  const SoldOption& next = t.next;
  const CheckedMoney n = Options(next.count);
  const CheckedMoney assignFees = ExerciseFees(fees, n) + fees.stockTrade;
  const TwoPieceProfit curve{{Money(), next.strike, cash},
                             AboveTheStrike(next.strike),
                             {Money() - n, next.strike, cash - assignFees}};
  return {cash,
          cash - ForOptions(CheckedMoney(t.expectedPrice) - next.strike, n) - assignFees,
          Money(),
          Money(),
          FindRollBreakEven(curve),
          Money(),
          0.0f};
}

Ends EndsOf(const Campaign& c, const RollTrades& t, CheckedMoney cash, CheckedMoney optionFees,
            const Commissions& fees) {
  switch (c.position) {
    case RollPosition::kCoveredCall:
      return CoveredCallEnds(c, t, cash, optionFees, fees);
    case RollPosition::kPut:
      return PutEnds(t, cash, optionFees, fees);
    case RollPosition::kNakedCall:
      break;
  }
  return NakedCallEnds(t, cash, fees);
}

RollEnd EndOf(Fault fault) {
  switch (fault) {
    case Fault::kNone:
      return RollEnd::kDone;
    case Fault::kOutOfRange:
      return RollEnd::kTooLarge;
    case Fault::kDivideByZero:
    case Fault::kZeroByZero:
      break;
  }
  return RollEnd::kDivisionByZero;
}

}  // namespace

std::optional<RollPosition> RollPositionOfKind(int16_t operationCode) {
  // A kind rolls the option it sold: a call on shares it holds, a naked call, or a put.
  const Position position = PositionOf(operationCode);
  switch (position.option) {
    case HeldOption::kSoldCall:
      return position.HoldsShares() ? RollPosition::kCoveredCall : RollPosition::kNakedCall;
    case HeldOption::kSoldPut:
      return RollPosition::kPut;
    case HeldOption::kNone:
    case HeldOption::kBoughtCall:
      break;
  }
  return std::nullopt;
}

std::optional<Campaign> FirstCampaign(RollPosition position, Money sharePrice,
                                      const SoldOption& sold, const Commissions& fees) {
  const CheckedMoney n = Options(sold.count);
  const CheckedMoney tradeFees = TradeFees(fees, n);
  const CheckedMoney cash = ForOptions(sold.premium, n) - tradeFees;
  if (FirstFault(tradeFees, cash) != Fault::kNone) return std::nullopt;
  Campaign campaign;
  campaign.position = position;
  campaign.firstSale = sold.saleDate;
  campaign.sharePrice = sharePrice;
  campaign.covered = position == RollPosition::kCoveredCall ? sold.count : 0;
  campaign.open = sold;
  campaign.optionCash = cash.value();
  campaign.optionFees = tradeFees.value();
  return campaign;
}

RollOutcome ComputeRoll(const Campaign& campaign, const RollTrades& trades,
                        const Commissions& fees) {
  RollOutcome outcome;
  outcome.refusal = Refusal(campaign, trades);
  if (outcome.refusal) {
    outcome.end = RollEnd::kRefused;
    return outcome;
  }

  const SoldOption& open = campaign.open;
  const SoldOption& next = trades.next;
  const CheckedMoney n0 = Options(open.count);
  const CheckedMoney n = Options(next.count);
  const CheckedMoney buyBackFees = TradeFees(fees, n0);
  const CheckedMoney saleFees = TradeFees(fees, n);
  const CheckedMoney received = ForOptions(open.premium, n0) - buyBackFees;
  const CheckedMoney cost = ForOptions(trades.buyBackPrice, n0) + buyBackFees;
  const CheckedMoney closed = received - cost;
  const CheckedMoney newReceived = ForOptions(next.premium, n) - saleFees;
  const CheckedMoney rollNet = newReceived - cost;
  const CheckedMoney cash = campaign.optionCash + rollNet;
  const CheckedMoney carried = campaign.optionCash - cost;
  const CheckedMoney optionFees = campaign.optionFees + buyBackFees + saleFees;

  const Ends ends = EndsOf(campaign, trades, cash, optionFees, fees);

  const float a = AnnualizationFactor(campaign.firstSale, next.expiration);
  const CheckedMoney mA = M(static_cast<double>(a));
  const CheckedMoney expiresYear = ends.expires * mA;
  const CheckedMoney exercisedYear = ends.exercised * mA;
  const bool hasBase = campaign.position != RollPosition::kNakedCall;
  const CheckedSingle expiresPercent = hasBase ? Percent(expiresYear, ends.expiresBase) : 0.0f;
  const CheckedSingle exercisedPercent =
      hasBase ? Percent(exercisedYear, ends.exercisedBase) : 0.0f;

  outcome.end = EndOf(FirstFault(
      received, cost, closed, newReceived, rollNet, cash, carried, optionFees, ends.expires,
      ends.exercised, ends.expiresBase, ends.exercisedBase, ends.breakEven.price, ends.loss,
      ends.protection, mA, expiresYear, exercisedYear, expiresPercent, exercisedPercent));
  if (outcome.end != RollEnd::kDone) return outcome;

  RollResult& r = outcome.result;
  r.received = received.value();
  r.buyBackCost = cost.value();
  r.closedProfit = closed.value();
  r.rollNet = rollNet.value();
  r.carried = carried.value();
  r.days = next.expiration - campaign.firstSale;
  r.expires = {ends.expires.value(), expiresYear.value(), std::nullopt};
  r.exercised = {ends.exercised.value(), exercisedYear.value(), std::nullopt};
  if (hasBase) {
    r.expires.percent = expiresPercent.value();
    r.exercised.percent = exercisedPercent.value();
    r.potentialLoss = ends.loss.value();
  }
  if (campaign.position == RollPosition::kCoveredCall) r.protection = ends.protection.value();
  if (ends.breakEven.found) r.breakEven = ends.breakEven.price.value();
  r.lossAtAnyPrice = ends.breakEven.lossAtAnyPrice;

  r.after = campaign;
  r.after.open = next;
  r.after.optionCash = cash.value();
  r.after.optionFees = optionFees.value();
  r.after.rolls = campaign.rolls + 1;
  return outcome;
}

std::string RollRefusalText(const RollRefusal& refusal, const std::string& boxCaption) {
  switch (refusal.check) {
    case RollCheck::kBuyBackBeforeSale:
      return boxCaption + " comes before the option rolled was sold.";
    case RollCheck::kBuyBackAfterExpiration:
      return boxCaption + " comes after the option rolled has expired.";
    case RollCheck::kExpirationBeforeBuyBack:
      return boxCaption + " comes before the buy-back.";
    case RollCheck::kExpirationBeforeSale:
      return boxCaption + " comes before the new option is sold.";
    case RollCheck::kNotCovered:
      return boxCaption + " is more calls than the shares held cover.";
    case RollCheck::kNoOptions:
      return boxCaption + " must be more than zero.";
  }
  return boxCaption;
}

}  // namespace ksv
