#include "history/PreviousForm.h"

#include <cmath>
#include <vector>

#include "history/Printing.h"
#include "ui/CenterForm.h"
#include "ui/Specs.h"

namespace ksv {
namespace {

// A sizable window, designed by its outer size.
ui::FormSpec PreviousFormSpec() {
  ui::FormSpec spec =
      ui::FixedWindow("PreviousForm", "List of previous computations", {6690, 5940});
  spec.sizeIsClientArea = false;
  spec.border = ui::BorderStyle::kSizable;
  spec.minButton = true;
  spec.maxButton = true;
  spec.showInTaskbar = false;
  return spec;
}

std::vector<ui::ControlSpec> PreviousFormControls() {
  ui::ControlSpec close = ui::CommandButton("Command1", "&Close", {3960, 5280, 1215, 495});
  close.isCancel = true;
  return {ui::Box(ui::ControlKind::kListBox, "List1", "", {120, 120, 6375, 4935}),
          ui::CommandButton("Command2", "&Print", {1680, 5280, 1215, 495}), close};
}

// VB-style assignment of a computed twip value: to the nearest whole twip, halves to even.
int Twips(double value) {
  return static_cast<int>(std::nearbyint(value));
}

}  // namespace

PreviousForm::PreviousForm(ui::Host& host, const HistoryLines& history, platform::Printer& printer)
    : host_(host), history_(history), printer_(printer) {}

void PreviousForm::Create() {
  form_ = std::make_unique<ui::Form>(host_, PreviousFormSpec(), PreviousFormControls());
  ui::Form& form = *form_;
  form.onLoad = [&form] { ui::CenterForm(form); };
  form.onResize = [this] { Resize(); };
  form["Command2"].onClick = [this] { PrintHistory(history_, printer_, host_); };
  form["Command1"].onClick = [&form] { form.Unload(); };
}

void PreviousForm::FillHistoryList() {
  if (!Form()) {
    Create();
    form_->Load();
  }
  (*form_)["List1"].SetEntries(history_);
}

void PreviousForm::ShowHistory() {
  FillHistoryList();
  form_->Show();
  form_->SetState(ui::WindowState::kNormal);
}

// Each rule stands alone: one that would give a negative size, in a very small or minimised
// window, is skipped and the next still runs.
void PreviousForm::Resize() {
  ui::Form& form = *form_;
  ui::Control& list = form["List1"];
  ui::Control& print = form["Command2"];
  ui::Control& close = form["Command1"];
  const double width = form.Width();
  const double height = form.Height();
  const double buttonLeft = (width - close.Bounds().width) / 4;

  if (const int w = Twips(width - 3 * list.Bounds().left); w >= 0) {
    list.Resize(w, list.Bounds().height);
  }
  print.Move(Twips(buttonLeft), print.Bounds().top);
  close.Move(Twips(buttonLeft * 3), close.Bounds().top);
  if (const int h = Twips(height - close.Bounds().height - 800); h >= 0) {
    list.Resize(list.Bounds().width, h);
  }
  const int top = list.Bounds().top + list.Bounds().height + 200;
  close.Move(close.Bounds().left, top);
  print.Move(print.Bounds().left, close.Bounds().top);
}

}  // namespace ksv
