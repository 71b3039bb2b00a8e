#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chart/PayoffForm.h"
#include "chart/PayoffLegend.h"
#include "platform/fake/FakePrinter.h"
#include "ui/HeadlessHost.h"

namespace ksv {
namespace {

const Locale kEnglish = EnglishUnitedStates();

Money Amount(double value) {
  return M(value).value();
}

PayoffInput CoveredCall() {
  PayoffInput in{2,
                 {},
                 {Amount(10), Amount(15), Amount(1.25), Amount(15), Amount(0.75)},
                 "Sell call on stock you own"};
  in.values.p3 = Amount(48);
  in.values.q = Amount(2.5);
  in.values.o = 5;
  in.values.n = Amount(5);
  in.values.k = Amount(50);
  return in;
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
    "Sell call on stock you own: largest profit $2,218.70, largest loss $22,781.25, break-even "
    "$45.56";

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
  PayoffForm chart{host, printer, kEnglish};

  ui::Form& Window() { return *chart.Form(); }
  void Print() { Window()["Command1"].UserClick(); }
};

TEST_F(PayoffFormTest, PrintsTheLegendWithThePictureBelowIt) {
  chart.Chart(CoveredCall());
  chart.Show();
  Print();
  ASSERT_TRUE(printer.last.has_value());
  EXPECT_EQ(platform::PrintoutText(*printer.last),
            "\n\nPayoff at expiration\n" + kCoveredCallLegend + "\n");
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
       "there on. Largest profit $2,218.70, largest loss $22,781.25."},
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

TEST_F(PayoffFormTest, ThePictureFillsTheWindowAboveTheLegendAndTheButtons) {
  chart.Show();
  ui::Form& form = Window();
  // 600 by 450 pixels at 96 DPI: 9000 by 6750 twips inside.
  form.HostResized({9200, 7300}, {600, 450}, 96);
  EXPECT_EQ(form["picChart"].Bounds(), (ui::Rect{120, 120, 8760, 5415}));
  EXPECT_EQ(form["lblLegend"].Bounds(), (ui::Rect{120, 5655, 8760, 480}));
  EXPECT_EQ(form["Command1"].Bounds().top, 6255);
  EXPECT_EQ(form["Command2"].Bounds().top, 6255);
  EXPECT_LT(form["Command1"].Bounds().left + form["Command1"].Bounds().width,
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

}  // namespace
}  // namespace ksv
