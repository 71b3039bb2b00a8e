#include "mainwin/PayoffGlue.h"

#include "common/LeadingNumber.h"

namespace ksv {
namespace {

Money MoneyIn(const CalcInputs& inputs, Box box) {
  const CheckedMoney value = M(LeadingNumber(inputs.Text(box)));
  return value.ok() ? value.value() : Money();
}

}  // namespace

PayoffInput PayoffInputOf(const CalcInputs& inputs) {
  PayoffInput input{inputs.operationCode, {}, inputs.fees};
  Values& v = input.values;
  v.p3 = MoneyIn(inputs, Box::kText3);
  v.p4 = MoneyIn(inputs, Box::kText4);
  v.s = LeadingNumber(inputs.Text(Box::kText5));
  v.k = MoneyIn(inputs, Box::kText9);
  v.q = MoneyIn(inputs, Box::kText6);
  const CheckedSingle o = ToSingle(LeadingNumber(inputs.Text(Box::kText7)));
  v.o = o.ok() ? o.value() : 0.0f;
  const CheckedMoney n = M(static_cast<double>(v.o));
  v.n = n.ok() ? n.value() : Money();
  return input;
}

}  // namespace ksv
