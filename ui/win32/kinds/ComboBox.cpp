// A combo box: an edit field with a drop-down list of the model's entries, which it keeps in
// step by appending what a list that only grew gained. Subclassed so that a reader names it by
// its label, and its edit field too: a reader that lands in the field hears the box's name.

#include <string>
#include <vector>

#include "platform/win32/Utf8.h"
#include "ui/win32/ChildReading.h"
#include "ui/win32/FormWindow.h"
#include "ui/win32/NativeKinds.h"
#include "ui/win32/NativeState.h"

namespace ksv::ui::win32 {
namespace {

constexpr int kVisibleEntries = 10;

// The edit field's own procedure, kept in the field's user data (an edit keeps none of its
// own there), so that no other message pays for a look-up.
LRESULT CALLBACK EditFieldProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  const auto proc = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(edit, GWLP_USERDATA));
  if (AsksForClientObject(message, lParam)) {
    const HWND box = GetParent(edit);
    BoxReading reading;
    reading.name = [box] {
      std::optional<std::wstring> name = ReadNameOf(box);
      return name ? name : LabelNameOf(box);
    };
    if (const std::optional<LRESULT> answer = AnswerWith(edit, wParam, std::move(reading))) {
      return *answer;
    }
  }
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc));
  }
  return proc ? CallWindowProcW(proc, edit, message, wParam, lParam)
              : DefWindowProcW(edit, message, wParam, lParam);
}

void SubclassEditField(HWND box) {
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  if (!GetComboBoxInfo(box, &info) || !info.hwndItem) return;
  const LONG_PTR proc = GetWindowLongPtrW(info.hwndItem, GWLP_WNDPROC);
  SetWindowLongPtrW(info.hwndItem, GWLP_USERDATA, proc);
  SetWindowLongPtrW(info.hwndItem, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&EditFieldProc));
}

class ComboBox final : public NativeControl {
 public:
  using NativeControl::NativeControl;

  void Apply(Change change) override {
    NativeControl::Apply(change);
    if (change == Change::kEntries) ApplyEntries();
    if (change == Change::kListIndex) ApplyListIndex();
    if (change == Change::kSelection) Select();
  }

  // Its window includes its drop-down list: this much below the edit field.
  void Place(const RECT& bounds) override {
    const LRESULT itemHeight = SendMessageW(Hwnd(), CB_GETITEMHEIGHT, 0, 0);
    const int item = itemHeight > 0 ? static_cast<int>(itemHeight) : 16;
    RECT withList = bounds;
    withList.bottom += kVisibleEntries * item + 2;
    NativeControl::Place(withList);
  }

  void OnCommand(int code, const NotificationContext& context) override {
    if (code == CBN_SELCHANGE && !context.programChange) Model().UserChoseEntry(ChosenIndex());
    if (code == CBN_EDITCHANGE && !context.programChange) {
      Model().UserEditedText(ksv::win32::WindowText(Hwnd()));
    }
    if (code == CBN_SETFOCUS) Model().HostGotFocus();
  }

  std::optional<LRESULT> BeforeClass(UINT message, WPARAM wParam, LPARAM lParam,
                                     bool attached) override {
    if (!attached) return std::nullopt;
    return AnswerAsBox(Model(), Hwnd(), message, wParam, lParam);
  }

 private:
  WindowStyles Styles(bool startsGroup) const override {
    return {L"COMBOBOX",
            CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP |
                static_cast<DWORD>(startsGroup ? WS_GROUP : 0),
            0};
  }

  void Made(const RECT& bounds) override {
    ApplyEntries();  // with the chosen entry and the text
    Place(bounds);   // its list is measured in items
    // What the program selected before the box was made.
    if (Model().SelStart() != 0 || Model().SelLength() != 0) Select();
    Subclass(FormWindow::ChildProc);
    SubclassEditField(Hwnd());
  }

  // Keeps the entries that still agree, so that a list that only grew is only appended to;
  // `shown_` mirrors the native list, so that it is compared without reading it back.
  void ApplyEntries() {
    const std::vector<std::string>& entries = Model().Entries();
    size_t same = 0;
    while (same < shown_.size() && same < entries.size() && shown_[same] == entries[same]) ++same;
    while (shown_.size() > same) {
      shown_.pop_back();
      SendMessageW(Hwnd(), CB_DELETESTRING, shown_.size(), 0);
    }
    for (size_t i = same; i < entries.size(); ++i) {
      const std::wstring entry = ksv::win32::ToUtf16(entries[i]);
      SendMessageW(Hwnd(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
      shown_.push_back(entries[i]);
    }
    // Replacing the entries clears the choice.
    if (ChosenIndex() != Model().ListIndex()) ApplyListIndex();
    ApplyText(Hwnd(), Model());
  }

  void ApplyListIndex() {
    SendMessageW(Hwnd(), CB_SETCURSEL, static_cast<WPARAM>(Model().ListIndex()), 0);
  }

  int ChosenIndex() const { return ChosenEntry(Hwnd(), CB_GETCURSEL); }

  void Select() {
    const auto [start, end] = SelectionInUtf16(Model());
    SendMessageW(Hwnd(), CB_SETEDITSEL, 0, MAKELPARAM(start, end));
  }

  std::vector<std::string> shown_;
};

}  // namespace

std::unique_ptr<NativeControl> MakeComboBox(Control& control) {
  return std::make_unique<ComboBox>(control);
}

}  // namespace ksv::ui::win32
