#pragma once
// The host of the real program: a native window for each loaded form, kept in step with the
// model, and the native notifications turned into the model's events.

#include <windows.h>

#include <memory>
#include <vector>

#include "ui/Host.h"
#include "ui/InProgress.h"
#include "ui/win32/FontCache.h"
#include "platform/win32/Handles.h"

namespace ksv::ui::win32 {

class FormWindow;

class Win32Host final : public Host {
 public:
  Win32Host();
  ~Win32Host() override;
  Win32Host(const Win32Host&) = delete;
  Win32Host& operator=(const Win32Host&) = delete;

  std::optional<std::string> Attach(Form& form) override;
  void Detach(Form& form) override;
  void FormChanged(Form& form) override;
  void ControlChanged(Control& control, Change change) override;
  Answer ShowMessage(const MessageBoxSpec& box) override;
  std::optional<std::string> AskSavePath(Form& owner, const SaveFileRequest& request) override;
  std::optional<std::string> DocumentsFolder() override;
  void SetFocus(Control& control) override;
  Size ScreenSize() override;
  Rect WorkArea(const Form& form) override;
  void ProcessPendingMessages() override;
  // Sets the idle event of Run as it first waits: a program without a message loop is idle
  // there.
  bool AwaitInput() override;
  void Refresh(Form& form) override;
  void ShowTopmost(Form& form) override;
  void BringToFront(Form& form) override;
  [[noreturn]] void EndProgram() override;

  // The message loop, until WM_QUIT (posted once the last form is unloaded); returns its code.
  // Once what the start queued has run, the first paint included, and before it first waits,
  // it sets the event "Local\KsvIdle-<process id>": the hand-shake that tells a test driver
  // (and the startup benchmark) that startup is over (see AutomationNames.h).
  int Run();

  // For the form windows.
  FontCache& Fonts() { return fonts_; }
  // The font a control of a made window is drawn in; null while its window is not made.
  HFONT FontOf(const Control& control) const;
  // Destroys a detached window whose last message has ended.
  void Reap(FormWindow* window);
  // An arrow key is moving the focus within a group of option buttons.
  bool ArrowKeyInProgress() const { return arrowKey_.Active(); }
  // A key the user pressed is being delivered: what it does (a focus moved by Tab, say) comes
  // from the keyboard, not from the mouse or the program.
  bool KeyInProgress() const { return key_.Active(); }

 private:
  FormWindow* WindowOf(const Form& form) const;
  void ShowDefaultRingOf(HWND root);
  bool IsFormWindow(HWND hwnd) const;
  HWND HiddenOwner();
  HWND MessageBoxOwner() const;
  // Disables every form window but the owner for as long as a modal box is up, as the owner
  // alone would not be; returns those to enable again.
  std::vector<HWND> DisableAllBut(HWND owner);
  void EnableAgain(const std::vector<HWND>& disabled);
  // Puts the shown topmost windows back in front of the others.
  void RaiseTopmost();
  // Sends one message on its way, through the dialog manager for Tab, Enter, Esc and Alt keys.
  void Deliver(MSG& message);
  // Delivers every message waiting; false when it met WM_QUIT, which it leaves in the queue.
  bool DrainQueue();
  // The hand-shake with a test driver: the program waits for the user from now on.
  void SignalIdle();
  // Idle time: the controls that did not show when their window first showed are made now.
  bool HasWaitingControls() const;
  void MakeWaitingControls();

  FontCache fonts_;
  ksv::win32::UniqueHwnd hiddenOwner_;  // owner of the forms kept off the taskbar; outlives them
  std::vector<std::unique_ptr<FormWindow>> windows_;   // of loaded forms, in loading order
  std::vector<std::unique_ptr<FormWindow>> detached_;  // waiting for their last message to end
  ksv::win32::UniqueHandle idleEvent_;
  InProgress running_;         // the message loop of Run
  InProgress showingTopmost_;  // a form shown by ShowTopmost, which must not take activation
  InProgress arrowKey_;        // the key being delivered, not one further out, is an arrow
  InProgress key_;             // a key is being delivered
};

}  // namespace ksv::ui::win32
