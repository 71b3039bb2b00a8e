#include "help/InstructionViewer.h"

#include <algorithm>
#include <vector>

#include "common/TextCut.h"
#include "ui/CenterForm.h"
#include "ui/PlaceBeside.h"
#include "ui/Specs.h"

namespace ksv {
namespace {

constexpr ui::Size kHelpForm{7800, 5940};
constexpr ui::Rect kText{240, 120, 7215, 4815};
constexpr ui::Rect kOk{3240, 5160, 1335, 615};

ui::FormSpec HelpFormSpec() {
  ui::FormSpec spec = ui::FixedWindow("HelpForm", "Help", kHelpForm);
  spec.controlBox = false;
  return spec;
}

std::vector<ui::ControlSpec> HelpFormControls() {
  ui::ControlSpec text = ui::Box(ui::ControlKind::kTextBox, "Text1", "", kText);
  text.text = "Text1\r\n";
  text.multiLine = true;
  text.readOnly = true;

  ui::ControlSpec ok = ui::CommandButton("Command1", "&Ok", kOk);
  // With no close box, Ok is the one way out: Enter and Esc both press it.
  ok.isDefault = true;
  ok.isCancel = true;
  return {text, ok};
}

// The Ok button and a dozen lines of the text still fit at half the designed size each way.
constexpr ui::Size kLeastViewer{3900, 2970};

// Made smaller to fit beside a form, the text keeps its margins and Ok stays centred under it.
void LayOutHelpForm(ui::Form& form) {
  const int width = ui::PixelsToTwips(form.ClientPixels().width, form.Dpi());
  const int height = ui::PixelsToTwips(form.ClientPixels().height, form.Dpi());
  if (width <= 0 || height <= 0) return;
  form["Text1"].Resize(std::max(0, width - (kHelpForm.width - kText.width)),
                       std::max(0, height - (kHelpForm.height - kText.height)));
  form["Command1"].Move((width - kOk.width) / 2, height - (kHelpForm.height - kOk.top));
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
      ui::PlaceBeside(form, *explained, kLeastViewer);
    } else {
      ui::CenterForm(form);
    }
    // It floats above the other windows.
    form.GetHost().ShowTopmost(form);
    // Its design size is its inside: shown, it has its frame, which may no longer fit there.
    if (explained) ui::PlaceBeside(form, *explained, kLeastViewer);
  };
  form.onResize = [&form] { LayOutHelpForm(form); };
  form["Command1"].onClick = [&form] { form.Unload(); };
  text_ = &form["Text1"];
  // No label names the text: a reader hears what it holds.
  text_->SetReadAs("Instructions", "");
}

void InstructionViewer::ShowInstructions(std::string_view startText, std::string_view endText,
                                         ui::Form* explained) {
  const std::string text = ReadInstructions();
  if (!Form()) Create();
  // Its caption before its Load, which shows it: it appears, and is read, with its own name.
  form_->SetCaption("Kestrova Help");
  explained_ = explained;
  form_->Load();
  explained_ = nullptr;
  form_->Show();
  text_->SetText(std::string(CutBetweenMarkers(text, startText, endText)));
  // Shown or reused, it comes in front of the window it serves and takes the keyboard, so that
  // Enter and Esc close it.
  host_.BringToFront(*form_);
  text_->SetFocus();
}

}  // namespace ksv
