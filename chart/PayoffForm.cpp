#include "chart/PayoffForm.h"

#include <algorithm>
#include <vector>

#include "chart/PayoffLegend.h"
#include "chart/PayoffPicture.h"
#include "history/Printing.h"
#include "ui/CenterForm.h"
#include "ui/Specs.h"

namespace ksv {
namespace {

constexpr int kMargin = 120;
constexpr int kLegendHeight = 480;  // two lines, for a legend that wraps
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 375;

// A sizable window, designed by its outer size.
ui::FormSpec PayoffFormSpec() {
  ui::FormSpec spec = ui::FixedWindow("PayoffForm", "Payoff Chart", {9600, 7200});
  spec.sizeIsClientArea = false;
  spec.border = ui::BorderStyle::kSizable;
  spec.maxButton = true;
  spec.showInTaskbar = false;
  spec.minimumSize = ui::Size{5400, 4320};
  return spec;
}

std::vector<ui::ControlSpec> PayoffFormControls() {
  ui::ControlSpec picture;
  picture.kind = ui::ControlKind::kPicture;
  picture.name = "picChart";
  ui::ControlSpec legend;
  legend.kind = ui::ControlKind::kLabel;
  legend.name = "lblLegend";
  legend.font = {"MS Sans Serif", 8.25, false, false};
  legend.wordWrap = true;
  ui::ControlSpec close =
      ui::CommandButton("Command2", "&Close", {0, 0, kButtonWidth, kButtonHeight});
  close.isCancel = true;
  return {picture, legend,
          ui::CommandButton("Command1", "&Print", {0, 0, kButtonWidth, kButtonHeight}), close};
}

int ToTwips(int pixels, int dpi) {
  return static_cast<int>(static_cast<int64_t>(pixels) * ui::kTwipsPerInch / std::max(dpi, 1));
}

}  // namespace

PayoffForm::PayoffForm(ui::Host& host, platform::Printer& printer, const Locale& locale)
    : host_(host), printer_(printer), locale_(locale), notice_(kNoRunYet) {}

void PayoffForm::Create() {
  form_ = std::make_unique<ui::Form>(host_, PayoffFormSpec(), PayoffFormControls());
  ui::Form& form = *form_;
  form.onLoad = [&form] { ui::CenterForm(form); };
  form.onResize = [this] { Resize(); };
  picChart_ = &form["picChart"];
  lblLegend_ = &form["lblLegend"];
  print_ = &form["Command1"];
  close_ = &form["Command2"];
  print_->onClick = [this] { Print(Document(), printer_, host_); };
  close_->onClick = [&form] { form.Unload(); };
}

void PayoffForm::Show() {
  if (!Form()) {
    if (!form_) Create();
    form_->Load();
  }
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
    charted_ = Charted{*curve, *facts};
    notice_.clear();
  } else {
    notice_ = kTooLarge;
  }
  if (Form()) Refresh();
}

void PayoffForm::Clear() {
  charted_.reset();
  notice_ = kNoRunYet;
  if (Form()) Refresh();
}

Drawing PayoffForm::Picture(const PictureSize& size) const {
  if (!charted_) return DrawNotice(notice_, size);
  return DrawPayoff(charted_->curve, charted_->facts, locale_.number, size);
}

std::string PayoffForm::Legend() const {
  return charted_ ? PayoffLegend(charted_->curve, charted_->facts, locale_.number) : "";
}

platform::PrintDocument PayoffForm::Document() const {
  platform::PrintDocument document{
      {{"", "", "Payoff at expiration", charted_ ? Legend() : notice_}}, {}};
  if (charted_) {
    document.pictures.push_back([charted = *charted_, &locale = locale_](const PictureSize& size) {
      return DrawPayoff(charted.curve, charted.facts, locale.number, size);
    });
  }
  return document;
}

// The picture's caption is the notice that it draws, so that a reader of the window's texts
// sees it too.
void PayoffForm::Refresh() {
  picChart_->SetText(charted_ ? "" : notice_);
  lblLegend_->SetText(Legend());
  // A reader hears the picture named by its legend and described in words.
  picChart_->SetReadAs(
      charted_ ? Legend() : notice_,
      charted_ ? PayoffDescription(charted_->curve, charted_->facts, locale_.number) : "");
  picChart_->SetPicture([this](const PictureSize& size) { return Picture(size); });
}

// The picture fills the window above the legend and the two buttons.
void PayoffForm::Resize() {
  ui::Form& form = *form_;
  const int width = ToTwips(form.ClientPixels().width, form.Dpi());
  const int height = ToTwips(form.ClientPixels().height, form.Dpi());
  const int inner = std::max(width - 2 * kMargin, 0);
  const int buttonsTop = std::max(height - kMargin - kButtonHeight, 0);
  const int legendTop = std::max(buttonsTop - kMargin - kLegendHeight, 0);
  picChart_->Move(kMargin, kMargin);
  picChart_->Resize(inner, std::max(legendTop - 2 * kMargin, 0));
  lblLegend_->Move(kMargin, legendTop);
  lblLegend_->Resize(inner, kLegendHeight);
  print_->Move(std::max(width / 2 - kMargin - kButtonWidth, 0), buttonsTop);
  close_->Move(width / 2 + kMargin, buttonsTop);
}

}  // namespace ksv
