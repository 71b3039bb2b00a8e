#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "pricing/OptionPricing.h"

namespace ksv {
namespace {

constexpr OptionRight kCall = OptionRight::kCall;
constexpr OptionRight kPut = OptionRight::kPut;

// Within a tenth of a cent of the reference.
constexpr double kWithin = 0.001;

struct Dividend {
  int day;  // the ex-date, in days from the valuation date
  double amount;
};

struct Case {
  OptionRight right;
  double spot, strike;
  int days;  // to expiration
  double rate, yield, volatility;
  std::vector<Dividend> dividends;
};

std::string Named(const Case& c) {
  std::string name = std::string(c.right == kCall ? "call" : "put") + " S " +
                     std::to_string(c.spot) + " K " + std::to_string(c.strike) + " days " +
                     std::to_string(c.days) + " r " + std::to_string(c.rate) + " q " +
                     std::to_string(c.yield) + " vol " + std::to_string(c.volatility);
  for (const Dividend& d : c.dividends) {
    name += " $" + std::to_string(d.amount) + " day " + std::to_string(d.day);
  }
  return name;
}

void PrintTo(const Case& c, std::ostream* out) {
  *out << Named(c);
}

Market MarketOf(const Case& c) {
  Market market{c.spot, c.rate, c.yield, {}};
  for (const Dividend& d : c.dividends) market.dividends.push_back({d.day / 365.0, d.amount});
  return market;
}

double Lattice(const Case& c) {
  return AmericanPrice({c.right, c.strike, c.days / 365.0}, MarketOf(c), c.volatility);
}

// The dividends still to come at `step` of a grid of `perDay` equal steps a day, at their value
// then: an ex-date's own step counts its dividend, as exercise the moment before takes it.
double ToCome(const Case& c, int perDay, int step) {
  const double dt = 1 / 365.0 / perDay;
  double sum = 0;
  for (const Dividend& d : c.dividends) {
    if (step <= d.day * perDay) sum += d.amount * std::exp(-c.rate * (d.day * perDay - step) * dt);
  }
  return sum;
}

// A plain Cox-Ross-Rubinstein tree on the escrowed stock (the stock less the present value of
// the dividends to come), `perDay` equal steps a day so that every ex-date is a step, exercise
// tested at every node on the escrowed stock plus the dividends still to come (an ex-date's
// own step is the moment before it goes ex), and the step before expiration priced by the
// closed form.
double Tree(const Case& c, int perDay) {
  const int steps = c.days * perDay;
  const double dt = c.days / 365.0 / steps;
  auto toCome = [&](int step) { return ToCome(c, perDay, step); };
  const double escrowed = c.spot - toCome(0);
  const double up = std::exp(c.volatility * std::sqrt(dt));
  const double rise = (std::exp((c.rate - c.yield) * dt) - 1 / up) / (up - 1 / up);
  const double discount = std::exp(-c.rate * dt);
  auto exercise = [&](double stock) {
    return std::max(c.right == kCall ? stock - c.strike : c.strike - stock, 0.0);
  };
  std::vector<double> values(static_cast<size_t>(steps));
  const OptionTerms lastStep{c.right, c.strike, dt};
  double stock = escrowed * std::pow(up, -(steps - 1));
  for (size_t j = 0; j < values.size(); ++j, stock *= up * up) {
    values[j] = std::max(EuropeanPrice(lastStep, {stock, c.rate, c.yield, {}}, c.volatility),
                         exercise(stock + toCome(steps - 1)));
  }
  for (int row = steps - 2; row >= 0; --row) {
    const double added = toCome(row);
    stock = escrowed * std::pow(up, -row);
    for (size_t j = 0; j <= static_cast<size_t>(row); ++j, stock *= up * up) {
      const double held = discount * (rise * values[j + 1] + (1 - rise) * values[j]);
      values[j] = std::max(held, exercise(stock + added));
    }
  }
  return values[0];
}

// The reference: the tree above on at least 4,000 steps and on twice as many, extrapolated
// (twice the finer less the coarser), the binomial Black-Scholes method with Richardson
// extrapolation of Broadie and Detemple, "American Option Valuation: New Bounds,
// Approximations, and a Comparison of Existing Methods", Review of Financial Studies 9 (1996).
// Unextrapolated, 4,000 steps are still off by most of a cent at 150 % over five years.
double Reference(const Case& c) {
  const int perDay = (4000 + c.days - 1) / c.days;
  return 2 * Tree(c, 2 * perDay) - Tree(c, perDay);
}

// The tridiagonal system a[j] x[j-1] + b[j] x[j] + c[j] x[j+1] = d[j] on the inner nodes, with
// x's first and last given; d and `ratio` are worked in.
void SolveTridiagonal(const std::vector<double>& a, const std::vector<double>& b,
                      const std::vector<double>& c, std::vector<double>& d,
                      std::vector<double>& ratio, std::vector<double>& x) {
  const size_t n = x.size();
  d[1] -= a[1] * x[0];
  d[n - 2] -= c[n - 2] * x[n - 1];
  ratio[1] = c[1] / b[1];
  d[1] /= b[1];
  for (size_t j = 2; j + 1 < n; ++j) {
    const double pivot = b[j] - a[j] * ratio[j - 1];
    ratio[j] = c[j] / pivot;
    d[j] = (d[j] - a[j] * d[j - 1]) / pivot;
  }
  x[n - 2] = d[n - 2];
  for (size_t j = n - 2; j-- > 1;) x[j] = d[j] - ratio[j] * x[j + 1];
}

// A reference of another kind, for deep in the money where the stock sits near where early
// exercise pays: there the tree's error follows where that boundary falls between its nodes,
// and neither more steps nor extrapolation settle it to a hundredth of a cent. The
// Black-Scholes equation in the logarithm of the escrowed stock, on `nodes` equal intervals each
// side of the spot and `perDay` steps a day, Crank-Nicolson but for four fully implicit half
// steps after expiration and after each ex-date (Rannacher's start, which damps the kink of the
// payoff and the jump of a dividend), exercise held by a penalty iterated until the exercised
// nodes settle: the penalty method of Forsyth and Vetzal, "Quadratic Convergence
// for Valuing American Options Using a Penalty Method", SIAM Journal on Scientific Computing 23
// (2002).
double Grid(const Case& c, int nodes, int perDay) {
  const double years = c.days / 365.0;
  const int steps = c.days * perDay;
  const double dt = years / steps;
  const double escrowed = c.spot - ToCome(c, perDay, 0);
  const double vol = c.volatility, drift = c.rate - c.yield - vol * vol / 2;
  const double reach = 7 * vol * std::sqrt(years) + std::fabs(drift) * years +
                       std::fabs(std::log(c.strike / escrowed));
  const double h = reach / nodes;
  const size_t n = static_cast<size_t>(2 * nodes + 1);
  std::vector<double> stock(n), values(n), payoff(n);
  for (size_t j = 0; j < n; ++j) {
    stock[j] = escrowed * std::exp((static_cast<double>(j) - nodes) * h);
  }
  const bool call = c.right == kCall;
  auto exercise = [&](double s) { return std::max(call ? s - c.strike : c.strike - s, 0.0); };
  for (size_t j = 0; j < n; ++j) values[j] = exercise(stock[j] + ToCome(c, perDay, steps));
  // The operator: below * V[j-1] + centre * V[j] + above * V[j+1].
  const double diffusion = vol * vol / (2 * h * h), advection = drift / (2 * h);
  const double below = diffusion - advection, centre = -2 * diffusion - c.rate;
  const double above = diffusion + advection;
  constexpr double kPenalty = 1e8;
  std::vector<double> a(n), b(n), cc(n), d(n), rhs(n), ratio(n), next(n), solved(n);
  // The two steps after expiration and after each ex-date, going back.
  auto restarts = [&](int step) {
    if (step >= steps - 2) return true;
    for (const Dividend& dividend : c.dividends) {
      const int ex = dividend.day * perDay;
      if (step < ex && step >= ex - 2) return true;
    }
    return false;
  };
  for (int step = steps - 1; step >= 0; --step) {
    const double added = ToCome(c, perDay, step);
    for (size_t j = 0; j < n; ++j) payoff[j] = exercise(stock[j] + added);
    const bool start = restarts(step);
    const int halves = start ? 2 : 1;
    const double implicit = start ? 1.0 : 0.5;
    const double tau0 = years - (step + 1) * dt;  // time to expiration before this step
    for (int part = 1; part <= halves; ++part) {
      const double k = dt / halves, tau = tau0 + part * k;
      for (size_t j = 1; j + 1 < n; ++j) {
        rhs[j] =
            values[j] + (1 - implicit) * k *
                            (below * values[j - 1] + centre * values[j] + above * values[j + 1]);
      }
      // Far below and far above: the option is what the forward owes, or exercise.
      const double low = stock[0], high = stock[n - 1];
      const double grown = std::exp(-c.yield * tau), owed = c.strike * std::exp(-c.rate * tau);
      next = values;
      next[0] = call ? 0 : std::max(owed - low * grown, payoff[0]);
      next[n - 1] = call ? std::max(high * grown - owed, payoff[n - 1]) : 0;
      for (int round = 0; round < 100; ++round) {
        for (size_t j = 1; j + 1 < n; ++j) {
          const double penalty = next[j] < payoff[j] ? kPenalty : 0;
          a[j] = -implicit * k * below;
          b[j] = 1 - implicit * k * centre + penalty;
          cc[j] = -implicit * k * above;
          d[j] = rhs[j] + penalty * payoff[j];
        }
        solved.front() = next.front();
        solved.back() = next.back();
        SolveTridiagonal(a, b, cc, d, ratio, solved);
        bool settled = true;
        for (size_t j = 1; j + 1 < n && settled; ++j) {
          settled = (solved[j] < payoff[j]) == (next[j] < payoff[j]);
        }
        next.swap(solved);
        if (settled) break;
      }
      values.swap(next);
    }
  }
  return values[static_cast<size_t>(nodes)];
}

class AgainstTheReference : public testing::TestWithParam<Case> {};

TEST_P(AgainstTheReference, TheLatticeIsWithinATenthOfACent) {
  const Case& c = GetParam();
  EXPECT_NEAR(Lattice(c), Reference(c), kWithin) << Named(c);
}

// The measured case: a call of 122 days before a $4 dividend, and its put, with the ex-date
// anywhere in the option's life, from the day after the valuation to the day before expiration.
std::vector<Case> ExDatesThroughTheLife() {
  std::vector<Case> cases;
  for (const OptionRight right : {kCall, kPut}) {
    for (const int day : {1, 8, 22, 36, 50, 64, 79, 85, 91, 100, 107, 115, 121}) {
      cases.push_back({right, 80, 82, 122, 0.06, 0, 0.30, {{day, 4}}});
    }
  }
  // Dearer stock, wilder and longer: a year of 60 %, the dividend a tenth of the stock.
  for (const int day : {3, 120, 240, 364}) {
    cases.push_back({kCall, 50, 45, 365, 0.05, 0, 0.60, {{day, 5}}});
    cases.push_back({kPut, 50, 55, 365, 0.05, 0, 0.60, {{day, 5}}});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(ExDates, AgainstTheReference, testing::ValuesIn(ExDatesThroughTheLife()));

// Continuous yields to 30 %, volatilities to 150 %, lives to five years, and the stock from a
// fifth of the strike to five times it.
const std::vector<Case> kYieldsVolatilitiesLives = {
    {kCall, 578, 567, 730, 0.05, 0.16, 0.20, {}},  {kCall, 578, 567, 730, 0.05, 0.16, 0.40, {}},
    {kCall, 578, 567, 730, 0.05, 0.16, 0.80, {}},  {kPut, 578, 567, 730, 0.05, 0.16, 0.40, {}},
    {kCall, 100, 100, 1095, 0.05, 0.07, 0.30, {}}, {kCall, 100, 90, 1095, 0.05, 0.07, 0.20, {}},
    {kCall, 100, 120, 1095, 0.05, 0.07, 0.45, {}}, {kCall, 100, 100, 182, 0.05, 0.30, 0.25, {}},
    {kPut, 100, 100, 182, 0.05, 0.30, 0.25, {}},   {kCall, 100, 100, 365, 0.08, 0.10, 1.50, {}},
    {kPut, 100, 100, 365, 0.08, 0.10, 1.50, {}},   {kCall, 20, 100, 1825, 0.08, 0.30, 1.50, {}},
    {kPut, 20, 100, 1825, 0.08, 0.00, 1.50, {}},   {kPut, 100, 20, 1825, 0.08, 0.30, 1.50, {}},
    {kPut, 100, 100, 1825, 0.08, 0.00, 0.20, {}},  {kCall, 100, 100, 1825, 0.03, 0.12, 0.35, {}},
    {kCall, 500, 100, 365, 0.05, 0.05, 0.30, {}},  {kPut, 500, 100, 1825, 0.05, 0.05, 1.00, {}},
    {kPut, 20, 100, 91, 0.05, 0.00, 0.30, {}},     {kCall, 20, 100, 1825, 0.01, 0.02, 0.80, {}},
};

INSTANTIATE_TEST_SUITE_P(YieldsVolatilitiesLives, AgainstTheReference,
                         testing::ValuesIn(kYieldsVolatilitiesLives));

// Several dividends: a year of a quarterly payer, and three years of one (twelve dividends).
std::vector<Case> SeveralDividends() {
  std::vector<Case> cases;
  std::vector<Dividend> year, threeYears;
  for (int i = 0; i < 4; ++i) year.push_back({40 + 91 * i, 0.50});
  for (int i = 0; i < 12; ++i) threeYears.push_back({20 + 91 * i, 0.75});
  for (const OptionRight right : {kCall, kPut}) {
    cases.push_back({right, 40, 40, 365, 0.05, 0, 0.25, year});
    cases.push_back({right, 100, 95, 1095, 0.04, 0, 0.30, threeYears});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(SeveralDividends, AgainstTheReference,
                         testing::ValuesIn(SeveralDividends()));

// Deep in the money, long and with a high yield or a dividend, the stock near where exercise
// pays: the calls' prices against the grid, which settles there to a hundredth of a cent between
// 4,000 intervals a side at a step a day and 8,000 at two. There a lattice's price swings with
// where that boundary falls between the nodes of its first rows, which the tree reference
// above does not settle either.
constexpr double kGridSettled = 0.0001;

class NearExercise : public testing::TestWithParam<Case> {};

TEST_P(NearExercise, TheGridSettlesAndTheLatticeIsWithinATenthOfACent) {
  const Case& c = GetParam();
  const double fine = Grid(c, 8000, 2);
  ASSERT_NEAR(Grid(c, 4000, 1), fine, kGridSettled) << Named(c);
  EXPECT_NEAR(Lattice(c), fine, kWithin) << Named(c);
}

const std::vector<Case> kNearExercise = {
    {kCall, 258.741, 100, 1742, 0.0327, 0.0807, 0.55, {}},
    {kCall, 258.741, 100, 1742, 0.0327, 0.0807, 0.55, {{650, 4.865}}},
    {kCall, 443.498, 100, 1142, 0.0032, 0.0649, 0.84, {}},
    {kCall, 168.116, 100, 367, 0.0142, 0.1800, 0.63, {}},
    {kCall, 197.613, 100, 615, 0.0757, 0.2728, 0.78, {}},
};

INSTANTIATE_TEST_SUITE_P(DeepInTheMoney, NearExercise, testing::ValuesIn(kNearExercise));

// A dividend that goes ex at expiration itself is the call holder's to take by exercising the
// moment before: it is worth what one going ex a moment earlier is.
TEST(AmericanPrice, ADividendExAtExpirationIsTakenByExercisingTheMomentBefore) {
  for (const OptionRight right : {kCall, kPut}) {
    const OptionTerms terms{right, 82, 122 / 365.0};
    const Market atExpiration{80, 0.06, 0, {{122 / 365.0, 4}}};
    const Market justBefore{80, 0.06, 0, {{122 / 365.0 - 1e-7, 4}}};
    EXPECT_NEAR(AmericanPrice(terms, atExpiration, 0.3), AmericanPrice(terms, justBefore, 0.3),
                kWithin);
  }
}

}  // namespace
}  // namespace ksv
