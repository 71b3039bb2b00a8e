#pragma once
// The native window of one form: a top-level window, and one native child for each control
// that is not a menu item, a frame or a label, all children of that window so that every
// notification reaches its procedure, placed at the absolute client position that the model's
// parent chain gives. Frames and labels (not links) the window draws itself, beneath its
// children (DrawnControls.h).

#include <windows.h>

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/Form.h"
#include "ui/win32/DrawnControls.h"
#include "ui/win32/Handles.h"
#include "ui/win32/LabelTips.h"
#include "ui/win32/OwnerDrawnList.h"
#include "ui/win32/ReadableItems.h"

namespace ksv::ui::win32 {

class Win32Host;

class FormWindow final : public ReadableItems {
 public:
  static constexpr wchar_t kClassName[] = L"KsvForm";
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam,
                                     LPARAM lParam) noexcept;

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
  bool InMessage() const { return depth_ > 0; }

  // Each of these may run form code (a GotFocus, say) that unloads the form: the host must
  // not touch this object after calling one of them.
  void SyncForm(bool activate);
  void SyncControl(const Control& control, Change change);
  void Focus(const Control& control);

  // The font the control is drawn in, whether the form draws it or it has a window.
  HFONT FontOf(const Control& control) const;

  // FormWindowReadable.cpp: the labels and frames that a reader finds in the form.
  std::vector<ReadableItem> VisibleReadableItems() const override;

 private:
  struct Native {
    HWND hwnd = nullptr;
    UniqueGlobalAtom name;
    std::vector<std::string> entries;  // what a combo box's list holds
    // A control that the form draws: as it was drawn last, and whether its text was cut.
    std::string drawnText;
    RECT drawnAt{};
    bool drawnShowing = false;
    bool cut = false;
    ListWidth listWidth;          // a list box's widest entry
    WNDPROC classProc = nullptr;  // under one of our procedures (BoxProc...): its class's
  };

  // Counts a program-made change in progress, while its echoes are no user events.
  class Guard {
   public:
    explicit Guard(int& count) : count_(count) { ++count_; }
    ~Guard() { --count_; }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

   private:
    int& count_;
  };

  // Runs work as one message of this window: exceptions stop here, and a window whose model
  // went away meanwhile is destroyed once the outermost call ends.
  template <typename Work>
  static void Dispatch(FormWindow* self, Work&& work) noexcept {
    ++self->depth_;
    try {
      work();
    } catch (...) {
      ReportStrayException();
    }
    Leave(self);
  }
  // After this, self may be gone.
  static void Leave(FormWindow* self) noexcept;
  static void ReportStrayException() noexcept;
  static LRESULT CALLBACK BoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
  static LRESULT CALLBACK ListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
  static LRESULT CALLBACK ReadProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
  static LRESULT CALLBACK LinkProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
  static LRESULT AnswerObjectQuery(FormWindow* self, HWND hwnd, UINT message, WPARAM wParam,
                                   LPARAM lParam) noexcept;
  // The form window behind a window of the form class, or null once it is gone.
  static FormWindow* Of(HWND form) noexcept;
  void Subclass(size_t index, WNDPROC proc);
  void Unsubclass(Native& native);
  LRESULT CallClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  // FormWindowMessages.cpp: one function per message.
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void OnCommand(WPARAM wParam, LPARAM lParam);
  void OnControlNotification(Control& control, int code, HWND from);
  void OnMenuChosen(int id);
  void OnCancelKey();
  LRESULT OnCtlColorStatic(HDC dc, HWND child);
  bool OnEraseBackground(HDC dc);
  void OnActivate(WPARAM wParam);
  void OnSize(WPARAM kind);
  void OnMove();
  void OnDpiChanged(int dpi, const RECT& suggested);
  LRESULT OnDefaultButtonQuery() const;
  LRESULT OnMenuCommandQuery(WPARAM atom) const;
  LRESULT OnMenuCaptionQuery(WPARAM atom, HWND replyTo) const;
  LRESULT OnListTextQuery(HWND list, WPARAM index, HWND replyTo) const;
  LRESULT OnControlQuery(WPARAM atom, HWND replyTo);
  void OnPaint();
  void OnPrintClient(HDC dc, LPARAM what);
  LRESULT OnBoxObjectQuery(HWND box, WPARAM flags) const;
  LRESULT OnFormObjectQuery(WPARAM flags) const;
  void NotifyDrawnChange(size_t index, bool shownChanged, bool textChanged) const;
  // The name a reader gives the box: its name label's caption.
  static std::optional<std::wstring> BoxName(HWND box);
  // The live form window of a child, or null.
  static const FormWindow* FormOfChild(HWND child);
  // A picture's ReadName or ReadDescription, asked the same way.
  static std::optional<std::wstring> ReadText(HWND child,
                                              const std::string& (Control::*part)() const);
  // The text of a list's entry, asked the same way.
  static std::optional<std::wstring> EntryText(HWND list, long index);
  LRESULT OnMeasureItem(MEASUREITEMSTRUCT& item);
  LRESULT OnDrawItem(const DRAWITEMSTRUCT& item) const;
  LRESULT OnCharToItem(wchar_t typed, int caret, HWND list) const;
  bool OnSetCursor(HWND under, int hitTest) const;
  void OnBoxClicked(HWND box);

  // FormWindow.cpp: making the controls and keeping them in step.
  void PlanControls();
  // The frames and labels that the form draws: painting them, and keeping what was painted
  // and the tooltips of cut labels in step with the model, repainting only what changed.
  void PaintDrawn(HDC dc, const RECT& area);
  CaptionColours ColoursOf(const Control& control) const;
  // Whether colours of the program's own show: not under high contrast.
  bool OwnColours() const;
  void OnColoursChanged();
  void RefreshDrawn(size_t index, HDC dc);
  void RefreshDrawnWithin(const Control& container);
  void RefreshAllDrawn();
  void OpenTheme();
  void InvalidateDrawn(size_t index, const RECT& at, bool captionOnly, HDC dc);
  // What the drawn controls need repainted is saved up and handed to Windows in one piece
  // when the outermost message ends: each InvalidateRect is a trip to the Wine server.
  void InvalidateLater(const RECT& area);
  void InvalidateSaved();
  void MakeShowingControls();
  // Makes the control's native window unless it has one, in its place in the z-order.
  void MakeControl(size_t index);
  void CreateControl(size_t index);
  bool StartsGroup(size_t index) const;
  RECT PixelBounds(const Control& control) const;
  void Place(size_t index);
  void PlaceWithin(const Control& container);
  void ApplyFonts();
  // A list box scrolls sideways as far as its widest entry.
  void FitListWidth(size_t index);
  void FitClientArea();
  void ReportOuterSize();
  void UpdateVisibility(const Control& changed);
  void RebuildMenu();
  void RestoreFocus();
  HWND FirstTabStop() const;
  int Px(int twips) const;

  Control& ControlAt(size_t index) const { return *form_->Controls()[index]; }
  std::optional<size_t> IndexOf(const Control& control) const;
  std::optional<size_t> IndexOfId(int id) const;
  // The control whose native window is `hwnd`, a child of this window.
  const Control* ControlOf(HWND hwnd) const;
  static UINT CommandId(size_t index) { return static_cast<UINT>(kFirstCommandId + index); }

  // Below this lie IDOK and IDCANCEL, which the dialog manager sends for Enter and Esc.
  static constexpr size_t kFirstCommandId = 100;

  Win32Host& host_;
  Form* form_;  // null once detached
  HWND hwnd_ = nullptr;
  UniqueGlobalAtom name_;
  UniqueBrush background_;       // of a form with a colour of its own
  std::vector<Native> natives_;  // by the model's index
  // The controls with a native window, in the order they are made: the tab order and the
  // z-order; and each one's place in it (kNoRank for menus).
  std::vector<size_t> makeOrder_;
  std::vector<size_t> rank_;
  static constexpr size_t kNoRank = static_cast<size_t>(-1);
  size_t made_ = 0;                // how many of them have their window
  std::vector<size_t> drawOrder_;  // the frames from the outermost in, then the labels
  LabelTips tips_;
  std::vector<RECT> unpainted_;  // saved up by InvalidateLater
  UniqueTheme buttonTheme_;      // draws the frames when the system has a visual style
  UniqueFont themeCaptionFont_;  // of the frames, when the theme names one
  std::unordered_map<const Control*, size_t> indexOf_;
  int dpi_ = 96;
  int depth_ = 0;
  int quiet_ = 0;           // control changes made by the program
  int placing_ = 0;         // window moves made by the program: not the user's move or resize
  bool focusOnly_ = false;  // a focus change by the program or by activation is in progress
  bool sizeReported_ = false;
  HWND savedFocus_ = nullptr;      // the control that had the focus when the window went inactive
  HWND requestedFocus_ = nullptr;  // Focus() in progress: activation must not pick another
};

}  // namespace ksv::ui::win32
