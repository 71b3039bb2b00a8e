#include "history/PreviousForm.h"

#include <array>
#include <cmath>
#include <vector>

#include "history/History.h"
#include "history/HistoryCsv.h"
#include "history/Printing.h"
#include "ui/CenterForm.h"
#include "ui/Specs.h"

namespace ksv {
namespace {

// In twips: the list's margin, the buttons' size, and what the Resize rules keep below the
// list for the buttons and above them.
constexpr int kMargin = 120;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 495;
constexpr int kBelowList = 800;
constexpr int kAboveButtons = 200;
// The list at its least: room for its scroll bar's two whole arrows and a thumb between them
// at 96 to 192 DPI, and so for four entries of its face at least.
constexpr int kLeastListHeight = 1200;

// The smallest outer size at which Resize keeps the buttons a margin apart (they stand at one,
// three and five sixths of the width that Close leaves) and the list at its least.
constexpr ui::Size kLeastSize{kButtonWidth + 3 * (kButtonWidth + kMargin),
                              kButtonHeight + kBelowList + kLeastListHeight};

// A sizable window, designed by its outer size.
ui::FormSpec PreviousFormSpec() {
  ui::FormSpec spec =
      ui::FixedWindow("PreviousForm", "List of previous computations", {6690, 5940});
  spec.sizeIsClientArea = false;
  spec.border = ui::BorderStyle::kSizable;
  spec.minButton = true;
  spec.maxButton = true;
  spec.showInTaskbar = false;
  spec.minimumSize = kLeastSize;
  return spec;
}

std::vector<ui::ControlSpec> PreviousFormControls() {
  const auto button = [](const char* name, const char* caption, int left) {
    return ui::CommandButton(name, caption, {left, 5280, kButtonWidth, kButtonHeight});
  };
  ui::ControlSpec close = button("Command1", "&Close", 3960);
  close.isCancel = true;
  return {ui::Box(ui::ControlKind::kListBox, "List1", "", {kMargin, kMargin, 6375, 4935}),
          button("Command2", "&Print", 912), button("Command3", "&Save...", 2738), close};
}

// VB-style assignment of a computed twip value: to the nearest whole twip, halves to even.
int Twips(double value) {
  return static_cast<int>(std::nearbyint(value));
}

}  // namespace

PreviousForm::PreviousForm(ui::Host& host, const HistoryLines& history,
                           const HistoryRecords& records, platform::Printer& printer,
                           platform::Files& files)
    : host_(host), history_(history), records_(records), printer_(printer), files_(files) {}

void PreviousForm::Create() {
  form_ = std::make_unique<ui::Form>(host_, PreviousFormSpec(), PreviousFormControls());
  ui::Form& form = *form_;
  form.onLoad = [&form] { ui::CenterForm(form); };
  form.onResize = [this] { Resize(); };
  list_ = &form["List1"];
  // No label names the list; a reader hears each line with its frame.
  list_->SetReadAs("Previous computations", "");
  list_->SetEntryReading([this](size_t index) { return HistoryLineReading(history_, index); });
  buttons_ = {&form["Command2"], &form["Command3"], &form["Command1"]};
  buttons_[0]->onClick = [this] { PrintHistory(history_, printer_, host_); };
  buttons_[1]->onClick = [this, &form] { SaveHistory(records_, files_, form, saveFolder_); };
  buttons_[2]->onClick = [&form] { form.Unload(); };
}

void PreviousForm::FillHistoryList() {
  if (!Form()) {
    Create();
    form_->Load();
  }
  list_->SetEntries(history_);
}

void PreviousForm::ShowHistory() {
  FillHistoryList();
  form_->Show();
  form_->SetState(ui::WindowState::kNormal);
}

// Each rule stands alone: one that would give a negative size, in a very small or minimised
// window, is skipped and the next still runs.
void PreviousForm::Resize() {
  ui::Control& list = *list_;
  // Left to right, at one, three and five sixths of the room the buttons leave.
  ui::Control& close = *buttons_.back();
  const double width = form_->Width();
  const double height = form_->Height();
  const double step = (width - close.Bounds().width) / 6;

  if (const int w = Twips(width - 3 * list.Bounds().left); w >= 0) {
    list.Resize(w, list.Bounds().height);
  }
  for (size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i]->Move(Twips(step * static_cast<double>(2 * i + 1)), buttons_[i]->Bounds().top);
  }
  if (const int h = Twips(height - close.Bounds().height - kBelowList); h >= 0) {
    list.Resize(list.Bounds().width, h);
  }
  const int top = list.Bounds().top + list.Bounds().height + kAboveButtons;
  for (ui::Control* button : buttons_) button->Move(button->Bounds().left, top);
}

}  // namespace ksv
