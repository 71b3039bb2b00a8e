// The real main window, commission form and chart under the Win32 host, moved onto a monitor of
// each DPI: a label that names a box writes its text on the box's line. The label's baseline is
// read off the form as it paints (the row where most of its letters end); the box's is where the
// edit control writes, from its window, its formatting rectangle and its font.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "mainwin/tests/MainWindowTest.h"
#include "ui/win32/AutomationNames.h"
#include "ui/win32/tests/ControlsApart.h"

namespace ksv {
namespace {

using ui::win32::GlobalAtomText;
using ui::win32::kNameProperty;
using ui::win32::test::MoveToDpi;

struct LineCase {
  const wchar_t* window;
  const char* label;  // names the box, for the trace
  const char* box;
};

const LineCase kCases[] = {
    {L"Kestrova", "Label1", "Text1"},   {L"Kestrova", "Label2", "Text2"},
    {L"Kestrova", "Label10", "Text8"},  {L"Kestrova", "Label5", "Text3"},
    {L"Kestrova", "Label8", "Text6"},   {L"Kestrova", "Label11", "Text9"},
    {L"Kestrova", "Label3", "Combo1"},  {L"Kestrova", "Label4", "Combo2"},
    {L"Commission Information Form", "Label1", "Text1"},
    {L"Commission Information Form", "Label5", "Text5"},
    {L"Payoff Chart", "lblStockPrice", "txtStockPrice"},
    {L"Payoff Chart", "lblVolatility", "txtVolatility"},
    {L"Payoff Chart", "lblRate", "txtRate"},
    {L"Payoff Chart", "lblValueDate", "txtValueDate"},
};

HWND Child(HWND form, const char* name) {
  for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const auto atom = static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropW(child, kNameProperty)));
    if (atom != 0 && GlobalAtomText(atom) == name) return child;
  }
  return nullptr;
}

// The rectangle of a child in its form's client area.
RECT PlaceIn(HWND form, HWND child) {
  RECT at{};
  GetWindowRect(child, &at);
  MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&at), 2);
  return at;
}

// Where the space left of the box begins on its rows: past the children that stand there (the
// box of the label before, on a line of two), or at the form's edge.
LONG LeftOfRow(HWND form, const RECT& box) {
  LONG left = 0;
  for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const RECT at = PlaceIn(form, child);
    if (IsWindowVisible(child) && at.right <= box.left && at.bottom > box.top &&
        at.top < box.bottom) {
      left = std::max(left, at.right);
    }
  }
  return left;
}

// The row just below where the box's text stands: its edit field's client area's top (a combo
// box's own field), the top of its formatting rectangle, and its font's ascent.
int BoxBaseline(HWND form, HWND box) {
  COMBOBOXINFO combo{};
  combo.cbSize = sizeof combo;
  if (GetComboBoxInfo(box, &combo)) box = combo.hwndItem;
  POINT client{0, 0};
  MapWindowPoints(box, form, &client, 1);
  RECT format{};
  SendMessageW(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  HDC dc = GetDC(box);
  const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(box, dc);
  return client.y + format.top + metrics.tmAscent;
}

// The row below the last dark row of most of the columns that hold ink within `area`: the
// baseline on which the letters stand, descenders and round overshoots being few.
int InkBaseline(HWND form, const RECT& area) {
  RECT client{};
  GetClientRect(form, &client);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
  ReleaseDC(nullptr, screen);
  const HGDIOBJ old = SelectObject(dc, bitmap);
  SendMessageW(form, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
  std::map<int, int> columnsEndingAt;
  for (int x = area.left; x < area.right; ++x) {
    int last = -1;
    for (int y = area.top; y < area.bottom; ++y) {
      const COLORREF c = GetPixel(dc, x, y);
      if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 100) last = y;
    }
    if (last >= 0) ++columnsEndingAt[last];
  }
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  const auto most = std::max_element(columnsEndingAt.begin(), columnsEndingAt.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
  return most == columnsEndingAt.end() ? -1 : most->first + 1;
}

class LabelLineTest : public MainWindowTest, public ::testing::WithParamInterface<int> {
 protected:
  void ExpectOnTheLine(const wchar_t* title) {
    HWND form = FindWindowW(L"KsvForm", title);
    ASSERT_NE(form, nullptr);
    MoveToDpi(form, GetParam());
    host_.ProcessPendingMessages();
    for (const LineCase& c : kCases) {
      if (std::wstring(c.window) != title) continue;
      SCOPED_TRACE(std::string(c.label) + " beside " + c.box);
      HWND box = Child(form, c.box);
      ASSERT_NE(box, nullptr);
      ASSERT_TRUE(IsWindowVisible(box));
      // The label stands left of its box, within the box's rows: clear of the frame's caption
      // above, of the next row's label below and of another box on the same line.
      const RECT boxAt = PlaceIn(form, box);
      const RECT area{LeftOfRow(form, boxAt), boxAt.top, boxAt.left, boxAt.bottom};
      const int ink = InkBaseline(form, area);
      ASSERT_GE(ink, 0) << "no text beside the box";
      EXPECT_NEAR(ink, BoxBaseline(form, box), 1);
    }
  }

};

TEST_P(LabelLineTest, EachLabelStandsOnItsBoxsLine) {
  ASSERT_NE(window_, nullptr);
  // A covered call shows the option boxes beside the stock ones.
  (*this)["Option2"].UserClick();
  host_.ProcessPendingMessages();
  ExpectOnTheLine(L"Kestrova");
  (*this)["mnuCommissions"].UserClick();
  host_.ProcessPendingMessages();
  ExpectOnTheLine(L"Commission Information Form");
  // The chart's analysis of a covered call, calculated.
  for (const auto& [box, text] : {std::pair<const char*, const char*>{"Text1", "Jan 5, 1998"},
                                  {"Text2", "Feb 4, 1998"},
                                  {"Text3", "48"},
                                  {"Text6", "2.50"},
                                  {"Text7", "5"},
                                  {"Text9", "50"}}) {
    (*this)[box].UserEditedText(text);
  }
  (*this)["Command1"].UserClick();
  (*this)["mnuPayoffChart"].UserClick();
  host_.ProcessPendingMessages();
  ExpectOnTheLine(L"Payoff Chart");
}

INSTANTIATE_TEST_SUITE_P(AtEachDpi, LabelLineTest, ::testing::Values(96, 144, 192),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Dpi" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace ksv
