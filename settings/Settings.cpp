#include "settings/Settings.h"

#include <array>
#include <charconv>
#include <functional>
#include <memory>
#include <optional>

namespace ksv {
namespace {

constexpr int kReservedLines = 14;

std::array<Money*, 5> InFileOrder(Commissions& fees) {
  return {&fees.stockTrade, &fees.optionTrade, &fees.perOptionTrade, &fees.optionExecute,
          &fees.perOptionExecute};
}

bool IsSeparator(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }

// An optional sign, then digits with at most one period among or after them, and at least one
// digit: "--5", "+-5", ".", "-." and "1.." are text where a fee should be.
bool IsAmountText(std::string_view number) {
  size_t at = !number.empty() && (number[0] == '-' || number[0] == '+') ? 1 : 0;
  bool digit = false;
  bool point = false;
  for (; at < number.size(); ++at) {
    const char c = number[at];
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

// One amount: an optional sign, digits and an optional period with decimals, with or without a
// digit ahead of the point; it ends at a blank, a comma or a line end.
std::optional<Money> ReadAmount(std::string_view& text) {
  size_t at = 0;
  while (at < text.size() && IsSeparator(text[at])) ++at;
  size_t end = at;
  while (end < text.size() && !IsSeparator(text[end]) && text[end] != ',') ++end;
  std::string number(text.substr(at, end - at));
  // The blanks after a number and one comma behind them belong to it as its delimiter.
  while (end < text.size() && (text[end] == ' ' || text[end] == '\t')) ++end;
  if (end < text.size() && text[end] == ',') ++end;
  text.remove_prefix(end);
  if (!IsAmountText(number)) return std::nullopt;

  const bool negative = number[0] == '-';
  if (negative || number[0] == '+') number.erase(0, 1);
  if (!number.empty() && number[0] == '.') number.insert(number.begin(), '0');
  if (!number.empty() && number.back() == '.') number.pop_back();
  double value = 0;
  const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                         std::chars_format::fixed);
  if (ec != std::errc() || ptr != number.data() + number.size()) {
    return std::nullopt;
  }
  const CheckedMoney amount = M(negative ? -value : value);
  if (!amount.ok()) return std::nullopt;
  return amount.value();
}

void ReportLoad(ui::Host& host, const std::string& text) { host.ShowMessage({text, "Error"}); }

}  // namespace

std::string FindFolders(platform::Folders& folders) { return folders.WindowsFolder(); }

std::string SettingsAmountText(Money amount) {
  std::string text = amount.PlainText();
  const bool negative = text.front() == '-';
  if (negative) text.erase(0, 1);
  if (text.starts_with("0.")) text.erase(0, 1);
  return (negative ? "-" : " ") + text + " ";
}

std::string SettingsFileText(const Commissions& fees) {
  Commissions copy = fees;
  std::string text;
  for (const Money* fee : InFileOrder(copy)) text += SettingsAmountText(*fee) + "\r\n";
  for (int i = 0; i < kReservedLines; ++i) text += "0\r\n";
  return text;
}

int ReadSettingsText(std::string_view text, Commissions& fees) {
  const std::array<Money*, 5> order = InFileOrder(fees);
  int read = 0;
  for (; read < 5; ++read) {
    const auto amount = ReadAmount(text);
    if (!amount) break;
    *order[read] = *amount;
  }
  // The reader is positional and has no way back: every fee from a fault on is unknown.
  for (int i = read; i < 5; ++i) *order[i] = Money();
  return read;
}

void LoadSettings(const SettingsPlace& place, Commissions& fees, platform::Files& files,
                  ui::Host& host) {
  const std::string path = PathToRead(place, kSettingsFileName, files);
  if (!files.Exists(path)) return;
  const platform::ReadResult file = files.ReadAll(path, platform::kSettingsReadLimit);
  if (file.tooLarge) {
    fees = {};
    ReportLoad(host, std::string("The settings file ") + kSettingsFileName +
                         " is too large to hold fees (more than " +
                         std::to_string(platform::kSettingsReadLimit / 1024) +
                         " KB). All five fees were set to 0; the file was left as it is.");
    return;
  }
  if (!file.ok) {
    fees = {};
    ReportLoad(host, std::string("The settings file ") + kSettingsFileName +
                         " could not be read (" + file.error + "). All five fees were set to 0.");
    return;
  }
  const int read = ReadSettingsText(file.content, fees);
  if (read < 5) {
    ReportLoad(host, std::string("The settings file ") + kSettingsFileName + " holds only " +
                         std::to_string(read) +
                         " of its five fees. The fees that could not be read were set to 0.");
  }
}

void SaveSettings(const SettingsPlace& place, const Commissions& fees, platform::Files& files,
                  ui::Host& host) {
  const std::string path = place.folder + kSettingsFileName;
  std::string createError;
  std::unique_ptr<platform::FileWriter> writer;

  // Each step is reported by itself and the save goes on; a file that could not be created
  // makes every later step fail in turn, for the same reason.
  const auto report = [&](const char* name, const platform::Failure& failure) {
    if (failure) host.ShowMessage({*failure + " saving INI file doing " + name, "Error"});
  };
  const auto step = [&](const char* name, const std::function<platform::Failure()>& action) {
    report(name, writer ? action() : platform::Failure(createError));
  };
  const auto writeLine = [&](Money fee) {
    return [&writer, fee] { return writer->Write(SettingsAmountText(fee) + "\r\n"); };
  };

  // The user's own folder is made at their first save, as part of creating the file.
  if (auto failure = MakeSaveFolder(place, files)) createError = *failure;
  if (createError.empty()) writer = files.BeginReplace(path, createError);
  report("saving program INI file", writer ? platform::Failure() : platform::Failure(createError));
  step("StockTradeCommission", writeLine(fees.stockTrade));
  step("OptionTradeCommission", writeLine(fees.optionTrade));
  step("PerOptionTradeCommission", writeLine(fees.perOptionTrade));
  step("OptionExecuteCommission", writeLine(fees.optionExecute));
  step("PerOptionExecuteCommission", writeLine(fees.perOptionExecute));
  step("0", [&]() -> platform::Failure {
    for (int i = 0; i < kReservedLines; ++i) {
      if (auto failure = writer->Write("0\r\n")) return failure;
    }
    return writer->Commit();
  });
}

}  // namespace ksv
