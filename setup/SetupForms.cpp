#include "setup/SetupForms.h"

#include <algorithm>
#include <vector>

#include "ui/CenterForm.h"
#include "ui/Specs.h"

namespace ksv::setup {
namespace {

const ui::Font kBoldFont{"MS Sans Serif", 9.75, true, false};
const ui::Font kBannerFont{"MS Sans Serif", 24, true, false};

// In twips: the text's margins at its side and above, and the buttons' size.
constexpr int kTextLeft = 240;
constexpr int kTextTop = 120;
constexpr int kButtonWidth = 1335;
constexpr int kButtonHeight = 615;

// The smallest inside at which LayOutHelpForm keeps the buttons a margin apart (they stand at
// one and two thirds of the width that one leaves) and the text as tall as a button.
constexpr ui::Size kLeastInside{4 * kButtonWidth + 3 * kTextLeft,
                                3 * kTextTop + 2 * kButtonHeight};

ui::FormSpec HelpFormSpec() {
  ui::FormSpec spec = ui::FixedWindow("HelpForm", "Help", {7800, 5940});
  spec.sizeIsClientArea = false;
  spec.border = ui::BorderStyle::kSizable;
  spec.controlBox = false;
  spec.minimumSize = kLeastInside;
  spec.minimumIsClientArea = true;  // as the layout measures it
  return spec;
}

std::vector<ui::ControlSpec> HelpFormControls() {
  // In tab order: the button that goes on first, then the text, then the one that quits.
  ui::ControlSpec install =
      ui::CommandButton("Command1", "&Install", {1440, 5160, kButtonWidth, kButtonHeight});
  install.font = kBoldFont;
  install.isDefault = true;

  ui::ControlSpec text =
      ui::Box(ui::ControlKind::kTextBox, "Text1", "", {kTextLeft, kTextTop, 7215, 4815});
  text.font = kBoldFont;
  text.multiLine = true;
  text.readOnly = true;

  ui::ControlSpec cancel =
      ui::CommandButton("Command2", "&Cancel", {4200, 5160, kButtonWidth, kButtonHeight});
  cancel.font = kBoldFont;
  cancel.isCancel = true;
  return {install, text, cancel};
}

ui::FormSpec WaitFormSpec() {
  ui::FormSpec spec = ui::FixedWindow("WaitForm", "", {6960, 2250});
  spec.sizeIsClientArea = false;
  spec.border = ui::BorderStyle::kFixedDialog;
  spec.controlBox = false;
  spec.titleBar = false;
  spec.backColor = ui::Color{0xC0, 0xC0, 0xC0};
  return spec;
}

ui::ControlSpec Banner(const char* name, const char* text, ui::Rect bounds, ui::Color color) {
  ui::ControlSpec spec = ui::Captioned(ui::ControlKind::kLabel, name, "", text, bounds);
  spec.font = kBannerFont;
  spec.align = ui::Align::kCenter;
  spec.foreColor = color;
  return spec;
}

std::vector<ui::ControlSpec> WaitFormControls() {
  ui::ControlSpec dots =
      ui::Captioned(ui::ControlKind::kLabel, "lblDots", "", "", {240, 1680, 6615, 255});
  dots.font = kBoldFont;
  return {Banner("Label1", "Working", {120, 240, 6615, 615}, {0, 0, 0xFF}),
          Banner("Label2", "Please Wait", {120, 960, 6735, 495}, {0xFF, 0, 0}), dots};
}

// The form measures in whole pixels, each length converted once; the model keeps twips.
struct PixelScale {
  int dpi;
  int Pixels(int twips) const { return ui::TwipsToPixels(twips, dpi); }
  int Twips(int pixels) const { return ui::PixelsToTwips(pixels, dpi); }
};

}  // namespace

std::unique_ptr<ui::Form> MakeHelpForm(ui::Host& host) {
  auto form = std::make_unique<ui::Form>(host, HelpFormSpec(), HelpFormControls());
  ui::Form& made = *form;
  made.onLoad = [&made] { ui::CenterForm(made); };
  made.onResize = [&made] { LayOutHelpForm(made); };
  // No label names the text: a reader hears what it is about.
  made["Text1"].SetReadAs("What Kestrova does", "");
  return form;
}

std::unique_ptr<ui::Form> MakeWaitForm(ui::Host& host) {
  auto form = std::make_unique<ui::Form>(host, WaitFormSpec(), WaitFormControls());
  ui::Form& made = *form;
  made.onLoad = [&made] { ui::CenterForm(made); };
  return form;
}

void LayOutHelpForm(ui::Form& form) {
  ui::Control& text = form["Text1"];
  ui::Control& install = form["Command1"];
  ui::Control& cancel = form["Command2"];
  const PixelScale scale{form.Dpi()};
  const int innerWidth = form.ClientPixels().width;
  const int innerHeight = form.ClientPixels().height;
  const int margin = scale.Pixels(text.Bounds().left);
  const int gap = scale.Pixels(text.Bounds().top);
  const int buttonWidth = scale.Pixels(install.Bounds().width);
  const int buttonHeight = scale.Pixels(install.Bounds().height);

  const int width = std::max(innerWidth - 2 * margin, 100);
  const int height = std::max(innerHeight - 3 * gap - buttonHeight, 20);
  text.Resize(scale.Twips(width), scale.Twips(height));
  // The buttons stand at a third and two thirds of the room beside them, each rounded once.
  const int room = std::max(innerWidth - buttonWidth, 0);
  const int buttonTop = scale.Twips(height + 2 * gap);
  install.Move(scale.Twips(ui::ScaleRounded(room, 1, 3)), buttonTop);
  cancel.Move(scale.Twips(ui::ScaleRounded(room, 2, 3)), buttonTop);
}

}  // namespace ksv::setup
