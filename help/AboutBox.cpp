#include "help/AboutBox.h"

#include <vector>

#include "help/WebLink.h"
#include "ui/CenterForm.h"
#include "ui/Specs.h"

namespace ksv {
namespace {

ui::FormSpec AboutBoxSpec() {
  ui::FormSpec spec = ui::FixedWindow("AboutBox", "About ProgName", {7350, 2280});
  spec.controlBox = false;
  spec.showInTaskbar = false;
  return spec;
}

ui::ControlSpec Label(const char* name, const char* text, ui::Rect bounds, ui::Font font) {
  ui::ControlSpec spec = ui::Captioned(ui::ControlKind::kLabel, name, "", text, bounds);
  spec.font = std::move(font);
  spec.align = ui::Align::kCenter;
  return spec;
}

std::vector<ui::ControlSpec> AboutBoxControls() {
  // Ok is the default and the cancel button: it keeps its ring while the link has the focus.
  // The link stands a margin below the version, Ok two below the link.
  ui::ControlSpec ok = ui::CommandButton("Command1", "&Ok", {2520, 1620, 2055, 495});
  ok.font = {"MS Sans Serif", 9.75, true, false};
  ok.isCancel = true;
  ok.isDefault = true;

  ui::ControlSpec link =
      Label("Label4", kMakerWebAddress, {120, 1095, 7215, 300}, {"MS Sans Serif", 12, true, true});
  link.foreColor = ui::Color{0, 0, 255};
  link.handCursor = true;
  return {ok, Label("Label1", "ProgName", {120, 120, 7215, 495}, {"Arial", 15.75, true, false}),
          Label("Label5", "", {120, 600, 7215, 375}, {"MS Sans Serif", 12, true, false}), link};
}

}  // namespace

AboutBox::AboutBox(ui::Host& host, platform::Launcher& launcher, const std::string& programFolder,
                   const std::string& versionText)
    : host_(host), launcher_(launcher), programFolder_(programFolder), versionText_(versionText) {}

void AboutBox::Create() {
  form_ = std::make_unique<ui::Form>(host_, AboutBoxSpec(), AboutBoxControls());
  ui::Form& form = *form_;
  form.onLoad = [this, &form] {
    ui::CenterForm(form);
    form.SetCaption("About Kestrova");
    form["Label1"].SetText("Kestrova");
    form["Label5"].SetText("Version " + versionText_);
  };
  form["Command1"].onClick = [&form] { form.Unload(); };
  form["Label4"].onClick = [this] { OpenMakerWebSite(programFolder_, launcher_, host_); };
}

void AboutBox::Show() {
  if (Form()) {
    host_.BringToFront(*form_);
    return;
  }
  Create();
  form_->Show();
}

}  // namespace ksv
