#include "chart/AnalysisPanel.h"

#include <algorithm>

#include "chart/AnalysisColumns.h"
#include "chart/ExDividendCheck.h"
#include "chart/ImpliedVolatility.h"
#include "chart/RateFile.h"
#include "ui/Specs.h"

namespace ksv {
namespace {

// In twips. Two rows of three labelled boxes, then the figures, one line each but for the
// two that tell the ex-dividend check, which may wrap.
constexpr int kRowHeight = 315;
constexpr int kRowGap = 60;
constexpr int kLabelWidth = 1500;
constexpr int kLabelGap = 60;
constexpr int kFigureGap = 120;
constexpr int kFigureLine = 240;
constexpr int kWideFigure = 2 * kFigureLine;
constexpr int kColumns = 3;

int FigureHeight(size_t figure) {
  return figure >= static_cast<size_t>(Figure::kExDividend) ? kWideFigure : kFigureLine;
}

int FiguresHeight() {
  int height = 0;
  for (size_t i = 0; i < kFigureCount; ++i) height += FigureHeight(i);
  return height;
}

std::string& TextOf(AnalysisTexts& texts, AnalysisBox box) {
  return texts[static_cast<size_t>(box)];
}

}  // namespace

AnalysisPanel::AnalysisPanel(ui::Host& host, platform::Files& files,
                             const SettingsPlace& place, const Locale& locale)
    : host_(host), files_(files), place_(place), locale_(locale) {}

std::vector<ui::ControlSpec> AnalysisPanel::Controls() {
  std::vector<ui::ControlSpec> specs;
  for (const AnalysisBoxName& name : kAnalysisBoxes) {
    specs.push_back(ui::Captioned(ui::ControlKind::kLabel, name.label, "", name.caption, {}));
    specs.push_back(ui::Box(ui::ControlKind::kTextBox, name.box, "", {}));
  }
  for (const char* name : kFigureLabels) {
    ui::ControlSpec figure;
    figure.kind = ui::ControlKind::kLabel;
    figure.name = name;
    figure.font = {"MS Sans Serif", 8.25, false, false};
    figure.wordWrap = true;
    specs.push_back(figure);
  }
  return specs;
}

int AnalysisPanel::Height() {
  return 2 * kRowHeight + kRowGap + kFigureGap + FiguresHeight();
}

void AnalysisPanel::Attach(ui::Form& form) {
  form_ = &form;
  Show();
}

void AnalysisPanel::Layout(int left, int top, int width) {
  if (!form_) return;
  ui::Form& form = *form_;
  const int column = std::max(width / kColumns, kLabelWidth + kLabelGap);
  for (size_t i = 0; i < kAnalysisBoxCount; ++i) {
    const int x = left + static_cast<int>(i % kColumns) * column;
    const int y = top + static_cast<int>(i / kColumns) * (kRowHeight + kRowGap);
    ui::Control& label = form[kAnalysisBoxes[i].label];
    ui::Control& box = form[kAnalysisBoxes[i].box];
    label.Move(x, y + kRowGap);
    label.Resize(kLabelWidth, kRowHeight - kRowGap);
    box.Move(x + kLabelWidth + kLabelGap, y);
    box.Resize(std::max(column - kLabelWidth - 2 * kLabelGap, 0), kRowHeight);
  }
  int y = top + 2 * kRowHeight + kRowGap + kFigureGap;
  for (size_t i = 0; i < kFigureCount; ++i) {
    ui::Control& figure = form[kFigureLabels[i]];
    figure.Move(left, y);
    figure.Resize(width, FigureHeight(i));
    y += FigureHeight(i);
  }
}

void AnalysisPanel::Start(const PayoffInput& input, const PayoffCurve& curve,
                          const PayoffFacts& facts) {
  Stop();
  const std::optional<TradeDays> days = TradeDaysOf(input, locale_.date);
  if (!OptionOf(input.operationCode) || !days) {
    texts_[static_cast<size_t>(Figure::kImpliedVolatility)] = kNoOption;
    Show();
    return;
  }
  trade_ = Trade{input, curve, facts, *days};
  if (!savedRate_) savedRate_ = LoadRateText(files_, place_, locale_.number, host_);
  boxes_ = RunBoxes(input, *savedRate_);
  filledVolatility_ = kStandInVolatility;
  const auto read = ReadAnalysisBoxes(boxes_, trade_->days, locale_);
  if (const auto* inputs = std::get_if<AnalysisInputs>(&read)) {
    Solve(*inputs);
    const auto solved = ReadAnalysisBoxes(boxes_, trade_->days, locale_);
    if (const auto* ready = std::get_if<AnalysisInputs>(&solved)) Analyze(*ready);
  }
  Show();
}

void AnalysisPanel::Stop() {
  trade_.reset();
  figures_ = {};
  texts_ = {};
  Show();
}

bool AnalysisPanel::Apply() {
  if (!trade_ || !form_) return true;
  const AnalysisTexts typed = BoxTexts();
  const std::string filled = filledVolatility_;
  boxes_ = typed;
  // A volatility the user left as it was filled follows the other inputs: a stand-in reads
  // them, and the solved one replaces it.
  if (TextOf(boxes_, AnalysisBox::kVolatility) == filledVolatility_) {
    TextOf(boxes_, AnalysisBox::kVolatility) = filledVolatility_ = kStandInVolatility;
  }
  auto read = ReadAnalysisBoxes(boxes_, trade_->days, locale_);
  if (const auto* inputs = std::get_if<AnalysisInputs>(&read)) {
    Solve(*inputs);
    read = ReadAnalysisBoxes(boxes_, trade_->days, locale_);
  }
  if (const auto* message = std::get_if<AnalysisMessage>(&read)) {
    boxes_ = typed;
    filledVolatility_ = filled;
    figures_ = {};
    texts_ = {texts_[static_cast<size_t>(Figure::kImpliedVolatility)]};
    Show();
    host_.ShowMessage({message->text, message->title});
    // Back to the box to correct, its text selected to type over.
    ui::Control& box = (*form_)[NameOf(message->box).box];
    box.SetFocus();
    box.Select(0, static_cast<int>(box.Text().size()));
    return false;
  }
  Analyze(std::get<AnalysisInputs>(read));
  KeepRate();
  Show();
  return true;
}

// The implied volatility of the option price typed, with the other inputs as they are; the
// box takes it unless the user typed a volatility of his own.
void AnalysisPanel::Solve(const AnalysisInputs& inputs) {
  const Trade& t = *trade_;
  const ImpliedVolatility solved = TradeVolatility(t.input, t.days, inputs);
  texts_[static_cast<size_t>(Figure::kImpliedVolatility)] =
      ImpliedVolatilityText(solved, t.input.operationCode, t.input.values.q, locale_.number);
  std::string& box = TextOf(boxes_, AnalysisBox::kVolatility);
  if (box != filledVolatility_) return;
  box = solved.outcome == ImpliedVolatility::Outcome::kFound
            ? VolatilityBoxText(solved.volatility, locale_.number)
            : "";
  filledVolatility_ = box;
}

void AnalysisPanel::Analyze(const AnalysisInputs& inputs) {
  const Trade& t = *trade_;
  CalcInputs run;
  run.texts = t.input.texts;
  run.operationCode = t.input.operationCode;
  run.fees = t.input.fees;
  run.numbers = &locale_.number;
  run.dates = &locale_.date;
  figures_.before = CurveBeforeExpiration(t.input, t.facts, t.days, inputs);
  figures_.chances = ChancesAtExpiration(t.curve, t.input, t.days, inputs);
  figures_.exDividend = CheckExDividend(t.input, t.days, inputs, run);
  WriteFigures(figures_, t.input.operationCode, t.input.values.n, locale_, texts_);
  if (onAnalysed) onAnalysed(AnalysisColumns(inputs, figures_.chances));
}

void AnalysisPanel::KeepRate() {
  const std::string& rate = TextOf(boxes_, AnalysisBox::kRate);
  if (savedRate_ && *savedRate_ == rate) return;
  if (platform::Failure failure = SaveRateText(files_, place_, rate)) {
    host_.ShowMessage({*failure + " saving " + kRateFileName, "Error"});
    return;
  }
  savedRate_ = rate;
}

AnalysisTexts AnalysisPanel::BoxTexts() const {
  AnalysisTexts texts;
  for (size_t i = 0; i < kAnalysisBoxCount; ++i) texts[i] = (*form_)[kAnalysisBoxes[i].box].Text();
  return texts;
}

void AnalysisPanel::Show() {
  if (!form_ || !form_->Loaded()) return;
  for (size_t i = 0; i < kAnalysisBoxCount; ++i) (*form_)[kAnalysisBoxes[i].box].SetText(boxes_[i]);
  for (size_t i = 0; i < kFigureCount; ++i) (*form_)[kFigureLabels[i]].SetText(texts_[i]);
}

std::vector<std::string> AnalysisPanel::Lines() const {
  std::vector<std::string> lines;
  for (const std::string& text : texts_) {
    if (!text.empty()) lines.push_back(text);
  }
  return lines;
}

}  // namespace ksv
