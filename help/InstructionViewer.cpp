#include "help/InstructionViewer.h"

#include <vector>

#include "common/TextCut.h"
#include "ui/CenterForm.h"
#include "ui/PlaceBeside.h"
#include "ui/Specs.h"

namespace ksv {
namespace {

ui::FormSpec HelpFormSpec() {
  ui::FormSpec spec = ui::FixedWindow("HelpForm", "Help", {7800, 5940});
  spec.controlBox = false;
  return spec;
}

std::vector<ui::ControlSpec> HelpFormControls() {
  ui::ControlSpec text = ui::Box(ui::ControlKind::kTextBox, "Text1", "", {240, 120, 7215, 4815});
  text.text = "Text1\r\n";
  text.multiLine = true;
  text.readOnly = true;

  ui::ControlSpec ok = ui::CommandButton("Command1", "&Ok", {3240, 5160, 1335, 615});
  // With no close box, Ok is the one way out: Enter and Esc both press it.
  ok.isDefault = true;
  ok.isCancel = true;
  return {text, ok};
}

}  // namespace

InstructionViewer::InstructionViewer(ui::Host& host, platform::Files& files,
                                     const std::string& programFolder)
    : host_(host), files_(files), programFolder_(programFolder) {}

std::string InstructionViewer::ReadInstructions() const {
  const std::string path = programFolder_ + kInstructionFileName;
  if (!files_.Exists(path)) {
    return "*************  Unable to find instruction file.  *************";
  }
  const platform::ReadResult file = files_.ReadAnsiText(path, platform::kGuideReadLimit);
  if (file.tooLarge) {
    return "The instruction file " + path + " is too large to be the guide (more than " +
           std::to_string(platform::kGuideReadLimit / (1024 * 1024)) +
           " MB): no instructions are shown.";
  }
  if (!file.ok) return "The instruction file " + path + " could not be read: " + file.error;
  return file.content;
}

void InstructionViewer::Create() {
  form_ = std::make_unique<ui::Form>(host_, HelpFormSpec(), HelpFormControls());
  ui::Form& form = *form_;
  form.onLoad = [this, &form] {
    ui::Form* explained = explained_;
    if (explained) {
      ui::PlaceBeside(form, *explained);
    } else {
      ui::CenterForm(form);
    }
    // It floats above the other windows.
    form.GetHost().ShowTopmost(form);
    // Its design size is its inside: shown, it has its frame, which may no longer fit there.
    if (explained) ui::PlaceBeside(form, *explained);
  };
  form["Command1"].onClick = [&form] { form.Unload(); };
  text_ = &form["Text1"];
  // No label names the text: a reader hears what it holds.
  text_->SetReadAs("Instructions", "");
}

void InstructionViewer::ShowInstructions(std::string_view startText, std::string_view endText,
                                         ui::Form* explained) {
  const std::string text = ReadInstructions();
  if (!Form()) Create();
  explained_ = explained;
  form_->Load();
  explained_ = nullptr;
  form_->SetCaption("Kestrova Help");
  form_->Show();
  text_->SetText(std::string(CutBetweenMarkers(text, startText, endText)));
  // Shown or reused, it comes in front of the window it serves and takes the keyboard, so that
  // Enter and Esc close it.
  host_.BringToFront(*form_);
  text_->SetFocus();
}

}  // namespace ksv
