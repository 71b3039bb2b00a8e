#pragma once
// The native window of one form: a top-level window, and a native child for each control that
// has a window of its own (NativeKinds.h), all children of that window so that every
// notification reaches its procedure, placed at the absolute client position that the model's
// parent chain gives. Frames and labels (not links) the window draws itself, beneath its
// children (DrawnLayer.h).
//
// Its files, by job:
//   FormWindow.cpp            lifetime, the form's own state (caption, place, show), size and
//                             DPI, the focus
//   FormWindowChildren.cpp    the children: made in tab order, some later, in their z-order;
//                             placed, shown and kept in step with the model; found by window;
//                             their subclass procedure
//   FormWindowMessages.cpp    the window procedure, one small function per message, and what
//                             it reflects to the children
//   FormWindowDefaultButton.cpp  which push button shows the default ring
//   FormWindowAutomation.cpp  the answers to the driver (AutomationProtocol.h)
//   FormWindowReadable.cpp    what a screen reader finds in it: the drawn labels and frames
//                             (AccessibleForm.h), and the changes it is told of

#include <windows.h>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "ui/Form.h"
#include "ui/InProgress.h"
#include "ui/win32/AutomationProtocol.h"
#include "ui/win32/DrawnLayer.h"
#include "ui/win32/FormColours.h"
#include "platform/win32/Handles.h"
#include "ui/win32/NativeControl.h"
#include "ui/win32/ReadableItems.h"

namespace ksv::ui::win32 {

class Win32Host;

class FormWindow final : public ReadableItems {
 public:
  static constexpr const wchar_t* kClassName = automation::kFormClassName;
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam,
                                     LPARAM lParam) noexcept;
  // The procedure of a subclassed child: its own messages run as messages of its form, around
  // its class's procedure (NativeControl::BeforeClass, AfterClass).
  static LRESULT CALLBACK ChildProc(HWND hwnd, UINT message, WPARAM wParam,
                                    LPARAM lParam) noexcept;
  // The model control of a child window of a form window; null once the window, its form
  // window or the model is gone. For callers that hold only the window, a screen reader's say.
  static const Control* ModelOfChild(HWND child) noexcept;

  FormWindow(Win32Host& host, Form& form);
  ~FormWindow();
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  // Makes the window, hidden; false when Windows refused. Its controls come later: those that
  // show as the window first shows, the others once the program is idle (MakeWaitingControls),
  // or earlier when the program needs one.
  bool Create(HWND owner);
  // Controls not made yet, and making them all, in the order Create would have made them.
  bool HasWaitingControls() const { return form_ && made_ < makeOrder_.size(); }
  void MakeWaitingControls();
  // The model goes away: the window hides now and is never again told of the model. The host
  // destroys it once none of its messages is running (see InMessage).
  void Detach();

  HWND Hwnd() const { return hwnd_; }
  Form* Model() const { return form_; }
  bool InMessage() const { return inMessage_.Active(); }

  // Each of these may run form code (a GotFocus, say) that unloads the form: the host must
  // not touch this object after calling one of them.
  void SyncForm(bool activate);
  void SyncControl(const Control& control, Change change);
  void Focus(const Control& control);

  // FormWindowDefaultButton.cpp: after every move of the focus within the window, and after
  // each key that the dialog manager handled, which resets the buttons' styles as it moves the
  // focus by Tab.
  void ShowDefaultRing();

  // The font the control is drawn in, whether the form draws it or it has a window.
  HFONT FontOf(const Control& control) const;

  // FormWindowReadable.cpp: the labels and frames that a reader finds in the form.
  std::vector<ReadableItem> VisibleReadableItems() const override;

 private:
  // Runs work as one message of this window: exceptions stop here, and a window whose model
  // went away meanwhile is destroyed once the outermost call ends.
  template <typename Work>
  static void Dispatch(FormWindow* self, Work&& work) noexcept {
    {
      const InProgress::Scope message = self->inMessage_.Enter();
      try {
        work();
      } catch (...) {
        ReportStrayException();
      }
    }
    if (!self->InMessage()) MessagesEnded(self);
  }
  // After this, self may be gone.
  static void MessagesEnded(FormWindow* self) noexcept;
  static void ReportStrayException() noexcept;
  // The form window behind a window of the form class, or null once it is gone.
  static FormWindow* Of(HWND form) noexcept;

  // FormWindow.cpp
  void FitClientArea();
  void FitWorkArea();
  void ReportOuterSize();
  void RestoreFocus();
  HWND FirstTabStop() const;
  int Px(int twips) const;
  // The window's DPI, which the model keeps (Form::HostScaled).
  int Dpi() const { return form_ ? form_->Dpi() : kDefaultDpi; }

  // FormWindowChildren.cpp
  void PlanControls();
  void MakeShowingControls();
  void MakeAllControls();
  // Makes the control's native window unless it has one, in its place in the z-order.
  void MakeControl(size_t index);
  bool StartsGroup(size_t index) const;
  void Place(size_t index);
  void PlaceWithin(const Control& container);
  void ApplyFonts();
  void UpdateVisibility(const Control& changed);
  void RebuildMenu();
  // A command's enabled state set on the bar as it is, without making the bar again (which
  // makes Windows lay out the frame anew); false when the bar has no such command.
  bool EnableMenuCommand(size_t index);
  // What the drawn controls need repainted is handed to Windows in one piece when the
  // outermost message ends: each InvalidateRect is a trip to the Wine server.
  void RefreshDrawnWithin(const Control& container);
  void RefreshAllDrawn();
  Control& ControlAt(size_t index) const { return *form_->Controls()[index]; }
  std::optional<size_t> IndexOf(const Control& control) const;
  std::optional<size_t> IndexOfId(int id) const;
  // The native control whose window is `hwnd`, a child of this window; by id alone for a
  // message that comes while the window is being made.
  NativeControl* NativeOf(HWND hwnd) const;
  NativeControl* NativeOfId(int id) const;
  static UINT CommandId(size_t index) { return static_cast<UINT>(kFirstCommandId + index); }
  NotificationContext Context() const;

  // FormWindowMessages.cpp: one function per message.
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void OnCommand(WPARAM wParam, LPARAM lParam);
  void ShowCutTextOnDefaultButton(const NativeControl& native, int code);
  void OnMenuChosen(int id);
  void OnCancelKey();
  LRESULT OnDefaultButtonQuery() const;
  LRESULT OnCtlColorStatic(HDC dc, HWND child);
  bool OnEraseBackground(HDC dc);
  void OnPaint();
  void OnPrintClient(HDC dc, LPARAM what);
  void OnActivate(WPARAM wParam);
  void OnSize(WPARAM kind);
  void OnMove();
  void OnDpiChanged(int dpi, const RECT& suggested);
  bool OnSetCursor(HWND under, int hitTest) const;
  // The form's smallest size, when it has one, into the system's question.
  bool OnMinMaxQuery(MINMAXINFO& info) const;
  std::optional<LRESULT> OnOwnerMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // High contrast may have come or gone: every colour of the program's own is chosen again.
  void OnColoursChanged();

  // FormWindowReadable.cpp
  LRESULT OnFormObjectQuery(WPARAM flags) const;
  // Tells readers who follow the window of each change that the drawn layer reports.
  void Announce(const Control& control) const;
  void NotifyDrawnChange(const DrawnLayer::Item& item, DrawnLayer::ItemChange change) const;

  // FormWindowAutomation.cpp: one of the protocol's questions, or nullopt for another message.
  std::optional<LRESULT> AnswerAutomation(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMenuCommandQuery(WPARAM atom) const;
  LRESULT OnMenuCaptionQuery(WPARAM atom, HWND replyTo) const;
  LRESULT OnControlQuery(WPARAM atom, HWND replyTo);

  // Below this lie IDOK and IDCANCEL, which the dialog manager sends for Enter and Esc.
  static constexpr size_t kFirstCommandId = 100;

  Win32Host& host_;
  Form* form_;  // null once detached
  HWND hwnd_ = nullptr;
  ksv::win32::UniqueGlobalAtom name_;
  FormColours colours_;
  DrawnLayer drawn_;
  // By the model's index: null for a control without a window of its own.
  std::vector<std::unique_ptr<NativeControl>> natives_;
  // The controls with a native window, in the order they are made: the tab order and the
  // z-order; and each one's place in it (kNoRank for the others).
  std::vector<size_t> makeOrder_;
  std::vector<size_t> rank_;
  static constexpr size_t kNoRank = static_cast<size_t>(-1);
  size_t made_ = 0;  // how many of them have their window
  std::unordered_map<const Control*, size_t> indexOf_;
  InProgress inMessage_;
  InProgress quiet_;      // control changes made by the program
  InProgress placing_;    // window moves made by the program: not the user's move or resize
  InProgress focusOnly_;  // a focus change by the program or by activation
  bool sizeReported_ = false;
  HWND savedFocus_ = nullptr;      // the control that had the focus when the window went inactive
  HWND requestedFocus_ = nullptr;  // Focus() in progress: activation must not pick another
};

}  // namespace ksv::ui::win32
