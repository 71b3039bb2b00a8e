// The labels and frames that a form draws are read by a screen reader as the form's own
// accessible children: a frame holding what lies inside it, a value with its row and frame,
// found by pointing and by navigation, and told of when they change.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/win32/tests/Readers.h"
#include "ui/win32/tests/TestForm.h"

namespace ksv::ui::win32::test {
namespace {

std::vector<ControlSpec> ReadableControls() {
  using enum ControlKind;
  std::vector<ControlSpec> rows = {
      Row(kFrame, "Frame1", "", "Totals", {120, 120, 3000, 1200}),
      Row(kLabel, "Label1", "Frame1", "Profit", {120, 240, 1200, 255}),
      Row(kLabel, "lblProfit", "Frame1", "$0.00", {1440, 240, 1400, 255}),
      Row(kLabel, "Label2", "Frame1", "Amount", {120, 630, 1200, 255}),
      Row(kTextBox, "Text1", "Frame1", "", {1440, 600, 1400, 285}),
      Row(kLabel, "Empty", "Frame1", "", {120, 900, 1200, 255}),
      Row(kCommandButton, "Command1", "", "&Calculate", {120, 1500, 1400, 375}),
      Row(kLabel, "Note", "", "Read me", {1700, 1560, 1400, 255}),
      Row(kLabel, "Label3", "", "Year", {120, 2010, 1200, 255}),
      Row(kComboBox, "Combo1", "", "", {1440, 1980, 1400, 315}),
      Row(kListBox, "List1", "", "", {120, 2400, 2700, 600}),
  };
  for (ControlSpec& row : rows) {
    if (row.name == "Label1" || row.name == "Label2" || row.name == "Label3") {
      row.align = Align::kRight;
    }
  }
  return rows;
}

class AccessibleFormTest : public HostTest {
 protected:
  AccessibleFormTest() : HostTest(ReadableControls()) {}
  void SetUp() override {
    HostTest::SetUp();
    (*this)["Combo1"].SetEntries({"2009", "2010"});
    (*this)["Combo1"].SetListIndex(0);
    // An owner-drawn list keeps no strings: its entries are read from the model.
    (*this)["List1"].SetEntries({"First line", "Second line"});
    (*this)["List1"].SetListIndex(1);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  }
  void TearDown() override { CoUninitialize(); }

  std::vector<std::pair<int, std::wstring>> Outline() const {
    std::vector<std::pair<int, std::wstring>> outline;
    for (const ReadNode& node : ReadTree(FormHwnd())) outline.emplace_back(node.depth, node.name);
    return outline;
  }

  IAccessible* Root() const {
    IAccessible* root = nullptr;
    AccessibleObjectFromWindow(FormHwnd(), OBJID_CLIENT, __uuidof(IAccessible),
                               reinterpret_cast<void**>(&root));
    return root;
  }
};

TEST_F(AccessibleFormTest, ReadsFramesLabelsAndValuesInReadingOrder) {
  const std::vector<ReadNode> tree = ReadTree(FormHwnd());
  std::vector<std::pair<int, std::wstring>> outline;
  for (const ReadNode& node : tree) outline.emplace_back(node.depth, node.name);
  // The empty label shows nothing and is not read; the box and the combo box are named by
  // their labels; a list's lines are read one by one.
  const std::vector<std::pair<int, std::wstring>> expected = {
      {0, L"Totals"},  {1, L"Profit"},     {1, L"Totals, Profit: $0.00"},
      {1, L"Amount"},  {1, L"Amount"},     {0, L"Calculate"},
      {0, L"Read me"}, {0, L"Year"},       {0, L"Year"},
      {0, L""},        {1, L"First line"}, {1, L"Second line"},
  };
  EXPECT_EQ(outline, expected) << Printed(tree).c_str();
  for (const ReadNode& node : tree) {
    if (node.role == ROLE_SYSTEM_STATICTEXT || node.role == ROLE_SYSTEM_GROUPING) {
      // Where it is, as the screen shows it: pointing at it finds it.
      EXPECT_EQ(node.pointedAt, node.name);
      EXPECT_FALSE(IsRectEmpty(&node.at));
    }
  }
  EXPECT_EQ(tree[0].role, ROLE_SYSTEM_GROUPING);
  EXPECT_EQ(tree[2].role, ROLE_SYSTEM_STATICTEXT);
  EXPECT_EQ(tree[9].role, ROLE_SYSTEM_LIST);
  EXPECT_EQ(tree[11].role, ROLE_SYSTEM_LISTITEM);
  EXPECT_EQ(tree[11].state & STATE_SYSTEM_SELECTED, STATE_SYSTEM_SELECTED);
  EXPECT_EQ(tree[10].state & STATE_SYSTEM_SELECTED, 0);
}

TEST_F(AccessibleFormTest, WhatHidesLeavesTheTreeAndComesBackWithItsText) {
  (*this)["lblProfit"].SetVisible(false);
  (*this)["Note"].SetText("Read again");
  std::vector<std::pair<int, std::wstring>> outline = Outline();
  EXPECT_EQ(std::count(outline.begin(), outline.end(),
                       std::pair<int, std::wstring>{1, L"Totals, Profit: $0.00"}),
            0);
  EXPECT_EQ(
      std::count(outline.begin(), outline.end(), std::pair<int, std::wstring>{0, L"Read again"}),
      1);
  // A hidden frame hides all it holds, drawn or a window.
  (*this)["Frame1"].SetVisible(false);
  const std::vector<std::pair<int, std::wstring>> rest = {
      {0, L"Calculate"}, {0, L"Read again"}, {0, L"Year"},       {0, L"Year"},
      {0, L""},          {1, L"First line"}, {1, L"Second line"}};
  EXPECT_EQ(Outline(), rest);
  (*this)["Frame1"].SetVisible(true);
  (*this)["lblProfit"].SetVisible(true);
  EXPECT_EQ(Outline().size(), 12u);
}

TEST_F(AccessibleFormTest, NavigationMovesThroughAFrameAndTheFocusIsFound) {
  IAccessible* root = Root();
  ASSERT_NE(root, nullptr);
  IDispatch* first = nullptr;
  ASSERT_EQ(root->get_accChild(ChildId(1), &first), S_OK);
  IAccessible* frame = AsAccessible(first);
  ASSERT_NE(frame, nullptr);
  VARIANT at;
  ASSERT_EQ(frame->accNavigate(NAVDIR_FIRSTCHILD, ChildId(CHILDID_SELF), &at), S_OK);
  EXPECT_EQ(NameOf(frame, at), L"Profit");
  const VARIANT profit = at;
  ASSERT_EQ(frame->accNavigate(NAVDIR_NEXT, profit, &at), S_OK);
  EXPECT_EQ(NameOf(frame, at), L"Totals, Profit: $0.00");
  ASSERT_EQ(frame->accNavigate(NAVDIR_DOWN, profit, &at), S_OK);
  EXPECT_EQ(NameOf(frame, at), L"Amount");
  EXPECT_EQ(frame->accNavigate(NAVDIR_PREVIOUS, profit, &at), S_FALSE);
  // The frame's parent is the form's object again, which counts the frame and five more.
  IDispatch* up = nullptr;
  ASSERT_EQ(frame->get_accParent(&up), S_OK);
  IAccessible* parent = AsAccessible(up);
  long count = 0;
  ASSERT_EQ(parent->get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, 6);
  parent->Release();

  // The box in the frame has the focus: the form names the frame, the frame the box.
  (*this)["Text1"].SetFocus();
  host_.ProcessPendingMessages();
  VARIANT focus;
  ASSERT_EQ(root->get_accFocus(&focus), S_OK);
  ASSERT_EQ(focus.vt, VT_DISPATCH);
  IAccessible* focusedFrame = AsAccessible(focus.pdispVal);
  EXPECT_EQ(NameOf(focusedFrame, ChildId(CHILDID_SELF)), L"Totals");
  ASSERT_EQ(focusedFrame->get_accFocus(&focus), S_OK);
  ASSERT_EQ(focus.vt, VT_DISPATCH);
  HWND box = nullptr;
  IAccessible* focused = AsAccessible(focus.pdispVal);
  ASSERT_NE(focused, nullptr);
  WindowFromAccessibleObject(focused, &box);
  EXPECT_EQ(box, Native("Text1"));
  focused->Release();
  // With the focus in another window, none of the form's children has it.
  HWND other = CreateWindowExW(0, L"EDIT", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 40,
                               nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ::SetFocus(other);
  EXPECT_EQ(root->get_accFocus(&focus), S_FALSE);
  EXPECT_EQ(focus.vt, VT_EMPTY);
  DestroyWindow(other);
  focusedFrame->Release();
  frame->Release();
  root->Release();
}

TEST_F(AccessibleFormTest, AReaderHearsNameChangesShowsAndHides) {
  EventLog log;
  ASSERT_TRUE(log.Hooked());
  // Each is heard a moment later, when the reader asks what it names.
  for (const auto& change : std::vector<std::function<void()>>{
           [&] { (*this)["lblProfit"].SetText("$5.00"); },
           [&] { (*this)["Note"].SetVisible(false); }, [&] { (*this)["Note"].SetVisible(true); },
           [&] { (*this)["Note"].SetText("Read me"); },  // the same text: nothing to tell
       }) {
    change();
    host_.ProcessPendingMessages();
  }
  const std::vector<std::pair<DWORD, std::wstring>> expected = {
      {EVENT_OBJECT_NAMECHANGE, L"Totals, Profit: $5.00"},
      {EVENT_OBJECT_HIDE, L""},  // gone: nothing left to name
      {EVENT_OBJECT_SHOW, L"Read me"},
  };
  std::vector<std::pair<DWORD, std::wstring>> heard;
  for (const EventLog::Heard& h : log.heard) heard.emplace_back(h.event, h.name);
  EXPECT_EQ(heard, expected);
}

}  // namespace
}  // namespace ksv::ui::win32::test
