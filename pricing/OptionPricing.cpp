#include "pricing/OptionPricing.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ksv {
namespace {

// The most steps, besides the ex-dates, at which exercise chosen today is priced.
constexpr int kFixedExerciseSteps = 200;
// How far, in standard deviations of the stock's logarithm, the lattice is followed beyond
// where the stock's price, and not only its chance, is carried: what lies further is reached
// with a chance below one in a hundred million under either.
constexpr double kBandDeviations = 6;

// The cash dividends that go ex after the valuation date and by `years`, in the order they go
// ex. A dividend is paid out of the stock, so together they cannot be worth more today than
// the stock is, as a rate below zero would otherwise make large ones: each is held to what the
// stock is worth less the dividends before it.
std::vector<CashDividend> PaidBy(const Market& market, double years) {
  std::vector<CashDividend> paid;
  for (const CashDividend& dividend : market.dividends) {
    if (dividend.years > 0 && dividend.years <= years && dividend.amount != 0) {
      paid.push_back(dividend);
    }
  }
  std::sort(paid.begin(), paid.end(),
            [](const CashDividend& a, const CashDividend& b) { return a.years < b.years; });
  double left = market.spot;
  for (CashDividend& dividend : paid) {
    dividend.amount = std::min(dividend.amount, left * std::exp(market.rate * dividend.years));
    left -= dividend.amount * std::exp(-market.rate * dividend.years);
  }
  return paid;
}

double Intrinsic(OptionRight right, double stock, double strike) {
  return std::max(right == OptionRight::kCall ? stock - strike : strike - stock, 0.0);
}

// The closed form on an escrowed stock that pays no cash dividend.
double Closed(OptionRight right, double spot, double strike, double years, double rate,
              double yield, double volatility) {
  if (years <= 0) return Intrinsic(right, spot, strike);
  const double carried = std::max(spot, 0.0) * std::exp(-yield * years);
  const double owed = strike * std::exp(-rate * years);
  const double spread = volatility * std::sqrt(years);
  if (!(spread > 0) || carried <= 0 || strike <= 0) return Intrinsic(right, carried, owed);
  const double d1 = (std::log(carried / owed) + spread * spread / 2) / spread;
  const double d2 = d1 - spread;
  if (right == OptionRight::kCall) return carried * NormalCdf(d1) - owed * NormalCdf(d2);
  return owed * NormalCdf(-d2) - carried * NormalCdf(-d1);
}

// The times of a lattice: every ex-date is a step, each stretch between two of them (or the
// valuation date and expiration) cut into equal steps no longer than `longest`, and into
// `split` times as many in a finer lattice, so that the finer cuts every step of the coarser
// alike.
std::vector<double> StepTimes(const std::vector<CashDividend>& paid, double years, double longest,
                              int split) {
  std::vector<double> ends;
  for (const CashDividend& dividend : paid) {
    if (dividend.years < years) ends.push_back(dividend.years);
  }
  ends.push_back(years);
  std::vector<double> times{0};
  for (const double end : ends) {
    const double start = times.back();
    if (!(end > start)) continue;
    const int cuts =
        split * std::max(1, static_cast<int>(std::ceil((end - start) / longest - 1e-9)));
    for (int i = 1; i < cuts; ++i) times.push_back(start + (end - start) * i / cuts);
    times.push_back(end);
  }
  return times;
}

// The dividends still to come at each step of `times` (an ex-date's own step counts its
// dividend, as exercise the moment before it goes ex takes it), at their value then.
std::vector<double> ToComeAtSteps(const std::vector<CashDividend>& paid, double rate,
                                  const std::vector<double>& times) {
  // Each dividend's present value today, summed from the last back, grown to each step.
  std::vector<double> fromHere(paid.size() + 1);
  for (size_t d = paid.size(); d-- > 0;) {
    fromHere[d] = fromHere[d + 1] + paid[d].amount * std::exp(-rate * paid[d].years);
  }
  std::vector<double> toCome(times.size());
  size_t next = 0;  // the first dividend not yet gone ex at step i
  for (size_t i = 0; i < times.size(); ++i) {
    while (next < paid.size() && paid[next].years < times[i]) ++next;
    toCome[i] = fromHere[next] * std::exp(rate * times[i]);
  }
  return toCome;
}

// A trinomial lattice on the logarithm of the escrowed stock, measured from its drift, with
// one spacing for every step (the volatility over the longest step, a `split`th of
// `years / steps`): the longest steps move the stock up or down only, shorter ones may leave it
// where it is, which lets every ex-date be a step. Each step's drift makes the
// escrowed stock's discounted expectation exact. The last step is priced by the closed form,
// which removes the kink of the payoff at the strike; exercise is tested at every other step,
// with the dividends still to come added to the escrowed stock.
double Lattice(const OptionTerms& terms, const Market& market, double volatility, int steps,
               int split) {
  const std::vector<CashDividend> paid = PaidBy(market, terms.years);
  const double longest = terms.years / steps;
  const std::vector<double> times = StepTimes(paid, terms.years, longest, split);
  const std::vector<double> toCome = ToComeAtSteps(paid, market.rate, times);
  const size_t last = times.size() - 1;
  const double spacing = volatility * std::sqrt(longest / split);
  const double carry = market.rate - market.yield;
  // The widest a row is followed: the band of kBandDeviations about the centre, widened by the
  // variance, since a call's worth is carried where the stock's price is, which lies that much
  // above the centre in the logarithm (at a high volatility, several deviations); or the whole
  // row where the lattice has not yet spread that far.
  auto reach = [&](double t) {
    const double nodes =
        (kBandDeviations * volatility * std::sqrt(t) + volatility * volatility * t) / spacing;
    return static_cast<int>(std::ceil(nodes) + 1);
  };
  const int band = reach(terms.years);
  auto widthAt = [&](size_t i) { return std::min({static_cast<int>(i), reach(times[i]), band}); };
  // The centre of each row: the escrowed stock grown by the drift of the steps before it.
  std::vector<double> centre(times.size(), EscrowedSpot(market, terms.years));
  const double jump = std::cosh(spacing) - 1;
  for (size_t i = 0; i < last; ++i) {
    const double dt = times[i + 1] - times[i];
    const double move = volatility * volatility * dt / (spacing * spacing);  // the chance of a move
    centre[i + 1] = centre[i] * std::exp(carry * dt) / (1 + move * jump);
  }
  std::vector<double> factor(static_cast<size_t>(2 * band + 3));
  for (size_t k = 0; k < factor.size(); ++k) {
    factor[k] = std::exp((static_cast<double>(k) - band - 1) * spacing);
  }
  const bool call = terms.right == OptionRight::kCall;
  const double sign = call ? 1 : -1;  // exercise brings sign * (stock - strike)
  auto exercise = [&](double stock) { return sign * (stock - terms.strike); };

  // The step before expiration: the closed form over the last step, or exercise. A dividend
  // that goes ex at expiration itself is the holder's to take by exercising the moment before:
  // for a call, a strike lowered by it.
  std::vector<double> values(factor.size()), next(factor.size());
  const size_t before = last - 1;
  const double finalDividend = toCome[last];
  const double strike = call ? terms.strike - finalDividend : terms.strike;
  const double tail = times[last] - times[before];
  int width = widthAt(before);
  for (int j = -width; j <= width; ++j) {
    const size_t k = static_cast<size_t>(j + band + 1);
    const double stock = centre[before] * factor[k];
    values[k] = std::max(Closed(terms.right, stock, strike, tail, market.rate, market.yield,
                                volatility),
                         exercise(stock + toCome[before]));
  }
  for (size_t i = before; i-- > 0;) {
    const double dt = times[i + 1] - times[i];
    const double side = volatility * volatility * dt / (2 * spacing * spacing);
    const double discount = std::exp(-market.rate * dt);
    const double up = discount * side;
    const double stay = discount * (1 - 2 * side);
    // The row below reads one node past its edge: there the value is held flat.
    values[static_cast<size_t>(band - width)] = values[static_cast<size_t>(band - width + 1)];
    values[static_cast<size_t>(band + width + 2)] = values[static_cast<size_t>(band + width + 1)];
    width = widthAt(i);
    const double added = toCome[i];
    for (int j = -width; j <= width; ++j) {
      const size_t k = static_cast<size_t>(j + band + 1);
      const double held = up * (values[k - 1] + values[k + 1]) + stay * values[k];
      next[k] = std::max(held, exercise(centre[i] * factor[k] + added));
    }
    std::swap(values, next);
  }
  return values[static_cast<size_t>(band + 1)];
}

// The best of exercising at one of `steps` steps (a few hundred at most) or the moment before
// an ex-date, chosen today: at each a European price on the escrowed stock to that step, with
// the dividends still to come then lowering the strike. Each is a choice the holder has, so the
// American price is at least this at any volatility, and this rises with the volatility, as
// each European price does: where such an exercise is what the option is worth (a call before
// a dividend larger than the rest of its stock), it holds the price where the lattice, whose
// band and edges are right within a few millionths, would fall. Without volatility it is the
// best exercise on the stock's forward, the dividends' drops included.
double FixedExercise(const OptionTerms& terms, const Market& market, double volatility,
                     int steps) {
  const double escrowed = EscrowedSpot(market, terms.years);
  const std::vector<CashDividend> paid = PaidBy(market, terms.years);
  const double longest = terms.years / std::min(steps, kFixedExerciseSteps);
  const std::vector<double> times = StepTimes(paid, terms.years, longest, 1);
  const std::vector<double> toCome = ToComeAtSteps(paid, market.rate, times);
  double best = 0;
  for (size_t i = 0; i < times.size(); ++i) {
    best = std::max(best, Closed(terms.right, escrowed, terms.strike - toCome[i], times[i],
                                 market.rate, market.yield, volatility));
  }
  return best;
}

}  // namespace

double NormalCdf(double x) {
  return 0.5 * std::erfc(-x / std::sqrt(2.0));
}

double EscrowedSpot(const Market& market, double years) {
  double escrowed = market.spot;
  for (const CashDividend& dividend : PaidBy(market, years)) {
    escrowed -= dividend.amount * std::exp(-market.rate * dividend.years);
  }
  return escrowed;
}

double EuropeanPrice(const OptionTerms& terms, const Market& market, double volatility) {
  return Closed(terms.right, EscrowedSpot(market, terms.years), terms.strike, terms.years,
                market.rate, market.yield, volatility);
}

double AmericanPrice(const OptionTerms& terms, const Market& market, double volatility,
                     int steps) {
  const double now = Intrinsic(terms.right, market.spot, terms.strike);
  if (terms.years <= 0) return now;
  steps = std::max(steps, 1);
  const double least = std::max({now, EuropeanPrice(terms, market, volatility),
                                 FixedExercise(terms, market, volatility, steps)});
  if (!(volatility * std::sqrt(terms.years) > 1e-9) || EscrowedSpot(market, terms.years) <= 0 ||
      terms.strike <= 0) {
    return least;
  }
  // The finer lattice quarters each step and halves the spacing, so that it holds every node
  // of the coarser: their errors, in proportion to the step, then shrink alike.
  const double fine = Lattice(terms, market, volatility, steps, 4);
  const double coarse = Lattice(terms, market, volatility, steps, 1);
  return std::max((4 * fine - coarse) / 3, least);
}

double ChanceAbove(const Market& market, double years, double volatility, double price) {
  if (price <= 0) return 1;
  const double forward =
      std::max(EscrowedSpot(market, years), 0.0) * std::exp((market.rate - market.yield) * years);
  const double spread = volatility * std::sqrt(std::max(years, 0.0));
  if (!(spread > 0) || forward <= 0) return forward > price ? 1 : 0;
  return NormalCdf((std::log(forward / price) - spread * spread / 2) / spread);
}

double MeanAbove(const Market& market, double years, double volatility, double price) {
  const double forward =
      std::max(EscrowedSpot(market, years), 0.0) * std::exp((market.rate - market.yield) * years);
  if (price <= 0) return forward;
  const double spread = volatility * std::sqrt(std::max(years, 0.0));
  if (!(spread > 0) || forward <= 0) return forward > price ? forward : 0;
  return forward * NormalCdf((std::log(forward / price) + spread * spread / 2) / spread);
}

}  // namespace ksv
