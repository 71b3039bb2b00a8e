#include "settings/Settings.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "common/FileExists.h"

namespace ksv {
namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }

// One amount: an optional sign, digits and an optional period with decimals, with or without a
// digit ahead of the point; it ends at a blank, a comma or a line end.
std::optional<Money> ReadAmount(std::string_view& text) {
  size_t at = 0;
  while (at < text.size() && IsSeparator(text[at])) ++at;
  size_t end = at;
  while (end < text.size() && !IsSeparator(text[end]) && text[end] != ',') ++end;
  std::string number(text.substr(at, end - at));
  text.remove_prefix(end < text.size() ? end + 1 : end);
  if (number.empty()) return std::nullopt;

  const bool negative = number[0] == '-';
  if (negative || number[0] == '+') number.erase(0, 1);
  if (!number.empty() && number[0] == '.') number.insert(0, "0");
  double value = 0;
  const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                         std::chars_format::fixed);
  if (ec != std::errc() || ptr != number.data() + number.size()) return std::nullopt;
  const CheckedMoney amount = M(negative ? -value : value);
  if (!amount.ok()) return std::nullopt;
  return amount.value();
}

}  // namespace

std::string SettingsAmountText(Money amount) {
  std::string text = amount.PlainText();
  const bool negative = text.front() == '-';
  if (negative) text.erase(0, 1);
  if (text.starts_with("0.")) text.erase(0, 1);
  return (negative ? "-" : " ") + text + " ";
}

std::string SettingsFileText(const Commissions& fees) {
  std::string text;
  for (Money fee : {fees.stockTrade, fees.optionTrade, fees.perOptionTrade, fees.optionExecute,
                    fees.perOptionExecute}) {
    text += SettingsAmountText(fee) + "\r\n";
  }
  for (int i = 0; i < 14; ++i) text += "0\r\n";
  return text;
}

std::string FindFolders(platform::Folders& folders) { return folders.WindowsFolder(); }

int ReadSettingsText(std::string_view text, Commissions& fees) {
  const std::array<Money*, 5> order = {&fees.stockTrade, &fees.optionTrade, &fees.perOptionTrade,
                                       &fees.optionExecute, &fees.perOptionExecute};
  int read = 0;
  for (Money* fee : order) {
    const auto amount = ReadAmount(text);
    if (!amount) break;
    *fee = *amount;
    ++read;
  }
  return read;
}

void LoadSettings(const std::string& programFolder, Commissions& fees) {
  const std::string path = programFolder + kSettingsFileName;
  if (!FileExists(path)) return;
  const std::u8string utf8(path.begin(), path.end());
  std::ifstream file(std::filesystem::path(utf8), std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ReadSettingsText(text, fees);
}

}  // namespace ksv
