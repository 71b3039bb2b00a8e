#include "mainwin/MainFormLayout.h"

#include <string>

#include "calc/ResultsTable.h"
#include "ui/Specs.h"

namespace ksv {
namespace {

using ui::Align;
using ui::Box;
using ui::Captioned;
using ui::ControlKind;
using ui::ControlSpec;
using ui::Rect;

constexpr ui::Color kResultBlue{0, 0, 255};
// Name labels end 105 twips left of their box and a little lower, so that their text sits
// on the line of the box's text.
constexpr int kLabelGap = 105;
constexpr int kLabelDrop = 45;
constexpr int kLabelHeight = 255;

ControlSpec Frame(std::string name, std::string parent, std::string caption, Rect bounds) {
  return Captioned(ControlKind::kFrame, std::move(name), std::move(parent), std::move(caption),
                   bounds);
}

ControlSpec Button(std::string name, std::string parent, std::string caption, Rect bounds,
                   bool isDefault = false) {
  ControlSpec spec = Captioned(ControlKind::kCommandButton, std::move(name), std::move(parent),
                               std::move(caption), bounds);
  spec.isDefault = isDefault;
  return spec;
}

ControlSpec Option(std::string name, std::string caption, int top) {
  return Captioned(ControlKind::kOptionButton, std::move(name), "Frame1", std::move(caption),
                   {120, top, 2895, 255});
}

// A right-aligned label that names the box standing at boxLeft on the same line.
ControlSpec NameLabel(std::string name, std::string parent, std::string caption, int left, int top,
                      int boxLeft) {
  ControlSpec spec =
      Captioned(ControlKind::kLabel, std::move(name), std::move(parent), std::move(caption),
                {left, top + kLabelDrop, boxLeft - kLabelGap - left, kLabelHeight});
  spec.align = Align::kRight;
  return spec;
}

// One row of a result frame: the row's name on the left, its value in blue on the right.
void ResultRowControls(std::vector<ControlSpec>& c, const ResultFrame& frame, const ResultRow& row,
                       int top) {
  constexpr int kValueLeft = 2040;
  const std::string parent(frame.name);
  c.push_back(NameLabel(std::string(row.name), parent, std::string(row.caption), 120,
                        top - kLabelDrop, kValueLeft));
  ControlSpec value = Captioned(ControlKind::kLabel, std::string(row.value), parent,
                                std::string(row.designText), {kValueLeft, top, 1935, kLabelHeight});
  value.foreColor = kResultBlue;
  c.push_back(std::move(value));
}

ControlSpec Menu(std::string name, std::string parent, std::string caption) {
  ControlSpec spec;
  spec.kind = caption == "-" ? ControlKind::kSeparator : ControlKind::kMenu;
  spec.name = std::move(name);
  spec.parent = std::move(parent);
  spec.text = std::move(caption);
  return spec;
}

}  // namespace

ui::FormSpec MainFormSpec() {
  ui::FormSpec spec = ui::FixedWindow("MainForm", "Kestrova", {10425, 6945});
  spec.border = ui::BorderStyle::kFixedDialog;
  spec.minButton = true;
  return spec;
}

std::vector<ControlSpec> MainFormControls() {
  std::vector<ControlSpec> c;
  c.push_back(Frame("Frame1", "", "Transaction", {120, 0, 3135, 2055}));
  c.push_back(Frame("Frame2", "", "Dates", {120, 2160, 5775, 1455}));
  c.push_back(Frame("Frame3", "", "Stock Information", {120, 3720, 5775, 1695}));
  c.push_back(Frame("Frame4", "", "Option Information", {120, 5520, 5775, 1335}));
  c.push_back(Frame("Frame5", "", "Results", {6000, 360, 4335, 6495}));
  for (const ResultFrame& frame : kResultFrames) {
    c.push_back(Frame(std::string(frame.name), "Frame5", std::string(frame.caption),
                      {120, frame.top, 4095, frame.height}));
  }

  // Boxes and buttons, in tab order.
  c.push_back(Box(ControlKind::kTextBox, "Text1", "Frame2", {2160, 240, 1575, 285}));
  c.push_back(Box(ControlKind::kTextBox, "Text2", "Frame2", {2160, 600, 1575, 285}));
  c.push_back(Box(ControlKind::kComboBox, "Combo1", "Frame2", {4440, 240, 1215, 315}));
  c.push_back(Box(ControlKind::kComboBox, "Combo2", "Frame2", {4440, 600, 1215, 315}));
  c.push_back(Box(ControlKind::kTextBox, "Text8", "Frame3", {3600, 240, 1935, 285}));
  c.push_back(Box(ControlKind::kTextBox, "Text3", "Frame3", {3600, 600, 1935, 285}));
  c.push_back(Box(ControlKind::kTextBox, "Text4", "Frame3", {3600, 960, 1935, 285}));
  c.push_back(Box(ControlKind::kTextBox, "Text5", "Frame3", {3600, 1320, 1935, 285}));
  c.push_back(Box(ControlKind::kTextBox, "Text6", "Frame4", {3240, 240, 2295, 285}));
  c.push_back(Box(ControlKind::kTextBox, "Text7", "Frame4", {3240, 600, 2295, 285}));
  c.push_back(Box(ControlKind::kTextBox, "Text9", "Frame4", {3240, 960, 2295, 285}));
  c.push_back(Button("Command1", "", "&Calculate", {3480, 360, 1575, 375}, true));
  c.push_back(Button("Command3", "Frame2", "&Today", {2160, 960, 1575, 375}));
  c.push_back(Button("Command2", "", "&Print Results", {3480, 840, 1575, 375}));
  c.push_back(Button("Command4", "", "&History", {3480, 1320, 1575, 375}));
  // The kinds of transaction come last in the tab order, one stop for the group, in their
  // order on screen.
  c.push_back(Option("Option1", "Buy/Sell Stock", 240));
  c.push_back(Option("Option2", "Sell call on stock you own", 480));
  c.push_back(Option("Option7", "Buy stock, sell call", 720));
  c.push_back(Option("Option5", "Sell naked call", 960));
  c.push_back(Option("Option3", "Buy call", 1200));
  c.push_back(Option("Option4", "Sell put", 1440));
  c.push_back(Option("Option6", "Buy/Sell option", 1680));

  c.push_back(NameLabel("Label1", "Frame2", "", 120, 240, 2160));
  c.push_back(NameLabel("Label2", "Frame2", "", 120, 600, 2160));
  c.push_back(NameLabel("Label3", "Frame2", "Year", 3840, 240, 4440));
  c.push_back(NameLabel("Label4", "Frame2", "Month", 3720, 600, 4440));
  // Why the expiration date is what it is, beside the button row, in the analysis's plain face.
  ControlSpec dateNote =
      Captioned(ControlKind::kLabel, "lblDateNote", "Frame2", "", {3840, 960, 1815, 480});
  dateNote.font.bold = false;
  dateNote.wordWrap = true;
  c.push_back(std::move(dateNote));
  c.push_back(NameLabel("Label10", "Frame3", "Stock Symbol (optional)", 120, 240, 3600));
  c.push_back(NameLabel("Label5", "Frame3", "", 120, 600, 3600));
  c.push_back(NameLabel("Label6", "Frame3", "", 120, 960, 3600));
  c.push_back(NameLabel("Label7", "Frame3", "Number of shares", 120, 1320, 3600));
  c.push_back(NameLabel("Label8", "Frame4", "", 120, 240, 3240));
  c.push_back(NameLabel("Label9", "Frame4", "Number of options", 120, 600, 3240));
  c.push_back(NameLabel("Label11", "Frame4", "", 120, 960, 3240));

  c.push_back(Captioned(ControlKind::kLabel, std::string(kTransactionCaptionLabel), "Frame5",
                        std::string(kTransactionCaption), {120, 240, 4095, kLabelHeight}));
  ControlSpec id = Captioned(ControlKind::kLabel, std::string(kDescriptionLabel), "Frame5", "",
                             {120, 480, 4095, 615});
  id.foreColor = kResultBlue;
  id.wordWrap = true;
  c.push_back(id);

  for (const ResultFrame& frame : kResultFrames) {
    int top = 240;
    for (const ResultRow& row : frame.Rows()) {
      ResultRowControls(c, frame, row, top);
      top += 240;
    }
  }

  c.push_back(Menu("mnuFiles", "", "&Files"));
  c.push_back(Menu("mnuPayoffChart", "mnuFiles", "Payoff &Chart"));
  c.push_back(Menu("mnuRoll", "mnuFiles", "&Roll Option..."));
  c.push_back(Menu("mnuUninstallKestrova", "mnuFiles", "&Uninstall Kestrova"));
  c.push_back(Menu("mnuDummyF1", "mnuFiles", "-"));
  c.push_back(Menu("mnuExit", "mnuFiles", "E&xit"));
  c.push_back(Menu("mnuCommissions", "", "C&ommissions"));
  c.push_back(Menu("mnuHelp", "", "&Help"));
  c.push_back(Menu("mnuInstructions", "mnuHelp", "&Instructions"));
  c.push_back(Menu("mnuDummyH1", "mnuHelp", "-"));
  c.push_back(Menu("mnuAbout", "mnuHelp", "&About"));
  return c;
}

}  // namespace ksv
