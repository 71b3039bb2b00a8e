// The payoff chart's facts on any inputs: each break-even is a price without a loss with a
// losing price a ten-thousandth beside it, inside the range; every price of the range has a
// profit between the lowest and the highest found; the largest profit and loss follow from
// them. The picture is then made at any size and DPI, where the sanitizers watch its arithmetic.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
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
  return in;
}

std::string Price(Money price) {
  return price.PlainText();
}

void CheckFacts(const ksv::PayoffCurve& curve, const ksv::PayoffFacts& facts,
                FuzzedDataProvider& data) {
  for (Money at : facts.breakEvens) {
    const ksv::CheckedMoney profit = curve.ProfitAt(at);
    Require(profit.ok() && profit.value() >= Money(),
            [&] { return "a loss at the break-even " + Price(at); });
    const ksv::CheckedMoney below = curve.ProfitAt(Money::FromUnits(at.Units() - 1));
    const ksv::CheckedMoney above = curve.ProfitAt(Money::FromUnits(at.Units() + 1));
    Require((below.ok() && below.value() < Money()) || (above.ok() && above.value() < Money()),
            [&] { return "no loss beside the break-even " + Price(at); });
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
  const std::optional<ksv::PayoffCurve> curve = ksv::PayoffCurve::For(AnyInput(data));
  if (!curve) return 0;
  const std::optional<ksv::PayoffFacts> facts = ksv::FindFacts(*curve);
  if (!facts) return 0;
  CheckFacts(*curve, *facts, data);
  const ksv::PictureSize picture{data.ConsumeIntegralInRange<int>(0, 4000),
                                 data.ConsumeIntegralInRange<int>(0, 3000),
                                 data.ConsumeIntegralInRange<int>(48, 480)};
  const ksv::NumberLocale locale;
  ksv::DrawPayoff(*curve, *facts, locale, picture);
  ksv::PayoffLegend(*curve, *facts, locale);
  return 0;
}
