#pragma once
// The real KSV.exe in a process of its own, started in a fresh program folder and driven only
// through messages, as a user's mouse and keyboard would.

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/win32/Utf8.h"
#include "tools/driver/MessageBoxes.h"
#include "tools/driver/ProgramWindows.h"
#include "tools/runner/Target.h"

namespace ksv::driver {

class Win32Target final : public scenario::Target {
 public:
  // inPlace: programFile runs from its own folder, which is neither copied to nor removed.
  explicit Win32Target(std::wstring programFile, bool inPlace = false);
  ~Win32Target() override;
  Win32Target(const Win32Target&) = delete;
  Win32Target& operator=(const Win32Target&) = delete;

  scenario::Status SetToday(CivilDate date) override;
  scenario::Status SetScreen(int width, int height) override;
  scenario::Status PlaceUninstaller() override;
  scenario::Status WriteProgramFile(const std::string& name, const std::string& content) override;

  scenario::Status Start() override;
  scenario::Status Click(const scenario::ObjectName& name) override;
  scenario::Status Type(const scenario::ObjectName& name, const std::string& text) override;
  scenario::Status Focus(const scenario::ObjectName& name) override;
  scenario::Status Choose(const scenario::ObjectName& name, const std::string& entry) override;
  scenario::Status Close(const scenario::ObjectName& form) override;
  void QueueAnswer(ui::Answer answer) override { boxes_.QueueAnswer(answer); }
  void QueueSavePath(const std::optional<std::string>& name) override {
    boxes_.QueueSavePath(name ? std::optional(folder_ + win32::ToUtf16(*name)) : std::nullopt);
  }
  std::vector<scenario::SeenMessage> TakeMessages() override { return boxes_.Take(); }

  scenario::Reading<std::string> Text(const scenario::ObjectName& name) override;
  scenario::Reading<bool> Shown(const scenario::ObjectName& name) override;
  scenario::Reading<std::vector<std::string>> History() override;
  scenario::Reading<int> ListCount(const scenario::ObjectName& name) override;
  scenario::Reading<std::string> ProgramFile(const std::string& name) override;
  scenario::Reading<std::string> Printout() override;

 private:
  // A named object on the screen: a form, one of its controls, or one of its menu items.
  struct Located {
    scenario::Status status;
    HWND form = nullptr;
    HWND control = nullptr;
    std::optional<MenuItem> menu;      // when it names a menu item
    std::optional<ControlInfo> drawn;  // when it names a label or frame that the form draws
    UINT menuId = 0;                   // of a menu item that shows and is no separator line
    NativeKind kind = NativeKind::kOther;
  };
  Located Locate(const scenario::ObjectName& name);
  // What a user can reach: on a window that is shown, and not hidden itself.
  Located LocateUsable(const scenario::ObjectName& name);
  bool Running() const;

  // Runs `action` (messages sent to the program) on a worker thread, answering the message
  // boxes that the program shows meanwhile, and returns when the action has returned.
  scenario::Status Drive(const std::function<void()>& action);
  void EndProgram();

  std::wstring programFile_;  // the KSV.exe that each run copies, or runs in place
  bool inPlace_ = false;
  std::wstring folder_;  // the program folder, ends in "\"
  HANDLE process_ = nullptr;
  HANDLE mainThread_ = nullptr;
  DWORD processId_ = 0;
  MessageBoxes boxes_{0};
};

}  // namespace ksv::driver
