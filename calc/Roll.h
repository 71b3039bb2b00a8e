#pragma once
// The roll of a sold option: the option sold is bought back and another sold, and the whole
// campaign is figured after every fee. A pure function of the campaign so far and the roll's
// two trades; its results feed the next roll, so that any number of rolls add up.
//
// Fees are charged as the main window charges them: the buy-back is an option purchase and the
// new sale an option sale (each OF + N ⊗ OP), an exercise or an assignment XF + N ⊗ XP, and
// shares that change hands at it one stock trade (SF).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/Commissions.h"
#include "common/Calendar.h"
#include "common/Money.h"

namespace ksv {

enum class RollPosition : uint8_t {
  kCoveredCall,  // calls sold against shares held (kinds 2 and 7)
  kPut,          // a put sold (kind 4)
  kNakedCall,    // a call sold without the shares (kind 5)
};

// The position for a kind of transaction of the main window; nothing for a kind that sells
// no option.
std::optional<RollPosition> RollPositionOfKind(int16_t operationCode);

struct SoldOption {
  DayNumber saleDate = 0;
  Money premium;  // per share
  float count = 0;
  Money strike;
  DayNumber expiration = 0;
};

// What the campaign holds before a roll: the open option, and for covered calls the shares.
struct Campaign {
  RollPosition position = RollPosition::kCoveredCall;
  DayNumber firstSale = 0;  // the campaign's first option sale: what it is annualized from
  Money sharePrice;         // covered calls: the price the shares are held at
  float covered = 0;        // covered calls: the options the shares cover, 100 shares each
  SoldOption open;
  // The option trades' cash so far after their fees, the open option's sale included, and
  // those fees alone.
  Money optionCash;
  Money optionFees;
  int rolls = 0;  // rolls made so far
};

// The campaign as the main window's calculation left it: one option sold. Nothing when its
// amounts are too large to compute.
std::optional<Campaign> FirstCampaign(RollPosition position, Money sharePrice,
                                      const SoldOption& sold, const Commissions& fees);

struct RollTrades {
  DayNumber buyBackDate = 0;
  Money buyBackPrice;   // per share
  SoldOption next;      // the new option sold
  Money expectedPrice;  // of the stock at the new expiration
};

// Which of the roll's inputs a check refused; the roll window names the box.
enum class RollInput : uint8_t {
  kBuyBackDate,
  kBuyBackPrice,
  kSaleDate,
  kPremium,
  kCount,
  kStrike,
  kExpiration,
  kExpectedPrice,
};

enum class RollCheck : uint8_t {
  kBuyBackBeforeSale,       // the buy-back comes before the option was sold
  kBuyBackAfterExpiration,  // the option rolled has expired by the buy-back
  kExpirationBeforeBuyBack,
  kExpirationBeforeSale,  // the new option expires before it is sold
  kNotCovered,            // more calls than the shares cover
  kNoOptions,             // a count of zero or below
};

struct RollRefusal {
  RollCheck check;
  RollInput input;  // the box the message names and the focus goes to
};

// The campaign's end, one way the new option can go.
struct CampaignEnd {
  Money profit;
  Money annualized;
  std::optional<float> percent;  // annualized, on the investment base; none for a naked call
};

struct RollResult {
  // The option rolled, closed.
  Money received;     // its premium after the sale's fees
  Money buyBackCost;  // with the purchase's fees
  Money closedProfit;
  // The roll's two trades: positive a credit, negative a debit.
  Money rollNet;
  // The campaign if the new option expires worthless and if it is exercised at its strike
  // (a covered call: the shares called away), from the first sale to the new expiration.
  CampaignEnd expires;
  CampaignEnd exercised;
  int days = 0;  // first sale to the new expiration
  // With no break-even (below), whether the side the profit keeps to is a loss. It sits beside
  // days, in what would be padding: every history record holds a roll's result.
  bool lossAtAnyPrice = false;
  // Where the campaign's profit at the new expiration turns between a loss and no loss, the
  // lowest such price as the payoff chart finds them; none where the profit keeps to one side,
  // a loss at every price or at none.
  std::optional<Money> breakEven;
  std::optional<Money> potentialLoss;  // none: without bound (a naked call)
  std::optional<float> protection;     // covered calls only
  // The campaign's cash besides the new option's sale: every earlier trade after its fees,
  // the closed option's profit folded in.
  Money carried;
  Campaign after;  // the new option open: what the next roll starts from
};

enum class RollEnd : uint8_t { kDone, kRefused, kTooLarge, kDivisionByZero };

struct RollOutcome {
  RollEnd end = RollEnd::kDone;
  std::optional<RollRefusal> refusal;  // for kRefused
  RollResult result;                   // for kDone
};

RollOutcome ComputeRoll(const Campaign& campaign, const RollTrades& trades,
                        const Commissions& fees);

// The refusal in words, with the captions of the boxes it speaks of.
std::string RollRefusalText(const RollRefusal& refusal, const std::string& boxCaption);

}  // namespace ksv
