#include "tools/driver/MessageBoxes.h"

#include <algorithm>
#include <utility>

#include "platform/win32/Utf8.h"
#include "tools/driver/ProgramWindows.h"

namespace ksv::driver {
namespace {

// MessageBoxW's text is the static control with this id, on Windows and under Wine.
constexpr int kMessageTextId = 0xFFFF;

struct BoxSearch {
  DWORD processId;
  std::vector<HWND> boxes;
};

BOOL CALLBACK CollectBox(HWND hwnd, LPARAM lParam) noexcept {
  auto& search = *reinterpret_cast<BoxSearch*>(lParam);
  if (IsMessageBox(hwnd, search.processId)) search.boxes.push_back(hwnd);
  return TRUE;
}

// A question that a file dialog asks for itself.
bool IsFileDialogQuestion(HWND box) {
  HWND owner = GetWindow(box, GW_OWNER);
  return owner && IsFileDialog(owner);
}

void Press(HWND box, int id) {
  // As a click on the button does.
  SendWithin(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
             reinterpret_cast<LPARAM>(GetDlgItem(box, id)));
}

int ButtonId(ui::Answer answer) {
  switch (answer) {
    case ui::Answer::kOk:
      return IDOK;
    case ui::Answer::kCancel:
      return IDCANCEL;
    case ui::Answer::kYes:
      return IDYES;
    case ui::Answer::kNo:
      return IDNO;
  }
  return IDOK;
}

BOOL CALLBACK FindDefaultButton(HWND hwnd, LPARAM lParam) noexcept {
  if (KindOf(hwnd) != NativeKind::kPushButton ||
      (GetWindowLongW(hwnd, GWL_STYLE) & BS_TYPEMASK) != BS_DEFPUSHBUTTON) {
    return TRUE;
  }
  *reinterpret_cast<int*>(lParam) = GetDlgCtrlID(hwnd);
  return FALSE;
}

}  // namespace

void MessageBoxes::AnswerShown() {
  std::erase_if(answered_, [](HWND box) { return !IsWindow(box) || !IsWindowVisible(box); });
  BoxSearch search{processId_, {}};
  EnumWindows(CollectBox, reinterpret_cast<LPARAM>(&search));
  for (HWND box : search.boxes) {
    if (std::find(answered_.begin(), answered_.end(), box) != answered_.end()) continue;
    answered_.push_back(box);
    if (IsFileDialog(box)) {
      AnswerFileDialog(box);
    } else if (IsFileDialogQuestion(box)) {
      Press(box, IDYES);
    } else {
      Answer(box);
    }
  }
}

void MessageBoxes::Answer(HWND box) {
  scenario::SeenMessage seen;
  seen.title = win32::WindowText(box);
  if (HWND text = GetDlgItem(box, kMessageTextId)) seen.text = ControlText(text).value_or("");
  seen_.push_back(std::move(seen));
  // The box ends and MessageBoxW returns this id.
  Press(box, ButtonFor(box));
}

void MessageBoxes::AnswerFileDialog(HWND dialog) {
  std::optional<std::wstring> path;
  if (!savePaths_.empty()) {
    path = std::move(savePaths_.front());
    savePaths_.pop_front();
  }
  if (!path) {
    Press(dialog, IDCANCEL);
    return;
  }
  SendWithin(FileNameBox(dialog), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path->c_str()));
  // Posted: the dialog may ask before it replaces the file, and that question waits for the
  // next round.
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
}

int MessageBoxes::ButtonFor(HWND box) {
  if (!answers_.empty()) {
    const ui::Answer answer = answers_.front();
    answers_.pop_front();
    return ButtonId(answer);
  }
  // The button drawn as the default is the one Enter presses. Wine's boxes answer
  // DM_GETDEFID with IDOK whatever their buttons, so that is asked only when no button is.
  int id = 0;
  EnumChildWindows(box, FindDefaultButton, reinterpret_cast<LPARAM>(&id));
  if (id != 0) return id;
  if (const auto defId = SendWithin(box, DM_GETDEFID, 0, 0);
      defId && HIWORD(*defId) == DC_HASDEFID) {
    return LOWORD(*defId);
  }
  return IDOK;
}

std::vector<scenario::SeenMessage> MessageBoxes::Take() {
  return std::exchange(seen_, {});
}

}  // namespace ksv::driver
