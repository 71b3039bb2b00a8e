#pragma once
// A screen reader's view of a window, for the tests: its accessibility tree walked through
// oleacc from another thread, as a reader in another process walks it (each call crosses
// to the window's thread through COM), and the WinEvents that a reader hears.

#include <windows.h>
// After windows.h, which they need.
#include <oleacc.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "ui/win32/ForwardingAccessible.h"

namespace ksv::ui::win32::test {

struct ReadNode {
  int depth = 0;
  long role = 0;
  std::wstring name;
  RECT at{};               // on the screen
  std::wstring pointedAt;  // the name that pointing at its centre finds
  long state = 0;
  std::wstring description;
};

inline VARIANT ChildId(long id) {
  return LongVariant(id);
}

inline std::wstring NameOf(IAccessible* object, const VARIANT& child) {
  BSTR name = nullptr;
  std::wstring text;
  if (object->get_accName(child, &name) == S_OK && name) text.assign(name, SysStringLen(name));
  SysFreeString(name);
  return text;
}

inline long RoleOf(IAccessible* object, const VARIANT& child) {
  VARIANT role;
  VariantInit(&role);
  if (object->get_accRole(child, &role) != S_OK || role.vt != VT_I4) return 0;
  return role.lVal;
}

inline IAccessible* AsAccessible(IDispatch* dispatch) {
  IAccessible* object = nullptr;
  if (dispatch) dispatch->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&object));
  if (dispatch) dispatch->Release();
  return object;
}

// What accHitTest finds at a screen point, followed down through the objects it returns.
inline std::wstring PointedName(IAccessible* root, POINT at) {
  IAccessible* object = root;
  object->AddRef();
  std::wstring name;
  for (int depth = 0; depth < 8 && object; ++depth) {
    VARIANT hit;
    VariantInit(&hit);
    if (object->accHitTest(at.x, at.y, &hit) != S_OK) break;
    if (hit.vt == VT_I4) {
      name = NameOf(object, hit);
      break;
    }
    if (hit.vt != VT_DISPATCH) break;
    IAccessible* inner = AsAccessible(hit.pdispVal);
    object->Release();
    object = inner;
  }
  if (object) object->Release();
  return name;
}

// A child window comes as its window object, whose one child is its client area, where its
// name and role are. Wine's window objects answer nothing of their own: the walk goes on to
// the client object, as a reader on Windows does.
inline IAccessible* ClientOf(IAccessible* object) {
  HWND hwnd = nullptr;
  if (!object || RoleOf(object, ChildId(CHILDID_SELF)) == ROLE_SYSTEM_GROUPING ||
      WindowFromAccessibleObject(object, &hwnd) != S_OK || !hwnd) {
    return object;
  }
  IAccessible* client = nullptr;
  if (FAILED(AccessibleObjectFromWindow(hwnd, OBJID_CLIENT, __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&client)))) {
    return object;
  }
  object->Release();
  return client;
}

class Walk {
 public:
  explicit Walk(IAccessible* root) : root_(root) {}
  std::vector<ReadNode> nodes;

  void Children(IAccessible* object, int depth) {
    long count = 0;
    if (object->get_accChildCount(&count) != S_OK) return;
    for (long i = 1; i <= count; ++i) {
      IDispatch* dispatch = nullptr;
      const HRESULT found = object->get_accChild(ChildId(i), &dispatch);
      if (found == S_OK && dispatch) {
        IAccessible* child = ClientOf(AsAccessible(dispatch));
        if (!child) continue;
        const long role = Add(child, ChildId(CHILDID_SELF), depth);
        if (role == ROLE_SYSTEM_GROUPING || role == ROLE_SYSTEM_LIST) Children(child, depth + 1);
        child->Release();
      } else {
        Add(object, ChildId(i), depth);
      }
    }
  }

 private:
  long Add(IAccessible* object, const VARIANT& child, int depth) {
    ReadNode node;
    node.depth = depth;
    node.role = RoleOf(object, child);
    node.name = NameOf(object, child);
    BSTR description = nullptr;
    if (object->get_accDescription(child, &description) == S_OK && description) {
      node.description.assign(description, SysStringLen(description));
    }
    SysFreeString(description);
    VARIANT state;
    VariantInit(&state);
    if (object->get_accState(child, &state) == S_OK && state.vt == VT_I4) node.state = state.lVal;
    long left = 0, top = 0, width = 0, height = 0;
    if (object->accLocation(&left, &top, &width, &height, child) == S_OK) {
      node.at = {left, top, left + width, top + height};
      // A frame is pointed at on its caption; its middle is what it holds.
      const POINT point =
          node.role == ROLE_SYSTEM_GROUPING
              ? POINT{left + std::min(12L, width / 2), top + std::min(4L, height / 2)}
              : POINT{left + width / 2, top + height / 2};
      node.pointedAt = PointedName(root_, point);
    }
    nodes.push_back(std::move(node));
    return nodes.back().role;
  }

  IAccessible* root_;
};

// Runs work on a thread of its own with COM started, while this thread answers the calls that
// come back to its windows.
template <typename Work>
void OnReaderThread(Work work) {
  HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::thread reader([&] {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    work();
    CoUninitialize();
    SetEvent(done);
  });
  while (MsgWaitForMultipleObjects(1, &done, FALSE, 20000, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }
  reader.join();
  CloseHandle(done);
}

// The tree under the window's client area, from another thread.
inline std::vector<ReadNode> ReadTree(HWND window) {
  std::vector<ReadNode> nodes;
  OnReaderThread([&] {
    IAccessible* root = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&root)))) {
      return;
    }
    Walk walk(root);
    walk.Children(root, 0);
    nodes = std::move(walk.nodes);
    root->Release();
  });
  return nodes;
}

inline std::wstring RoleName(long role) {
  wchar_t text[64] = {};
  GetRoleTextW(static_cast<DWORD>(role), text, 64);
  return text;
}

// One line a node: its role and name, indented by its depth.
inline std::wstring Printed(const std::vector<ReadNode>& nodes) {
  std::wstring out;
  for (const ReadNode& node : nodes) {
    out += std::wstring(static_cast<size_t>(2 * node.depth), L' ') + L"[" + RoleName(node.role) +
           L"] " + node.name + L"\n";
  }
  return out;
}

inline const ReadNode* Named(const std::vector<ReadNode>& nodes, const std::wstring& name) {
  for (const ReadNode& node : nodes) {
    if (node.name == name) return &node;
  }
  return nullptr;
}

// The WinEvents about objects that the process raises while it lives (or those from `first`
// to `last`), with the name of the object each one names, asked when it comes.
class EventLog {
 public:
  struct Heard {
    DWORD event;
    std::wstring name;
  };
  explicit EventLog(DWORD first = EVENT_OBJECT_SHOW, DWORD last = EVENT_OBJECT_NAMECHANGE) {
    current_ = this;
    hook_ = SetWinEventHook(first, last, nullptr, Hear, GetCurrentProcessId(), 0,
                            WINEVENT_OUTOFCONTEXT);
  }
  ~EventLog() {
    UnhookWinEvent(hook_);
    current_ = nullptr;
  }
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  bool Hooked() const { return hook_ != nullptr; }
  std::vector<Heard> heard;

 private:
  static void CALLBACK Hear(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD,
                            DWORD) {
    if (!current_ || object != OBJID_CLIENT) return;
    IAccessible* accessible = nullptr;
    VARIANT id;
    VariantInit(&id);
    std::wstring name;
    if (AccessibleObjectFromEvent(hwnd, static_cast<DWORD>(object), static_cast<DWORD>(child),
                                  &accessible, &id) == S_OK) {
      name = NameOf(accessible, id);
      accessible->Release();
    }
    current_->heard.push_back({event, name});
  }

  static inline EventLog* current_ = nullptr;
  HWINEVENTHOOK hook_ = nullptr;
};

}  // namespace ksv::ui::win32::test
