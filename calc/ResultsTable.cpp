#include "calc/ResultsTable.h"

namespace ksv {
namespace {

// Every value but the description has exactly one row.
constexpr bool EachValueHasOneRow() {
  for (int i = 1; i < kResultLabelCount; ++i) {
    int rows = 0;
    for (const ResultFrame& frame : kResultFrames) {
      for (int r = 0; r < frame.rowCount; ++r) rows += frame.rows[r].label == ResultLabel(i);
    }
    if (rows != 1) return false;
  }
  return true;
}
static_assert(EachValueHasOneRow());

}  // namespace

}  // namespace ksv
