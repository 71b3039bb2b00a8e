#include "ui/win32/AccessibleBox.h"

#include <utility>

#include "ui/win32/ForwardingAccessible.h"

namespace ksv::ui::win32 {
namespace {

bool IsEntry(const VARIANT& child) {
  return child.vt == VT_I4 && child.lVal > 0;
}

// Everything as the system's object answers it, but the name of the box itself and, in a
// list that keeps no strings, its entries, child IDs from 1, as the system's list object
// gives those of a list with strings.
class NamedBox final : public ForwardingAccessible {
 public:
  NamedBox(IAccessible* standard, HWND box, BoxReading reading)
      : ForwardingAccessible(standard), box_(box), reading_(std::move(reading)) {}

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (!name) return E_POINTER;
    try {
      std::optional<std::wstring> own;
      if (IsSelf(child) && reading_.name) {
        own = reading_.name();
      } else if (entries_ && IsEntry(child)) {
        own = entries_(child.lVal - 1);
      }
      if (own) return ReturnText(*own, name);
    } catch (...) {
      return E_OUTOFMEMORY;
    }
    return Standard()->get_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
    if (!text) return E_POINTER;
    try {
      if (IsSelf(child) && reading_.description) {
        if (const std::optional<std::wstring> own = reading_.description()) {
          return ReturnText(*own, text);
        }
      }
    } catch (...) {
      return E_OUTOFMEMORY;
    }
    return Standard()->get_accDescription(child, text);
  }

  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    if (!entries_) return Standard()->get_accChildCount(count);
    if (!count) return E_POINTER;
    *count = static_cast<long>(SendMessageW(Box(), LB_GETCOUNT, 0, 0));
    if (*count < 0) *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    if (!entries_ || !IsEntry(child)) return Standard()->get_accChild(child, object);
    if (!object) return E_POINTER;
    *object = nullptr;
    return S_FALSE;  // an entry is a simple element of the list
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (!role) return E_POINTER;
    if (entries_) {
      *role = LongVariant(IsEntry(child) ? ROLE_SYSTEM_LISTITEM : ROLE_SYSTEM_LIST);
      return S_OK;
    }
    if (!IsSelf(child) || reading_.role == 0) return Standard()->get_accRole(child, role);
    *role = LongVariant(reading_.role);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    if (!entries_ || !IsEntry(child)) return Standard()->get_accState(child, state);
    if (!state) return E_POINTER;
    LONG flags = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
    if (SendMessageW(Box(), LB_GETCURSEL, 0, 0) == child.lVal - 1) {
      flags |= STATE_SYSTEM_SELECTED | (GetFocus() == Box() ? STATE_SYSTEM_FOCUSED : 0);
    }
    *state = LongVariant(flags);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    if (!entries_ || !IsEntry(child)) {
      return Standard()->accLocation(left, top, width, height, child);
    }
    if (!left || !top || !width || !height) return E_POINTER;
    RECT at{};
    if (SendMessageW(Box(), LB_GETITEMRECT, static_cast<WPARAM>(child.lVal - 1),
                     reinterpret_cast<LPARAM>(&at)) == LB_ERR) {
      return E_INVALIDARG;
    }
    MapWindowPoints(Box(), nullptr, reinterpret_cast<POINT*>(&at), 2);
    *left = at.left;
    *top = at.top;
    *width = at.right - at.left;
    *height = at.bottom - at.top;
    return S_OK;
  }

  // The entry under a screen point, the list itself between or below its entries, nothing
  // outside it: the system's object answers with an object of its own under Wine.
  HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
    if (!entries_) return Standard()->accHitTest(left, top, child);
    if (!child) return E_POINTER;
    VariantInit(child);
    POINT at{left, top};
    ScreenToClient(Box(), &at);
    RECT inside{};
    GetClientRect(Box(), &inside);
    if (!PtInRect(&inside, at)) return S_FALSE;
    const LRESULT found = SendMessageW(Box(), LB_ITEMFROMPOINT, 0, MAKELPARAM(at.x, at.y));
    const bool onEntry =
        HIWORD(found) == 0 && LOWORD(found) < SendMessageW(Box(), LB_GETCOUNT, 0, 0);
    *child = LongVariant(onEntry ? static_cast<long>(LOWORD(found)) + 1 : CHILDID_SELF);
    return S_OK;
  }

  // The entry that has the focus, where the list has it; the system's object answers the list.
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    if (!entries_) return Standard()->get_accFocus(child);
    if (!child) return E_POINTER;
    VariantInit(child);
    if (GetFocus() != Box()) return S_FALSE;
    const LRESULT chosen = SendMessageW(Box(), LB_GETCURSEL, 0, 0);
    *child = LongVariant(chosen >= 0 ? static_cast<long>(chosen) + 1 : CHILDID_SELF);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    if (!entries_) return Standard()->get_accSelection(children);
    if (!children) return E_POINTER;
    VariantInit(children);
    const LRESULT chosen = SendMessageW(Box(), LB_GETCURSEL, 0, 0);
    if (chosen < 0) return S_FALSE;
    *children = LongVariant(static_cast<long>(chosen) + 1);
    return S_OK;
  }

 protected:
  // The system's enumeration of a list without strings gives nothing (under Wine): without
  // one, AccessibleChildren asks for each child by its ID, as get_accChild answers.
  HRESULT QueryOther(REFIID iid, void** object) override {
    if (entries_ && iid == __uuidof(IEnumVARIANT)) {
      if (object) *object = nullptr;
      return E_NOINTERFACE;
    }
    return ForwardingAccessible::QueryOther(iid, object);
  }

 private:
  HWND Box() const { return box_; }

  HWND box_;
  BoxReading reading_;
  const EntrySource& entries_ = reading_.entries;
};

}  // namespace

bool ComReady() {
  static const bool ready = [] {
    const HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    return SUCCEEDED(result) || result == RPC_E_CHANGED_MODE;
  }();
  return ready;
}

LRESULT NamedClientObject(HWND box, WPARAM flags, BoxReading reading) {
  return ClientObjectAnswer(box, flags, [&](IAccessible* standard) {
    return new NamedBox(standard, box, std::move(reading));
  });
}

}  // namespace ksv::ui::win32
