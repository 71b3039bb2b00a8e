#pragma once
// A value or the reason it could not be computed. Calculations chain these so that the first
// failing step decides how the whole run ends, without exceptions.

#include <cstdint>

namespace ksv {

enum class Fault : uint8_t {
  kNone,
  kOutOfRange,    // beyond the range of the result's type
  kDivideByZero,  // a nonzero amount divided by zero
  kZeroByZero,    // zero divided by zero
};

template <class T>
class Checked {
 public:
  constexpr Checked(T value) : value_(value) {}  // NOLINT: a plain value is a success
  static constexpr Checked Failed(Fault fault) {
    Checked c{T{}};
    c.fault_ = fault;
    return c;
  }

  constexpr bool ok() const { return fault_ == Fault::kNone; }
  constexpr Fault fault() const { return fault_; }
  // Only meaningful when ok(); a failed value holds T{}.
  constexpr T value() const { return value_; }

 private:
  T value_;
  Fault fault_ = Fault::kNone;
};

// The fault of the first failed argument, in argument order; kNone when all are fine.
template <class... Ts>
constexpr Fault FirstFault(const Checked<Ts>&... values) {
  Fault fault = Fault::kNone;
  ((fault = (fault == Fault::kNone ? values.fault() : fault)), ...);
  return fault;
}

}  // namespace ksv
