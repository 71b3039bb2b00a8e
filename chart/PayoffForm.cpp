#include "chart/PayoffForm.h"

#include <algorithm>
#include <vector>

#include "chart/PayoffLegend.h"
#include "chart/PayoffPicture.h"
#include "common/Calendar.h"
#include "common/DateText.h"
#include "history/Printing.h"
#include "ui/CenterForm.h"
#include "ui/Specs.h"

namespace ksv {
namespace {

// In twips.
constexpr int kMargin = 120;
constexpr int kLegendHeight = 480;  // two lines, for a legend that wraps
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 375;
// The two edges of a sizable frame, with room to spare at any DPI.
constexpr int kFrameWidth = 240;

// A sizable window, designed by its outer size.
ui::FormSpec PayoffFormSpec() {
  ui::FormSpec spec = ui::FixedWindow("PayoffForm", "Payoff Chart", {9600, 10080});
  spec.sizeIsClientArea = false;
  spec.border = ui::BorderStyle::kSizable;
  // A window that can be resized can be minimized and maximized too.
  spec.minButton = true;
  spec.maxButton = true;
  spec.showInTaskbar = false;
  // The analysis's boxes side by side, within the margins and the window's frame.
  spec.minimumSize = ui::Size{AnalysisPanel::LeastWidth() + 2 * kMargin + kFrameWidth,
                              4320 + AnalysisPanel::Height()};
  return spec;
}

std::vector<ui::ControlSpec> PayoffFormControls() {
  ui::ControlSpec picture;
  picture.kind = ui::ControlKind::kPicture;
  picture.name = "picChart";
  // In the main window's labels' font.
  ui::ControlSpec legend = ui::Captioned(ui::ControlKind::kLabel, "lblLegend", "", "", {});
  legend.wordWrap = true;
  ui::ControlSpec close =
      ui::CommandButton("Command2", "&Close", {0, 0, kButtonWidth, kButtonHeight});
  close.isCancel = true;
  std::vector<ui::ControlSpec> specs = {picture, legend};
  for (ui::ControlSpec& spec : AnalysisPanel::Controls()) specs.push_back(std::move(spec));
  specs.push_back(ui::CommandButton("Command1", "&Print", {0, 0, kButtonWidth, kButtonHeight}));
  // Enter after typing in a box analyses what was typed.
  ui::ControlSpec analyze =
      ui::CommandButton("Command3", "&Analyze", {0, 0, kButtonWidth, kButtonHeight});
  analyze.isDefault = true;
  specs.push_back(analyze);
  specs.push_back(close);
  return specs;
}

}  // namespace

PayoffForm::PayoffForm(ui::Host& host, platform::Printer& printer, platform::Files& files,
                       const SettingsPlace& place, const Locale& locale)
    : host_(host),
      printer_(printer),
      locale_(locale),
      notice_(kNoRunYet),
      analysis_(host, files, place, locale) {}

void PayoffForm::Create() {
  form_ = std::make_unique<ui::Form>(host_, PayoffFormSpec(), PayoffFormControls());
  ui::Form& form = *form_;
  form.onLoad = [&form] { ui::CenterForm(form); };
  form.onResize = [this] { Resize(); };
  picChart_ = &form["picChart"];
  lblLegend_ = &form["lblLegend"];
  print_ = &form["Command1"];
  close_ = &form["Command2"];
  analyze_ = &form["Command3"];
  print_->onClick = [this] { Print(Document(), printer_, host_); };
  analyze_->onClick = [this] {
    analysis_.Apply();
    Refresh();
  };
  close_->onClick = [&form] { form.Unload(); };
}

void PayoffForm::Show() {
  if (!Form()) {
    if (!form_) Create();
    form_->Load();
    analysis_.Attach(*form_);
  }
  Analyze();
  Refresh();
  form_->Show();
  form_->SetState(ui::WindowState::kNormal);
}

void PayoffForm::Chart(const PayoffInput& input) {
  charted_.reset();
  std::optional<PayoffCurve> curve = PayoffCurve::For(input);
  if (!curve) {
    notice_ = kNoStockPrice;
  } else if (std::optional<PayoffFacts> facts = FindFacts(*curve)) {
    charted_ = Charted{*curve, *facts, input};
    notice_.clear();
  } else {
    notice_ = kTooLarge;
  }
  analysis_.Stop(charted_ ? "" : kNothingToAnalyze);
  if (Form()) {
    Analyze();
    Refresh();
  }
}

// The analysis costs milliseconds: it is made when the window shows the run, not for every run.
void PayoffForm::Analyze() {
  if (!charted_ || charted_->analysed) return;
  analysis_.Start(charted_->input, charted_->curve, charted_->facts);
  charted_->analysed = true;
}

void PayoffForm::Clear() {
  charted_.reset();
  analysis_.Stop();
  notice_ = kNoRunYet;
  if (Form()) Refresh();
}

Drawing PayoffForm::Picture(const PictureSize& size) const {
  if (!charted_) return DrawNotice(notice_, size);
  return DrawPayoff(Curve(), Facts(), locale_.number, size, analysis_.Before());
}

// The analysis's, where it counts dividends or a strike of its own.
const PayoffCurve& PayoffForm::Curve() const {
  return analysis_.Analysed() ? analysis_.Analysed()->curve : charted_->curve;
}

const PayoffFacts& PayoffForm::Facts() const {
  return analysis_.Analysed() ? analysis_.Analysed()->facts : charted_->facts;
}

std::string PayoffForm::Legend() const {
  return charted_ ? PayoffLegend(Curve(), Facts(), locale_.number) : "";
}

platform::PrintDocument PayoffForm::Document() const {
  platform::PrintDocument document{
      {{"", "", "Payoff at expiration", charted_ ? Legend() : notice_}}, {}};
  for (std::string& line : analysis_.Lines()) document.pages[0].push_back(std::move(line));
  if (charted_) {
    std::optional<CurveBefore> before;
    if (analysis_.Before()) before = *analysis_.Before();
    document.pictures.push_back(
        [curve = Curve(), facts = Facts(), before, &locale = locale_](const PictureSize& size) {
          return DrawPayoff(curve, facts, locale.number, size, before ? &*before : nullptr);
        });
  }
  return document;
}

// The picture's caption is the notice that it draws, so that a reader of the window's texts
// sees it too.
void PayoffForm::Refresh() {
  picChart_->SetText(charted_ ? "" : notice_);
  lblLegend_->SetText(Legend());
  // A reader hears the picture named by its legend and described in words, with its marks.
  std::string description;
  if (charted_) {
    description = PayoffDescription(Curve(), Facts(), locale_.number);
    const CurveBefore* before = analysis_.Before();
    const std::optional<std::string> day =
        before ? std::optional<std::string>(
                     FormatDateShortDay(DateFromDayNumber(before->day), locale_.date))
               : std::nullopt;
    const std::string marks = PayoffMarksDescription(
        Curve(), Facts(), day, before ? before->breakEvens : std::vector<Money>(), locale_.number);
    if (!marks.empty()) description += " " + marks;
  }
  picChart_->SetReadAs(charted_ ? Legend() : notice_, description);
  picChart_->SetPicture([this](const PictureSize& size) { return Picture(size); });
  // A run that the analysis cannot read has no Analyze to press.
  analyze_->SetVisible(analysis_.Analyzable());
  PlaceButtons();
}

// The buttons shown, side by side in the middle under the analysis.
void PayoffForm::PlaceButtons() {
  std::vector<ui::Control*> shown;
  for (ui::Control* button : {print_, analyze_, close_}) {
    if (button->Visible()) shown.push_back(button);
  }
  const int width = ui::PixelsToTwips(form_->ClientPixels().width, form_->Dpi());
  const int height = ui::PixelsToTwips(form_->ClientPixels().height, form_->Dpi());
  const int row = static_cast<int>(shown.size()) * (kButtonWidth + kMargin) - kMargin;
  int left = std::max((width - row) / 2, 0);
  const int top = std::max(height - kMargin - kButtonHeight, 0);
  for (ui::Control* button : shown) {
    button->Move(left, top);
    left += kButtonWidth + kMargin;
  }
}

// From the bottom up: the buttons, the analysis, the legend; the picture fills what is left.
void PayoffForm::Resize() {
  ui::Form& form = *form_;
  const int width = ui::PixelsToTwips(form.ClientPixels().width, form.Dpi());
  const int height = ui::PixelsToTwips(form.ClientPixels().height, form.Dpi());
  const int inner = std::max(width - 2 * kMargin, 0);
  const int buttonsTop = std::max(height - kMargin - kButtonHeight, 0);
  const int analysisTop = std::max(buttonsTop - kMargin - AnalysisPanel::Height(), 0);
  const int legendTop = std::max(analysisTop - kMargin - kLegendHeight, 0);
  picChart_->Move(kMargin, kMargin);
  picChart_->Resize(inner, std::max(legendTop - 2 * kMargin, 0));
  lblLegend_->Move(kMargin, legendTop);
  lblLegend_->Resize(inner, kLegendHeight);
  analysis_.Layout(kMargin, analysisTop, inner);
  PlaceButtons();
}

}  // namespace ksv
