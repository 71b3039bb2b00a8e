#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/WorkedExample.h"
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
  PayoffInput in{5, {}, {}, "Sell naked call"};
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
  for (const char* label : {"$45.56", "Stock $48.00", "Stock price at expiration", "$100"}) {
    EXPECT_TRUE(Holds(texts, label)) << label;
  }
}

TEST_F(PayoffFormTest, WithoutACurveTheNoticeIsPrintedAlone) {
  chart.Chart({6, {}, {}, ""});
  chart.Show();
  Print();
  ASSERT_TRUE(printer.last.has_value());
  EXPECT_EQ(platform::PrintoutText(*printer.last),
            std::string("\n\nPayoff at expiration\n") + kNoStockPrice + "\n");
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
       "there on. Largest profit $2,218.75, largest loss $22,781.25."},
      {[&] { chart.Chart(NakedCall()); }, "", kNakedCallLegend,
       "Stock price at expiration from $0.00 to $200.00: a profit up to $56.00, a loss from "
       "there on. Largest profit $500.00, largest loss unlimited."},
      {[&] { chart.Clear(); }, kNoRunYet, "", ""},
      {[&] {
         chart.Chart({6, {}, {}, ""});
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
  chart.Show();
  ui::Form& form = Window();
  // 600 by 450 pixels at 96 DPI: 9000 by 6750 twips inside.
  form.HostResized({9200, 7300}, {600, 450}, 96);
  const int analysisTop = 6255 - 120 - AnalysisPanel::Height();
  EXPECT_EQ(form["picChart"].Bounds(), (ui::Rect{120, 120, 8760, analysisTop - 600 - 240}));
  EXPECT_EQ(form["lblLegend"].Bounds(), (ui::Rect{120, analysisTop - 600, 8760, 480}));
  EXPECT_EQ(form["txtStockPrice"].Bounds().top, analysisTop);
  EXPECT_EQ(form["txtDividend"].Bounds().top, analysisTop + 375);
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
      {"txtStockPrice", "48"}, {"txtVolatility", "59.45"}, {"txtRate", "5"},
      {"txtDividend", ""},     {"txtExDate", ""},          {"txtValueDate", "Jan 5, 1998"}};
  for (const auto& [name, text] : boxes) EXPECT_EQ(form[name].Text(), text) << name;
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
  form["txtDividend"].UserEditedText("1");
  form["txtExDate"].UserEditedText("Jan 26, 1998");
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
  const platform::ReadResult kept = files.ReadAll(folder.path + "KSVRATE.INI");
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
  EXPECT_EQ(files.ReadAll(own + "KSVRATE.INI").content, "4.25\r\n");
  EXPECT_EQ(files.ReadAll(installed + "KSVRATE.INI").content, "3.5\r\n");
}

}  // namespace
}  // namespace ksv
