#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string_view>

#include "common/Locale.h"
#include "common/Money.h"
#include "common/NumberFormat.h"

namespace ksv {
namespace {

const NumberLocale kEnglish = EnglishUnitedStates().number;

struct MoneyCase {
  int64_t units;
  std::string_view text;
};

// The three amount formats differ only in their count of optional places; all give the same.
TEST(NumberFormatTest, AmountFormatsShowDollarsAndCentsWithGrouping) {
  const MoneyCase cases[] = {
      {0, "$0.00"},
      {123456000, "$12,345.60"},
      {-50000, "-$5.00"},
      {9800000, "$980.00"},
      {50, "$0.01"},  // half a cent, away from zero
      {-50, "-$0.01"},
      {49, "$0.00"},
      {-40, "$0.00"},  // rounds to zero: no minus sign
      {9999950, "$1,000.00"},
      {12345678901250, "$1,234,567,890.13"},
      {std::numeric_limits<int64_t>::max(), "$922,337,203,685,477.58"},
      {std::numeric_limits<int64_t>::min(), "-$922,337,203,685,477.58"},
  };
  for (std::string_view pattern : {"$#,###########0.00", "$###,###0.00", "$####,###0.00"}) {
    for (const auto& c : cases) {
      EXPECT_EQ(FormatNumber(Money::FromUnits(c.units), pattern, kEnglish), c.text)
          << pattern << " " << c.units;
    }
  }
}

struct FloatCase {
  float value;
  std::string_view pattern;
  std::string_view text;
};

TEST(NumberFormatTest, SinglesRoundTheirExactValueOnce) {
  const FloatCase cases[] = {
      {237.51726f, "#####0.0", "237.5"},
      {-237.51726f, "#####0.0", "-237.5"},
      {0.25f, "#####0.0", "0.3"},
      {0.35f, "#####0.0", "0.3"},  // stored as 0.3499999940...
      // Shortest texts of eight digits that end in 5 stand for values on either side of it.
      {113813.046875f, "#####0.0", "113813.0"},  // shortest 113813.05
      {-113813.046875f, "#####0.0", "-113813.0"},
      {168045.453125f, "#####0.0", "168045.5"},   // shortest 168045.45
      {146578.953125f, "#####0.0", "146579.0"},   // shortest 146578.95
      {140854.546875f, "#,###0.0", "140,854.5"},  // shortest 140854.55
      {110831.25f, "#####0.0", "110831.3"},       // exactly half: away from zero
      {-0.04f, "#####0.0", "0.0"},
      {1234567.0f, "#####0.0", "1234567.0"},
      {1234567.0f, "#,###0.0", "1,234,567.0"},
      {-1234.56f, "#,###0.0", "-1,234.6"},
      {999.96f, "#,###0.0", "1,000.0"},
      {2.5f, "#####0", "3"},
      {-2.5f, "#####0", "-3"},
      {0.4f, "#####0", "0"},
      {-0.4f, "#####0", "0"},
      {1e20f, "#####0", "100000002004087734272"},  // the single nearest 1E+20
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.pattern, kEnglish), c.text) << c.value << " " << c.pattern;
  }
}

struct DoubleCase {
  double value;
  std::string_view pattern;
  std::string_view text;
};

TEST(NumberFormatTest, PatternsAreInterpretedGenerally) {
  const DoubleCase cases[] = {
      {0.125, "0.00", "0.13"},
      {0.15, "0.0", "0.1"},     // stored as 0.1499999999999999944...
      {2.675, "0.00", "2.67"},  // stored as 2.67499999999999982236...
      {1e-7, "0.00", "0.00"},
      {1e21, "#,##0", "1,000,000,000,000,000,000,000"},
      {0.5, ".00", ".50"},
      {0.5, "#.00", ".50"},
      {7, "000", "007"},
      {1.5, "#.##", "1.5"},
      {1.25, "0.0#", "1.25"},
      {1, "0.0#", "1.0"},
      {12.5, "0.0 %", "12.5 %"},
      {-12.5, "0.0 %", "-12.5 %"},
      {5, "Rs.0.00", "Rs.5.00"},
      {999, "#,##0", "999"},
      {1234, "#,.00", "1234.00"},  // no digit place between the comma and the point
      {5, "$", "$5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.pattern, kEnglish), c.text) << c.value << " " << c.pattern;
  }
}

struct LocaleCase {
  NumberLocale locale;
  std::string_view text;
};

TEST(NumberFormatTest, UsesTheLocalesPointAndGrouping) {
  const LocaleCase cases[] = {
      {{",", ".", {3}}, "$1.234.567,00"},
      {{".", ",", {3, 2}}, "$12,34,567.00"},
      {{".", ",", {}}, "$1234567.00"},
      {{".", ",", {3, 0}}, "$1234,567.00"},
      {{",", "\xC2\xA0", {3}},
       "$1\xC2\xA0"
       "234\xC2\xA0"
       "567,00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(Money::FromUnits(12345670000), "$#,###0.00", c.locale), c.text);
  }
  // No grouping without a comma in the pattern, whatever the locale.
  EXPECT_EQ(FormatNumber(1234567.5f, "#####0.0", cases[0].locale), "1234567,5");
}

TEST(NumberFormatTest, NonFiniteValuesAreNamed) {
  EXPECT_EQ(FormatNumber(std::numeric_limits<float>::infinity(), "#####0.0", kEnglish), "inf");
  EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity(), "0", kEnglish), "-inf");
}

struct PlainDoubleCase {
  double value;
  std::string_view text;
};

TEST(NumberFormatTest, PlainNumberOfADoubleHasFifteenDigits) {
  const PlainDoubleCase cases[] = {
      {100, " 100"},
      {2.5, " 2.5"},
      {0.5, " .5"},
      {-3, "-3"},
      {-0.5, "-.5"},
      {0, " 0"},
      {-0.0, " 0"},
      {1e16, " 1E+16"},
      {1e15, " 1E+15"},
      {123456789012345, " 123456789012345"},
      {1234567890123456, " 1.23456789012346E+15"},
      {999999999999999.9, " 1E+15"},
      {0.0001, " .0001"},
      {0.00001, " 1E-05"},
      {1.5e-10, " 1.5E-10"},
      {1e100, " 1E+100"},
      {0.1 + 0.2, " .3"},
      {1.0 / 3, " .333333333333333"},
      {-1234.5, "-1234.5"},
      {static_cast<double>(0.1f), " .100000001490116"},
  };
  for (const auto& c : cases) EXPECT_EQ(PlainNumber(c.value), c.text) << c.value;
}

struct PlainFloatCase {
  float value;
  std::string_view text;
};

TEST(NumberFormatTest, PlainNumberOfASingleHasSevenDigits) {
  const PlainFloatCase cases[] = {
      {12345678.0f, " 1.234568E+07"},
      {1234567.0f, " 1234567"},
      {0.1f, " .1"},
      {2.5f, " 2.5"},
      {-0.5f, "-.5"},
      {1e-5f, " 1E-05"},
      {static_cast<float>(365.0 / 30), " 12.16667"},
      {12345685.0f, " 1.234569E+07"},  // exactly half: away from zero
      {-12345685.0f, "-1.234569E+07"},
      {113813.046875f, " 113813"},
  };
  for (const auto& c : cases) EXPECT_EQ(PlainNumber(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace ksv
