#include "calc/Record.h"

#include <algorithm>

#include "calc/Kinds.h"

namespace ksv {
namespace {

// Every kind reads the dates and the symbol, which go into its description.
bool KindReads(const Kind* kind, Box box) {
  if (box == Box::kText1 || box == Box::kText2 || box == Box::kText8) return true;
  return kind && std::find(kind->reads.begin(), kind->reads.end(), box) != kind->reads.end();
}

}  // namespace

const ResultValue* CalcRecord::Find(ResultLabel label) const {
  for (const Result& result : results) {
    if (result.label == label) return &result.value;
  }
  return nullptr;
}

CalcRecord MakeRecord(const CalcInputs& inputs, const CalcOutcome& outcome) {
  CalcRecord record;
  record.operationCode = inputs.operationCode;
  const Kind* kind = FindKind(inputs.operationCode);
  for (int i = 0; i < kBoxCount; ++i) {
    if (KindReads(kind, static_cast<Box>(i))) record.texts[i] = inputs.texts[i];
  }
  record.results = outcome.results;
  record.values = outcome.values;
  record.fees = inputs.fees;
  return record;
}

}  // namespace ksv
