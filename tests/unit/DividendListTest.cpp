#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "chart/DividendList.h"
#include "common/DateText.h"

namespace ksv {
namespace {

const Locale kEnglish = EnglishUnitedStates();

DayNumber Day(const std::string& text) {
  return *ParseDateText(text, kEnglish.date);
}

Money Amount(double value) {
  return M(value).value();
}

struct Good {
  std::string text;
  std::vector<Dividend> read;
};

// What the box may hold, and the list it reads as: ascending by ex-date, zeros left out.
TEST(DividendList, ReadsOneDividendALine) {
  const std::vector<Good> cases = {
      {"", {}},
      {" \r\n\r\n  ", {}},
      {"Mar 15, 2027  0.52", {{Day("Mar 15, 2027"), Amount(0.52)}}},
      {"  Mar 15, 2027\t0.52  \r\n", {{Day("Mar 15, 2027"), Amount(0.52)}}},
      {"3/15/2027 .52", {{Day("Mar 15, 2027"), Amount(0.52)}}},
      {"Mar 15, 2027, 0.52", {{Day("Mar 15, 2027"), Amount(0.52)}}},
      {"2027-03-15; 1", {{Day("Mar 15, 2027"), Amount(1)}}},
      {"Jun 14, 2027 0.52\r\nMar 15, 2027 0.50\nSep 13, 2027 0",
       {{Day("Mar 15, 2027"), Amount(0.5)}, {Day("Jun 14, 2027"), Amount(0.52)}}},
      {"Mar 15, 2027 0.25\r\nMar 15, 2027 0.10",
       {{Day("Mar 15, 2027"), Amount(0.25)}, {Day("Mar 15, 2027"), Amount(0.1)}}},
  };
  for (const Good& c : cases) {
    const auto read = ReadDividendList(c.text, Amount(50), kEnglish.date);
    ASSERT_TRUE(std::holds_alternative<std::vector<Dividend>>(read)) << c.text;
    EXPECT_EQ(std::get<std::vector<Dividend>>(read), c.read) << c.text;
  }
}

struct Bad {
  std::string text;
  int number;
  std::string message;
};

std::string Quarterly(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += "Mar " + std::to_string(1 + i) + ", 2027  0.10\r\n";
  }
  return text;
}

// Each wrong line is named by its place among the lines that hold something.
TEST(DividendList, NamesTheDividendItStopsAt) {
  const std::vector<Bad> cases = {
      {"Mar 15, 2027", 1, "type its amount a share after the ex-date"},
      {"0.52", 1, "type its ex-date, then its amount a share (Mar 15, 2027  0.52)"},
      {"Mar 15, 2027 0.52\r\n\r\nFeb 30, 2027 0.52", 2, "Invalid ex-dividend date"},
      {"Mar 15, 2027 $0.52", 1, "its amount a share must be a number, as 0.52"},
      {"Mar 15, 2027 abc", 1, "its amount a share must be a number, as 0.52"},
      {"Mar 15, 2027 -0.52", 1, "its amount a share must be 0 or more and at most 1,000,000,000"},
      {"Mar 15, 2027 2000000000", 1,
       "its amount a share must be 0 or more and at most 1,000,000,000"},
      {"Mar 15, 2027 2e9", 1, "its amount a share must be a number, as 0.52"},
      {"Mar 15, 2027 0.52abc", 1, "its amount a share must be a number, as 0.52"},
      {"Mar 15, 2027 30\r\nJun 14, 2027 20", 2,
       "the dividends up to this one must total less than the stock price"},
      {Quarterly(13), 13, "at most 12 dividends can be analyzed"},
  };
  for (const Bad& c : cases) {
    const auto read = ReadDividendList(c.text, Amount(50), kEnglish.date);
    ASSERT_TRUE(std::holds_alternative<DividendError>(read)) << c.text;
    EXPECT_EQ(std::get<DividendError>(read).number, c.number) << c.text;
    EXPECT_EQ(std::get<DividendError>(read).text, c.message) << c.text;
  }
}

// The wrong line is found in the box's text, without the blanks around it.
TEST(DividendList, TellsWhereTheWrongLineStands) {
  const auto read =
      ReadDividendList("Mar 15, 2027 0.52\r\n\r\n   Feb 30, 2027 0.52  \r\n", Amount(50),
                       kEnglish.date);
  ASSERT_TRUE(std::holds_alternative<DividendError>(read));
  EXPECT_EQ(std::get<DividendError>(read).start, 24u);
  EXPECT_EQ(std::get<DividendError>(read).length, 17u);
}

TEST(DividendList, TwelveAreTakenAndWithoutAStockPriceAnyTotal) {
  const auto twelve = ReadDividendList(Quarterly(12), Amount(50), kEnglish.date);
  ASSERT_TRUE(std::holds_alternative<std::vector<Dividend>>(twelve));
  EXPECT_EQ(std::get<std::vector<Dividend>>(twelve).size(), kMostDividends);
  const auto large = ReadDividendList("Mar 15, 2027 80", std::nullopt, kEnglish.date);
  EXPECT_TRUE(std::holds_alternative<std::vector<Dividend>>(large));
}

}  // namespace
}  // namespace ksv
