// A list box, owner-drawn without data (OwnerDrawnList.h): the native list holds a count, the
// form reflects the drawing messages here, the list scrolls sideways as far as its widest
// entry, and it stands as tall as whole entries fill its place. Subclassed so that it answers the driver's "KsvListText", and a reader, who finds no
// strings in it, its entries from the model.

#include <utility>
#include <vector>

#include "ui/win32/AutomationNames.h"
#include "ui/win32/ChildReading.h"
#include "ui/win32/FormWindow.h"
#include "ui/win32/NativeKinds.h"
#include "ui/win32/NativeState.h"
#include "ui/win32/OwnerDrawnList.h"

namespace ksv::ui::win32 {
namespace {

class ListBox final : public NativeControl {
 public:
  using NativeControl::NativeControl;

  void Apply(Change change) override {
    NativeControl::Apply(change);
    if (change == Change::kEntries) {
      ApplyEntries();
      FitWidth();
      ShowWholeEntries();  // a sideways bar may have come or gone
    }
    if (change == Change::kListIndex) ApplyListIndex();
  }

  // It keeps the entry height it was made with: give it the new one.
  void SetFont(HFONT font) override {
    NativeControl::SetFont(font);
    SendMessageW(Hwnd(), LB_SETITEMHEIGHT, 0, ListItemHeight(font));
    width_.Forget();
    FitWidth();
    ShowWholeEntries();
  }

  void Place(const RECT& bounds) override {
    placed_ = bounds;
    NativeControl::Place(bounds);
    ShowWholeEntries();
  }

  void OnCommand(int code, const NotificationContext& context) override {
    if (code == LBN_SELCHANGE && !context.programChange) Model().UserChoseEntry(ChosenIndex());
    if (code == LBN_SETFOCUS) Model().HostGotFocus();
    if (code == LBN_SELCHANGE || code == LBN_SETFOCUS) TellReaderOfEntry(code == LBN_SELCHANGE);
  }

  std::optional<LRESULT> OnOwnerMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_MEASUREITEM: {
        // It comes while the list box is being made, before its window is known.
        auto& item = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        if (item.CtlType != ODT_LISTBOX) return FALSE;
        item.itemHeight = static_cast<UINT>(ListItemHeight(Font()));
        return TRUE;
      }
      case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item.CtlType != ODT_LISTBOX) return FALSE;
        DrawListItem(item, Model().Entries());
        return TRUE;
      }
      case WM_CHARTOITEM:
        return EntryByInitial(Model().Entries(), static_cast<wchar_t>(LOWORD(wParam)),
                              HIWORD(wParam));
      default:
        return std::nullopt;
    }
  }

  std::optional<LRESULT> BeforeClass(UINT message, WPARAM wParam, LPARAM lParam,
                                     bool attached) override {
    if (attached && AsksForClientObject(message, lParam)) {
      HWND list = Hwnd();
      BoxReading reading;
      reading.name = [list] {
        std::optional<std::wstring> name = ReadNameOf(list);
        return name ? name : LabelNameOf(list);
      };
      reading.entries = [list](long index) { return EntryTextOf(list, index); };
      return AnswerWith(list, wParam, std::move(reading));
    }
    if (message != ListTextMessage()) return std::nullopt;
    if (!attached) return 0;
    return ReplyWithEntry(Hwnd(), Model().Entries(), wParam, reinterpret_cast<HWND>(lParam));
  }

 private:
  // A reader follows the chosen entry by the events of its child ID (the system's list raises
  // none for a list without strings under Wine).
  void TellReaderOfEntry(bool chosen) const {
    const int index = ChosenIndex();
    if (index < 0) return;
    if (chosen) NotifyWinEvent(EVENT_OBJECT_SELECTION, Hwnd(), OBJID_CLIENT, index + 1);
    if (GetFocus() == Hwnd()) NotifyWinEvent(EVENT_OBJECT_FOCUS, Hwnd(), OBJID_CLIENT, index + 1);
  }

  // Keyboard input so that a typed letter still finds an entry, which the list box cannot do
  // without strings. The horizontal bar shows only while an entry is wider than the list.
  WindowStyles Styles(bool startsGroup) const override {
    return {L"LISTBOX",
            LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWFIXED | LBS_NODATA |
                LBS_WANTKEYBOARDINPUT | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP |
                static_cast<DWORD>(startsGroup ? WS_GROUP : 0),
            WS_EX_CLIENTEDGE};
  }

  void Made(const RECT& bounds) override {
    placed_ = bounds;
    ApplyEntries();
    FitWidth();
    ShowWholeEntries();
    Subclass(FormWindow::ChildProc);
  }

  // The count is all it holds, and every entry draws afresh.
  void ApplyEntries() {
    SendMessageW(Hwnd(), LB_SETCOUNT, Model().Entries().size(), 0);
    InvalidateRect(Hwnd(), nullptr, TRUE);
    if (ChosenIndex() != Model().ListIndex()) ApplyListIndex();
  }

  void ApplyListIndex() {
    SendMessageW(Hwnd(), LB_SETCURSEL, static_cast<WPARAM>(Model().ListIndex()), 0);
  }

  int ChosenIndex() const { return ChosenEntry(Hwnd(), LB_GETCURSEL); }

  void FitWidth() {
    const std::optional<int> extent = width_.Update(Hwnd(), Font(), Model().Entries());
    if (extent) SendMessageW(Hwnd(), LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(*extent), 0);
  }

  // The list is as tall as its place allows in whole entries, so that its last line is never
  // cut: what a whole entry does not fill stays below it. Its edges and a sideways bar that
  // shows come off the place first.
  void ShowWholeEntries() {
    const auto entry = static_cast<int>(SendMessageW(Hwnd(), LB_GETITEMHEIGHT, 0, 0));
    if (entry <= 0) return;
    RECT outer{};
    RECT inner{};
    GetWindowRect(Hwnd(), &outer);
    GetClientRect(Hwnd(), &inner);
    const int edges = (outer.bottom - outer.top) - inner.bottom;
    const int room = (placed_.bottom - placed_.top) - edges;
    if (room < entry) return;  // too small for one: it keeps its place
    const int height = edges + room - room % entry;
    if (height == outer.bottom - outer.top) return;
    SetWindowPos(Hwnd(), nullptr, 0, 0, outer.right - outer.left, height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  ListWidth width_;
  RECT placed_{};  // where the form put it, before it is cut to whole entries
};

}  // namespace

std::unique_ptr<NativeControl> MakeListBox(Control& control) {
  return std::make_unique<ListBox>(control);
}

}  // namespace ksv::ui::win32
