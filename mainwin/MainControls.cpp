#include "mainwin/MainControls.h"

#include <string>

#include "calc/ResultsTable.h"

namespace ksv {

MainControls::MainControls(const ui::Form& form)
    : Text1(form["Text1"]),
      Text2(form["Text2"]),
      Text5(form["Text5"]),
      Text7(form["Text7"]),
      Combo1(form["Combo1"]),
      Combo2(form["Combo2"]),
      Command1(form["Command1"]),
      Command2(form["Command2"]),
      Command3(form["Command3"]),
      Command4(form["Command4"]),
      mnuPayoffChart(form["mnuPayoffChart"]),
      mnuRoll(form["mnuRoll"]),
      mnuUninstallKestrova(form["mnuUninstallKestrova"]),
      mnuExit(form["mnuExit"]),
      mnuCommissions(form["mnuCommissions"]),
      mnuInstructions(form["mnuInstructions"]),
      mnuAbout(form["mnuAbout"]),
      lblID(form[kDescriptionLabel]),
      lblDateNote(form["lblDateNote"]) {
  for (int i = 0; i < kBoxCount; ++i) boxes[i] = &form[kBoxNames[i].box];
  for (const OperationLayout& layout : kOperationLayouts) {
    kindButtons[RowOf(layout.code)] = &form[layout.button];
  }
  for (int i = 0; i < kSwitchedCount; ++i) {
    for (std::string_view name : SwitchedControls(static_cast<Switched>(i))) {
      switched[i].push_back(&form[name]);
    }
  }
  for (int i = 0; i < kCaptionedCount; ++i) {
    captioned[i] = &form[CaptionedControl(static_cast<Captioned>(i))];
  }
  for (const ResultFrame& frame : kResultFrames) {
    for (const ResultRow& row : frame.Rows())
      clearedValues.emplace_back(&form[row.value], row.clearedText);
  }
}

}  // namespace ksv
