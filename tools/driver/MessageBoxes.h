#pragma once
// The message boxes the calculator shows while the driver waits on it: each is read once,
// recorded, and answered with the next scripted answer or its default button.

#include <windows.h>

#include <deque>
#include <vector>

#include "tools/runner/Target.h"
#include "ui/Host.h"

namespace ksv::driver {

class MessageBoxes {
 public:
  explicit MessageBoxes(DWORD processId) : processId_(processId) {}

  void QueueAnswer(ui::Answer answer) { answers_.push_back(answer); }
  // Records and answers every box of the program that is on the screen now.
  void AnswerShown();
  // The boxes recorded since the last call, oldest first.
  std::vector<scenario::SeenMessage> Take();

 private:
  void Answer(HWND box);
  int ButtonFor(HWND box);

  DWORD processId_;
  std::deque<ui::Answer> answers_;
  std::vector<scenario::SeenMessage> seen_;
  // Boxes already answered that may still be closing.
  std::vector<HWND> answered_;
};

}  // namespace ksv::driver
