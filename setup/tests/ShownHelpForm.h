#pragma once
// The installer's description window as the installer shows it, with a caption of the test's
// own and a line of text, on the real Win32 host.

#include <windows.h>

#include <memory>
#include <string>

#include "platform/win32/Utf8.h"
#include "setup/SetupForms.h"
#include "ui/win32/Win32Host.h"

namespace ksv::setup::test {

struct ShownHelpForm {
  std::unique_ptr<ui::Form> form;
  HWND window = nullptr;  // null when it did not show
};

inline ShownHelpForm ShowHelpForm(ui::win32::Win32Host& host, const std::string& caption) {
  ShownHelpForm shown{MakeHelpForm(host)};
  shown.form->Load();
  shown.form->SetCaption(caption);
  (*shown.form)["Text1"].SetText("Kestrova works out the profit of a trade.");
  shown.form->Show();
  host.ProcessPendingMessages();
  shown.window = FindWindowW(L"KsvForm", ksv::win32::ToUtf16(caption).c_str());
  return shown;
}

}  // namespace ksv::setup::test
