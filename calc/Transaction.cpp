#include "calc/Transaction.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "calc/Kinds.h"
#include "calc/ResultText.h"
#include "calc/Run.h"
#include "common/DateText.h"
#include "common/LeadingNumber.h"

namespace ksv {
namespace {

constexpr const char* kInputError = "Input error";

bool Reads(const Kind* kind, Box box) {
  return kind && std::find(kind->reads.begin(), kind->reads.end(), box) != kind->reads.end();
}

void RejectValue(Run& run, Box box) {
  run.EndWithMessage("Invalid " + run.in.Caption(box), kInputError);
}

// A box read as money. A value beyond the range of money is reported, but only for a box the
// kind uses: an unused box may hold anything.
std::optional<Money> ReadMoney(Run& run, const Kind* kind, Box box) {
  const CheckedMoney value = M(LeadingNumber(run.in.Text(box)));
  if (value.ok()) return value.value();
  if (!Reads(kind, box)) return Money();
  RejectValue(run, box);
  return std::nullopt;
}

bool ReadStockBoxes(Run& run, const Kind* kind) {
  const auto p3 = ReadMoney(run, kind, Box::kText3);
  if (!p3) return false;
  const auto p4 = ReadMoney(run, kind, Box::kText4);
  if (!p4) return false;
  run.v.p3 = *p3;
  run.v.p4 = *p4;
  const double shares = LeadingNumber(run.in.Text(Box::kText5));
  if (std::isinf(shares) && Reads(kind, Box::kText5)) {
    RejectValue(run, Box::kText5);
    return false;
  }
  run.v.s = std::isinf(shares) ? 0 : shares;
  return true;
}

bool ReadOptionBoxes(Run& run, const Kind* kind) {
  const auto k = ReadMoney(run, kind, Box::kText9);
  if (!k) return false;
  const auto q = ReadMoney(run, kind, Box::kText6);
  if (!q) return false;
  // The count is a single; as money it must fit too, since every option amount is scaled by it.
  const double count = LeadingNumber(run.in.Text(Box::kText7));
  const CheckedSingle o = ToSingle(count);
  const CheckedMoney n =
      o.ok() ? M(static_cast<double>(o.value())) : CheckedMoney::Failed(o.fault());
  if (!n.ok()) {
    RejectValue(run, Box::kText7);
    return false;
  }
  run.v.k = *k;
  run.v.q = *q;
  run.v.o = o.value();
  run.v.n = n.value();
  return true;
}

std::optional<DayNumber> ReadDate(Run& run, Box box) {
  auto day = ParseDateText(run.in.Text(box), *run.in.dates);
  if (!day) run.EndWithMessage("Invalid " + run.in.Caption(box), kInputError);
  return day;
}

bool RequiredPresent(Run& run, const Kind& kind) {
  for (Box box : kind.required) {
    if (run.in.Text(box).empty()) {
      run.EndWithMessage(run.in.Caption(box) + " is required.", "Sorry");
      return false;
    }
  }
  return true;
}

void RunKind(Run& run) {
  const CalcInputs& inputs = run.in;
  const Kind* kind = FindKind(inputs.operationCode);
  if (!ReadStockBoxes(run, kind)) return;

  const auto start = ReadDate(run, Box::kText1);
  if (!start) return;
  const auto end = ReadDate(run, Box::kText2);
  if (!end) return;

  float a = AnnualizationFactor(*start, *end);
  if (kind && kind->datesInEitherOrder) {
    a = std::fabs(a);
  } else if (*end < *start) {
    run.EndWithMessage(
        inputs.Caption(Box::kText2) + " must be later than " + inputs.Caption(Box::kText1),
        kInputError);
    return;
  }

  if (!kind) {
    run.EndWithMessage("Unknown operation", "Kestrova");
    return;
  }
  if (!RequiredPresent(run, *kind)) return;
  if (kind->readsOptionBoxes && !ReadOptionBoxes(run, kind)) return;

  run.v.a = a;
  run.v.mA = M(static_cast<double>(a)).value();  // |A| <= 365 always fits
  kind->compute(run);
}

}  // namespace

CalcOutcome ComputeTransaction(const CalcInputs& inputs) {
  Run run(inputs);
  RunKind(run);
  run.outcome.writes = ResultWrites(run.outcome.results, *inputs.numbers);
  run.outcome.values = run.v;
  return std::move(run.outcome);
}

}  // namespace ksv
