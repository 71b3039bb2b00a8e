#pragma once
// A window's accessible children as a reader meets them, taken at one moment: its child
// windows and the items it draws (ReadableItems.h), each frame holding what lies inside it,
// the children of each in reading order (lines top down, each line left to right).

#include <windows.h>

#include <string>
#include <vector>

#include "ui/win32/ReadableItems.h"

namespace ksv::ui::win32 {

struct TreeNode {
  enum class Kind { kWindow, kLabel, kFrame };
  Kind kind = Kind::kLabel;
  HWND hwnd = nullptr;  // of a window
  int key = -1;         // of a drawn item
  std::wstring name;    // of a drawn item, as a reader hears it
  RECT at{};            // in the form's client pixels
  int parent = -1;      // index of its frame's node, -1 for the form itself
};

class ReadableTree {
 public:
  static constexpr int kForm = -1;

  ReadableTree(HWND form, const std::vector<ReadableItem>& items);

  const TreeNode& Node(int index) const { return nodes_[static_cast<size_t>(index)]; }
  // Node indexes, in reading order; parent kForm for the window's own children.
  const std::vector<int>& ChildrenOf(int parent) const;
  // -1 when it is not there (hidden, or gone since).
  int NodeOfKey(int key) const;
  int NodeOfWindow(HWND hwnd) const;
  // The node of `parent`'s children that lies under the client point, the innermost where
  // a frame holds it; -1 for none.
  int ChildAt(int parent, POINT client) const;
  // The sibling that NAVDIR_NEXT, _PREVIOUS, _UP, _DOWN, _LEFT or _RIGHT leads to from the
  // node; -1 for none.
  int Neighbour(int from, long direction) const;

 private:
  void AddWindows(HWND form);
  void Order();

  std::vector<TreeNode> nodes_;
  std::vector<std::vector<int>> children_;  // by parent + 1
};

// "Stock profit, Transaction: $980.00" for a value; the text alone for any other item.
std::wstring ReadName(const ReadableItem& item);

}  // namespace ksv::ui::win32
