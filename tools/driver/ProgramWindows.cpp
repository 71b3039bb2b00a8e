#include "tools/driver/ProgramWindows.h"

#include <string_view>

#include "platform/win32/Utf8.h"
#include "tools/driver/WindowAsking.h"
// Names and numbers only: the driver links none of the program's code.
#include "ui/win32/AutomationProtocol.h"

namespace ksv::driver {
namespace {

using automation::kControlExists;
using automation::kControlHasWindow;
using automation::kControlMessage;
using automation::kControlShown;
using automation::kListTextMessage;
using automation::kMenuCaptionMessage;
using automation::kMenuCommandMessage;
using automation::kMenuItemExists;
using automation::kMenuItemShown;
using automation::kNameProperty;

// Each thread that asks has its window: a reply reaches only the thread that made it.
TextReplies& Replies() {
  thread_local TextReplies replies;
  return replies;
}

// The atom that names `name` exactly: atoms compare without case, model names with it.
ATOM ExactAtom(const std::wstring& name) {
  const ATOM atom = GlobalFindAtomW(name.c_str());
  if (atom == 0) return 0;
  wchar_t text[256] = {};
  const UINT length = GlobalGetAtomNameW(atom, text, 256);
  return std::wstring_view(text, length) == name ? atom : 0;
}

ATOM NameAtomOf(HWND hwnd) {
  return static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropW(hwnd, kNameProperty)));
}

struct Search {
  DWORD processId = 0;
  ATOM atom = 0;
  HWND found = nullptr;
};

BOOL CALLBACK MatchForm(HWND hwnd, LPARAM lParam) noexcept {
  auto& search = *reinterpret_cast<Search*>(lParam);
  DWORD owner = 0;
  GetWindowThreadProcessId(hwnd, &owner);
  if (owner != search.processId || NameAtomOf(hwnd) != search.atom) return TRUE;
  search.found = hwnd;
  return FALSE;
}

BOOL CALLBACK MatchChild(HWND hwnd, LPARAM lParam) noexcept {
  auto& search = *reinterpret_cast<Search*>(lParam);
  if (NameAtomOf(hwnd) != search.atom) return TRUE;
  search.found = hwnd;
  return FALSE;
}

std::wstring ClassName(HWND hwnd) {
  wchar_t name[128] = {};
  const int length = GetClassNameW(hwnd, name, 128);
  std::wstring_view view(name, length > 0 ? static_cast<size_t>(length) : 0);
  // Classes of a manifest's side-by-side assembly read "6.0.x.y!Button".
  if (const size_t bang = view.rfind(L'!'); bang != std::wstring_view::npos) {
    view.remove_prefix(bang + 1);
  }
  return std::wstring(view);
}

bool SameClass(const std::wstring& a, const wchar_t* b) {
  return lstrcmpiW(a.c_str(), b) == 0;
}

struct NamedAnswer {
  std::optional<LRESULT> flags;  // nullopt: the form did not answer
  std::optional<std::wstring> caption;
};

// Asks `form` with `message` about its control or menu item `name`: the flags it answers and
// the caption it sends back. A busy machine can let the caption's reply time out, and the
// program then answers as if there were none; where `wantsCaption` says the flags promise one
// that did not come, it is asked once more, so that only the first is a miss.
template <typename WantsCaption>
NamedAnswer AskAbout(HWND form, UINT message, const std::string& name, WantsCaption wantsCaption) {
  NamedAnswer answer;
  const ATOM atom = GlobalAddAtomW(win32::ToUtf16(name).c_str());
  if (atom == 0) return answer;
  answer.flags = Replies().Ask(form, message, atom, answer.caption);
  if (answer.flags && !answer.caption && wantsCaption(*answer.flags)) {
    answer.flags = Replies().Ask(form, message, atom, answer.caption);
  }
  GlobalDeleteAtom(atom);
  return answer;
}

}  // namespace

HWND FindForm(DWORD processId, const std::string& name) {
  Search search{processId, ExactAtom(win32::ToUtf16(name)), nullptr};
  if (search.atom == 0) return nullptr;
  EnumWindows(MatchForm, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND FindControl(HWND form, const std::string& name) {
  Search search{0, ExactAtom(win32::ToUtf16(name)), nullptr};
  if (search.atom == 0 || !form) return nullptr;
  EnumChildWindows(form, MatchChild, reinterpret_cast<LPARAM>(&search));
  // Only the form's own controls: a combo box's inner edit has no name anyway.
  if (search.found && GetAncestor(search.found, GA_PARENT) != form) return nullptr;
  return search.found;
}

UINT MenuCommandId(HWND form, const std::string& name) {
  static const UINT message = RegisterWindowMessageW(kMenuCommandMessage);
  // Added, not found: the host need not have made an atom for a menu item.
  const ATOM atom = GlobalAddAtomW(win32::ToUtf16(name).c_str());
  if (atom == 0) return 0;
  const auto id = SendWithin(form, message, atom, 0);
  GlobalDeleteAtom(atom);
  return id ? static_cast<UINT>(*id) : 0;
}

std::optional<MenuItem> MenuItemOf(HWND form, const std::string& name) {
  static const UINT message = RegisterWindowMessageW(kMenuCaptionMessage);
  // No caption came: no such item, or a lost reply.
  const auto [answer, caption] = AskAbout(form, message, name, [](LRESULT) { return true; });
  if (!answer) return std::nullopt;
  MenuItem item;
  item.exists = (*answer & kMenuItemExists) != 0 && caption;
  if (!item.exists) return item;
  item.shown = (*answer & kMenuItemShown) != 0;
  item.caption = win32::ToUtf8(*caption);
  return item;
}

HWND FileNameBox(HWND dialog) {
  // edt1 in the dialog's own template, cmb13 where the name is a combo box.
  constexpr int kNameEdit = 0x480;
  constexpr int kNameCombo = 0x47C;
  if (HWND edit = GetDlgItem(dialog, kNameEdit)) return edit;
  return GetDlgItem(dialog, kNameCombo);
}

bool IsFileDialog(HWND hwnd) {
  return SameClass(ClassName(hwnd), L"#32770") && FileNameBox(hwnd) != nullptr;
}

std::optional<ControlInfo> ControlInfoOf(HWND form, const std::string& name) {
  static const UINT message = RegisterWindowMessageW(kControlMessage);
  // A drawn control has only its caption to show for itself.
  const auto [answer, caption] = AskAbout(form, message, name, [](LRESULT flags) {
    return (flags & kControlExists) && !(flags & kControlHasWindow);
  });
  if (!answer) return std::nullopt;
  ControlInfo info;
  info.hasWindow = (*answer & kControlHasWindow) != 0;
  info.exists = (*answer & kControlExists) != 0 && (info.hasWindow || caption);
  if (!info.exists) return info;
  info.shown = (*answer & kControlShown) != 0;
  if (caption) info.caption = win32::ToUtf8(*caption);
  return info;
}

bool IsMessageBox(HWND hwnd, DWORD processId) {
  DWORD owner = 0;
  GetWindowThreadProcessId(hwnd, &owner);
  return owner == processId && IsWindowVisible(hwnd) && NameAtomOf(hwnd) == 0 &&
         SameClass(ClassName(hwnd), L"#32770");
}

NativeKind KindOf(HWND control) {
  const std::wstring name = ClassName(control);
  if (SameClass(name, L"Edit")) return NativeKind::kEdit;
  if (SameClass(name, L"ComboBox")) return NativeKind::kCombo;
  if (SameClass(name, L"ListBox")) return NativeKind::kList;
  if (SameClass(name, L"Static")) return NativeKind::kStatic;
  if (!SameClass(name, L"Button")) return NativeKind::kOther;
  switch (GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK) {
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return NativeKind::kRadioButton;
    case BS_GROUPBOX:
      return NativeKind::kGroupBox;
    default:
      return NativeKind::kPushButton;
  }
}

std::optional<std::string> ControlText(HWND control) {
  const std::optional<std::wstring> text = WideControlText(control);
  if (!text) return std::nullopt;
  return win32::ToUtf8(*text);
}

std::optional<std::string> EntryText(HWND control, NativeKind kind, int index) {
  if (index < 0) return std::nullopt;
  if (kind == NativeKind::kList) {
    static const UINT message = RegisterWindowMessageW(kListTextMessage);
    std::optional<std::wstring> entry;
    const auto answer = Replies().Ask(control, message, static_cast<WPARAM>(index), entry);
    if (!answer || *answer == 0 || !entry) return std::nullopt;
    return win32::ToUtf8(*entry);
  }
  const auto length = SendWithin(control, CB_GETLBTEXTLEN, index, 0);
  if (!length || *length < 0) return std::nullopt;
  std::wstring text(static_cast<size_t>(*length) + 1, L'\0');
  const auto copied =
      SendWithin(control, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  if (!copied || *copied < 0) return std::nullopt;
  text.resize(static_cast<size_t>(*copied));
  return win32::ToUtf8(text);
}

std::optional<int> EntryCount(HWND control, NativeKind kind) {
  const auto count =
      SendWithin(control, kind == NativeKind::kCombo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
  if (!count) return std::nullopt;
  return static_cast<int>(*count);
}

std::optional<int> SelectedEntry(HWND control, NativeKind kind) {
  const auto index =
      SendWithin(control, kind == NativeKind::kCombo ? CB_GETCURSEL : LB_GETCURSEL, 0, 0);
  if (!index) return std::nullopt;
  return static_cast<int>(*index);
}

}  // namespace ksv::driver
