#include "pricing/OptionPricing.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ksv {
namespace {

// The most steps, besides the ex-dates, at which exercise chosen today is priced.
constexpr int kFixedExerciseSteps = 200;
// How many shifts of its nodes the lattice's early life is priced at, and how much of the life
// is early: past the first tenth of the life, where the nodes fall moves the prices of deep
// in-the-money calls by a few hundredths of what it does before (see Lattice).
constexpr int kEarlyPhases = 6;
constexpr double kEarlyLife = 0.1;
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

// The chances of a step of the trinomial lattice to the next row's nodes one spacing below,
// level with and one spacing above a node, where `shift`, in spacings, is how far the next
// row's nodes lie from this row's beyond the drift, and `variance` the step's variance over the
// spacing's square. Level rows (no shift) move with the variance's chance split between up
// and down; a shifted step solves for the chances that keep the discounted stock's expectation
// what level rows make it and the variance right, which a step of a quarter to a half of the
// spacing's square allows for a shift of up to half a spacing.
struct StepChances {
  double down, stay, up;
};

StepChances ChancesOfStep(double variance, double shift, double spacing) {
  if (shift == 0) return {variance / 2, 1 - variance, variance / 2};
  // Three equations in the three chances: they sum to one; the mean of exp(offset) less one,
  // over the spacing, is what level nodes give; the mean square offset is the variance.
  const double rise[3] = {std::expm1((shift - 1) * spacing) / spacing,
                          std::expm1(shift * spacing) / spacing,
                          std::expm1((shift + 1) * spacing) / spacing};
  const double square[3] = {(shift - 1) * (shift - 1), shift * shift, (shift + 1) * (shift + 1)};
  const double level = variance * (std::cosh(spacing) - 1) / spacing;
  // Less the first equation times the middle column, the system is two by two in down, up.
  const double a = rise[0] - rise[1], b = rise[2] - rise[1], e = level - rise[1];
  const double c = square[0] - square[1], d = square[2] - square[1], g = variance - square[1];
  const double determinant = a * d - b * c;
  const double down = (e * d - b * g) / determinant;
  const double up = (a * g - e * c) / determinant;
  return {down, 1 - down - up, up};
}

// A trinomial lattice on the logarithm of the escrowed stock, measured from its drift, with
// one spacing for every step (the volatility over the longest step, a `split`th of
// `years / steps`): the longest steps move the stock up or down only, shorter ones may leave it
// where it is, which lets every ex-date be a step. Each step's drift makes the
// escrowed stock's discounted expectation exact. The step before expiration is priced by the
// closed form, which removes the kink of the payoff at the strike; exercise is tested at every
// other step, with the dividends still to come added to the escrowed stock.
//
// Where the stock starts near the price at which exercise pays, as a call deep in the money
// with a high yield does, the price swings with where that price falls between the nodes of
// the first rows, by as much as the lattice's whole error elsewhere, and neither more steps
// nor extrapolation steady it. The swing is periodic in that fall and the first tenth of the
// life makes nearly all of it, so that part is priced with its nodes shifted by each of
// kEarlyPhases fractions of a spacing, in turn, from the one later part, and the prices are
// averaged: the swing cancels at a small cost, since the early rows are narrow.
class Lattice {
 public:
  Lattice(const OptionTerms& terms, const Market& market, double volatility, int steps, int split);
  double Price();

 private:
  void ShiftEarlyLife();
  void Chart();
  void Shift(double shift);
  StepChances Discounted(size_t step, double shift) const;
  void StartBeforeExpiration();
  void StepBack(size_t row);
  int WidthAt(size_t row) const;
  int Reach(double years) const;

  const OptionTerms& terms_;
  const Market& market_;
  double volatility_;
  double stepLength_;  // the longest step
  double spacing_;
  std::vector<double> times_, toCome_;
  // The steps into and out of the early life's shifted rows (its rows are those after the
  // first and up to the second), none where the life has no room for them.
  size_t into_ = 0, outOf_ = 0;
  int band_ = 0, width_ = 0;
  std::vector<double> factor_;        // exp(node * spacing), node from -band_ - 1
  std::vector<double> level_;         // each row's stock at its middle node, unshifted
  std::vector<double> base_;          // and as the rows are shifted
  std::vector<StepChances> chances_;  // each step's, discounted
  std::vector<double> values_, next_;
};

Lattice::Lattice(const OptionTerms& terms, const Market& market, double volatility, int steps,
                 int split)
    : terms_(terms),
      market_(market),
      volatility_(volatility),
      stepLength_(terms.years / steps / split),
      spacing_(volatility * std::sqrt(stepLength_)) {
  const std::vector<CashDividend> paid = PaidBy(market, terms.years);
  times_ = StepTimes(paid, terms.years, terms.years / steps, split);
  ShiftEarlyLife();
  toCome_ = ToComeAtSteps(paid, market.rate, times_);
  // The widest a row is followed: the band of kBandDeviations about the centre, widened by the
  // variance, since a call's worth is carried where the stock's price is, which lies that much
  // above the centre in the logarithm (at a high volatility, several deviations); or the whole
  // row where the lattice has not yet spread that far.
  band_ = Reach(terms.years);
  factor_.resize(static_cast<size_t>(2 * band_ + 3));
  for (size_t k = 0; k < factor_.size(); ++k) {
    factor_[k] = std::exp((static_cast<double>(k) - band_ - 1) * spacing_);
  }
  values_.resize(factor_.size());
  next_.resize(factor_.size());
  Chart();
}

// Halves the first step long enough for a shift into the early life, and the first such step
// from a tenth of the life on, short of the step before expiration, to step out of it: a half
// step's variance then lies between a quarter and a half of the spacing's square.
void Lattice::ShiftEarlyLife() {
  auto longEnough = [&](size_t i) { return times_[i + 1] - times_[i] >= stepLength_ / 2; };
  const size_t steps = times_.size() - 1;
  size_t in = 0;
  while (in < steps && !longEnough(in)) ++in;
  size_t out = in + 1;
  while (out < steps && (times_[out] < kEarlyLife * terms_.years || !longEnough(out))) ++out;
  if (out + 2 >= steps) return;  // the shifted rows end short of the step before expiration
  times_.insert(times_.begin() + static_cast<std::ptrdiff_t>(out + 1),
                (times_[out] + times_[out + 1]) / 2);
  times_.insert(times_.begin() + static_cast<std::ptrdiff_t>(in + 1),
                (times_[in] + times_[in + 1]) / 2);
  into_ = in;
  outOf_ = out + 1;
}

// Each row's stock at its middle node, unshifted, and each step's chances.
void Lattice::Chart() {
  const double carry = market_.rate - market_.yield;
  const double jump = std::cosh(spacing_) - 1;
  level_.resize(times_.size());
  chances_.resize(times_.size());
  level_[0] = EscrowedSpot(market_, terms_.years);
  // Most steps are as long as the one before: what they make of the stock, and their chances,
  // are then worked out once.
  double length = 0, growth = 0;
  for (size_t i = 0; i + 1 < times_.size(); ++i) {
    const double dt = times_[i + 1] - times_[i];
    if (i == 0 || std::fabs(dt - length) > 1e-12 * dt) {
      const double variance = volatility_ * volatility_ * dt / (spacing_ * spacing_);
      length = dt;
      growth = std::exp(carry * dt) / (1 + variance * jump);
      chances_[i] = Discounted(i, 0);
    } else {
      chances_[i] = chances_[i - 1];
    }
    level_[i + 1] = level_[i] * growth;
  }
  base_ = level_;
}

// The chances of `step`, discounted, its next row shifted by `shift` spacings against its own.
StepChances Lattice::Discounted(size_t step, double shift) const {
  const double dt = times_[step + 1] - times_[step];
  const double variance = volatility_ * volatility_ * dt / (spacing_ * spacing_);
  const StepChances chance = ChancesOfStep(variance, shift, spacing_);
  const double discount = std::exp(-market_.rate * dt);
  return {discount * chance.down, discount * chance.stay, discount * chance.up};
}

// The early life's rows shifted by `shift` spacings, and the steps into and out of them.
void Lattice::Shift(double shift) {
  const double by = std::exp(shift * spacing_);
  for (size_t i = into_ + 1; i <= outOf_; ++i) base_[i] = level_[i] * by;
  chances_[into_] = Discounted(into_, shift);
  chances_[outOf_] = Discounted(outOf_, -shift);
}

int Lattice::Reach(double years) const {
  const double nodes =
      (kBandDeviations * volatility_ * std::sqrt(years) + volatility_ * volatility_ * years) /
      spacing_;
  return static_cast<int>(std::ceil(nodes) + 1);
}

int Lattice::WidthAt(size_t row) const {
  return std::min({static_cast<int>(row), Reach(times_[row]), band_});
}

// The step before expiration: the closed form over the last step, or exercise. A dividend that
// goes ex at expiration itself is the holder's to take by exercising the moment before: for a
// call, a strike lowered by it.
void Lattice::StartBeforeExpiration() {
  const size_t last = times_.size() - 1, before = last - 1;
  const bool call = terms_.right == OptionRight::kCall;
  const double strike = call ? terms_.strike - toCome_[last] : terms_.strike;
  const double tail = times_[last] - times_[before];
  width_ = WidthAt(before);
  for (int j = -width_; j <= width_; ++j) {
    const size_t k = static_cast<size_t>(j + band_ + 1);
    const double stock = base_[before] * factor_[k];
    values_[k] = std::max(
        Closed(terms_.right, stock, strike, tail, market_.rate, market_.yield, volatility_),
        Intrinsic(terms_.right, stock + toCome_[before], terms_.strike));
  }
}

// From the values at `row + 1` to those at `row`: held, or exercised.
void Lattice::StepBack(size_t row) {
  const double down = chances_[row].down, stay = chances_[row].stay, up = chances_[row].up;
  // The row below reads one node past its edge: there the value is held flat.
  values_[static_cast<size_t>(band_ - width_)] = values_[static_cast<size_t>(band_ - width_ + 1)];
  values_[static_cast<size_t>(band_ + width_ + 2)] =
      values_[static_cast<size_t>(band_ + width_ + 1)];
  width_ = WidthAt(row);
  // Exercise brings sign * (stock - strike), the stock being base * factor plus the dividends
  // still to come.
  const double sign = terms_.right == OptionRight::kCall ? 1 : -1;
  const double base = sign * base_[row], offset = sign * (toCome_[row] - terms_.strike);
  const double* const from = values_.data();
  const double* const factor = factor_.data();
  double* const to = next_.data();
  const size_t end = static_cast<size_t>(band_ + width_ + 1);
  for (size_t k = static_cast<size_t>(band_ - width_ + 1); k <= end; ++k) {
    const double held = down * from[k - 1] + stay * from[k] + up * from[k + 1];
    to[k] = std::max(held, base * factor[k] + offset);
  }
  std::swap(values_, next_);
}

double Lattice::Price() {
  StartBeforeExpiration();
  const size_t before = times_.size() - 2;
  for (size_t row = before; row-- > outOf_ + 1;) StepBack(row);
  if (outOf_ == 0) {
    for (size_t row = outOf_ + 1; row-- > 0;) StepBack(row);
    return values_[static_cast<size_t>(band_ + 1)];
  }
  const std::vector<double> later = values_;
  const int laterWidth = width_;
  double sum = 0;
  for (int phase = 0; phase < kEarlyPhases; ++phase) {
    // Shifts spread evenly over a spacing and symmetric about none.
    Shift((phase + 0.5) / kEarlyPhases - 0.5);
    values_ = later;
    width_ = laterWidth;
    for (size_t row = outOf_ + 1; row-- > 0;) StepBack(row);
    sum += values_[static_cast<size_t>(band_ + 1)];
  }
  return sum / kEarlyPhases;
}

// The best of exercising at one of `steps` steps (a few hundred at most) or the moment before
// an ex-date, chosen today: at each a European price on the escrowed stock to that step, with
// the dividends still to come then lowering the strike. Each is a choice the holder has, so the
// American price is at least this at any volatility, and this rises with the volatility, as
// each European price does: where such an exercise is what the option is worth (a call before
// a dividend larger than the rest of its stock), it holds the price where the lattice, whose
// band and edges are right within a few millionths, would fall. Without volatility it is the
// best exercise on the stock's forward, the dividends' drops included.
double FixedExercise(const OptionTerms& terms, const Market& market, double volatility, int steps) {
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

double AmericanPrice(const OptionTerms& terms, const Market& market, double volatility, int steps) {
  const double now = Intrinsic(terms.right, market.spot, terms.strike);
  if (terms.years <= 0) return now;
  steps = std::max(steps, 1);
  const double least = std::max({now, EuropeanPrice(terms, market, volatility),
                                 FixedExercise(terms, market, volatility, steps)});
  if (!(volatility * std::sqrt(terms.years) > 1e-9) || EscrowedSpot(market, terms.years) <= 0 ||
      terms.strike <= 0) {
    return least;
  }
  // The finer lattice halves each step of the coarser: their errors, in proportion to the
  // step, then shrink alike. A finer lattice of a quarter of each step would weigh the
  // coarser's error less, but a coarser one of `steps` steps is still too rough deep in the
  // money to extrapolate from.
  const double fine = Lattice(terms, market, volatility, steps, 4).Price();
  const double coarse = Lattice(terms, market, volatility, steps, 2).Price();
  return std::max(2 * fine - coarse, least);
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
