#pragma once
// What an option is worth under the lognormal model: Black-Scholes-Merton for European
// exercise, and a trinomial lattice for American exercise, each with a continuous dividend
// yield and a list of cash dividends. The cash dividends are escrowed: the volatility belongs
// to the stock less the present value of every dividend still to come before expiration, so
// the lattice recombines and the European price stays in closed form. Time is in years of 365
// calendar days; rates and yields are continuously compounded, a year.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ksv {

enum class OptionRight : uint8_t { kCall, kPut };

struct CashDividend {
  double years = 0;   // from the valuation date to the ex-dividend date
  double amount = 0;  // a share
};

// The most cash dividends a market is given: three years of a quarterly payer. The pricing
// itself takes any number.
inline constexpr size_t kMostCashDividends = 12;

struct Market {
  double spot = 0;   // the stock's price at the valuation date
  double rate = 0;   // the risk-free rate
  double yield = 0;  // the continuous dividend yield
  // In any order; those that go ex before the valuation date or after expiration, or pay
  // nothing, count for nothing.
  std::vector<CashDividend> dividends;
};

struct OptionTerms {
  OptionRight right = OptionRight::kCall;
  double strike = 0;
  double years = 0;  // from the valuation date to expiration
};

double NormalCdf(double x);

// The spot less the present value of the cash dividends that go ex by expiration: the
// escrowed stock, whose price the volatility moves.
double EscrowedSpot(const Market& market, double years);

// The closed form; at expiration, or with no volatility, what is owed on the forward.
double EuropeanPrice(const OptionTerms& terms, const Market& market, double volatility);

// What sets the steps of the two lattices that AmericanPrice extrapolates: twice as many in
// the coarser, four times in the finer.
inline constexpr int kAmericanSteps = 550;

// The lattice: a tree on the escrowed stock with a step at every ex-date, so that exercise the
// moment before each dividend is priced wherever the ex-date falls, and the step before
// expiration priced by the closed form; its first tenth of the life is priced at several
// shifts of its nodes and averaged, which cancels the swing of the price with where the
// price at which exercise pays falls between them. It is run on 2 * `steps` steps and on a
// finer lattice of half each step, then extrapolated as their errors, in proportion to the
// step, say: twice the finer less the coarser. Fewer steps price faster and rougher. It is
// never below what exercising at a time chosen today is worth, which keeps it from falling as
// the volatility rises where such an exercise is what it is worth.
double AmericanPrice(const OptionTerms& terms, const Market& market, double volatility,
                     int steps = kAmericanSteps);

// The chance that the stock ends above `price` at `years`: N(d2) under the risk-neutral drift.
double ChanceAbove(const Market& market, double years, double volatility, double price);

// The expectation of the stock's price at `years` on the stretch where it ends above `price`:
// the forward times N(d1).
double MeanAbove(const Market& market, double years, double volatility, double price);

}  // namespace ksv
