#pragma once
// The numbers a calculation reads from the boxes, as the kinds of transaction compute with them.

#include "common/Money.h"

namespace ksv {

struct Values {
  Money p3;      // Text3
  Money p4;      // Text4
  double s = 0;  // Text5, the number of shares
  Money k;       // Text9
  Money q;       // Text6
  float o = 0;   // Text7, the number of options
  Money n;       // the number of options as money
  float a = 0;   // the annualization factor
  Money mA;      // the annualization factor as money: what annualized amounts are scaled by
};

}  // namespace ksv
