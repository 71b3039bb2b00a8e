#include "calc/ResultText.h"

#include "common/NumberFormat.h"

namespace ksv {
namespace {

constexpr const char* kMoneyFormat = "$#,###########0.00";
constexpr const char* kPercentFormat = "#####0.0";
constexpr const char* kProtectionFormat = "#,###0.0";

const char* PatternOf(ResultFormat format) {
  switch (format) {
    case ResultFormat::kMoney:
      return kMoneyFormat;
    case ResultFormat::kPercent:
      return kPercentFormat;
    case ResultFormat::kProtection:
      return kProtectionFormat;
    case ResultFormat::kText:
      break;
  }
  return "";
}

struct Formatter {
  ResultFormat format;
  const NumberLocale& numbers;

  std::string operator()(const std::string& text) const { return text; }
  std::string operator()(Money amount) const {
    return FormatNumber(amount, PatternOf(format), numbers);
  }
  std::string operator()(float percent) const {
    return FormatNumber(percent, PatternOf(format), numbers) + " %";
  }
  std::string operator()(Special special) const { return std::string(SpecialText(special)); }
};

}  // namespace

std::string_view SpecialText(Special special) {
  return special == Special::kUndefined ? "Undefined" : "Infinite";
}

std::string ResultText(const Result& result, const NumberLocale& numbers) {
  const ResultRow* row = RowOf(result.label);
  return FormattedResult(row ? row->format : ResultFormat::kText, result.value, numbers);
}

std::string FormattedResult(ResultFormat format, const ResultValue& value,
                            const NumberLocale& numbers) {
  return std::visit(Formatter{format, numbers}, value);
}

std::vector<LabelWrite> ResultWrites(const std::vector<Result>& results,
                                     const NumberLocale& numbers) {
  std::vector<LabelWrite> writes;
  writes.reserve(results.size());
  for (const Result& result : results)
    writes.push_back({result.label, ResultText(result, numbers)});
  return writes;
}

}  // namespace ksv
