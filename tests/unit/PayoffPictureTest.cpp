#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "chart/LabelPlacement.h"
#include "chart/PayoffLegend.h"
#include "chart/PayoffPainter.h"
#include "chart/PayoffPicture.h"
#include "common/NumberFormat.h"
#include "mainwin/MainFormLayout.h"
#include "mainwin/OperationLayouts.h"
#include "tests/unit/NamedCases.h"

namespace ksv {
namespace {

using test::PrintTo;

const Locale kEnglish = EnglishUnitedStates();

// Unwraps the result of M without a check, so pass it only numbers that M can turn into money.
Money Amount(double value) {
  return M(value).value();
}

// Must stand above the case tables: they call Input while the file's globals are being set up, in
// order of definition, and its default argument copies these fees.
const Commissions kFees{Amount(10), Amount(15), Amount(1.25), Amount(15), Amount(0.75)};

// The caption of a kind's button, from the main window's own layout.
std::string CaptionOf(int16_t code) {
  for (const ui::ControlSpec& row : MainFormControls()) {
    // Kinds count from 1 and the layouts from 0, so kind 7 reads entry 6. A code below 1 has no
    // entry.
    if (row.name == kOperationLayouts[code - 1].button) return row.text;
  }
  // A button that is missing from the layout gives an empty caption, which shows up as a legend
  // without its kind's name.
  return "";
}

// Sets the values a run of the engine would otherwise supply. Callers pass 0 for a figure the kind
// has no use for, as in Input(5, 0, 0, 1, 5, 55) for a naked call, which has no stock price to
// give.
PayoffInput Input(int16_t code, double p3, double p4, double q, float options, double k,
                  Commissions fees = kFees) {
  PayoffInput in{code, {}, fees, CaptionOf(code)};
  in.values.p3 = Amount(p3);
  in.values.p4 = Amount(p4);
  // Fixed for every case, so only the stock kind depends on it; the option kinds take their size
  // from the number of options, 5 options making 500 shares.
  in.values.s = 100;
  in.values.q = Amount(q);
  in.values.o = options;
  in.values.n = Amount(options);
  in.values.k = Amount(k);
  return in;
}

// The drawing functions take the curve and the facts separately, so keeping the pair together
// stops a test from mixing the facts of one curve with another.
struct Chart {
  PayoffCurve curve;
  PayoffFacts facts;
};

// The input must be of a kind that has a curve, with amounts FindFacts accepts, because both
// optionals are dereferenced unchecked. Kind 6, for one, has no curve.
Chart ChartOf(const PayoffInput& input) {
  const PayoffCurve curve = *PayoffCurve::For(input);
  return {curve, *FindFacts(curve)};
}

// Compares the colour exactly and keeps the order of drawing. Dots and texts of the same colour
// are left out.
std::vector<LineShape> LinesOf(const Drawing& d, Rgb color) {
  std::vector<LineShape> lines;
  for (const Shape& shape : d.shapes) {
    if (const auto* line = std::get_if<LineShape>(&shape); line && line->color == color) {
      lines.push_back(*line);
    }
  }
  return lines;
}

std::vector<std::string> TextsOf(const Drawing& d) {
  std::vector<std::string> texts;
  for (const Shape& shape : d.shapes) {
    if (const auto* text = std::get_if<TextShape>(&shape)) texts.push_back(text->text);
  }
  return texts;
}

// Allows one pixel each way, since a line's end and the break-even it belongs to can be rounded to
// pixels separately.
bool Near(Point a, Point b) {
  return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
}

struct PictureCase {
  std::string name;
  PayoffInput input;
  PictureSize size;
};

// Each size is width, height and DPI. The fees of 1500 in the third case exceed the stock's gain
// of 1000 at the strike, which gives a second break-even, so the curve changes colour twice.
const std::vector<PictureCase> kPictures = {
    {"CoveredCall", Input(2, 48, 0, 2.50, 5, 50), {640, 400, 96}},
    {"CoveredCallLarge", Input(7, 48, 0, 2.50, 5, 50), {1900, 1000, 192}},
    {"CoveredCallTwoBreakEvens",
     Input(2, 48, 0, 0, 5, 50, {{}, {}, {}, Amount(1500), {}}),
     {640, 400, 96}},
    {"NakedCall", Input(5, 0, 0, 1, 5, 55), {640, 400, 96}},
    {"NakedCallWithoutStrike", Input(5, 0, 0, 1, 5, 0), {500, 300, 120}},
    {"BuyCall", Input(3, 0, 56, 2.50, 5, 50), {800, 500, 144}},
    {"SellPut", Input(4, 0, 0, 1.50, 5, 45), {640, 400, 96}},
    {"Stock", Input(1, 50, 60, 0, 0, 0), {640, 400, 96}},
};

// Three tests run on each of the eight pictures, 24 in all.
class PayoffPictures : public testing::TestWithParam<PictureCase> {};

// The curve meets the zero line at each break-even, where its dot stands: the profit's colour
// on one side, the loss's on the other.
TEST_P(PayoffPictures, TheCurveCrossesZeroAtEachBreakEven) {
  const PictureCase& c = GetParam();
  const Chart chart = ChartOf(c.input);
  const Drawing d = DrawPayoff(chart.curve, chart.facts, kEnglish.number, c.size);
  const PayoffScale s = ScaleOf(chart.curve, chart.facts, kEnglish.number, c.size);
  const std::vector<LineShape> profit = LinesOf(d, kProfitColor);
  const std::vector<LineShape> loss = LinesOf(d, kLossColor);
  for (Money at : chart.facts.breakEvens) {
    const Point crossing{s.X(at), s.Y(Money())};
    auto ends = [&](const std::vector<LineShape>& lines) {
      return std::any_of(lines.begin(), lines.end(), [&](const LineShape& line) {
        return Near(line.from, crossing) || Near(line.to, crossing);
      });
    };
    EXPECT_TRUE(ends(profit)) << at.PlainText();
    EXPECT_TRUE(ends(loss)) << at.PlainText();
    const bool dotted = std::any_of(d.shapes.begin(), d.shapes.end(), [&](const Shape& shape) {
      const auto* dot = std::get_if<DotShape>(&shape);
      return dot && dot->center == crossing;
    });
    EXPECT_TRUE(dotted) << at.PlainText();
  }
}

TEST_P(PayoffPictures, ProfitIsDrawnAboveTheZeroLineAndLossBelowIt) {
  const PictureCase& c = GetParam();
  const Chart chart = ChartOf(c.input);
  const Drawing d = DrawPayoff(chart.curve, chart.facts, kEnglish.number, c.size);
  const PayoffScale s = ScaleOf(chart.curve, chart.facts, kEnglish.number, c.size);
  const int zero = s.Y(Money());
  for (const LineShape& line : LinesOf(d, kProfitColor)) {
    EXPECT_LE(std::max(line.from.y, line.to.y), zero);
  }
  for (const LineShape& line : LinesOf(d, kLossColor)) {
    EXPECT_GE(std::min(line.from.y, line.to.y), zero);
  }
  EXPECT_FALSE(LinesOf(d, kProfitColor).empty() && LinesOf(d, kLossColor).empty());
}

TEST_P(PayoffPictures, EverythingLiesInsideAWhitePicture) {
  const PictureCase& c = GetParam();
  const Chart chart = ChartOf(c.input);
  const Drawing d = DrawPayoff(chart.curve, chart.facts, kEnglish.number, c.size);
  EXPECT_EQ(d.background, (Rgb{255, 255, 255}));
  // The right and bottom edges count as inside. For a text only its anchor is tested here; the
  // whole box of a label is tested in PayoffLabels.
  auto inside = [&](Point p) {
    return p.x >= 0 && p.y >= 0 && p.x <= c.size.width && p.y <= c.size.height;
  };
  for (const Shape& shape : d.shapes) {
    if (const auto* line = std::get_if<LineShape>(&shape)) {
      EXPECT_TRUE(inside(line->from) && inside(line->to));
    } else if (const auto* text = std::get_if<TextShape>(&shape)) {
      EXPECT_TRUE(inside(text->at)) << text->text;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PayoffPictures, testing::ValuesIn(kPictures),
                         [](const testing::TestParamInfo<PictureCase>& info) {
                           return info.param.name;
                         });

// What a reader hears of the marks: the marked price where the chart draws it, and the curve
// before expiration with its day and break-evens, where there is one.
TEST(PayoffPicture, TheMarksAreDescribedInWords) {
  const NumberLocale locale;
  const Chart covered = ChartOf(Input(2, 48, 0, 2.50, 5, 50));
  EXPECT_EQ(PayoffMarksDescription(covered.curve, covered.facts, std::nullopt, {}, locale),
            "Stock $48.00, marked by a dashed line.");
  EXPECT_EQ(PayoffMarksDescription(covered.curve, covered.facts, "Dec 17, 1997",
                                   {Amount(48.19)}, locale),
            "Stock $48.00, marked by a dashed line. Before expiration, on Dec 17, 1997, a dotted "
            "curve: break-even $48.19.");
  const Chart naked = ChartOf(Input(5, 0, 0, 1, 5, 55));
  EXPECT_EQ(PayoffMarksDescription(naked.curve, naked.facts, std::nullopt, {}, locale), "");
  EXPECT_EQ(PayoffMarksDescription(naked.curve, naked.facts, "Jan 2, 1998", {}, locale),
            "Before expiration, on Jan 2, 1998, a dotted curve: no break-even.");
}

// The covered call's prices that matter run from its break-even, $45.56, to its strike, $50:
// a margin of a tenth of $50 on either side, on steps of $2, gives $40 to $56, and its profits
// there, -$2,781.25 at $40 to $2,218.75 beyond the strike, take steps of $1,000. The largest
// loss, at $0, is the legend's.
TEST(PayoffPicture, AxesSpanThePricesThatMatterInDollarsAtRoundSteps) {
  const Chart chart = ChartOf(Input(2, 48, 0, 2.50, 5, 50));
  const Drawing d = DrawPayoff(chart.curve, chart.facts, kEnglish.number, {640, 400, 96});
  const std::vector<std::string> texts = TextsOf(d);
  for (const char* label : {"$40", "$50", "$56", "-$3,000", "$3,000", "Profit",
                            "Stock price at expiration", "Stock $48.00", "$45.56"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
  }
  for (const char* label : {"$100", "-$25,000"}) {
    EXPECT_EQ(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
  }
  const PayoffScale s = ScaleOf(chart.curve, chart.facts, kEnglish.number, {640, 400, 96});
  EXPECT_EQ(s.priceStart, Amount(40));
  EXPECT_EQ(s.priceEnd, Amount(56));
  EXPECT_EQ(s.priceStep, Amount(2));
  EXPECT_EQ(s.profitStep, Amount(1000));
  EXPECT_EQ(s.profitLow, Amount(-3000));
  EXPECT_EQ(s.profitHigh, Amount(3000));
}

// The margin is a third of the spread of the prices that matter, a tenth of the highest at
// least; where it reaches below 0 the axis starts at 0.
TEST(PayoffPicture, ThePricesShownReachZeroWhereTheMarginDoes) {
  // The covered call: $45.56 to $50, a margin of $5.
  const Chart near = ChartOf(Input(2, 48, 0, 2.50, 5, 50));
  const PriceRange range = PricesShown(near.curve, near.facts);
  EXPECT_NEAR(range.start.Units(), Amount(40.56).Units(), 100);
  EXPECT_NEAR(range.end.Units(), Amount(55).Units(), 100);
  // A naked call of strike $2 sold for $10: break-even about $12, a margin of a third of $10.
  const Chart far = ChartOf(Input(5, 0, 0, 10, 5, 2));
  const PriceRange wide = PricesShown(far.curve, far.facts);
  EXPECT_EQ(wide.start, Money());
  EXPECT_GT(wide.end, far.facts.breakEvens.back());
  EXPECT_LE(wide.end, far.facts.rangeEnd);
}

// A ring of the curve before expiration where the expiration curve's dot stands would cover it:
// it is left out there, and drawn where it stands apart.
TEST(PayoffPicture, NoRingOfTheCurveBeforeCoversABreakEvenDot) {
  const Chart chart = ChartOf(Input(2, 48, 0, 2.50, 5, 50));
  const Money breakEven = chart.facts.breakEvens.at(0);
  const auto rings = [&](std::vector<Money> breakEvens) {
    const CurveBefore before{0, {Money(), chart.facts.rangeEnd}, {Money(), Money()}, breakEvens};
    const Drawing d =
        DrawPayoff(chart.curve, chart.facts, kEnglish.number, {640, 400, 96}, &before);
    return std::count_if(d.shapes.begin(), d.shapes.end(), [](const Shape& shape) {
      const auto* dot = std::get_if<DotShape>(&shape);
      return dot && dot->color == kBeforeColor;
    });
  };
  EXPECT_EQ(rings({breakEven}), 0);
  EXPECT_EQ(rings({Money::FromUnits(breakEven.Units() + Amount(0.05).Units())}), 0);
  EXPECT_EQ(rings({Amount(52)}), 1);
}

TEST(PayoffPicture, ANarrowPictureTakesFewerPriceSteps) {
  const Chart chart = ChartOf(Input(2, 48, 0, 2.50, 5, 50));
  EXPECT_EQ(ScaleOf(chart.curve, chart.facts, kEnglish.number, {640, 400, 96}).priceStep,
            Amount(2));
  EXPECT_EQ(ScaleOf(chart.curve, chart.facts, kEnglish.number, {300, 400, 96}).priceStep,
            Amount(5));
}

// Twice the DPI at twice the size is the same chart with every length doubled, but for the
// rounding of the labels' widths.
TEST(PayoffPicture, ScalesWithTheDpi) {
  const Chart chart = ChartOf(Input(5, 0, 0, 1, 5, 55));
  const PayoffScale at96 = ScaleOf(chart.curve, chart.facts, kEnglish.number, {600, 400, 96});
  const PayoffScale at192 = ScaleOf(chart.curve, chart.facts, kEnglish.number, {1200, 800, 192});
  EXPECT_NEAR(at192.left, 2 * at96.left, 1);
  EXPECT_NEAR(at192.top, 2 * at96.top, 1);
  EXPECT_NEAR(at192.right, 2 * at96.right, 1);
  EXPECT_NEAR(at192.bottom, 2 * at96.bottom, 1);
  EXPECT_EQ(at192.priceStep, at96.priceStep);
}

TEST(PayoffPicture, TooSmallAPictureIsLeftEmpty) {
  const Chart chart = ChartOf(Input(5, 0, 0, 1, 5, 55));
  // A picture without room for a chart is an empty list of shapes and not an error, so callers
  // have to expect one.
  EXPECT_TRUE(DrawPayoff(chart.curve, chart.facts, kEnglish.number, {60, 40, 96}).shapes.empty());
}

TEST(PayoffPicture, ANoticeStandsInTheMiddle) {
  const Drawing d = DrawNotice(kNoStockPrice, {400, 200, 96});
  // Has to stop the test on failure, since the next line reads the first shape.
  ASSERT_EQ(d.shapes.size(), 1u);
  const auto& text = std::get<TextShape>(d.shapes[0]);
  EXPECT_EQ(text.at, (Point{200, 100}));
  EXPECT_EQ(text.text, kNoStockPrice);
  EXPECT_EQ(d.background, (Rgb{255, 255, 255}));
}

// The labels at 96, 144 and 192 DPI, in a window of the usual size, a small one and a tiny one:
// no label covers another or a line of another colour than its own (the grid, under
// everything, aside), and in all but the tiny one every break-even and the stock's mark keep
// their labels.
struct LabelCase {
  std::string name;
  PayoffInput input;
  // When true, the curve before expiration is drawn as well, one more line for the labels to keep
  // clear of.
  bool withBefore = false;
};

// Below the strike the first case pays 24,000 for the stock and 20 in fees and keeps 1,250 of
// premium: 22,770 over 500 shares puts its break-even at 45.54.
const std::vector<LabelCase> kLabelCases = {
    // The stock at $48.00, its dashed line $2.46 right of the break-even.
    {"CoveredCallStockBesideTheBreakEven",
     Input(2, 48, 0, 2.50, 5, 50, {Amount(10), Amount(10), {}, Amount(10), {}})},
    {"TheSameWithTheCurveBeforeExpiration",
     Input(2, 48, 0, 2.50, 5, 50, {Amount(10), Amount(10), {}, Amount(10), {}}), true},
    // Break-evens $2.00 apart, the stock's mark on the first.
    {"TwoBreakEvensCloseTogether", Input(2, 48, 0, 0, 5, 50, {{}, {}, {}, Amount(1500), {}})},
    {"NakedCallWithoutAMark", Input(5, 0, 0, 1, 5, 55)},
    {"BuyCallMarkedAboveTheBreakEven", Input(3, 0, 56, 2.50, 5, 50)},
};

struct LabelSize {
  std::string name;
  int width;  // at 96 DPI
  int height;
  // False where a label may be dropped for want of room. The rules on overlapping hold at every
  // size.
  bool everyLabel;
};

const LabelSize kLabelSizes[] = {
    {"Usual", 616, 320, true}, {"Small", 456, 220, true}, {"Tiny", 160, 120, false}};

using LabelParam = std::tuple<LabelCase, LabelSize, int>;

// Five cases, three sizes and three DPIs make 45 tests.
class PayoffLabels : public testing::TestWithParam<LabelParam> {};

// Every line and dot the picture draws, as strokes that own nothing; a dot with the two pixels
// around it that keep another's label from crowding it.
std::vector<std::pair<Stroke, Rgb>> StrokesOf(const Drawing& d, const payoff::Metrics& m) {
  std::vector<std::pair<Stroke, Rgb>> strokes;
  for (const Shape& shape : d.shapes) {
    if (const auto* line = std::get_if<LineShape>(&shape)) {
      strokes.push_back({{line->from, line->to, line->width, 0}, line->color});
    } else if (const auto* dot = std::get_if<DotShape>(&shape)) {
      strokes.push_back(
          {{dot->center, dot->center, 2 * dot->radius + 1 + 2 * m.Px(2), 0}, dot->color});
    }
  }
  return strokes;
}

// The curve before expiration, flat from 0 to the range's end, with a break-even on each of the
// expiration curve's and one a little to the right of each.
CurveBefore BeforeBesideTheBreakEvens(const Chart& chart) {
  CurveBefore before{0,
                     {Money(), chart.facts.rangeEnd},
                     {chart.facts.lowestProfit, chart.facts.highestProfit},
                     {}};
  for (Money at : chart.facts.breakEvens) {
    before.breakEvens.push_back(at);
    before.breakEvens.push_back(Money::FromUnits(at.Units() + chart.facts.rangeEnd.Units() / 60));
  }
  return before;
}

TEST_P(PayoffLabels, NoLabelCoversAnotherOrALineNotItsOwn) {
  const auto& [c, size, dpi] = GetParam();
  const Chart chart = ChartOf(c.input);
  const PictureSize picture{size.width * dpi / 96, size.height * dpi / 96, dpi};
  const CurveBefore before = BeforeBesideTheBreakEvens(chart);
  const Drawing d = DrawPayoff(chart.curve, chart.facts, kEnglish.number, picture,
                               c.withBefore ? &before : nullptr);
  const payoff::Metrics m{dpi};
  std::vector<std::pair<PixelBox, const TextShape*>> labels;
  for (const Shape& shape : d.shapes) {
    if (const auto* text = std::get_if<TextShape>(&shape)) {
      labels.push_back(
          {payoff::BoxAt({text->at, text->horizontal, text->vertical}, m.TextWidth(text->text), m),
           text});
    }
  }
  const auto strokes = StrokesOf(d, m);
  for (size_t i = 0; i < labels.size(); ++i) {
    const auto& [box, text] = labels[i];
    EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= picture.width &&
                box.bottom <= picture.height)
        << text->text;
    for (size_t j = i + 1; j < labels.size(); ++j) {
      EXPECT_FALSE(Overlap(box, labels[j].first))
          << text->text << " over " << labels[j].second->text;
    }
    for (const auto& [stroke, color] : strokes) {
      if (color == text->color || color == payoff::kGridColor) continue;
      EXPECT_FALSE(Crosses(stroke, box))
          << text->text << " crossed by the line from (" << stroke.from.x << ", " << stroke.from.y
          << ") to (" << stroke.to.x << ", " << stroke.to.y << ")";
    }
  }
  if (!size.everyLabel || d.shapes.empty()) return;
  const std::vector<std::string> texts = TextsOf(d);
  std::vector<std::string> wanted;
  for (Money price : chart.facts.breakEvens) {
    wanted.push_back(FormatNumber(price, "$#,##0.00", kEnglish.number));
  }
  if (const auto mark = chart.curve.MarkedPrice()) {
    wanted.push_back(chart.curve.Kind().markName + " " +
                     FormatNumber(*mark, "$#,##0.00", kEnglish.number));
  }
  for (const std::string& label : wanted) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
  }
}

INSTANTIATE_TEST_SUITE_P(AtThreeDpis, PayoffLabels,
                         testing::Combine(testing::ValuesIn(kLabelCases),
                                          testing::ValuesIn(kLabelSizes),
                                          testing::Values(96, 144, 192)),
                         [](const testing::TestParamInfo<LabelParam>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names and needs each to be unique, hence all three parts, as in
                           // NakedCallWithoutAMark_Small_144.
                           return std::get<0>(info.param).name + "_" +
                                  std::get<1>(info.param).name + "_" +
                                  std::to_string(std::get<2>(info.param));
                         });

// Every line is as much wider at a higher DPI as the curve is: one pixel at 96, two at 192.
TEST(PayoffPicture, LinesScaleWithTheDpi) {
  const Chart chart = ChartOf(Input(2, 48, 0, 2.50, 5, 50));
  // Lies flat on zero, since only its width and dashes matter here.
  const CurveBefore before{0, {Money(), chart.facts.rangeEnd}, {Money(), Money()}, {}};
  auto linesAt = [&](int dpi) {
    std::vector<LineShape> lines;
    const Drawing d = DrawPayoff(chart.curve, chart.facts, kEnglish.number,
                                 {640 * dpi / 96, 400 * dpi / 96, dpi}, &before);
    for (const Shape& shape : d.shapes) {
      if (const auto* line = std::get_if<LineShape>(&shape)) lines.push_back(*line);
    }
    return lines;
  };
  const std::vector<LineShape> at96 = linesAt(96);
  // Each entry is the DPI, then what a line of one pixel and a line of two pixels at 96 become. At
  // 144 the thin line's 1.5 is rounded up to 2.
  for (const auto& [dpi, one, two] : {std::tuple{144, 2, 3}, std::tuple{192, 2, 4}}) {
    const std::vector<LineShape> lines = linesAt(dpi);
    // Lines are compared by position, so their number and order must not depend on the DPI. The
    // assertion also keeps the index below within both lists.
    ASSERT_EQ(lines.size(), at96.size()) << dpi;
    for (size_t i = 0; i < lines.size(); ++i) {
      // The table above has answers for these two widths only; a line of another width needs a
      // further column.
      ASSERT_TRUE(at96[i].width == 1 || at96[i].width == 2) << i;
      EXPECT_EQ(lines[i].width, at96[i].width == 1 ? one : two) << dpi << ", line " << i;
      EXPECT_EQ(lines[i].dotted, at96[i].dotted) << dpi << ", line " << i;
    }
  }
}

TEST(TidyStep, OneTwoOrFiveTimesAPowerOfTen) {
  struct Row {
    double span;
    int most;
    double step;
  };
  // The step is the smallest such number that covers the span in no more than the given count: 100
  // in 4 needs at least 25, so 50, and 123456 in 6 needs 20576, so 50000. For 0.05 in 10 a step of
  // 0.005 would fit, but the expected step is a whole cent.
  const Row rows[] = {{100, 10, 10}, {100, 5, 20},     {100, 4, 50},      {25000, 8, 5000},
                      {1, 10, 0.1},  {0.05, 10, 0.01}, {123456, 6, 50000}};
  for (const Row& row : rows) {
    EXPECT_EQ(TidyStep(Amount(row.span), row.most), Amount(row.step)) << row.span;
  }
}

TEST(PayoffLegend, NamesTheKindTheExtremesAndTheBreakEvens) {
  struct Row {
    PayoffInput input;
    std::string legend;
  };
  // The last sold put brings in nothing and costs 21.25 to trade, so even its best result is a
  // loss. Assigned at price 0 it loses 22,500, the trade and 18.75 for execution: 22,540. The
  // bought call before it is free of premium and fees, so it stays at zero up to the strike and
  // never crosses from loss to profit.
  const Row rows[] = {
      {Input(2, 48, 0, 2.50, 5, 50),
       "Sell call on stock you own: largest profit $2,218.75, largest loss $22,781.25, "
       "break-even $45.56"},
      {Input(5, 0, 0, 1, 5, 55),
       "Sell naked call: largest profit $478.75, largest loss unlimited, break-even $55.92"},
      {Input(3, 0, 56, 2.50, 5, 50),
       "Buy call: largest profit unlimited, largest loss $1,271.25, break-even $52.59"},
      {Input(2, 48, 0, 0, 5, 50, {{}, {}, {}, Amount(1500), {}}),
       "Sell call on stock you own: largest profit $1,000.00, largest loss $24,000.00, "
       "break-evens $48.00 and $50.00"},
      {Input(3, 0, 56, 0, 5, 50, {}), "Buy call: largest profit unlimited, no loss, no break-even"},
      {Input(4, 0, 0, 0, 5, 45), "Sell put: no profit, largest loss $22,540.00, no break-even"},
  };
  for (const Row& row : rows) {
    const Chart chart = ChartOf(row.input);
    EXPECT_EQ(PayoffLegend(chart.curve, chart.facts, kEnglish.number), row.legend);
  }
}

// Under high contrast the chart draws in the system's three colours and nothing else, the
// loss dotted and the profit solid, so that they differ by more than their colour.
TEST(PayoffHighContrast, DrawsInTheSystemsColoursWithTheLossDotted) {
  // The three colours differ from one another, so a shape drawn in the wrong one cannot pass for
  // another.
  const ContrastColours system{{0, 0, 0}, {255, 255, 255}, {0, 255, 255}};
  const Chart chart = ChartOf(Input(2, 48, 0, 2.50, 5, 50));
  const Drawing d =
      DrawPayoff(chart.curve, chart.facts, kEnglish.number, PictureSize(640, 400, 96, system));
  EXPECT_EQ(d.background, system.window);
  for (const Shape& shape : d.shapes) {
    // Works for each kind of shape because they all have a color member; a new kind without one
    // would not compile here.
    const Rgb color = std::visit([](const auto& s) { return s.color; }, shape);
    EXPECT_TRUE(color == system.text || color == system.highlight);
  }
  const std::vector<LineShape> profit = LinesOf(d, system.highlight);
  // The loss shares this colour with other lines of the chart, so only its dots tell it apart
  // below.
  const std::vector<LineShape> text = LinesOf(d, system.text);
  // The width leaves out thin lines: the profit has to be a thick solid stretch.
  EXPECT_TRUE(std::any_of(profit.begin(), profit.end(),
                          [](const LineShape& l) { return !l.dotted && l.width > 1; }));
  // The covered call loses below its break-even: that stretch is dotted.
  EXPECT_TRUE(std::any_of(text.begin(), text.end(), [](const LineShape& l) { return l.dotted; }));
  // The curve before expiration stays dashed, and takes the highlight colour: one dashed line
  // in the highlight colour more than the stock's mark.
  const auto dashedHighlight = [&](const Drawing& drawing) {
    const std::vector<LineShape> lines = LinesOf(drawing, system.highlight);
    return std::count_if(lines.begin(), lines.end(), [](const LineShape& l) { return l.dotted; });
  };
  const CurveBefore before{0, {Money(), chart.facts.rangeEnd}, {Money(), Money()}, {}};
  // The one dashed line is the stock's mark at $48.00. The curve before expiration has two points,
  // so it adds exactly one more.
  EXPECT_EQ(dashedHighlight(d), 1);
  EXPECT_EQ(dashedHighlight(DrawPayoff(chart.curve, chart.facts, kEnglish.number,
                                       PictureSize(640, 400, 96, system), &before)),
            2);
  // Without high contrast the chart keeps its own colours.
  const Drawing own = DrawPayoff(chart.curve, chart.facts, kEnglish.number, {640, 400, 96});
  EXPECT_EQ(own.background, (Rgb{255, 255, 255}));
  EXPECT_FALSE(LinesOf(own, kLossColor).empty());
  EXPECT_FALSE(LinesOf(own, kProfitColor).empty());
}

}  // namespace
}  // namespace ksv
