#include "chart/AnalysisPanel.h"

#include <algorithm>
#include <cctype>

#include "chart/AnalysisColumns.h"
#include "chart/DividendIncome.h"
#include "chart/ExDividendCheck.h"
#include "chart/RateFile.h"
#include "pricing/ImpliedVolatility.h"
#include "ui/CaptionLines.h"
#include "ui/Specs.h"

namespace ksv {
namespace {

// In twips. The boxes in two columns of three rows, the tall box of dividends beside them,
// then the figures that have something to say, one under the other, each as many lines high
// as its text takes at the panel's width. Every box keeps the width its values take ("Jan 26,
// 1998" in a date box, a dividend a line in the tall one) at any width of the window.
constexpr int kRowHeight = 315;
constexpr int kRowGap = 60;
constexpr int kRows = 3;
constexpr int kLabelWidth = 1500;
constexpr int kBoxWidth = 1350;
constexpr int kColumnGap = 120;
constexpr int kDividendsLabelWidth = 1200;
constexpr int kDividendsBoxWidth = 1800;
constexpr int kLabelGap = 60;
constexpr int kFigureGap = 120;
constexpr int kFigureLine = 240;
constexpr int kBoxColumns = 2;
constexpr int kColumnWidth = kLabelWidth + kLabelGap + kBoxWidth + kColumnGap;
// The lines kept for the figures: one each, and three for each of the three long ones, which
// take two at the least width for one dividend and may take a third for several.
constexpr int kFigureLines = 5 + 3 * 3;

int BoxesHeight() {
  return kRows * kRowHeight + (kRows - 1) * kRowGap;
}

struct BoxPlace {
  ui::Rect label;
  ui::Rect box;
};

// Where each box and its label stand, from the panel's top left corner. A label stands on its
// box's row (the window writes its text on the line of the box's).
BoxPlace PlaceOf(AnalysisBox which, int left, int top) {
  const auto i = static_cast<int>(which);
  if (which == AnalysisBox::kDividends) {
    const int x = left + kBoxColumns * kColumnWidth;
    return {{x, top + kRowGap, kDividendsLabelWidth, BoxesHeight() - kRowGap},
            {x + kDividendsLabelWidth + kLabelGap, top, kDividendsBoxWidth, BoxesHeight()}};
  }
  const int x = left + (i % kBoxColumns) * kColumnWidth;
  const int y = top + (i / kBoxColumns) * (kRowHeight + kRowGap);
  return {{x, y + kRowGap, kLabelWidth, kRowHeight - kRowGap},
          {x + kLabelWidth + kLabelGap, y, kBoxWidth, kRowHeight}};
}

void Place(ui::Control& control, const ui::Rect& at) {
  control.Move(at.left, at.top);
  control.Resize(at.width, at.height);
}

// None for an empty figure: the next one takes its place.
int FigureHeight(const std::string& text, int width) {
  return text.empty() ? 0 : ui::CaptionLines(text, width) * kFigureLine;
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
    // Placed from the start as the panel lays them out, so that each label is known as its
    // box's from the window's making on.
    const BoxPlace at = PlaceOf(static_cast<AnalysisBox>(&name - kAnalysisBoxes.data()), 0, 0);
    ui::ControlSpec label =
        ui::Captioned(ui::ControlKind::kLabel, name.label, "", name.caption, at.label);
    ui::ControlSpec box = ui::Box(ui::ControlKind::kTextBox, name.box, "", at.box);
    if (&name == &NameOf(AnalysisBox::kDividends)) {
      label.wordWrap = true;
      box.multiLine = true;
      // Its lines are few and the figures name every dividend read: it scrolls with its caret
      // and the wheel, without a bar of its own.
      box.scrollBar = false;
    }
    specs.push_back(std::move(label));
    specs.push_back(std::move(box));
  }
  for (const char* name : kFigureLabels) {
    // In the main window's labels' font.
    ui::ControlSpec figure = ui::Captioned(ui::ControlKind::kLabel, name, "", "", {});
    figure.wordWrap = true;
    specs.push_back(figure);
  }
  return specs;
}

int AnalysisPanel::Height() {
  return BoxesHeight() + kFigureGap + kFigureLines * kFigureLine;
}

int AnalysisPanel::LeastWidth() {
  return kBoxColumns * kColumnWidth + kDividendsLabelWidth + kLabelGap + kDividendsBoxWidth;
}

void AnalysisPanel::Attach(ui::Form& form) {
  form_ = &form;
  Show();
}

void AnalysisPanel::Layout(int left, int top, int width) {
  at_ = {left, top, width, Height()};
  if (!form_) return;
  ui::Form& form = *form_;
  for (size_t i = 0; i < kAnalysisBoxCount; ++i) {
    const BoxPlace place = PlaceOf(static_cast<AnalysisBox>(i), left, top);
    Place(form[kAnalysisBoxes[i].label], place.label);
    Place(form[kAnalysisBoxes[i].box], place.box);
  }
  LayoutFigures();
}

void AnalysisPanel::LayoutFigures() {
  if (!form_) return;
  int y = at_.top + BoxesHeight() + kFigureGap;
  for (size_t i = 0; i < kFigureCount; ++i) {
    const int height = FigureHeight(texts_[i], at_.width);
    Place((*form_)[kFigureLabels[i]], {at_.left, y, at_.width, height});
    y += height;
  }
}

void AnalysisPanel::Start(const PayoffInput& input, const PayoffCurve& curve,
                          const PayoffFacts& facts) {
  Stop();
  const std::optional<TradeDays> days = TradeDaysOf(input, locale_.date);
  const bool option = OptionOf(input.operationCode).has_value();
  if (!days || (!option && !HoldsShares(input.operationCode))) {
    Stop(kNoOption);
    return;
  }
  trade_ = Trade{input, curve, facts, *days};
  if (!option) {
    boxes_ = {};
    texts_[static_cast<size_t>(Figure::kImpliedVolatility)] = kSharesAlone;
    Show();
    return;
  }
  if (!savedRate_) savedRate_ = LoadRateText(files_, place_, locale_.number, host_);
  boxes_ = RunBoxes(input, *savedRate_);
  filledVolatility_ = kStandInVolatility;
  const bool strike = StrikeInAnalysis(input.operationCode);
  const auto read = ReadAnalysisBoxes(boxes_, trade_->days, locale_, strike);
  if (const auto* inputs = std::get_if<AnalysisInputs>(&read)) {
    Solve(*inputs);
    const auto solved = ReadAnalysisBoxes(boxes_, trade_->days, locale_, strike);
    if (const auto* ready = std::get_if<AnalysisInputs>(&solved)) Analyze(*ready);
  } else {
    // What the analysis waits for, in place of its figures: a run asks nothing of its own.
    texts_[static_cast<size_t>(Figure::kImpliedVolatility)] = std::get<AnalysisMessage>(read).text;
  }
  Show();
}

void AnalysisPanel::Stop(const std::string& why) {
  trade_.reset();
  boxes_ = {};
  figures_ = {};
  analysed_.reset();
  texts_ = {};
  texts_[static_cast<size_t>(Figure::kImpliedVolatility)] = why;
  Show();
}

// Every figure but the implied volatility's, which tells why the others are missing.
void AnalysisPanel::ClearFigures() {
  figures_ = {};
  analysed_.reset();
  texts_ = {texts_[static_cast<size_t>(Figure::kImpliedVolatility)]};
}

// The box gets the focus; in the list of dividends, the one at fault is selected.
void AnalysisPanel::Tell(const AnalysisMessage& message) {
  host_.ShowMessage({message.text, message.title});
  ui::Control& box = (*form_)[NameOf(message.box).box];
  box.SetFocus();
  // Back to the box to correct: the wrong line where one is named, else its whole text, selected
  // to type over.
  if (message.length > 0) {
    box.Select(static_cast<int>(message.start), static_cast<int>(message.length));
  } else {
    box.Select(0, static_cast<int>(box.Text().size()));
  }
}

bool AnalysisPanel::Apply() {
  if (!trade_ || !form_) return true;
  if (!OptionOf(trade_->input.operationCode)) return ApplyDividends();
  const AnalysisTexts typed = BoxTexts();
  const std::string filled = filledVolatility_;
  boxes_ = typed;
  // A volatility the user left as it was filled follows the other inputs: a stand-in reads
  // them, and the solved one replaces it.
  if (TextOf(boxes_, AnalysisBox::kVolatility) == filledVolatility_) {
    TextOf(boxes_, AnalysisBox::kVolatility) = filledVolatility_ = kStandInVolatility;
  }
  const bool strike = StrikeInAnalysis(trade_->input.operationCode);
  auto read = ReadAnalysisBoxes(boxes_, trade_->days, locale_, strike);
  if (const auto* inputs = std::get_if<AnalysisInputs>(&read)) {
    // Where no volatility gives the price, the figure says why once; the box stays empty for
    // one to be typed, and the expiration curve stays alone.
    if (!Solve(*inputs)) {
      ClearFigures();
      Show();
      (*form_)[NameOf(AnalysisBox::kVolatility).box].SetFocus();
      return false;
    }
    read = ReadAnalysisBoxes(boxes_, trade_->days, locale_, strike);
  }
  if (const auto* message = std::get_if<AnalysisMessage>(&read)) {
    boxes_ = typed;
    filledVolatility_ = filled;
    ClearFigures();
    Show();
    Tell(*message);
    return false;
  }
  Analyze(std::get<AnalysisInputs>(read));
  KeepRate();
  Show();
  return true;
}

// The implied volatility of the option price typed, with the other inputs as they are; the
// box takes it unless the user typed a volatility of his own. False when the box was to take
// it and none fits: the box is then empty.
bool AnalysisPanel::Solve(const AnalysisInputs& inputs) {
  const Trade& t = *trade_;
  const ImpliedVolatility solved = TradeVolatility(AnalysedInput(inputs), t.days, inputs);
  texts_[static_cast<size_t>(Figure::kImpliedVolatility)] =
      ImpliedVolatilityText(solved, t.input.operationCode, t.input.values.q, locale_.number);
  std::string& box = TextOf(boxes_, AnalysisBox::kVolatility);
  if (box != filledVolatility_) return true;
  const bool found = solved.outcome == ImpliedVolatility::Outcome::kFound;
  box = found ? VolatilityBoxText(solved.volatility, locale_.number) : "";
  filledVolatility_ = box;
  return found;
}

// The run as the analysis prices it: the naked call's strike typed here, and the dividends the
// shares receive by the end date in the stock leg.
PayoffInput AnalysisPanel::AnalysedInput(const AnalysisInputs& inputs) const {
  const Trade& t = *trade_;
  PayoffInput input = t.input;
  if (inputs.strike) input.values.k = *inputs.strike;
  const CheckedMoney received =
      DividendsReceived(input, inputs.dividends, t.days.first, t.days.expiration);
  if (received.ok()) input.dividends = received.value();
  return input;
}

// Shares alone have nothing to price: only the dividends they receive are read and counted.
bool AnalysisPanel::ApplyDividends() {
  boxes_ = BoxTexts();
  const auto read = ReadDividendsBox(boxes_, trade_->input.values.p3, locale_.date);
  if (const auto* message = std::get_if<AnalysisMessage>(&read)) {
    ClearFigures();
    Show();
    Tell(*message);
    return false;
  }
  AnalysisInputs inputs;
  inputs.dividends = std::get<std::vector<Dividend>>(read);
  AsAnalysed(inputs);
  figures_.withDividends = WithDividends(trade_->input, inputs.dividends, trade_->days.first,
                                         trade_->days.expiration);
  WriteFigures(figures_, trade_->input.operationCode, Money(), locale_, texts_);
  SayNewCallAlone();
  Show();
  return true;
}

// The trade as the analysis sees it; its curve and facts are the analysis's own where they
// differ from the run's.
AnalysisPanel::Trade AnalysisPanel::AsAnalysed(const AnalysisInputs& inputs) {
  Trade t = *trade_;
  t.input = AnalysedInput(inputs);
  analysed_.reset();
  if (t.input.dividends != trade_->input.dividends || t.input.values.k != trade_->input.values.k) {
    if (std::optional<PayoffCurve> curve = PayoffCurve::For(t.input)) {
      if (std::optional<PayoffFacts> facts = FindFacts(*curve)) {
        analysed_ = Expiration{*curve, *facts};
        t.curve = *curve;
        t.facts = *facts;
      }
    }
  }
  return t;
}

void AnalysisPanel::Analyze(const AnalysisInputs& inputs) {
  const Trade& given = *trade_;
  const Trade t = AsAnalysed(inputs);
  CalcInputs run;
  run.texts = t.input.texts;
  run.operationCode = t.input.operationCode;
  run.fees = t.input.fees;
  run.numbers = &locale_.number;
  run.dates = &locale_.date;
  figures_.before = CurveBeforeExpiration(t.input, t.facts, t.days, inputs);
  figures_.chances = ChancesAtExpiration(t.curve, t.input, t.days, inputs);
  figures_.withDividends = WithDividends(given.input, inputs.dividends, t.days.first,
                                         t.days.expiration);
  figures_.exDividend = CheckExDividend(t.input, t.days, inputs, run);
  WriteFigures(figures_, t.input.operationCode, t.input.values.n, locale_, texts_);
  SayNewCallAlone();
  if (onAnalysed) onAnalysed(AnalysisColumns(inputs, figures_.chances));
}

// A rolled campaign's figures from the engine (with dividends, called away) are of the new
// call as a trade from its sale, not of the campaign: they say so.
void AnalysisPanel::SayNewCallAlone() {
  if (!trade_ || !trade_->input.rolled) return;
  for (Figure figure : {Figure::kWithDividends, Figure::kCalledAway}) {
    std::string& text = texts_[static_cast<size_t>(figure)];
    if (text.empty()) continue;
    text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    text = "The new call alone, " + text;
  }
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
  // Nothing to analyze, no box; the naked call alone has a strike here; shares alone have only
  // their dividends.
  const bool option = trade_ && OptionOf(trade_->input.operationCode);
  for (size_t i = 0; i < kAnalysisBoxCount; ++i) {
    const auto box = static_cast<AnalysisBox>(i);
    const bool shown = box == AnalysisBox::kStrike
                           ? option && StrikeInAnalysis(trade_->input.operationCode)
                           : option || (trade_ && box == AnalysisBox::kDividends);
    (*form_)[kAnalysisBoxes[i].label].SetVisible(shown);
    (*form_)[kAnalysisBoxes[i].box].SetVisible(shown);
  }
  for (size_t i = 0; i < kAnalysisBoxCount; ++i) (*form_)[kAnalysisBoxes[i].box].SetText(boxes_[i]);
  for (size_t i = 0; i < kFigureCount; ++i) (*form_)[kFigureLabels[i]].SetText(texts_[i]);
  LayoutFigures();
}

std::vector<std::string> AnalysisPanel::Lines() const {
  std::vector<std::string> lines;
  for (const std::string& text : texts_) {
    if (!text.empty()) lines.push_back(text);
  }
  return lines;
}

}  // namespace ksv
