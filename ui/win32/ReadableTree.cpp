#include "ui/win32/ReadableTree.h"

// After windows.h, which it needs.
#include <oleacc.h>

#include <algorithm>
#include <unordered_map>

namespace ksv::ui::win32 {
namespace {

LONG Area(const RECT& r) {
  return (r.right - r.left) * (r.bottom - r.top);
}

POINT Centre(const RECT& r) {
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Lines top down, each left to right: an item stands on the line of the one that begins it
// when their tops lie less than half the height of the lower of the two apart.
void SortByLines(std::vector<int>& order, const std::vector<TreeNode>& nodes) {
  const auto at = [&](int i) -> const RECT& { return nodes[static_cast<size_t>(i)].at; };
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return at(a).top < at(b).top; });
  for (auto line = order.begin(); line != order.end();) {
    const RECT& first = at(*line);
    auto end = std::find_if(line + 1, order.end(), [&](int i) {
      const LONG lower = std::min(first.bottom - first.top, at(i).bottom - at(i).top);
      return at(i).top - first.top >= std::max<LONG>(1, lower / 2);
    });
    std::stable_sort(line, end, [&](int a, int b) { return at(a).left < at(b).left; });
    line = end;
  }
}

// A panel that stands alone at one side, beside two or more of its siblings (the results
// beside the inputs), is a column of its own: read after everything left of it, or before
// everything right of it. Rows of a label and its value are no such panel: each side holds
// more than one item.
int SidePanel(const std::vector<int>& order, const std::vector<TreeNode>& nodes, bool* right) {
  const auto at = [&](int i) -> const RECT& { return nodes[static_cast<size_t>(i)].at; };
  for (int panel : order) {
    const RECT& p = at(panel);
    bool allLeft = true;
    bool allRight = true;
    int beside = 0;
    for (int other : order) {
      if (other == panel) continue;
      const RECT& o = at(other);
      allLeft &= o.right <= p.left;
      allRight &= o.left >= p.right;
      beside += o.top < p.bottom && p.top < o.bottom ? 1 : 0;
    }
    if (beside >= 2 && (allLeft || allRight)) {
      *right = allLeft;
      return panel;
    }
  }
  return -1;
}

void SortForReading(std::vector<int>& order, const std::vector<TreeNode>& nodes) {
  bool right = false;
  const int panel = order.size() > 2 ? SidePanel(order, nodes, &right) : -1;
  if (panel >= 0) std::erase(order, panel);
  SortByLines(order, nodes);
  if (panel < 0) return;
  order.insert(right ? order.end() : order.begin(), panel);
}

LONG Gap(LONG aFrom, LONG aTo, LONG bFrom, LONG bTo) {
  return std::max<LONG>({0, bFrom - aTo, aFrom - bTo});
}

// The sibling that lies in the direction from `from`: the nearest along that way, one in
// line with it before one aside.
int SpatialNeighbour(const std::vector<TreeNode>& nodes, const std::vector<int>& siblings, int from,
                     long direction) {
  const RECT& a = nodes[static_cast<size_t>(from)].at;
  const bool vertical = direction == NAVDIR_UP || direction == NAVDIR_DOWN;
  int best = -1;
  LONG bestDistance = 0;
  for (int i : siblings) {
    const RECT& b = nodes[static_cast<size_t>(i)].at;
    bool ahead = false;
    switch (direction) {
      case NAVDIR_UP:
        ahead = b.bottom <= a.top;
        break;
      case NAVDIR_DOWN:
        ahead = b.top >= a.bottom;
        break;
      case NAVDIR_LEFT:
        ahead = b.right <= a.left;
        break;
      case NAVDIR_RIGHT:
        ahead = b.left >= a.right;
        break;
      default:
        break;
    }
    if (i == from || !ahead) continue;
    const LONG along =
        vertical ? Gap(a.top, a.bottom, b.top, b.bottom) : Gap(a.left, a.right, b.left, b.right);
    const LONG aside =
        vertical ? Gap(a.left, a.right, b.left, b.right) : Gap(a.top, a.bottom, b.top, b.bottom);
    const LONG distance = along + 2 * aside;
    if (best < 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace

std::wstring ReadName(const ReadableItem& item) {
  if (item.rowCaption.empty()) return item.text;
  std::wstring name = item.frameCaption.empty() ? L"" : item.frameCaption + L", ";
  return name + item.rowCaption + L": " + item.text;
}

ReadableTree::ReadableTree(HWND form, const std::vector<ReadableItem>& items) {
  std::unordered_map<int, int> nodeOfKey;
  for (const ReadableItem& item : items) {
    TreeNode node;
    node.kind = item.kind == ReadableKind::kFrame ? TreeNode::Kind::kFrame : TreeNode::Kind::kLabel;
    node.key = item.key;
    node.name = ReadName(item);
    node.at = item.at;
    nodeOfKey.emplace(item.key, static_cast<int>(nodes_.size()));
    nodes_.push_back(std::move(node));
  }
  // Frames come before what they hold, so each one's frame is known by now.
  for (size_t i = 0; i < items.size(); ++i) {
    const auto frame = nodeOfKey.find(items[i].frameKey);
    if (frame != nodeOfKey.end()) nodes_[i].parent = frame->second;
  }
  AddWindows(form);
  Order();
}

void ReadableTree::AddWindows(HWND form) {
  const size_t drawn = nodes_.size();
  for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    TreeNode node;
    node.kind = TreeNode::Kind::kWindow;
    node.hwnd = child;
    GetWindowRect(child, &node.at);
    MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&node.at), 2);
    // Inside the smallest frame around its centre, as the eye places it.
    const POINT centre = Centre(node.at);
    for (size_t f = 0; f < drawn; ++f) {
      const TreeNode& frame = nodes_[f];
      if (frame.kind != TreeNode::Kind::kFrame || !PtInRect(&frame.at, centre)) continue;
      if (node.parent < 0 || Area(frame.at) < Area(Node(node.parent).at)) {
        node.parent = static_cast<int>(f);
      }
    }
    nodes_.push_back(std::move(node));
  }
}

void ReadableTree::Order() {
  children_.assign(nodes_.size() + 1, {});
  for (size_t i = 0; i < nodes_.size(); ++i) {
    children_[static_cast<size_t>(nodes_[i].parent + 1)].push_back(static_cast<int>(i));
  }
  for (std::vector<int>& siblings : children_) SortForReading(siblings, nodes_);
}

const std::vector<int>& ReadableTree::ChildrenOf(int parent) const {
  return children_[static_cast<size_t>(parent + 1)];
}

int ReadableTree::NodeOfKey(int key) const {
  for (size_t i = 0; i < nodes_.size(); ++i) {
    if (nodes_[i].kind != TreeNode::Kind::kWindow && nodes_[i].key == key) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int ReadableTree::NodeOfWindow(HWND hwnd) const {
  for (size_t i = 0; hwnd && i < nodes_.size(); ++i) {
    if (nodes_[i].hwnd == hwnd) return static_cast<int>(i);
  }
  return -1;
}

int ReadableTree::ChildAt(int parent, POINT client) const {
  // Windows lie over what the form draws, and a label over the frame around it.
  int found = -1;
  for (int i : ChildrenOf(parent)) {
    const TreeNode& node = Node(i);
    if (!PtInRect(&node.at, client)) continue;
    if (found < 0 || node.kind == TreeNode::Kind::kWindow ||
        (Node(found).kind == TreeNode::Kind::kFrame && Area(node.at) < Area(Node(found).at))) {
      found = i;
    }
    if (node.kind == TreeNode::Kind::kWindow) break;
  }
  return found;
}

int ReadableTree::Neighbour(int from, long direction) const {
  const std::vector<int>& siblings = ChildrenOf(Node(from).parent);
  const auto at = std::find(siblings.begin(), siblings.end(), from);
  if (direction == NAVDIR_NEXT) return at + 1 < siblings.end() ? *(at + 1) : -1;
  if (direction == NAVDIR_PREVIOUS) return at > siblings.begin() ? *(at - 1) : -1;
  return SpatialNeighbour(nodes_, siblings, from, direction);
}

}  // namespace ksv::ui::win32
