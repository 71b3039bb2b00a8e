#pragma once
// A result as its label shows it, in the format that the results table gives its row.

#include <string>
#include <string_view>
#include <vector>

#include "calc/Outcome.h"
#include "common/Locale.h"

namespace ksv {

std::string ResultText(const Result& result, const NumberLocale& numbers);
// A value in one of the results' formats, for results shown outside the main window's panel.
std::string FormattedResult(ResultFormat format, const ResultValue& value,
                            const NumberLocale& numbers);
std::vector<LabelWrite> ResultWrites(const std::vector<Result>& results,
                                     const NumberLocale& numbers);

// The words that stand for Special values.
std::string_view SpecialText(Special special);

}  // namespace ksv
