#include "mainwin/RollForm.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "calc/ResultText.h"
#include "calc/Run.h"
#include "chart/CampaignPayoff.h"
#include "common/DateText.h"
#include "common/NumberFormat.h"
#include "common/StrictNumber.h"
#include "history/Printing.h"
#include "mainwin/Pickers.h"
#include "ui/CenterForm.h"
#include "ui/Specs.h"

namespace ksv {
namespace {

// In twips, as the commission form: names right-aligned beside their boxes, a row every 360.
constexpr int kTop = 720;
constexpr int kRow = 360;
constexpr int kBoxLeft = 3240;
constexpr int kBoxWidth = 1575;
constexpr int kWidth = 7320;
constexpr int kExpirationRow = 6;
constexpr int kNoteLeft = kBoxLeft + kBoxWidth + 120;
constexpr int kNoteTop = kTop + kRow * kExpirationRow + 330;
// The note has a band of its own under the pickers, where no name on the left would be read
// with it.
constexpr int kNoteHeight = 480;
constexpr int kNoteGap = kNoteHeight - 30;

constexpr int RowTop(int row) {
  return kTop + kRow * row + (row > kExpirationRow ? kNoteGap : 0);
}

constexpr int kButtonTop = RowTop(8) + 120;
// Five buttons across the window, as far from each other as from its edges.
constexpr int kButtonWidth = 1215;
constexpr int kButtonStep = kButtonWidth + 210;
constexpr int kButtonLeft = 210;
constexpr int kResultsTop = kButtonTop + 495;
constexpr int kResultsHeight = 1560;
constexpr int kCampaignTop = kResultsTop + kResultsHeight + 120;
constexpr int kCampaignHeight = 1080;

constexpr const char* kInputError = "Input error";

struct RollBox {
  const char* box;
  const char* label;
  const char* caption;
  RollInput input;
  bool required;
};

// In the order of the boxes on the screen and of their checks.
constexpr std::array<RollBox, 8> kRollBoxes = {{
    {"Text1", "Label1", "Buy-Back Date", RollInput::kBuyBackDate, true},
    {"Text2", "Label2", "Buy-Back Price", RollInput::kBuyBackPrice, true},
    {"Text3", "Label3", "New Option Sale Date", RollInput::kSaleDate, false},
    {"Text4", "Label4", "New Option Sale Price", RollInput::kPremium, true},
    {"Text5", "Label5", "Number of options", RollInput::kCount, true},
    {"Text6", "Label6", "New Strike Price", RollInput::kStrike, true},
    {"Text7", "Label7", "New Expiration Date", RollInput::kExpiration, true},
    {"Text8", "Label8", "Stock Price at New Expiration", RollInput::kExpectedPrice, true},
}};

const RollBox& BoxOf(RollInput input) {
  for (const RollBox& box : kRollBoxes) {
    if (box.input == input) return box;
  }
  return kRollBoxes[0];
}

ui::ControlSpec Text(const char* name, const char* caption, ui::Rect bounds, bool bold) {
  ui::ControlSpec label = ui::Captioned(ui::ControlKind::kLabel, name, "", caption, bounds);
  label.font.bold = bold;
  label.wordWrap = true;
  return label;
}

// The boxes and pickers first, then the buttons: the tab order.
std::vector<ui::ControlSpec> RollFormControls() {
  std::vector<ui::ControlSpec> controls;
  for (int i = 0; i < static_cast<int>(kRollBoxes.size()); ++i) {
    controls.push_back(ui::Box(ui::ControlKind::kTextBox, kRollBoxes[i].box, "",
                               {kBoxLeft, RowTop(i), kBoxWidth, 285}));
    if (kRollBoxes[i].input == RollInput::kExpiration) {
      controls.push_back(ui::Box(ui::ControlKind::kComboBox, "Combo1", "",
                                 {kBoxLeft + kBoxWidth + 120, RowTop(i), 855, 315}));
      controls.push_back(ui::Box(ui::ControlKind::kComboBox, "Combo2", "",
                                 {kBoxLeft + kBoxWidth + 1035, RowTop(i), 1215, 315}));
    }
  }
  const auto button = [](const char* name, const char* caption, int column) {
    return ui::CommandButton(name, caption,
                             {kButtonLeft + kButtonStep * column, kButtonTop, kButtonWidth, 375});
  };
  ui::ControlSpec roll = button("Command1", "&Roll", 0);
  roll.isDefault = true;
  controls.push_back(roll);
  controls.push_back(button("Command2", "Roll &Again", 1));
  controls.push_back(button("Command4", "&Print", 2));
  controls.push_back(button("Command5", "C&hart", 3));
  ui::ControlSpec close = button("Command3", "&Close", 4);
  close.isCancel = true;
  controls.push_back(close);
  for (int i = 0; i < static_cast<int>(kRollBoxes.size()); ++i) {
    ui::ControlSpec label = ui::Captioned(ui::ControlKind::kLabel, kRollBoxes[i].label, "",
                                          kRollBoxes[i].caption, {120, RowTop(i) + 30, 2895, 255});
    label.align = ui::Align::kRight;
    controls.push_back(label);
  }
  // Under the pickers, as wide as both: why the date they give is not the third Friday.
  controls.push_back(
      Text("lblDateNote", "", {kNoteLeft, kNoteTop, kWidth - 120 - kNoteLeft, kNoteHeight}, false));
  controls.push_back(Text("lblRolling", "", {120, 120, kWidth - 240, 480}, true));
  controls.push_back(
      Text("lblResults", "", {120, kResultsTop, kWidth - 240, kResultsHeight}, false));
  controls.push_back(
      Text("lblCampaign", "", {120, kCampaignTop, kWidth - 240, kCampaignHeight}, false));
  return controls;
}

// A text's lines, as the window's labels break them.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t from = 0; from <= text.size();) {
    const size_t end = std::min(text.find("\r\n", from), text.size());
    lines.push_back(text.substr(from, end - from));
    from = end + 2;
  }
  return lines;
}

const char* OptionWord(RollPosition position) {
  return position == RollPosition::kPut ? "put" : "call";
}

}  // namespace

RollForm::RollForm(ui::Host& host, platform::Printer& printer, const Locale& locale)
    : host_(host), printer_(printer), locale_(locale) {}

void RollForm::Create() {
  form_ = std::make_unique<ui::Form>(
      host_,
      ui::FixedWindow("RollForm", "Roll Option", {kWidth, kCampaignTop + kCampaignHeight + 120}),
      RollFormControls());
  ui::Form& form = *form_;
  form.onLoad = [this] {
    ui::CenterForm(*form_);
    FillPickers();
  };
  form["Command1"].onClick = [this] { Roll(); };
  form["Command2"].onClick = [this] { RollAgain(); };
  form["Command3"].onClick = [&form] { form.Unload(); };
  form["Command4"].onClick = [this] { Print(Document(), printer_, host_); };
  form["Command5"].onClick = [this] { Chart(); };
  form["Combo1"].onClick = [this] { PickExpiration(); };
  form["Combo2"].onClick = [this] { PickExpiration(); };
  form["Text7"].onChange = [this] {
    (*form_)["lblDateNote"].SetText(expiration_.For((*form_)["Text7"].Text(), locale_.date));
  };
}

void RollForm::Show() {
  if (!Form()) {
    if (!form_) Create();
    form_->Load();
    Refresh();
  }
  form_->Show();
  (*form_)["Text1"].SetFocus();
}

void RollForm::Follow(const CalcRecord& record, const PayoffInput& charted) {
  first_ = charted;
  campaign_.reset();
  last_.reset();
  rolls_.clear();
  fees_ = record.fees;
  symbol_ = record.Text(Box::kText8);
  const std::optional<RollPosition> position = RollPositionOfKind(record.operationCode);
  const std::optional<DayNumber> sale = ParseDateText(record.Text(Box::kText1), locale_.date);
  const std::optional<DayNumber> expiration = ParseDateText(record.Text(Box::kText2), locale_.date);
  if (position && sale && expiration) {
    const Values& v = record.values;
    campaign_ = FirstCampaign(*position, v.p3, {*sale, v.q, v.o, v.k, *expiration}, fees_);
    if (campaign_) ++campaigns_;
  }
  if (Form()) {
    FillPickers();
    Refresh();
  }
}

void RollForm::Clear() {
  campaign_.reset();
  last_.reset();
  rolls_.clear();
  if (Form()) Refresh();
}

// The years from the one the option rolled expires in, none of them chosen.
void RollForm::FillPickers() {
  if (!campaign_) return;
  ui::Form& form = *form_;
  const int first = DateFromDayNumber(campaign_->open.expiration).year;
  std::vector<std::string> years;
  for (int i = 0; i < kPickerYears; ++i) years.push_back(std::to_string(first + i));
  form["Combo1"].SetEntries(std::move(years));
  // New entries leave no year chosen, but the box would still show the old one's text.
  form["Combo1"].SetListIndex(-1);
  form["Combo2"].SetListIndex(-1);
  if (form["Combo2"].Entries().empty()) {
    for (std::string_view month : kMonthNames) form["Combo2"].AddEntry(std::string(month));
  }
}

// As the main window's pickers: the third Friday, or the trading day before it, with the note.
void RollForm::PickExpiration() {
  ui::Form& form = *form_;
  std::optional<std::string> text = expiration_.Pick(form["Combo1"], form["Combo2"], locale_.date);
  if (text) form["Text7"].SetText(std::move(*text));
}

void RollForm::Refresh() {
  ui::Form& form = *form_;
  form["lblRolling"].SetText(Rolling());
  form["Command1"].SetEnabled(campaign_.has_value());
  form["Command2"].SetEnabled(last_.has_value());
  form["Command4"].SetEnabled(last_.has_value() || !rolls_.empty());
  form["Command5"].SetEnabled(last_.has_value() && first_.has_value());
  if (campaign_ && form["Text5"].Text().empty()) {
    form["Text5"].SetText(FormatNumber(campaign_->open.count, kCountFormat, locale_.number));
  }
  form["lblResults"].SetText(last_ ? ResultLines(*last_) : "");
  std::vector<std::string> lines = rolls_;
  if (last_) lines.push_back(CampaignLine(*last_));
  std::string campaign;
  for (const std::string& line : lines) campaign += (campaign.empty() ? "" : "\r\n") + line;
  form["lblCampaign"].SetText(campaign);
}

std::string RollForm::Money(ksv::Money amount) const {
  return FormattedResult(ResultFormat::kMoney, amount, locale_.number);
}

std::string RollForm::Rolling() const {
  if (!campaign_) return "No option to roll: calculate a kind of transaction that sells one.";
  const SoldOption& open = campaign_->open;
  const std::string symbol = symbol_.empty() ? "" : symbol_ + " ";
  return "Rolling " + FormatNumber(open.count, kCountFormat, locale_.number) + " " + symbol +
         FormatDateShortDay(DateFromDayNumber(open.expiration), locale_.date) + " " +
         OptionWord(campaign_->position) + " strike " +
         FormatNumber(open.strike, kOptionPriceFormat, locale_.number) + " sold for " +
         FormatNumber(open.premium, kOptionPriceFormat, locale_.number) + ", campaign from " +
         FormatDateShortDay(DateFromDayNumber(campaign_->firstSale), locale_.date);
}

std::string RollForm::ResultLines(const RollResult& r) const {
  const auto end = [this](const char* what, const CampaignEnd& e) {
    std::string line =
        std::string(what) + ": profit " + Money(e.profit) + ", annualized " + Money(e.annualized);
    if (e.percent) {
      line += ", " + FormattedResult(ResultFormat::kPercent, *e.percent, locale_.number);
    }
    return line + "\r\n";
  };
  std::string text = "Option closed: received " + Money(r.received) + ", bought back for " +
                     Money(r.buyBackCost) + ", profit " + Money(r.closedProfit) + "\r\n";
  text +=
      std::string("Roll: ") + (r.rollNet < ksv::Money() ? "debit " : "credit ") +
      Money(ksv::Money::FromUnits(r.rollNet.Units() < 0 ? -r.rollNet.Units() : r.rollNet.Units())) +
      " after fees\r\n";
  text += "Campaign over " + std::to_string(r.days) + " days from the first sale:\r\n";
  text += end("If the new option expires worthless", r.expires);
  text += end(
      ("If exercised at " + FormatNumber(r.after.open.strike, kOptionPriceFormat, locale_.number))
          .c_str(),
      r.exercised);
  text +=
      BreakEvenText(r) + ", potential loss " +
      (r.potentialLoss ? Money(*r.potentialLoss) : std::string(SpecialText(Special::kInfinite)));
  if (r.protection) {
    text +=
        ", protection " + FormattedResult(ResultFormat::kProtection, *r.protection, locale_.number);
  }
  return text;
}

std::string RollForm::BreakEvenText(const RollResult& r) const {
  if (r.breakEven) return "New break-even " + Money(*r.breakEven);
  return r.lossAtAnyPrice ? "New break-even: none, a loss at any price"
                          : "New break-even: none, no loss at any price";
}

std::string RollForm::CampaignLine(const RollResult& r) const {
  const SoldOption& next = r.after.open;
  return "Roll " + std::to_string(r.after.rolls) + ": sold " +
         FormatNumber(next.count, kCountFormat, locale_.number) + " " +
         FormatDateShortDay(DateFromDayNumber(next.expiration), locale_.date) + " " +
         OptionWord(r.after.position) + " strike " +
         FormatNumber(next.strike, kOptionPriceFormat, locale_.number) + " for " +
         FormatNumber(next.premium, kOptionPriceFormat, locale_.number) + ", roll " +
         Money(r.rollNet) + ", if exercised " + Money(r.exercised.profit);
}

std::optional<RollTrades> RollForm::ReadTrades() {
  ui::Form& form = *form_;
  const auto fail = [this](std::string text, const char* title) {
    host_.ShowMessage({std::move(text), title});
    return std::nullopt;
  };
  for (const RollBox& box : kRollBoxes) {
    if (box.required && form[box.box].Text().empty()) {
      host_.ShowMessage({std::string(box.caption) + " is required.", "Sorry"});
      form[box.box].SetFocus();
      return std::nullopt;
    }
  }
  const auto invalid = [&](const RollBox& box) {
    form[box.box].SetFocus();
    return fail(std::string("Invalid ") + box.caption, kInputError);
  };
  const auto date = [this](const std::string& text) { return ParseDateText(text, locale_.date); };
  const auto amount = [&](const RollBox& box) -> std::optional<ksv::Money> {
    const std::optional<double> number = StrictNumber(form[box.box].Text(), locale_.number);
    if (!number) return std::nullopt;
    const CheckedMoney value = M(*number);
    if (!value.ok()) return std::nullopt;
    return value.value();
  };
  RollTrades trades;
  const RollBox& buyBackDate = BoxOf(RollInput::kBuyBackDate);
  const RollBox& saleDate = BoxOf(RollInput::kSaleDate);
  const RollBox& expiration = BoxOf(RollInput::kExpiration);
  const std::optional<DayNumber> bought = date(form[buyBackDate.box].Text());
  if (!bought) return invalid(buyBackDate);
  // The new option is sold the day the old one is bought back, unless told otherwise.
  const std::string& saleText = form[saleDate.box].Text();
  const std::optional<DayNumber> sold = saleText.empty() ? bought : date(saleText);
  if (!sold) return invalid(saleDate);
  const std::optional<DayNumber> expires = date(form[expiration.box].Text());
  if (!expires) return invalid(expiration);
  trades.buyBackDate = *bought;
  trades.next.saleDate = *sold;
  trades.next.expiration = *expires;

  struct AmountBox {
    RollInput input;
    ksv::Money* into;
  };
  const AmountBox amounts[] = {{RollInput::kBuyBackPrice, &trades.buyBackPrice},
                               {RollInput::kPremium, &trades.next.premium},
                               {RollInput::kStrike, &trades.next.strike},
                               {RollInput::kExpectedPrice, &trades.expectedPrice}};
  for (const AmountBox& a : amounts) {
    const std::optional<ksv::Money> value = amount(BoxOf(a.input));
    if (!value || *value < ksv::Money()) return invalid(BoxOf(a.input));
    *a.into = *value;
  }
  const RollBox& countBox = BoxOf(RollInput::kCount);
  const std::optional<double> count = StrictNumber(form[countBox.box].Text(), locale_.number);
  const CheckedSingle single = count ? ToSingle(*count) : CheckedSingle::Failed(Fault::kOutOfRange);
  if (!single.ok() || !std::isfinite(single.value()) ||
      !M(static_cast<double>(single.value())).ok()) {
    return invalid(countBox);
  }
  trades.next.count = single.value();
  return trades;
}

// The new option's boxes as the roll read them: its sale date is the buy-back's unless typed.
NewOptionTexts RollForm::ReadTexts() const {
  const ui::Form& form = *form_;
  const std::string& sale = form[BoxOf(RollInput::kSaleDate).box].Text();
  return {sale.empty() ? form[BoxOf(RollInput::kBuyBackDate).box].Text() : sale,
          form[BoxOf(RollInput::kExpiration).box].Text(),
          form[BoxOf(RollInput::kPremium).box].Text(), form[BoxOf(RollInput::kCount).box].Text(),
          form[BoxOf(RollInput::kStrike).box].Text()};
}

void RollForm::Roll() {
  if (!campaign_) return;
  const std::optional<RollTrades> trades = ReadTrades();
  if (!trades) return;
  const RollOutcome outcome = ComputeRoll(*campaign_, *trades, fees_);
  switch (outcome.end) {
    case RollEnd::kDone:
      last_ = outcome.result;
      lastTexts_ = ReadTexts();
      Tell(*last_);
      break;
    case RollEnd::kRefused: {
      const RollBox& box = BoxOf(outcome.refusal->input);
      host_.ShowMessage({RollRefusalText(*outcome.refusal, box.caption), kInputError});
      (*form_)[box.box].SetFocus();
      return;
    }
    case RollEnd::kTooLarge:
      last_.reset();
      host_.ShowMessage({kTooLargeMessage, "Error"});
      break;
    case RollEnd::kDivisionByZero:
      last_.reset();
      host_.ShowMessage({kDivisionByZeroMessage, "Error"});
      break;
  }
  Refresh();
}

// The history's block: which campaign and roll, then the results as the window shows them.
void RollForm::Tell(const RollResult& result) {
  if (!onRolled) return;
  std::vector<std::string> lines = {"Campaign " + std::to_string(campaigns_) + ", " +
                                    CampaignLine(result)};
  for (std::string& line : LinesOf(ResultLines(result))) lines.push_back(std::move(line));
  onRolled(lines, {campaigns_, result, CampaignLine(result)});
}

// The campaign's payoff at the new expiration, in the chart window.
void RollForm::Chart() {
  if (!last_ || !first_ || !onChart) return;
  onChart(CampaignPayoff(*first_, *last_, lastTexts_));
}

// As the main window prints its results: two empty lines, what is rolled, then the last roll's
// results and the campaign's rolls, each block after an empty line.
platform::PrintDocument RollForm::Document() const {
  const ui::Form& form = *form_;
  std::vector<std::string> lines = {"", "", form["lblRolling"].Text()};
  for (const char* block : {"lblResults", "lblCampaign"}) {
    if (form[block].Text().empty()) continue;
    lines.push_back("");
    for (std::string& line : LinesOf(form[block].Text())) lines.push_back(std::move(line));
  }
  return {{lines}};
}

// The new option becomes the one rolled: its roll stays a line of the campaign.
void RollForm::RollAgain() {
  if (!last_) return;
  rolls_.push_back(CampaignLine(*last_));
  campaign_ = last_->after;
  last_.reset();
  ui::Form& form = *form_;
  for (const RollBox& box : kRollBoxes) form[box.box].SetText("");
  FillPickers();
  Refresh();
  form["Text1"].SetFocus();
}

}  // namespace ksv
