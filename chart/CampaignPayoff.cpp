#include "chart/CampaignPayoff.h"

#include <string>

#include "calc/Run.h"

namespace ksv {
namespace {

std::string& TextOf(PayoffInput& input, Box box) {
  return input.texts[static_cast<int>(box)];
}

}  // namespace

PayoffInput CampaignPayoff(const PayoffInput& first, const RollResult& roll,
                           const NewOptionTexts& texts) {
  const Campaign& campaign = roll.after;
  const SoldOption& next = campaign.open;
  PayoffInput input = first;
  input.caption = first.caption + ", campaign after roll " + std::to_string(campaign.rolls);
  Values& v = input.values;
  v.q = next.premium;
  v.o = next.count;
  v.n = M(static_cast<double>(next.count)).value();
  v.k = next.strike;
  // The engine's figures that the analysis adds are of the new option as a trade of its own.
  v.a = AnnualizationFactor(next.saleDate, next.expiration);
  v.mA = M(static_cast<double>(v.a)).value();
  TextOf(input, Box::kText1) = texts.saleDate;
  TextOf(input, Box::kText2) = texts.expiration;
  TextOf(input, Box::kText6) = texts.premium;
  TextOf(input, Box::kText7) = texts.count;
  TextOf(input, Box::kText9) = texts.strike;
  input.dividends = Money();
  input.rolled = RolledCampaign{roll.carried, M(static_cast<double>(campaign.covered)).value()};
  return input;
}

}  // namespace ksv
