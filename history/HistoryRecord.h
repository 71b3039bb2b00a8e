#pragma once
// What the history keeps of a calculation beside its lines: when it was made, under which kind
// of transaction, and the calculation as numbers.

#include <string>
#include <vector>

#include "calc/Record.h"
#include "common/Calendar.h"

namespace ksv {

struct HistoryRecord {
  LocalTime made;
  std::string kind;  // the caption of the kind's button
  CalcRecord calc;
};

using HistoryRecords = std::vector<HistoryRecord>;

}  // namespace ksv
