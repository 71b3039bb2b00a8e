#include "settings/CommissionForm.h"

#include <array>
#include <optional>
#include <vector>

#include "common/LeadingNumber.h"
#include "settings/Settings.h"
#include "ui/CenterForm.h"
#include "ui/Specs.h"

namespace ksv {
namespace {

struct FeeBox {
  const char* box;
  const char* label;
  const char* caption;
  Money Commissions::*fee;
};

constexpr std::array<FeeBox, 5> kFeeBoxes = {{
    {"Text1", "Label1", "Stock Trade Flat Fee", &Commissions::stockTrade},
    {"Text2", "Label2", "Option Trade Flat Fee", &Commissions::optionTrade},
    {"Text3", "Label3", "Option Trade Per Option Fee", &Commissions::perOptionTrade},
    {"Text4", "Label4", "Option Execution Flat Fee", &Commissions::optionExecute},
    {"Text5", "Label5", "Option Execution Per Option Fee", &Commissions::perOptionExecute},
}};

ui::ControlSpec Button(const char* name, const char* caption, int left) {
  return ui::CommandButton(name, caption, {left, 1920, 975, 495});
}

// The boxes first, then the buttons: the tab order.
std::vector<ui::ControlSpec> CommissionFormControls() {
  std::vector<ui::ControlSpec> controls;
  for (int i = 0; i < 5; ++i) {
    controls.push_back(
        ui::Box(ui::ControlKind::kTextBox, kFeeBoxes[i].box, "", {3240, 120 + 360 * i, 1575, 285}));
  }
  ui::ControlSpec save = Button("Command1", "&Save", 240);
  save.isDefault = true;
  controls.push_back(save);
  controls.push_back(Button("Command3", "&Help", 2040));
  ui::ControlSpec cancel = Button("Command2", "&Cancel", 3840);
  cancel.isCancel = true;
  controls.push_back(cancel);
  for (int i = 0; i < 5; ++i) {
    ui::ControlSpec label = ui::Captioned(ui::ControlKind::kLabel, kFeeBoxes[i].label, "",
                                          kFeeBoxes[i].caption, {120, 150 + 360 * i, 2895, 255});
    label.align = ui::Align::kRight;
    controls.push_back(label);
  }
  return controls;
}

}  // namespace

CommissionForm::CommissionForm(ui::Form& mainForm, Commissions& fees,
                               const SettingsPlace& place, platform::Files& files,
                               InstructionViewer& viewer)
    : mainForm_(mainForm),
      fees_(fees),
      place_(place),
      files_(files),
      viewer_(viewer) {}

void CommissionForm::Create() {
  form_ = std::make_unique<ui::Form>(
      mainForm_.GetHost(),
      ui::FixedWindow("CommissionForm", "Commission Information Form", {4935, 2670}),
      CommissionFormControls());
  ui::Form& form = *form_;
  form.onLoad = [this] { Load(); };
  form.onClose = [this] { Close(); };
  form["Command1"].onClick = [this] { Save(); };
  form["Command2"].onClick = [this] { Close(); };
  form["Command3"].onClick = [this] {
    viewer_.ShowInstructions("1) Stock trade flat fee - ", "The Commission Information Form will ",
                             form_.get());
  };
  for (const FeeBox& fee : kFeeBoxes) {
    ui::Control& box = form[fee.box];
    // Entering a box by the keyboard or the mouse selects the whole amount, so that typing
    // replaces it.
    box.onGotFocus = [this, &box] { SelectWhole(box); };
    box.onClick = [this, &box] { SelectWhole(box); };
  }
}

void CommissionForm::Open() {
  if (!Form()) Create();
  form_->Show();
  // A form whose window could not be made is said so; the main window stays, or nothing would
  // be left on the screen to go on with.
  if (!form_->Loaded()) {
    mainForm_.GetHost().ShowMessage(
        {form_->LoadFailure().value_or("") + " loading CommissionForm", "Error"});
    return;
  }
  mainForm_.Hide();
}

void CommissionForm::Load() {
  ui::CenterForm(*form_);
  for (const FeeBox& fee : kFeeBoxes) (*form_)[fee.box].SetText((fees_.*fee.fee).PlainText());
}

void CommissionForm::SelectWhole(ui::Control& box) {
  box.Select(0, 0);
  box.Select(0, static_cast<int>(box.Text().size()));
}

void CommissionForm::Save() {
  // An amount beyond the range of money is not stored: the form stays open, nothing changed.
  Commissions typed = fees_;
  for (const FeeBox& fee : kFeeBoxes) {
    const CheckedMoney amount = M(LeadingNumber((*form_)[fee.box].Text()));
    if (!amount.ok()) {
      form_->GetHost().ShowMessage(
          {std::string("Invalid ") + (*form_)[fee.label].Text(), "Input error"});
      return;
    }
    typed.*fee.fee = amount.value();
  }
  fees_ = typed;
  SaveSettings(place_, fees_, files_, form_->GetHost());
  Close();
}

void CommissionForm::Close() {
  mainForm_.Show();
  form_->Unload();
}

}  // namespace ksv
