// The payoff chart's facts on any inputs: each break-even is a whole cent inside the range
// with the curve on both sides of zero within half a cent of it (and the steps in which its
// rounded amounts move); every price of the range has a
// profit between the lowest and the highest found; the largest profit and loss follow from
// them; a rolled option's campaign, the same. The picture is then made at any size and DPI,
// where the sanitizers watch its arithmetic.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "chart/PayoffLegend.h"
#include "chart/PayoffPicture.h"
#include "fuzz/Require.h"

namespace {

using ksv::Money;
using ksv::fuzz::Require;

Money AnyAmount(FuzzedDataProvider& data) {
  // Mostly the amounts of real trades, now and then anything money holds.
  if (data.ConsumeBool()) return Money::FromUnits(data.ConsumeIntegral<int64_t>());
  return Money::FromUnits(data.ConsumeIntegralInRange<int64_t>(-1'000'000, 100'000'000));
}

ksv::PayoffInput AnyInput(FuzzedDataProvider& data) {
  constexpr std::array<int16_t, 6> kCodes = {1, 2, 3, 4, 5, 7};
  ksv::PayoffInput in{
      kCodes[data.ConsumeIntegralInRange<size_t>(0, kCodes.size() - 1)], {}, {}, "any"};
  in.values.p3 = AnyAmount(data);
  in.values.p4 = AnyAmount(data);
  in.values.k = AnyAmount(data);
  in.values.q = AnyAmount(data);
  in.values.n = AnyAmount(data);
  in.values.s = data.ConsumeFloatingPointInRange<double>(-1e6, 1e9);
  in.fees = {AnyAmount(data), AnyAmount(data), AnyAmount(data), AnyAmount(data), AnyAmount(data)};
  // Last, so that the seeds read as before: the dividends the shares receive, often none.
  in.dividends = data.ConsumeBool() ? AnyAmount(data) : Money();
  // Then, now and then, a rolled option's campaign.
  if (data.ConsumeBool()) in.rolled = ksv::RolledCampaign{AnyAmount(data), AnyAmount(data)};
  return in;
}

std::string Price(Money price) {
  return price.PlainText();
}

// How far from a crossing a break-even may lie, in ten-thousandths: half a cent, and twice the
// price that moves a rounded amount by one step: a ten-thousandth of a stock's profit, a
// ten-thousandth of (price difference) ⊗ N, which 100 shares an option then multiply.
int64_t Reach(const ksv::PayoffInput& in) {
  // A rolled covered call slopes by all its shares below the strike, and by those not called
  // away beyond it: the flatter of its slopes moves a rounded amount by one step the furthest.
  double options = std::fabs(double(in.values.n.Units()));
  if (in.rolled && (in.operationCode == 2 || in.operationCode == 7)) {
    const double all = std::fabs(double(in.rolled->covered.Units()));
    const double uncovered =
        std::fabs(double(in.rolled->covered.Units()) - double(in.values.n.Units()));
    options = std::min(all, uncovered > 0 ? uncovered : all);
  }
  const double perStep = in.operationCode == 1 ? 1.0 / std::fabs(in.values.s) : 1e4 / options;
  return 51 + static_cast<int64_t>(std::min(std::ceil(2 * perStep), 1e12));
}

void CheckFacts(const ksv::PayoffInput& in, const ksv::PayoffCurve& curve,
                const ksv::PayoffFacts& facts, FuzzedDataProvider& data) {
  const int64_t reach = Reach(in);
  for (Money at : facts.breakEvens) {
    Require(at.Units() % 100 == 0, [&] { return "the break-even " + Price(at) + " is no cent"; });
    bool loss = false;
    bool noLoss = false;
    // Densely enough to find a stretch narrower than a cent between two crossings.
    const int64_t step = std::max<int64_t>(1, reach / 256);
    for (int64_t by = -reach; by <= reach; by += step) {
      const ksv::CheckedMoney profit = curve.ProfitAt(Money::FromUnits(at.Units() + by));
      if (!profit.ok()) continue;
      (profit.value() < Money() ? loss : noLoss) = true;
    }
    Require(loss && noLoss, [&] { return "no crossing near the break-even " + Price(at); });
    Require(at >= Money() && at <= facts.rangeEnd,
            [&] { return "the break-even " + Price(at) + " lies outside the range"; });
  }
  for (int i = 0; i < 16; ++i) {
    const Money at =
        Money::FromUnits(data.ConsumeIntegralInRange<int64_t>(0, facts.rangeEnd.Units()));
    const ksv::CheckedMoney profit = curve.ProfitAt(at);
    Require(profit.ok() && profit.value() >= facts.lowestProfit &&
                profit.value() <= facts.highestProfit,
            [&] { return "the profit at " + Price(at) + " lies beyond the extremes"; });
  }
  Require(facts.largestProfit.amount == std::max(facts.highestProfit, Money()),
          [] { return std::string("the largest profit is not the highest one"); });
  Require(
      facts.largestLoss.amount == Money::FromUnits(-std::min(facts.lowestProfit, Money()).Units()),
      [] { return std::string("the largest loss is not the lowest profit"); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  FuzzedDataProvider data(bytes, size);
  const ksv::PayoffInput input = AnyInput(data);
  const std::optional<ksv::PayoffCurve> curve = ksv::PayoffCurve::For(input);
  if (!curve) return 0;
  const std::optional<ksv::PayoffFacts> facts = ksv::FindFacts(*curve);
  if (!facts) return 0;
  CheckFacts(input, *curve, *facts, data);
  const ksv::PictureSize picture{data.ConsumeIntegralInRange<int>(0, 4000),
                                 data.ConsumeIntegralInRange<int>(0, 3000),
                                 data.ConsumeIntegralInRange<int>(48, 480)};
  const ksv::NumberLocale locale;
  ksv::DrawPayoff(*curve, *facts, locale, picture);
  ksv::PayoffLegend(*curve, *facts, locale);
  return 0;
}
