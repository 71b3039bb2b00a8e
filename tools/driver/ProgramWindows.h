#pragma once
// The calculator's windows as another process sees them: forms are its top-level windows and
// controls their direct children, each named by the window property "KsvName" (a global atom),
// as ui/win32/AutomationNames.h sets them.

#include <windows.h>

#include <optional>
#include <string>

#include "tools/driver/WindowAsking.h"  // SendWithin, for readings of every kind

namespace ksv::driver {

// The kinds of native control the host makes, by window class and style.
enum class NativeKind {
  kEdit,
  kCombo,
  kList,
  kPushButton,
  kRadioButton,
  kGroupBox,
  kStatic,
  kOther
};

HWND FindForm(DWORD processId, const std::string& name);
HWND FindControl(HWND form, const std::string& name);
// The WM_COMMAND id of a menu item of the form, asked through "KsvMenuCommand"; 0 if none,
// or if the item is hidden.
UINT MenuCommandId(HWND form, const std::string& name);

struct MenuItem {
  bool exists = false;
  bool shown = false;  // it and every menu above it are visible
  std::string caption;
};
// A menu item of the form, asked through "KsvMenuCaption"; nullopt when the program does not
// answer in time.
std::optional<MenuItem> MenuItemOf(HWND form, const std::string& name);
struct ControlInfo {
  bool exists = false;
  bool shown = false;      // it and every frame around it are visible, on a shown form
  bool hasWindow = false;  // its own window, found by FindControl
  std::string caption;     // of a control that the form draws itself
};
// A control of the form that is no menu item, asked through "KsvControl", which the form
// answers once every control that has a window has it; nullopt when the program does not
// answer in time.
std::optional<ControlInfo> ControlInfoOf(HWND form, const std::string& name);
// The process's own message boxes that are on the screen: dialogs without a model name.
bool IsMessageBox(HWND hwnd, DWORD processId);
// The system's Open or Save As dialog: a dialog window with a file name box.
bool IsFileDialog(HWND hwnd);
// The file name box of such a dialog.
HWND FileNameBox(HWND dialog);

NativeKind KindOf(HWND control);

// Readings through messages, which cross the process boundary; nullopt when the program does
// not answer in time.
std::optional<std::string> ControlText(HWND control);  // WM_GETTEXT
// A list box's entry through "KsvListText" (its entries are drawn from the program's data),
// a combo box's through CB_GETLBTEXT.
std::optional<std::string> EntryText(HWND control, NativeKind kind, int index);
std::optional<int> EntryCount(HWND control, NativeKind kind);
std::optional<int> SelectedEntry(HWND control, NativeKind kind);

}  // namespace ksv::driver
