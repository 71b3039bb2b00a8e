#pragma once
// The controls of the main window that its code works with, each looked up once, as the window
// is built: a name that the layout does not make stops the program right there, in every build,
// so that the first test that builds the window fails instead of a user's click.

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/Inputs.h"
#include "calc/Kinds.h"
#include "mainwin/OperationLayouts.h"
#include "ui/Form.h"

namespace ksv {

struct MainControls {
  explicit MainControls(const ui::Form& form);

  ui::Control& Text1;
  ui::Control& Text2;
  ui::Control& Text5;
  ui::Control& Text7;
  std::array<ui::Control*, kBoxCount> boxes;  // Text1 to Text9, by Box
  ui::Control& Combo1;
  ui::Control& Combo2;
  ui::Control& Command1;  // Calculate
  ui::Control& Command2;  // Print Results
  ui::Control& Command3;  // Today
  ui::Control& Command4;  // History
  ui::Control& mnuPayoffChart;
  ui::Control& mnuRoll;
  ui::Control& mnuUninstallKestrova;
  ui::Control& mnuExit;
  ui::Control& mnuCommissions;
  ui::Control& mnuInstructions;
  ui::Control& mnuAbout;
  ui::Control& lblID;
  ui::Control& lblDateNote;  // why the expiration date is not the third Friday, or no trading day
  // The kinds' buttons, by RowOf(OperationCode), and what each operation switches and relabels.
  std::array<ui::Control*, kKindCount> kindButtons;
  std::array<std::vector<ui::Control*>, kSwitchedCount> switched;
  std::array<ui::Control*, kCaptionedCount> captioned;
  // Each result value with the text that clearing the results gives it.
  std::vector<std::pair<ui::Control*, std::string_view>> clearedValues;

  ui::Control& KindButton(int16_t operationCode) const {
    return *kindButtons[RowOf(operationCode)];
  }
};

}  // namespace ksv
