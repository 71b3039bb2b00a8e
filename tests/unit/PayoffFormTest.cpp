#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/WorkedExample.h"
#include "calc/Kinds.h"
#include "calc/Transaction.h"
#include "chart/PayoffForm.h"
#include "chart/PayoffLegend.h"
#include "chart/PayoffPicture.h"
#include "platform/StdFiles.h"
#include "platform/fake/FakePrinter.h"
#include "tests/unit/TempFolder.h"
#include "ui/HeadlessHost.h"

namespace ksv {
namespace {

const Locale kEnglish = EnglishUnitedStates();

Money Amount(double value) {
  return M(value).value();
}

PayoffInput CoveredCall() {
  return bench::CoveredCallPayoff();
}

PayoffInput NakedCall() {
  PayoffInput in{CodeOf(KindCode::kSellNakedCall), {}, {}, "Sell naked call"};
  in.values.q = Amount(1);
  in.values.o = 5;
  in.values.n = Amount(5);
  in.values.k = Amount(55);
  return in;
}

const std::string kNakedCallLegend =
    "Sell naked call: largest profit $500.00, largest loss unlimited, break-even $56.00";

const std::string kCoveredCallLegend =
    "Sell call on stock you own: largest profit $2,218.75, largest loss $22,781.25, break-even "
    "$45.56";

// At the volatility its premium implies (59.45 %, the closed form's too: a call without
// dividend is not exercised early), the rate of 5 % that a first run has.
const std::string kCoveredCallFigures =
    "Implied volatility 59.5 %, from the call price $2.50\n"
    "Before expiration, on Jan 5, 1998: break-even $48.19\n"
    "Chance of a profit at expiration: 59.7 %\n"
    "Chance the call is assigned at expiration: 38.2 %\n"
    "Expected profit at expiration: $55.36\n";

std::vector<std::string> TextsOf(const Drawing& d) {
  std::vector<std::string> texts;
  for (const Shape& shape : d.shapes) {
    if (const auto* text = std::get_if<TextShape>(&shape)) texts.push_back(text->text);
  }
  return texts;
}

bool Holds(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class PayoffFormTest : public testing::Test {
 protected:
  ui::HeadlessHost host;
  platform::FakePrinter printer;
  platform::StdFiles files;
  TempFolder folder;
  SettingsPlace place{folder.path};
  PayoffForm chart{host, printer, files, place, kEnglish};

  ui::Form& Window() { return *chart.Form(); }
  void Print() { Window()["Command1"].UserClick(); }
};

TEST_F(PayoffFormTest, PrintsTheLegendWithThePictureBelowIt) {
  chart.Chart(CoveredCall());
  chart.Show();
  Print();
  ASSERT_TRUE(printer.last.has_value());
  EXPECT_EQ(platform::PrintoutText(*printer.last),
            "\n\nPayoff at expiration\n" + kCoveredCallLegend + "\n" + kCoveredCallFigures);
  ASSERT_EQ(printer.last->pictures.size(), 1u);
  // Made for the printer's page, at its resolution.
  const Drawing page = printer.last->pictures[0]({4800, 5000, 600});
  EXPECT_EQ(page.size.dpi, 600);
  const std::vector<std::string> texts = TextsOf(page);
  for (const char* label : {"$45.56", "Stock $48.00", "Stock price at expiration", "$50"}) {
    EXPECT_TRUE(Holds(texts, label)) << label;
  }
}

TEST_F(PayoffFormTest, WithoutACurveTheNoticeIsPrintedAlone) {
  chart.Chart({CodeOf(KindCode::kBuySellOption), {}, {}, ""});
  chart.Show();
  Print();
  ASSERT_TRUE(printer.last.has_value());
  EXPECT_EQ(
      platform::PrintoutText(*printer.last),
      std::string("\n\nPayoff at expiration\n") + kNoStockPrice + "\n" + kNothingToAnalyze + "\n");
  EXPECT_TRUE(printer.last->pictures.empty());
}

TEST_F(PayoffFormTest, APrintingFailureIsTold) {
  printer.failure = "The printer is out of paper.";
  chart.Chart(CoveredCall());
  chart.Show();
  Print();
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].box.title, "Printing Error");
  EXPECT_EQ(host.Messages()[0].box.text, "The printer is out of paper.");
}

// The window shows what it charts: a notice in the picture's caption and drawing, or the
// legend under the drawn curve.
TEST_F(PayoffFormTest, FollowsTheRunsWhileOpen) {
  chart.Show();
  ui::Form& form = Window();
  struct Step {
    std::function<void()> run;
    std::string caption;
    std::string legend;
    std::string description;  // of the picture, for a screen reader
  };
  const Step steps[] = {
      {[] {}, kNoRunYet, "", ""},
      {[&] { chart.Chart(CoveredCall()); }, "", kCoveredCallLegend,
       "Stock price at expiration from $0.00 to $100.00: a loss up to $45.56, a profit from "
       "there on. Largest profit $2,218.75, largest loss $22,781.25. Stock $48.00, marked by a "
       "dashed line. Before expiration, on Jan 5, 1998, a dotted curve: break-even $48.19."},
      {[&] { chart.Chart(NakedCall()); }, "", kNakedCallLegend,
       "Stock price at expiration from $0.00 to $200.00: a profit up to $56.00, a loss from "
       "there on. Largest profit $500.00, largest loss unlimited."},
      {[&] { chart.Clear(); }, kNoRunYet, "", ""},
      {[&] {
         chart.Chart({CodeOf(KindCode::kBuySellOption), {}, {}, ""});
       },
       kNoStockPrice, "", ""},
  };
  for (const Step& step : steps) {
    step.run();
    EXPECT_EQ(form["picChart"].Text(), step.caption);
    EXPECT_EQ(form["lblLegend"].Text(), step.legend);
    // The picture is named by its legend, or by the notice it shows.
    EXPECT_EQ(form["picChart"].ReadName(), step.legend.empty() ? step.caption : step.legend);
    EXPECT_EQ(form["picChart"].ReadDescription(), step.description);
    ASSERT_TRUE(form["picChart"].Picture());
    const std::vector<std::string> texts = TextsOf(form["picChart"].Picture()({600, 400, 96}));
    EXPECT_EQ(Holds(texts, "$45.56"), step.legend == kCoveredCallLegend);
    EXPECT_EQ(Holds(texts, step.caption), !step.caption.empty());
  }
}

// From the bottom: the buttons, the analysis (two rows of boxes, then its figures), the legend.
TEST_F(PayoffFormTest, ThePictureFillsTheWindowAboveTheLegendTheAnalysisAndTheButtons) {
  chart.Chart(CoveredCall());
  chart.Show();
  ui::Form& form = Window();
  // 660 by 450 pixels at 96 DPI: 9900 by 6750 twips inside.
  form.HostResized({10100, 7300}, {660, 450}, 96);
  const int analysisTop = 6255 - 120 - AnalysisPanel::Height();
  EXPECT_EQ(form["picChart"].Bounds(), (ui::Rect{120, 120, 9660, analysisTop - 600 - 240}));
  EXPECT_EQ(form["lblLegend"].Bounds(), (ui::Rect{120, analysisTop - 600, 9660, 480}));
  EXPECT_EQ(form["txtStockPrice"].Bounds().top, analysisTop);
  EXPECT_EQ(form["txtValueDate"].Bounds().top, analysisTop + 375);
  // The dividends' box stands beside the others, as tall as their three rows.
  EXPECT_EQ(form["txtDividends"].Bounds().top, analysisTop);
  EXPECT_EQ(form["txtDividends"].Bounds().height, 3 * 315 + 2 * 60);
  EXPECT_GT(form["txtDividends"].Bounds().left,
            form["txtVolatility"].Bounds().left + form["txtVolatility"].Bounds().width);
  EXPECT_LE(form["txtDividends"].Bounds().left + form["txtDividends"].Bounds().width, 120 + 9660);
  EXPECT_TRUE(form["txtDividends"].Spec().multiLine);
  EXPECT_LT(form["lblCalledAway"].Bounds().top + form["lblCalledAway"].Bounds().height, 6255);
  for (const char* button : {"Command1", "Command2", "Command3"}) {
    EXPECT_EQ(form[button].Bounds().top, 6255) << button;
  }
  EXPECT_LT(form["Command1"].Bounds().left + form["Command1"].Bounds().width,
            form["Command3"].Bounds().left);
  EXPECT_LT(form["Command3"].Bounds().left + form["Command3"].Bounds().width,
            form["Command2"].Bounds().left);
  ASSERT_TRUE(form.Spec().minimumSize.has_value());
  EXPECT_EQ(form.Spec().border, ui::BorderStyle::kSizable);
}

// At the least width every box stands whole beside the others; a wider window, maximized,
// keeps each box as wide as its values need.
TEST_F(PayoffFormTest, TheBoxesKeepTheirWidthsFromTheLeastSizeToTheWidest) {
  chart.Chart(CoveredCall());
  chart.Show();
  ui::Form& form = Window();
  const ui::Size least = *form.Spec().minimumSize;
  std::vector<ui::Rect> narrow;
  form.HostResized(least, {least.width / 15 - 16, least.height / 15 - 40}, 96);
  for (const AnalysisBoxName& name : kAnalysisBoxes) {
    const ui::Rect box = form[name.box].Bounds();
    EXPECT_LE(box.left + box.width, least.width - 240) << name.box;
    narrow.push_back(box);
  }
  form.HostResized({28800, 16000}, {1900, 1020}, 96);
  for (size_t i = 0; i < kAnalysisBoxes.size(); ++i) {
    const ui::Rect box = form[kAnalysisBoxes[i].box].Bounds();
    EXPECT_EQ(box.width, narrow[i].width) << kAnalysisBoxes[i].box;
    EXPECT_EQ(box.left, narrow[i].left) << kAnalysisBoxes[i].box;
  }
}

// The figures stand one under the other, an empty one taking no line.
TEST_F(PayoffFormTest, TheFiguresFollowOneAnotherWithoutABlankLine) {
  chart.Chart(CoveredCall());
  chart.Show();
  ui::Form& form = Window();
  form.HostResized({28800, 16000}, {1900, 1020}, 96);
  int below = -1;
  for (const char* name : kFigureLabels) {
    const ui::Control& figure = form[name];
    if (figure.Text().empty()) {
      EXPECT_EQ(figure.Bounds().height, 0) << name;
      continue;
    }
    if (below >= 0) {
      EXPECT_EQ(figure.Bounds().top, below) << name;
    }
    // One line at this width.
    EXPECT_EQ(figure.Bounds().height, 240) << name;
    below = figure.Bounds().top + figure.Bounds().height;
  }
  EXPECT_GT(below, 0);
}

// A run with nothing to analyze shows no box of the run before it and no Analyze, and says why.
TEST_F(PayoffFormTest, ARunWithNothingToAnalyzeShowsNoBoxAndSaysWhy) {
  chart.Chart(CoveredCall());
  chart.Show();
  ui::Form& form = Window();
  ASSERT_TRUE(form["txtStockPrice"].Showing());
  EXPECT_TRUE(form["Command3"].Showing());
  EXPECT_TRUE(form["Command3"].Spec().isDefault);  // Enter in a box analyses
  struct Case {
    PayoffInput input;
    const char* why;
  };
  const Case cases[] = {{{6, {}, {}, ""}, kNothingToAnalyze}};
  for (const Case& c : cases) {
    chart.Chart(c.input);
    for (const AnalysisBoxName& name : kAnalysisBoxes) {
      EXPECT_FALSE(form[name.box].Showing()) << name.box;
      EXPECT_FALSE(form[name.label].Showing()) << name.label;
      EXPECT_EQ(form[name.box].Text(), "") << name.box;
    }
    EXPECT_FALSE(form["Command3"].Showing());
    EXPECT_EQ(form["lblImpliedVolatility"].Text(), c.why);
    chart.Chart(CoveredCall());
    EXPECT_TRUE(form["txtStockPrice"].Showing());
    EXPECT_TRUE(form["Command3"].Showing());
  }
}

TEST_F(PayoffFormTest, CloseUnloadsAndShowMakesItAgain) {
  chart.Chart(CoveredCall());
  chart.Show();
  EXPECT_TRUE(Window()["Command2"].Spec().isCancel);  // Esc closes it
  Window()["Command2"].UserClick();
  EXPECT_EQ(chart.Form(), nullptr);
  chart.Show();
  ASSERT_NE(chart.Form(), nullptr);
  EXPECT_TRUE(Window().Visible());
  EXPECT_EQ(Window()["lblLegend"].Text(), kCoveredCallLegend);
}

TEST_F(PayoffFormTest, ARunFillsTheAnalysisBoxes) {
  chart.Chart(CoveredCall());
  chart.Show();
  ui::Form& form = Window();
  const std::vector<std::pair<const char*, const char*>> boxes = {
      {"txtStockPrice", "48"}, {"txtVolatility", "59.45"},        {"txtRate", "5"},
      {"txtDividends", ""},    {"txtValueDate", "Jan 5, 1998"}, {"txtStrike", ""}};
  for (const auto& [name, text] : boxes) EXPECT_EQ(form[name].Text(), text) << name;
  EXPECT_FALSE(form["txtStrike"].Visible());
  EXPECT_FALSE(form["lblStrike"].Visible());
}

bool DrawsTheCurveBefore(const ui::Form& form) {
  const Drawing d = form["picChart"].Picture()({600, 400, 96});
  return std::any_of(d.shapes.begin(), d.shapes.end(), [](const Shape& shape) {
    const auto* line = std::get_if<LineShape>(&shape);
    return line && line->color == kBeforeColor;
  });
}

// A bad box is named, gets the focus, and the chart keeps its expiration curve alone.
TEST_F(PayoffFormTest, ABadBoxIsToldAndTheExpirationCurveStays) {
  chart.Chart(CoveredCall());
  chart.Show();
  ui::Form& form = Window();
  EXPECT_TRUE(DrawsTheCurveBefore(form));
  form["txtVolatility"].UserEditedText("0");
  form["Command3"].UserClick();
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].box.text, "Volatility (%) must be between 0.01 and 500");
  EXPECT_EQ(host.Messages()[0].box.title, "Input error");
  EXPECT_EQ(form.ActiveControl(), &form["txtVolatility"]);
  EXPECT_EQ(form["txtVolatility"].Text(), "0");
  EXPECT_EQ(form["lblLegend"].Text(), kCoveredCallLegend);
  EXPECT_FALSE(DrawsTheCurveBefore(form));
  EXPECT_EQ(form["lblChanceProfit"].Text(), "");
  EXPECT_EQ(form["lblImpliedVolatility"].Text(),
            "Implied volatility 59.5 %, from the call price $2.50");
}

// A number box holds a number and nothing else: the message names the box, which takes the focus
// back with its text selected to type over, and no rate of it is kept.
TEST_F(PayoffFormTest, ABoxThatHoldsMoreThanANumberIsToldAndNothingIsKept) {
  chart.Chart(CoveredCall());
  chart.Show();
  ui::Form& form = Window();
  const std::pair<const char*, std::string> cases[] = {
      {"txtStockPrice", "52abc"}, {"txtVolatility", "30 30"},   {"txtRate", "abc"},
      {"txtRate", "4,25"},
  };
  size_t told = 0;
  for (const auto& [name, text] : cases) {
    ui::Control& box = form[name];
    const std::string good = box.Text();
    box.UserEditedText(text);
    form["Command3"].UserClick();
    ASSERT_EQ(host.Messages().size(), ++told) << text;
    const std::string caption = form[std::string("lbl") + (name + 3)].Text();
    EXPECT_EQ(host.Messages().back().box.text, caption + " must be a number.") << text;
    EXPECT_EQ(host.Messages().back().box.title, "Input error") << text;
    EXPECT_EQ(form.ActiveControl(), &box) << text;
    EXPECT_EQ(box.Text(), text);
    EXPECT_EQ(box.SelStart(), 0) << text;
    EXPECT_EQ(box.SelLength(), static_cast<int>(text.size())) << text;
    EXPECT_FALSE(files.Exists(folder.path + "KSVRATE.INI")) << text;
    box.UserEditedText(good);
  }
}

// A rate file far larger than the rate it keeps is not read: the chart opens with the default
// rate and says so once, and the file stays as it was until the user keeps a rate of their own.
TEST_F(PayoffFormTest, ARateFileTooLargeGivesTheDefaultRateAndIsLeftAsItIs) {
  const std::string big(1 << 20, '1');
  {
    std::string error;
    auto writer = files.BeginReplace(folder.path + "KSVRATE.INI", error);
    ASSERT_TRUE(writer);
    ASSERT_FALSE(writer->Write(big));
    ASSERT_FALSE(writer->Commit());
  }
  chart.Chart(CoveredCall());
  chart.Show();
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].box.text,
            "The rate file KSVRATE.INI is too large to hold a rate (more than 64 KB). The interest "
            "rate is 5 %, the default; the file was left as it is.");
  EXPECT_EQ(Window()["txtRate"].Text(), "5");
  EXPECT_EQ(Window()["lblChanceProfit"].Text(), "Chance of a profit at expiration: 59.7 %");
  Window()["Command3"].UserClick();
  EXPECT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(files.ReadAll(folder.path + "KSVRATE.INI", big.size()).content, big);
}

// A volatility of the user's own stays; the implied one is still told. At 30 % the chance of a
// profit is N(d2) at the exact break-even 45.5625: d2 = (ln(48 / 45.5625) + (0.05 - 0.045)
// 30 / 365) / (0.3 sqrt(30 / 365)) = 0.611.
TEST_F(PayoffFormTest, AVolatilityTypedOverTheImpliedOneStays) {
  chart.Chart(CoveredCall());
  chart.Show();
  ui::Form& form = Window();
  form["txtVolatility"].UserEditedText("30");
  form["Command3"].UserClick();
  EXPECT_TRUE(host.Messages().empty());
  EXPECT_EQ(form["txtVolatility"].Text(), "30");
  EXPECT_EQ(form["lblChanceProfit"].Text(), "Chance of a profit at expiration: 72.9 %");
}

TEST_F(PayoffFormTest, ADividendBeforeExpirationBringsTheExDividendCheck) {
  chart.Chart(CoveredCall());
  chart.Show();
  ui::Form& form = Window();
  EXPECT_EQ(form["lblExDividend"].Text(), "");
  form["txtDividends"].UserEditedText("Jan 26, 1998  1");
  form["Command3"].UserClick();
  EXPECT_TRUE(host.Messages().empty());
  EXPECT_EQ(form["lblExDividend"].Text().rfind("Early exercise on Jan 23, 1998, before the $1.00 "
                                               "dividend: ",
                                               0),
            0u)
      << form["lblExDividend"].Text();
  EXPECT_EQ(form["lblCalledAway"].Text().rfind("Called away on Jan 23, 1998: total $2,200.00, "
                                               "annualized $44,611.16",
                                               0),
            0u)
      << form["lblCalledAway"].Text();
}

// Each analysis is told as the history's columns: none while the window is closed, one when it
// shows the run, one for each Analyze.
TEST_F(PayoffFormTest, EachAnalysisIsToldForTheHistory) {
  std::vector<std::vector<std::string>> told;
  chart.OnAnalysed([&](const std::vector<std::string>& columns) { told.push_back(columns); });
  chart.Chart(CoveredCall());
  EXPECT_TRUE(told.empty());
  chart.Show();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], (std::vector<std::string>{"59.45", "5.00", "59.66", "38.19", "55.36"}));
  Window()["txtVolatility"].UserEditedText("30");
  Window()["Command3"].UserClick();
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[1][0], "30.00");
  EXPECT_EQ(told[1][2], "72.93");
}

TEST_F(PayoffFormTest, TheRateIsKeptInAFileOfItsOwn) {
  chart.Chart(CoveredCall());
  chart.Show();
  Window()["txtRate"].UserEditedText("4.25");
  Window()["Command3"].UserClick();
  EXPECT_TRUE(host.Messages().empty());
  const platform::ReadResult kept =
      files.ReadAll(folder.path + "KSVRATE.INI", platform::kSettingsReadLimit);
  ASSERT_TRUE(kept.ok);
  EXPECT_EQ(kept.content, "4.25\r\n");
  EXPECT_FALSE(files.Exists(folder.path + "KSV.INI"));
  ui::HeadlessHost otherHost;
  PayoffForm next{otherHost, printer, files, place, kEnglish};
  next.Chart(CoveredCall());
  next.Show();
  EXPECT_EQ((*next.Form())["txtRate"].Text(), "4.25");
}

// An installed calculator's rate is the user's own, as its fees are: read from the installed
// folder only until the first save, which makes the user's folder.
TEST_F(PayoffFormTest, AnInstalledCalculatorKeepsTheRateInTheUsersFolder) {
  const std::string installed = folder.path + "installed/";
  const std::string own = folder.path + "own/";
  ASSERT_FALSE(files.MakeFolder(folder.path + "installed"));
  std::string error;
  auto writer = files.BeginReplace(installed + "KSVRATE.INI", error);
  ASSERT_TRUE(writer);
  ASSERT_FALSE(writer->Write("3.5\r\n"));
  ASSERT_FALSE(writer->Commit());
  place = {own, installed};

  chart.Chart(CoveredCall());
  chart.Show();
  EXPECT_EQ(Window()["txtRate"].Text(), "3.5");
  Window()["txtRate"].UserEditedText("4.25");
  Window()["Command3"].UserClick();
  EXPECT_TRUE(host.Messages().empty());
  EXPECT_EQ(files.ReadAll(own + "KSVRATE.INI", platform::kSettingsReadLimit).content, "4.25\r\n");
  EXPECT_EQ(files.ReadAll(installed + "KSVRATE.INI", platform::kSettingsReadLimit).content,
            "3.5\r\n");
}

// Below the least the call is worth at any volatility, the figure says so once, without a
// message; the box is left empty for a volatility to be typed, and the expiration curve stays.
TEST_F(PayoffFormTest, WhenNoVolatilityFitsTheFigureSaysWhyAndTheBoxIsEmptied) {
  chart.Chart(CoveredCall());
  chart.Show();
  ui::Form& form = Window();
  form["txtStockPrice"].UserEditedText("62.50");
  form["Command3"].UserClick();
  EXPECT_TRUE(host.Messages().empty());
  EXPECT_EQ(form["txtVolatility"].Text(), "");
  EXPECT_EQ(form.ActiveControl(), &form["txtVolatility"]);
  // 62.50 - 50 e^(-0.05 x 30 / 365) = 12.705: the call's worth at no volatility.
  EXPECT_EQ(form["lblImpliedVolatility"].Text(),
            "No volatility gives the call price $2.50: the option is worth at least $12.71 at any "
            "volatility. Type a volatility.");
  EXPECT_EQ(form["lblLegend"].Text(), kCoveredCallLegend);
  EXPECT_FALSE(DrawsTheCurveBefore(form));
  EXPECT_EQ(form["lblChanceProfit"].Text(), "");

  // The box left empty solves again for the next price; one typed is the user's.
  form["txtStockPrice"].UserEditedText("48");
  form["Command3"].UserClick();
  EXPECT_TRUE(host.Messages().empty());
  EXPECT_EQ(form["txtVolatility"].Text(), "59.45");
  EXPECT_TRUE(DrawsTheCurveBefore(form));
}

TEST_F(PayoffFormTest, AbovePriceAtTheHighestVolatilityTheFigureSaysSo) {
  chart.Chart(CoveredCall());
  chart.Show();
  ui::Form& form = Window();
  form["txtStockPrice"].UserEditedText("1");
  form["Command3"].UserClick();
  EXPECT_TRUE(host.Messages().empty());
  EXPECT_EQ(form["txtVolatility"].Text(), "");
  // A call is worth up to the stock: not "at most", but more than at 500 %, where this one is
  // worth a cent.
  EXPECT_EQ(form["lblImpliedVolatility"].Text(),
            "No volatility gives the call price $2.50: that is more than the option is worth at "
            "500 % ($0.01). Type a volatility.");
}

// The naked call has no strike in the main window: the analysis asks for one, and prices and
// draws the call with it.
TEST_F(PayoffFormTest, TheNakedCallsStrikeIsTypedInTheAnalysis) {
  PayoffInput naked = NakedCall();
  naked.values.k = Money();
  naked.texts = {"Jan 5, 1998", "Feb 4, 1998", "", "", "", "1.00", "5", "XYZ", ""};
  chart.Chart(naked);
  chart.Show();
  ui::Form& form = Window();
  EXPECT_TRUE(form["txtStrike"].Visible());
  EXPECT_TRUE(form["lblStrike"].Visible());
  EXPECT_EQ(form["txtStrike"].Text(), "");
  // A run fills no stock price for the kind: the first box the analysis waits for is told.
  EXPECT_EQ(form["lblImpliedVolatility"].Text(), "Stock price is required.");
  form["txtStockPrice"].UserEditedText("50");
  form["Command3"].UserClick();
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].box.text, "Strike price is required.");
  EXPECT_EQ(form.ActiveControl(), &form["txtStrike"]);
  form["txtStrike"].UserEditedText("55");
  form["Command3"].UserClick();
  EXPECT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(form["lblLegend"].Text(), kNakedCallLegend);
  EXPECT_EQ(form["lblImpliedVolatility"].Text(),
            "Implied volatility 46.0 %, from the call price $1.00");
}

// A covered call held for a year through four dividends, and a fifth that goes ex after
// expiration.
CalcInputs EnglishRun(int16_t code, const std::array<std::string, kBoxCount>& texts,
                      const Commissions& fees) {
  CalcInputs in;
  in.texts = texts;
  in.operationCode = code;
  in.fees = fees;
  in.numbers = &kEnglish.number;
  in.dates = &kEnglish.date;
  return in;
}

CalcInputs YearOfCoveredCall() {
  return EnglishRun(7, {"Jan 5, 1998", "Jan 15, 1999", "52", "", "", "4.00", "5", "XYZ", "50"},
                    {Amount(10), Amount(15), Amount(1.25), Amount(15), Amount(0.75)});
}

constexpr const char* kFourDividends =
    "Feb 9, 1998  0.52\r\nMay 11, 1998  0.52\r\nAug 10, 1998  0.52\r\nNov 9, 1998  0.52\r\n"
    "Feb 8, 1999  0.52";

TEST_F(PayoffFormTest, FourDividendsCountInTheCurveAndTheFigures) {
  const CalcInputs in = YearOfCoveredCall();
  const CalcOutcome run = ComputeTransaction(in);
  ASSERT_EQ(run.end, RunEnd::kDone);
  chart.Chart(
      {CodeOf(KindCode::kBuyStockSellCall), run.values, in.fees, "Buy stock, sell call", in.texts});
  chart.Show();
  ui::Form& form = Window();
  const std::string before = form["lblLegend"].Text();
  form["txtDividends"].UserEditedText(kFourDividends);
  form["Command3"].UserClick();
  EXPECT_TRUE(host.Messages().empty());
  // 4 x 100 x (0.52 x 5) = 1,040.00 at every price: the largest profit (at the strike) 968.75
  // + 1,040.00, the largest loss (at 0) 24,031.25 - 1,040.00, the break-even
  // 52 + (10 - 1,978.75 - 1,040.00) / 500 = 45.9825.
  EXPECT_EQ(form["lblLegend"].Text(),
            "Buy stock, sell call, with $1,040.00 of dividends: largest profit $2,008.75, largest "
            "loss $22,991.25, break-even $45.98");
  EXPECT_NE(form["lblLegend"].Text(), before);
  // M(A) = M(365 / 375) = 0.9733: (T + D) = -1,028.75 + 1,040.00 = 11.25, 11.25 x 0.9733 =
  // 10.9496, V = 1,978.75 x 0.9733 = 1,925.9174, so 1,936.8670 over 26,050.00: 7.435 %.
  EXPECT_EQ(form["lblWithDividends"].Text(),
            "With dividends, total $1,990.00, annualized $1,936.87, 7.4 %: the $1,040.00 of "
            "dividends ex Feb 9, 1998, May 11, 1998, Aug 10, 1998 and Nov 9, 1998; not counted: "
            "Feb 8, 1999 (ex after expiration)");
  EXPECT_EQ(form["lblExDividend"].Text().rfind("Early exercise on Feb 6, 1998, before the $0.52 "
                                               "dividend: unlikely at $52.00",
                                               0),
            0u)
      << form["lblExDividend"].Text();
  EXPECT_NE(form["lblExDividend"].Text().find("unlikely before each of the others too"),
            std::string::npos);
  EXPECT_EQ(form["lblCalledAway"].Text(),
            "Called away on Feb 6, 1998: total $950.00, annualized $10,835.89, 41.6 %; held to "
            "expiration: total $950.00, annualized $924.64, 3.5 %, plus the $1,040.00 of 4 "
            "dividends");
}

// Shares alone have nothing to price: the window asks only for their dividends, and counts
// them in the curve and the stock's results. 100 shares Jan 5 to Feb 4, 1998 at 50 and 60, SF
// 10 (M(A) = 12.1667): T = 980.00; with the 0.40 ex Jan 26, D = M(0.40 x 100) = 40.00, so
// T + D = 1,020.00, annualized 1,020.00 x 12.1667 = 12,410.034, over 5,000 + 2 x 10 = 5,020.00:
// 247.21 %. The 0.40 ex Feb 5, after the sale, is not counted.
TEST_F(PayoffFormTest, SharesAloneCountTheirDividends) {
  const CalcInputs in = EnglishRun(
      1, {"Jan 5, 1998", "Feb 4, 1998", "50", "60", "100", "", "", "XYZ", ""},
      {Amount(10), {}, {}, {}, {}});
  const CalcOutcome run = ComputeTransaction(in);
  ASSERT_EQ(run.end, RunEnd::kDone);
  chart.Chart({CodeOf(KindCode::kStockTrade), run.values, in.fees, "Buy/Sell Stock", in.texts});
  chart.Show();
  ui::Form& form = Window();
  EXPECT_EQ(form["lblImpliedVolatility"].Text(), kSharesAlone);
  EXPECT_TRUE(form["txtDividends"].Visible());
  for (const char* hidden : {"txtStockPrice", "txtVolatility", "txtRate", "txtValueDate",
                             "txtStrike", "lblVolatility"}) {
    EXPECT_FALSE(form[hidden].Visible()) << hidden;
  }
  const std::string before = form["lblLegend"].Text();
  form["txtDividends"].UserEditedText("Jan 26, 1998  0.40\r\nFeb 5, 1998  0.40");
  form["Command3"].UserClick();
  EXPECT_TRUE(host.Messages().empty());
  EXPECT_EQ(form["lblWithDividends"].Text(),
            "With dividends, profit $1,020.00, annualized $12,410.03, 247.2 %: the $40.00 dividend "
            "ex Jan 26, 1998; not counted: Feb 5, 1998 (ex after the sale)");
  // At every sale price 40.00 more: the break-even 50 + (20 - 40) / 100, the loss at 0 less.
  EXPECT_EQ(before, "Buy/Sell Stock: largest profit unlimited, largest loss $5,020.00, break-even "
                    "$50.20");
  EXPECT_EQ(form["lblLegend"].Text(),
            "Buy/Sell Stock, with $40.00 of dividends: largest profit unlimited, largest loss "
            "$4,980.00, break-even $49.80");
  form["txtDividends"].UserEditedText("Jan 26, 1998  50");
  form["Command3"].UserClick();
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].box.text,
            "Dividend 1: the dividends up to this one must total less than the stock price");
  EXPECT_EQ(form["lblLegend"].Text(), before);
}

// Deep in the money a dollar outweighs the time value left, a nickel does not: the second
// dividend is the verdict, and the window says which of the two it is. One that goes ex only
// after expiration is named, not counted, and leaves nothing to check.
TEST_F(PayoffFormTest, TheVerdictNamesItsDividendAndOneAfterExpirationIsNotCounted) {
  const CalcInputs in =
      EnglishRun(2, {"Jan 5, 1998", "Feb 4, 1998", "60", "", "", "10.50", "5", "XYZ", "50"},
                 {Amount(10), Amount(15), Amount(1.25), Amount(15), Amount(0.75)});
  const CalcOutcome run = ComputeTransaction(in);
  ASSERT_EQ(run.end, RunEnd::kDone);
  chart.Chart({CodeOf(KindCode::kCallOnStockOwned), run.values, in.fees,
               "Sell call on stock you own", in.texts});
  chart.Show();
  ui::Form& form = Window();
  form["txtVolatility"].UserEditedText("25");
  form["txtDividends"].UserEditedText("Jan 12, 1998  0.05\r\nJan 26, 1998  1");
  form["Command3"].UserClick();
  EXPECT_TRUE(host.Messages().empty());
  const std::string verdict = form["lblExDividend"].Text();
  EXPECT_EQ(verdict.rfind("Early exercise on Jan 23, 1998, before the $1.00 dividend: likely", 0),
            0u)
      << verdict;
  EXPECT_NE(verdict.find("(dividend 2 of 2; unlikely before the earlier ones)"),
            std::string::npos)
      << verdict;
  // Called away before the second, the shares kept the first: 100 x 0.05 x 5.
  EXPECT_NE(form["lblCalledAway"].Text().find("plus the $25.00 dividend; held to expiration"),
            std::string::npos)
      << form["lblCalledAway"].Text();

  form["txtDividends"].UserEditedText("Feb 20, 1998  0.50");
  form["Command3"].UserClick();
  EXPECT_EQ(form["lblWithDividends"].Text(),
            "No dividend counted: Feb 20, 1998 (ex after expiration)");
  EXPECT_EQ(form["lblExDividend"].Text(), "");
  EXPECT_EQ(form["lblCalledAway"].Text(), "");
}

// A wrong dividend is named by its line, which is selected in the box.
TEST_F(PayoffFormTest, AWrongDividendIsNamedAndSelected) {
  chart.Chart(CoveredCall());
  chart.Show();
  ui::Form& form = Window();
  const std::string typed = "Jan 12, 1998  0.50\r\n  Jan 40, 1998  0.50\r\n";
  form["txtDividends"].UserEditedText(typed);
  form["Command3"].UserClick();
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].box.text, "Dividend 2: Invalid ex-dividend date");
  EXPECT_EQ(host.Messages()[0].box.title, "Input error");
  EXPECT_EQ(form.ActiveControl(), &form["txtDividends"]);
  EXPECT_EQ(form["txtDividends"].SelStart(), 22);
  EXPECT_EQ(form["txtDividends"].SelLength(), 18);
  EXPECT_EQ(form["lblLegend"].Text(), kCoveredCallLegend);
}

}  // namespace
}  // namespace ksv
