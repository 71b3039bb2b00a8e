#pragma once
// A control of the model that has a window of its own. One class for each kind (NativeKinds.h
// lists them, one row a kind) owns its window class and styles, what it does once its window is
// made and at each change of the model, the notifications it turns into the model's events,
// its colours and what its subclass adds to its class. The form window makes the windows in
// its tab order, reflects to each control the messages that Windows sends the parent about it,
// and runs its subclassed messages as messages of the form (FormWindow::ChildProc).

#include <windows.h>

#include <optional>

#include "ui/Control.h"
#include "ui/win32/FormColours.h"
#include "platform/win32/Handles.h"
#include "ui/win32/NativeStyles.h"

namespace ksv::ui::win32 {

// Why the focus or a notification comes, as the form window knows it.
struct NotificationContext {
  bool programChange = false;  // the program is changing the control: no user event
  bool focusOnly = false;      // the program or the window's activation moves the focus
  bool arrowKey = false;       // an arrow key moves the focus within a group of option buttons
};

class NativeControl {
 public:
  explicit NativeControl(Control& control) : control_(control) {}
  virtual ~NativeControl() = default;
  NativeControl(const NativeControl&) = delete;
  NativeControl& operator=(const NativeControl&) = delete;

  // Makes the window, a child of `form` with the command id `id`, in the model's state; false
  // when Windows refused.
  bool Create(HWND form, UINT id, const RECT& bounds, bool startsGroup, HFONT font);
  // Before the window goes: its name and its class's procedure back.
  void Release();

  HWND Hwnd() const { return hwnd_; }
  Control& Model() const { return control_; }

  // The model changed: the window follows. The caller keeps the program's change in progress
  // for what the window echoes.
  virtual void Apply(Change change);
  virtual void Place(const RECT& bounds);
  virtual void SetFont(HFONT font);
  // An option button right after `previous` may continue its group; everything else opens one.
  virtual bool ContinuesGroupOf(const Control& /*previous*/) const { return false; }
  virtual bool TakesFocus() const { return true; }
  // Enter presses it when it has the focus.
  virtual bool IsPushButton() const { return false; }

  // Reflected from the form window: WM_COMMAND's code, WM_CTLCOLORSTATIC, WM_SETCURSOR, and the
  // owner-drawn messages (WM_MEASUREITEM, WM_DRAWITEM, WM_CHARTOITEM).
  virtual void OnCommand(int /*code*/, const NotificationContext& /*context*/) {}
  virtual LRESULT OnColour(HDC dc, const FormColours& colours) const;
  bool OnSetCursor() const;
  virtual std::optional<LRESULT> OnOwnerMessage(UINT /*message*/, WPARAM /*wParam*/,
                                                LPARAM /*lParam*/) {
    return std::nullopt;
  }

  // A subclassed control's own messages, around its class's procedure: an answer before the
  // class sees the message (nullopt to let it), and the result after it. `attached`: the form
  // is still the model's, so the model may be told.
  virtual std::optional<LRESULT> BeforeClass(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/,
                                             bool /*attached*/) {
    return std::nullopt;
  }
  virtual LRESULT AfterClass(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/, LRESULT result,
                             bool /*attached*/) {
    return result;
  }
  LRESULT CallClassProc(UINT message, WPARAM wParam, LPARAM lParam);

 protected:
  virtual WindowStyles Styles(bool startsGroup) const = 0;
  // Once the window is made, the rest of the model's state that its text does not carry.
  virtual void Made(const RECT& /*bounds*/) {}
  // Under `proc` (FormWindow::ChildProc), which calls CallClassProc for the class's own.
  void Subclass(WNDPROC proc);
  HFONT Font() const { return font_; }

 private:
  void Unsubclass();

  Control& control_;
  HWND hwnd_ = nullptr;
  HFONT font_ = nullptr;
  ksv::win32::UniqueGlobalAtom name_;
  WNDPROC classProc_ = nullptr;
};

}  // namespace ksv::ui::win32
