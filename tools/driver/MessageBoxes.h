#pragma once
// The message boxes the calculator shows while the driver waits on it: each is read once,
// recorded, and answered with the next scripted answer or its default button. A Save As dialog
// gets the next scripted path, or is cancelled; its own question before it replaces a file is
// answered Yes, as choosing that file means.

#include <windows.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "tools/runner/Target.h"
#include "ui/Host.h"

namespace ksv::driver {

class MessageBoxes {
 public:
  explicit MessageBoxes(DWORD processId) : processId_(processId) {}

  void QueueAnswer(ui::Answer answer) { answers_.push_back(answer); }
  void QueueSavePath(std::optional<std::wstring> path) { savePaths_.push_back(std::move(path)); }
  // Records and answers every box of the program that is on the screen now.
  void AnswerShown();
  // The boxes recorded since the last call, oldest first.
  std::vector<scenario::SeenMessage> Take();

 private:
  void Answer(HWND box);
  void AnswerFileDialog(HWND dialog);
  int ButtonFor(HWND box);

  DWORD processId_;
  std::deque<ui::Answer> answers_;
  std::deque<std::optional<std::wstring>> savePaths_;
  std::vector<scenario::SeenMessage> seen_;
  // Boxes already answered that may still be closing.
  std::vector<HWND> answered_;
};

}  // namespace ksv::driver
