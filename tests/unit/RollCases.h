#pragma once
// The roll's cases figured by hand, which the engine's tests and the campaign chart's share.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "calc/Roll.h"

namespace ksv::test {

inline Money Amount(double value) {
  return M(value).value();
}

inline Commissions Fees(double sf, double of, double op, double xf, double xp) {
  return {Amount(sf), Amount(of), Amount(op), Amount(xf), Amount(xp)};
}

inline const Commissions kNoFees;
// SF 10, OF 15, OP 1.25, XF 15, XP 0.75.
inline const Commissions kBrokerFees = Fees(10, 15, 1.25, 15, 0.75);

// The first sale of every case; the new options expire 73 days later, so that the campaign's
// annualization factor is 365 / 73 = 5 exactly.
inline const DayNumber kFirstSale = DayNumberFromDate({2027, 1, 4});
inline constexpr int kCampaignDays = 73;

inline SoldOption Option(double premium, float count, double strike, DayNumber sale,
                         int expiresAfter) {
  return {sale, Amount(premium), count, Amount(strike), sale + expiresAfter};
}

inline Campaign Start(RollPosition position, double sharePrice, const SoldOption& sold,
                      const Commissions& fees) {
  const std::optional<Campaign> campaign = FirstCampaign(position, Amount(sharePrice), sold, fees);
  EXPECT_TRUE(campaign.has_value());
  return campaign.value_or(Campaign{});
}

// Bought back 20 days after the first sale, the new option sold the same day.
inline RollTrades Trades(double buyBack, double premium, float count, double strike,
                         double expected) {
  const DayNumber day = kFirstSale + 20;
  return {day, Amount(buyBack), Option(premium, count, strike, day, kCampaignDays - 20),
          Amount(expected)};
}

struct RollCase {
  const char* name;
  RollPosition position;
  double sharePrice;
  SoldOption first;
  RollTrades trades;
  Commissions fees;
  // Figured by hand, in dollars.
  double received, buyBackCost, closedProfit, rollNet;
  double expires, exercised;
  std::optional<double> breakEven;  // none: a loss at every price
  std::optional<double> potentialLoss;
  std::optional<float> protection;  // percent
};

inline const std::vector<RollCase>& Cases() {
  using enum RollPosition;
  static const std::vector<RollCase> cases = {
      // 100 shares at 120.36, the 120 call sold at 2.52, bought back at 6.20, the 125 call
      // sold at 4.10: 125 - 120.36 + 2.52 - 6.20 + 4.10 = 5.06 a share, called at 125.
      // Expiring with the shares at 124: 3.64 + 0.42. Break-even 120.36 - 0.42.
      {"CheckByHandBeforeFees", kCoveredCall, 120.36, Option(2.52, 1, 120, kFirstSale, 30),
       Trades(6.20, 4.10, 1, 125, 124), kNoFees, 252, 620, -368, -210, 406, 506, 119.94, 11994,
       42.0f / 12036 * 100},
      // The same with fees: each option trade 15 + 1.25, the call 10 + 15 + 0.75.
      // Cash 235.75 - 636.25 + 393.75 = -6.75; called 464 - 25.75. Break-even 120.36 +
      // (10 + 6.75) / 100, the shares sold in one stock trade.
      {"CheckByHandWithFees", kCoveredCall, 120.36, Option(2.52, 1, 120, kFirstSale, 30),
       Trades(6.20, 4.10, 1, 125, 124), kBrokerFees, 235.75, 636.25, -400.50, -242.50, 357.25,
       431.50, 120.5275, 12052.75, -6.75f / 12036 * 100},
      // Five calls on shares at 48: the 50 call at 2.50 bought back at 3.20, the 55 call sold
      // at 4.40, a credit. Cash 1228.75 + 557.50 = 1786.25; called 3500 - 28.75; expiring with
      // the shares at 53: + 2500. Break-even 48 + (10 - 1786.25) / 500; loss 24000 + 10 - cash.
      {"CoveredCallUpAndOut", kCoveredCall, 48, Option(2.50, 5, 50, kFirstSale, 30),
       Trades(3.20, 4.40, 5, 55, 53), kBrokerFees, 1228.75, 1621.25, -392.50, 557.50, 4286.25,
       5257.50, 44.4475, 22223.75, 1786.25f / 24000 * 100},
      // The 50 call bought back at 0.40 after a fall, the 47.50 call sold at 1.50, below what
      // the shares are held at: called, the shares lose 250 and pay 28.75; the protection
      // gives those 250 back too.
      {"CoveredCallRolledDown", kCoveredCall, 48, Option(2.50, 5, 50, kFirstSale, 30),
       Trades(0.40, 1.50, 5, 47.50, 46), kBrokerFees, 1228.75, 221.25, 1007.50, 507.50, 736.25,
       1457.50, 44.5475, 22273.75, (1736.25f - 250) / 24000 * 100},
      // Two 45 puts at 1.80 bought back at 3.50, two 42.50 puts sold at 3.90. Assigned with
      // the shares at 41: 387.50 - 300 - 16.50. Break-even 42.50 - 371 / 200.
      {"PutRolledDownAndOut", kPut, 0, Option(1.80, 2, 45, kFirstSale, 30),
       Trades(3.50, 3.90, 2, 42.50, 41), kBrokerFees, 342.50, 717.50, -375, 45, 387.50, 71, 40.645,
       8129, std::nullopt},
      // Three 60 calls at 2 without shares, bought back at 3, three 65 calls sold at 2.40.
      // Assigned with the shares at 66: 363.75 - 300 - (15 + 2.25 + 10); break-even
      // 65 + 336.50 / 300, rounded to the ten-thousandth. No bound to the loss.
      {"NakedCall", kNakedCall, 0, Option(2.00, 3, 60, kFirstSale, 30),
       Trades(3.00, 2.40, 3, 65, 66), kBrokerFees, 581.25, 918.75, -337.50, -217.50, 363.75, 36.50,
       66.1217, std::nullopt, std::nullopt},
      // Bought back at 2, sold at 2.20: a credit of 20 before fees, 2 x 16.25 after them.
      {"FeesMakeTheCreditADebit", kCoveredCall, 40, Option(1.00, 1, 40, kFirstSale, 30),
       Trades(2.00, 2.20, 1, 42, 41), Fees(0, 15, 1.25, 0, 0), 83.75, 216.25, -132.50, -12.50,
       171.25, 271.25, 39.2875, 3928.75, 71.25f / 4000 * 100},
      {"TheSameCreditWithoutFees", kCoveredCall, 40, Option(1.00, 1, 40, kFirstSale, 30),
       Trades(2.00, 2.20, 1, 42, 41), kNoFees, 100, 200, -100, 20, 220, 320, 38.80, 3880,
       120.0f / 4000 * 100},
      // A deep debit, every share covered: five 50 calls on shares at 48 bought back at 6, five
      // 50 calls sold at 0.50. Cash 1228.75 - 3021.25 + 228.75 = -1563.75; called, + 1000 -
      // 28.75 = -592.50, and at the strike, before the fees of being called, 1000 - 10 - 1563.75
      // = -573.75: a loss at every price. Expiring with the shares at 53: + 2500.
      {"CoveredCallDeepDebitAllCalled", kCoveredCall, 48, Option(2.50, 5, 50, kFirstSale, 30),
       Trades(6.00, 0.50, 5, 50, 53), kBrokerFees, 1228.75, 3021.25, -1792.50, -2792.50, 936.25,
       -592.50, std::nullopt, 25573.75, -1563.75f / 24000 * 100},
      // The same debit with three calls sold: cash 1228.75 - 3021.25 + 131.25 = -1661.25. At the
      // strike 1000 - 10 - 1661.25 < 0; beyond it the three called bring 600 - 27.25 and the
      // 200 shares left slope on: 200 (P - 48) - 1088.50 meets zero at 48 + 1088.50 / 200.
      // Called with the shares at 53: 1000 - 1088.50.
      {"CoveredCallDeepDebitSharesUncovered", kCoveredCall, 48, Option(2.50, 5, 50, kFirstSale, 30),
       Trades(6.00, 0.50, 3, 50, 53), kBrokerFees, 1228.75, 3021.25, -1792.50, -2890, 838.75,
       -88.50, 53.4425, 25671.25, -1661.25f / 24000 * 100},
      // Two 45 puts at 1.80 bought back at 5, two 42.50 puts sold at 1: cash 342.50 - 1017.50 +
      // 182.50 = -492.50, all the put can keep: a loss at every price. Assigned with the shares
      // at 41: - 300 - 16.50; at 0: - 8500 - 16.50.
      {"PutNegativeCash", kPut, 0, Option(1.80, 2, 45, kFirstSale, 30),
       Trades(5.00, 1.00, 2, 42.50, 41), kBrokerFees, 342.50, 1017.50, -675, -835, -492.50, -809,
       std::nullopt, 9009, std::nullopt},
      // Three 60 calls at 2 bought back at 4.50, three 65 calls sold at 1: cash 581.25 - 1368.75
      // + 281.25 = -506.25, the most the naked call keeps. Assigned with the shares at 66:
      // - 300 - (15 + 2.25 + 10).
      {"NakedCallNegativeCash", kNakedCall, 0, Option(2.00, 3, 60, kFirstSale, 30),
       Trades(4.50, 1.00, 3, 65, 66), kBrokerFees, 581.25, 1368.75, -787.50, -1087.50, -506.25,
       -833.50, std::nullopt, std::nullopt, std::nullopt},
      // Two 42.50 puts sold at 2 after the 45 puts are bought back at 3.50: cash 342.50 - 717.50
      // + 382.50 = 7.50, less than the 16.50 of an assignment. From the strike on the puts
      // expire and 7.50 is kept; a tick below it they are assigned for 7.50 - 0.02 - 16.50: the
      // curve jumps out of its loss at the strike. With the shares at 41: 7.50 - 300 - 16.50.
      {"PutCashBelowTheAssignmentFees", kPut, 0, Option(1.80, 2, 45, kFirstSale, 30),
       Trades(3.50, 2.00, 2, 42.50, 41), kBrokerFees, 342.50, 717.50, -375, -335, 7.50, -309, 42.50,
       8509, std::nullopt},
      // Three 65 calls sold at 1.25 after the 60 calls are bought back at 3: cash 581.25 -
      // 918.75 + 356.25 = 18.75, less than the 27.25 of an assignment: up to the strike 18.75
      // is kept, a tick above it the calls cost 0.03 + 27.25. The strike is the last price
      // without a loss. With the shares at 66: 18.75 - 300 - 27.25.
      {"NakedCallCashBelowTheAssignmentFees", kNakedCall, 0, Option(2.00, 3, 60, kFirstSale, 30),
       Trades(3.00, 1.25, 3, 65, 66), kBrokerFees, 581.25, 918.75, -337.50, -562.50, 18.75, -308.50,
       65, std::nullopt, std::nullopt},
  };
  return cases;
}

}  // namespace ksv::test
