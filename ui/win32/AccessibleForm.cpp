#include "ui/win32/AccessibleForm.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "ui/win32/ForwardingAccessible.h"
#include "ui/win32/ReadableTree.h"

namespace ksv::ui::win32 {
namespace {

using Kind = TreeNode::Kind;

VARIANT DispatchVariant(IDispatch* object) {
  VARIANT v;
  VariantInit(&v);
  v.vt = object ? VT_DISPATCH : VT_EMPTY;
  v.pdispVal = object;
  return v;
}

IDispatch* WindowObject(HWND hwnd) {
  IDispatch* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(hwnd, OBJID_WINDOW, __uuidof(IDispatch),
                                        reinterpret_cast<void**>(&object)))) {
    return nullptr;
  }
  return object;
}

// The form itself (frameKey -1) or one of the frames it draws, found again by its key in
// each question: what the form shows may have changed since the last one.
class FormNode final : public ForwardingAccessible {
 public:
  FormNode(IAccessible* standard, HWND form, std::shared_ptr<const ReadableSource> source,
           int frameKey)
      : ForwardingAccessible(standard),
        form_(form),
        source_(std::move(source)),
        frameKey_(frameKey) {}

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override;
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
  HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;

 protected:
  // No IEnumVARIANT of the system's object, which knows only the child windows: readers then
  // count the children and ask for each, as they do of any object without it.
  HRESULT QueryOther(REFIID iid, void** object) override {
    if (iid == __uuidof(IOleWindow)) return Standard()->QueryInterface(iid, object);
    *object = nullptr;
    return E_NOINTERFACE;
  }

 private:
  // What a child ID names in the tree as it is now.
  struct Target {
    bool self = false;
    int node = -1;  // when not self
  };

  bool IsForm() const { return frameKey_ < 0; }
  ReadableTree Tree() const { return ReadableTree(form_, (*source_)()); }
  // This node in the tree: kForm, a frame's node, or nullopt once the frame is gone.
  std::optional<int> Self(const ReadableTree& tree) const;
  std::optional<Target> Resolve(const ReadableTree& tree, const VARIANT& child) const;
  IDispatch* ObjectOf(const ReadableTree& tree, int node) const;
  VARIANT ChildOf(const ReadableTree& tree, int parent, int node) const;
  // A question about a child window goes to that window's own object.
  template <typename Ask>
  HRESULT AskWindow(HWND hwnd, Ask ask) const;
  // The form itself asks the system's object; a child window, its own object; a drawn item,
  // drawn(node).
  template <typename OnStandard, typename OnWindow, typename OnDrawn>
  HRESULT Answer(const VARIANT& child, OnStandard standard, OnWindow window, OnDrawn drawn) const;
  // A text that windows have and drawn items do not (a value, a help text...).
  using TextQuery = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);
  HRESULT NoDrawnText(const VARIANT& child, BSTR* text, TextQuery query) const;

  HWND form_;
  std::shared_ptr<const ReadableSource> source_;
  int frameKey_;
};

std::optional<int> FormNode::Self(const ReadableTree& tree) const {
  if (IsForm()) return ReadableTree::kForm;
  const int node = tree.NodeOfKey(frameKey_);
  if (node < 0) return std::nullopt;
  return node;
}

std::optional<FormNode::Target> FormNode::Resolve(const ReadableTree& tree,
                                                  const VARIANT& child) const {
  if (child.vt != VT_I4 || !IsWindow(form_)) return std::nullopt;
  const std::optional<int> self = Self(tree);
  if (!self) return std::nullopt;
  if (child.lVal == CHILDID_SELF) return Target{true, *self};
  if (child.lVal >= kReadableIdBase) {
    const int node = tree.NodeOfKey(child.lVal - kReadableIdBase);
    if (node < 0) return std::nullopt;
    return Target{false, node};
  }
  const std::vector<int>& children = tree.ChildrenOf(*self);
  if (child.lVal < 1 || static_cast<size_t>(child.lVal) > children.size()) return std::nullopt;
  return Target{false, children[static_cast<size_t>(child.lVal - 1)]};
}

IDispatch* FormNode::ObjectOf(const ReadableTree& tree, int node) const {
  const TreeNode& n = tree.Node(node);
  if (n.kind == Kind::kWindow) return WindowObject(n.hwnd);
  if (n.kind == Kind::kLabel) return nullptr;
  return new FormNode(Standard(), form_, source_, n.key);
}

// A label as a child ID that this object answers for, an object as itself.
VARIANT FormNode::ChildOf(const ReadableTree& tree, int parent, int node) const {
  if (tree.Node(node).kind != Kind::kLabel) return DispatchVariant(ObjectOf(tree, node));
  const std::vector<int>& siblings = tree.ChildrenOf(parent);
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i] == node) return LongVariant(static_cast<LONG>(i + 1));
  }
  return LongVariant(kReadableIdBase + tree.Node(node).key);
}

template <typename Ask>
HRESULT FormNode::AskWindow(HWND hwnd, Ask ask) const {
  IDispatch* dispatch = WindowObject(hwnd);
  if (!dispatch) return E_FAIL;
  IAccessible* object = nullptr;
  HRESULT result =
      dispatch->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&object));
  dispatch->Release();
  if (FAILED(result)) return result;
  result = ask(object, LongVariant(CHILDID_SELF));
  object->Release();
  return result;
}

HRESULT FormNode::get_accParent(IDispatch** parent) {
  if (!parent) return E_POINTER;
  if (IsForm()) return Standard()->get_accParent(parent);
  const ReadableTree tree = Tree();
  const std::optional<int> self = Self(tree);
  if (!self) return E_FAIL;
  const int above = tree.Node(*self).parent;
  *parent = new FormNode(Standard(), form_, source_, above < 0 ? -1 : tree.Node(above).key);
  return S_OK;
}

HRESULT FormNode::get_accChildCount(long* count) {
  if (!count) return E_POINTER;
  const ReadableTree tree = Tree();
  const std::optional<int> self = Self(tree);
  if (!self) return E_FAIL;
  *count = static_cast<long>(tree.ChildrenOf(*self).size());
  return S_OK;
}

HRESULT FormNode::get_accChild(VARIANT child, IDispatch** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  const ReadableTree tree = Tree();
  const std::optional<Target> target = Resolve(tree, child);
  if (!target || target->self) return E_INVALIDARG;
  *object = ObjectOf(tree, target->node);
  // A label is a simple element: its parent answers for it.
  return *object ? S_OK : S_FALSE;
}

template <typename OnStandard, typename OnWindow, typename OnDrawn>
HRESULT FormNode::Answer(const VARIANT& child, OnStandard standard, OnWindow window,
                         OnDrawn drawn) const {
  if (IsForm() && IsSelf(child)) return standard();
  const ReadableTree tree = Tree();
  const std::optional<Target> target = Resolve(tree, child);
  if (!target) return E_INVALIDARG;
  const TreeNode& node = tree.Node(target->node);
  if (node.kind == Kind::kWindow) return AskWindow(node.hwnd, window);
  try {
    return drawn(node);
  } catch (...) {
    return E_OUTOFMEMORY;
  }
}

HRESULT FormNode::NoDrawnText(const VARIANT& child, BSTR* text, TextQuery query) const {
  if (!text) return E_POINTER;
  *text = nullptr;
  return Answer(
      child, [&] { return (Standard()->*query)(child, text); },
      [&](IAccessible* o, VARIANT self) { return (o->*query)(self, text); },
      [](const TreeNode&) { return DISP_E_MEMBERNOTFOUND; });
}

HRESULT FormNode::get_accName(VARIANT child, BSTR* name) {
  if (!name) return E_POINTER;
  *name = nullptr;
  return Answer(
      child, [&] { return Standard()->get_accName(child, name); },
      [&](IAccessible* o, VARIANT self) { return o->get_accName(self, name); },
      [&](const TreeNode& node) { return ReturnText(node.name, name); });
}

HRESULT FormNode::get_accValue(VARIANT child, BSTR* value) {
  return NoDrawnText(child, value, &IAccessible::get_accValue);
}

HRESULT FormNode::get_accDescription(VARIANT child, BSTR* text) {
  return NoDrawnText(child, text, &IAccessible::get_accDescription);
}

HRESULT FormNode::get_accRole(VARIANT child, VARIANT* role) {
  if (!role) return E_POINTER;
  VariantInit(role);
  return Answer(
      child, [&] { return Standard()->get_accRole(child, role); },
      [&](IAccessible* o, VARIANT self) { return o->get_accRole(self, role); },
      [&](const TreeNode& node) {
        *role =
            LongVariant(node.kind == Kind::kFrame ? ROLE_SYSTEM_GROUPING : ROLE_SYSTEM_STATICTEXT);
        return S_OK;
      });
}

HRESULT FormNode::get_accState(VARIANT child, VARIANT* state) {
  if (!state) return E_POINTER;
  VariantInit(state);
  return Answer(
      child, [&] { return Standard()->get_accState(child, state); },
      [&](IAccessible* o, VARIANT self) { return o->get_accState(self, state); },
      [&](const TreeNode& node) {
        // What is listed shows; a label cannot be edited, as a static control's cannot.
        *state = LongVariant(node.kind == Kind::kLabel ? STATE_SYSTEM_READONLY : 0);
        return S_OK;
      });
}

HRESULT FormNode::get_accHelp(VARIANT child, BSTR* help) {
  return NoDrawnText(child, help, &IAccessible::get_accHelp);
}

HRESULT FormNode::get_accKeyboardShortcut(VARIANT child, BSTR* keys) {
  return NoDrawnText(child, keys, &IAccessible::get_accKeyboardShortcut);
}

HRESULT FormNode::get_accDefaultAction(VARIANT child, BSTR* action) {
  return NoDrawnText(child, action, &IAccessible::get_accDefaultAction);
}

HRESULT FormNode::accDoDefaultAction(VARIANT child) {
  return Answer(
      child, [&] { return Standard()->accDoDefaultAction(child); },
      [&](IAccessible* o, VARIANT self) { return o->accDoDefaultAction(self); },
      [](const TreeNode&) { return DISP_E_MEMBERNOTFOUND; });
}

HRESULT FormNode::accSelect(long flags, VARIANT child) {
  return Answer(
      child, [&] { return Standard()->accSelect(flags, child); },
      [&](IAccessible* o, VARIANT self) { return o->accSelect(flags, self); },
      [](const TreeNode&) { return DISP_E_MEMBERNOTFOUND; });
}

HRESULT FormNode::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
  if (!left || !top || !width || !height) return E_POINTER;
  return Answer(
      child, [&] { return Standard()->accLocation(left, top, width, height, child); },
      [&](IAccessible* o, VARIANT self) { return o->accLocation(left, top, width, height, self); },
      [&](const TreeNode& node) {
        RECT at = node.at;
        MapWindowPoints(form_, nullptr, reinterpret_cast<POINT*>(&at), 2);
        *left = at.left;
        *top = at.top;
        *width = at.right - at.left;
        *height = at.bottom - at.top;
        return S_OK;
      });
}

HRESULT FormNode::get_accSelection(VARIANT* children) {
  if (!children) return E_POINTER;
  VariantInit(children);
  return S_FALSE;  // nothing here can be selected
}

HRESULT FormNode::get_accFocus(VARIANT* child) {
  if (!child) return E_POINTER;
  VariantInit(child);
  HWND focus = GetFocus();
  if (!focus || !IsWindow(form_)) return S_FALSE;
  if (IsForm() && focus == form_) {
    *child = LongVariant(CHILDID_SELF);
    return S_OK;
  }
  const ReadableTree tree = Tree();
  const std::optional<int> self = Self(tree);
  if (!self) return E_FAIL;
  // The child that holds the focus: the window itself, or the frame it lies in.
  while (focus && GetParent(focus) != form_) focus = GetParent(focus);
  if (!focus) return S_FALSE;  // in another window
  for (int node = tree.NodeOfWindow(focus); node >= 0; node = tree.Node(node).parent) {
    if (tree.Node(node).parent == *self) {
      *child = ChildOf(tree, *self, node);
      return S_OK;
    }
  }
  return S_FALSE;
}

HRESULT FormNode::accNavigate(long direction, VARIANT start, VARIANT* end) {
  if (!end) return E_POINTER;
  VariantInit(end);
  const bool toChild = direction == NAVDIR_FIRSTCHILD || direction == NAVDIR_LASTCHILD;
  if (IsForm() && IsSelf(start) && !toChild) return Standard()->accNavigate(direction, start, end);
  const ReadableTree tree = Tree();
  const std::optional<Target> target = Resolve(tree, start);
  if (!target || (toChild && !target->self)) return E_INVALIDARG;
  int found = -1;
  if (toChild) {
    const std::vector<int>& children = tree.ChildrenOf(target->node);
    if (!children.empty())
      found = direction == NAVDIR_FIRSTCHILD ? children.front() : children.back();
  } else {
    found = tree.Neighbour(target->node, direction);
  }
  if (found < 0) return S_FALSE;
  *end = ChildOf(tree, *Self(tree), found);
  return S_OK;
}

HRESULT FormNode::accHitTest(long left, long top, VARIANT* child) {
  if (!child) return E_POINTER;
  VariantInit(child);
  const ReadableTree tree = Tree();
  const std::optional<int> self = Self(tree);
  if (!self || !IsWindow(form_)) return E_FAIL;
  POINT at{left, top};
  ScreenToClient(form_, &at);
  RECT own{};
  if (IsForm()) {
    GetClientRect(form_, &own);
  } else {
    own = tree.Node(*self).at;
  }
  if (!PtInRect(&own, at)) return S_FALSE;
  const int node = tree.ChildAt(*self, at);
  *child = node < 0 ? LongVariant(CHILDID_SELF) : ChildOf(tree, *self, node);
  return S_OK;
}

}  // namespace

LRESULT FormClientObject(HWND form, WPARAM flags, ReadableSource source) {
  return ClientObjectAnswer(form, flags, [&](IAccessible* standard) {
    return new FormNode(standard, form, std::make_shared<const ReadableSource>(std::move(source)),
                        -1);
  });
}

void NotifyReadableChange(HWND form, int key, ReadableChange change) {
  static constexpr DWORD kEvents[] = {EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_SHOW,
                                      EVENT_OBJECT_HIDE, EVENT_SYSTEM_ALERT};
  NotifyWinEvent(kEvents[static_cast<size_t>(change)], form, OBJID_CLIENT, kReadableIdBase + key);
}

}  // namespace ksv::ui::win32
