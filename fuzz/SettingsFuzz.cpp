// The settings file. Fees written by SettingsFileText read back exactly (every amount up to
// 2^52 ten-thousandths, where the reader's double still holds four decimals); arbitrary text
// reads 0 to 5 fees, those not read are 0, and what was read, written out again, reads back
// the same. A first field that is a plain decimal of at most four decimals is read as it is;
// one with no digit at all is no fee.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/Commissions.h"
#include "common/Money.h"
#include "fuzz/Require.h"
#include "settings/Settings.h"

namespace {

using ksv::Commissions;
using ksv::Money;
using ksv::fuzz::Require;
using ksv::fuzz::Shown;

__extension__ typedef __int128 Int128;

std::array<Money*, 5> Fees(Commissions& fees) {
  return {&fees.stockTrade, &fees.optionTrade, &fees.perOptionTrade, &fees.optionExecute,
          &fees.perOptionExecute};
}

bool Same(Commissions a, Commissions b) {
  for (size_t i = 0; i < 5; ++i) {
    if (*Fees(a)[i] != *Fees(b)[i]) return false;
  }
  return true;
}

std::string Describe(Commissions fees) {
  std::string text;
  for (const Money* fee : Fees(fees)) text += " " + fee->PlainText();
  return text;
}

// " 9.99 ", " .75 ", "-3 ": the sign or a blank, the plain decimal without a leading "0", a blank.
std::string ModelAmountText(Money amount) {
  std::string plain = amount.PlainText();
  const bool negative = plain[0] == '-';
  if (negative) plain.erase(0, 1);
  if (plain.size() > 1 && plain[0] == '0') plain.erase(0, 1);
  return (negative ? "-" : " ") + plain + " ";
}

void CheckRoundTrip(FuzzedDataProvider& input) {
  constexpr int64_t kExact = int64_t{1} << 52;
  Commissions fees;
  for (Money* fee : Fees(fees)) {
    *fee = Money::FromUnits(input.ConsumeIntegralInRange<int64_t>(-kExact, kExact));
  }
  const std::string text = ksv::SettingsFileText(fees);
  std::string expected;
  for (Money* fee : Fees(fees)) {
    const std::string amount = ksv::SettingsAmountText(*fee);
    Require(amount == ModelAmountText(*fee),
            [&] { return fee->PlainText() + " written as " + Shown(amount); });
    expected += amount + "\r\n";
  }
  for (int i = 0; i < 14; ++i) expected += "0\r\n";
  Require(text == expected, [&] { return "file text " + Shown(text); });
  Commissions read{Money::FromUnits(1), Money::FromUnits(2), Money::FromUnits(3),
                   Money::FromUnits(4), Money::FromUnits(5)};
  const int count = ksv::ReadSettingsText(text, read);
  Require(count == 5 && Same(read, fees), [&] {
    return "wrote" + Describe(fees) + ", read " + std::to_string(count) + ":" + Describe(read);
  });
}

// The first field as this harness sees it: after blanks and line ends, up to the next blank,
// line end or comma.
std::string_view FirstField(std::string_view text) {
  const auto separator = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  size_t start = 0;
  while (start < text.size() && separator(text[start])) ++start;
  size_t end = start;
  while (end < text.size() && !separator(text[end]) && text[end] != ',') ++end;
  return text.substr(start, end - start);
}

// sign? digits* ("." digits*)? with a digit, at most four decimals, and small enough to be
// exact: its value in ten-thousandths.
std::optional<Int128> PlainDecimal(std::string_view field) {
  size_t at = field.starts_with('-') || field.starts_with('+') ? 1 : 0;
  Int128 units = 0;
  int digits = 0;
  int decimals = -1;
  for (; at < field.size(); ++at) {
    const char c = field[at];
    if (c == '.' && decimals < 0) {
      decimals = 0;
    } else if (c >= '0' && c <= '9') {
      if (units > (Int128{1} << 52)) return std::nullopt;
      units = units * 10 + (c - '0');
      ++digits;
      if (decimals >= 0 && ++decimals > 4) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0) return std::nullopt;
  for (int i = decimals < 0 ? 0 : decimals; i < 4; ++i) units *= 10;
  if (units > (Int128{1} << 52)) return std::nullopt;
  return field.starts_with('-') ? -units : units;
}

void CheckAnyText(FuzzedDataProvider& input) {
  const std::string text = input.ConsumeRemainingBytesAsString();
  Commissions read{Money::FromUnits(7), Money::FromUnits(7), Money::FromUnits(7),
                   Money::FromUnits(7), Money::FromUnits(7)};
  const int count = ksv::ReadSettingsText(text, read);
  Require(count >= 0 && count <= 5, [&] { return Shown(text) + " read " + std::to_string(count); });
  for (int i = count; i < 5; ++i) {
    Require(Fees(read)[static_cast<size_t>(i)]->IsZero(),
            [&] { return Shown(text) + ": a fee not read is not 0:" + Describe(read); });
  }

  Commissions again;
  const int againCount = ksv::ReadSettingsText(ksv::SettingsFileText(read), again);
  Require(againCount == 5 && Same(again, read), [&] {
    return Shown(text) + " read" + Describe(read) + ", written and read again" + Describe(again);
  });

  const std::string_view field = FirstField(text);
  if (const auto units = PlainDecimal(field)) {
    Require(count >= 1 && read.stockTrade.Units() == *units, [&] {
      return Shown(text) + ": the first fee is " + read.stockTrade.PlainText() + ", " +
             std::to_string(count) + " read";
    });
  }
  if (field.find_first_of("0123456789") == std::string_view::npos) {
    Require(count == 0, [&] { return Shown(text) + " has no digit ahead yet read a fee"; });
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  if (input.ConsumeBool()) {
    CheckRoundTrip(input);
  } else {
    CheckAnyText(input);
  }
  return 0;
}
