// The host's list box holds only a count and draws the model's entries itself: it must still
// look and behave as a plain list box does, and tell another process what it shows.

#include <functional>
#include <string>
#include <vector>

#include "ui/win32/tests/TestForm.h"

namespace ksv::ui::win32::test {
namespace {

class ListBoxTest : public HostTest {
 protected:
  HWND List() const { return Native("List1"); }
  Control& Model() { return (*this)["List1"]; }

  int ItemHeight() const { return static_cast<int>(SendMessageW(List(), LB_GETITEMHEIGHT, 0, 0)); }

  // The list as it paints itself, one COLORREF a pixel, row after row; or, onScreen, as it
  // shows: scrolled sideways, Wine's list box prints a picture that GetPixel cannot read.
  std::vector<COLORREF> Picture(int& width, bool onScreen = false) const {
    RECT client{};
    GetClientRect(List(), &client);
    width = client.right;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    if (onScreen) {
      UpdateWindow(List());
      HDC shown = GetDC(List());
      BitBlt(dc, 0, 0, client.right, client.bottom, shown, 0, 0, SRCCOPY);
      ReleaseDC(List(), shown);
    } else {
      SendMessageW(List(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc),
                   PRF_CLIENT | PRF_ERASEBKGND);
    }
    std::vector<COLORREF> pixels;
    for (int y = 0; y < client.bottom; ++y) {
      for (int x = 0; x < client.right; ++x) pixels.push_back(GetPixel(dc, x, y));
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return pixels;
  }

  void Click(int entry) {
    const LPARAM at = MAKELPARAM(5, entry * ItemHeight() + ItemHeight() / 2);
    SendMessageW(List(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(List(), WM_LBUTTONUP, 0, at);
  }

  // The width of a text in the list's font, as GDI measures it.
  int TextWidth(const std::wstring& text) const {
    HDC dc = GetDC(List());
    HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(List(), WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(List(), dc);
    return size.cx;
  }

  int Extent() const {
    return static_cast<int>(SendMessageW(List(), LB_GETHORIZONTALEXTENT, 0, 0));
  }

  void Type(wchar_t letter) {
    PostMessageW(List(), WM_CHAR, letter, 1);
    host_.ProcessPendingMessages();
  }
};

struct Row {
  int background = 0;  // pixels of the expected background colour
  int other = 0;       // pixels of any other colour: the text
};

Row Count(const std::vector<COLORREF>& pixels, int width, int top, int height, COLORREF back) {
  Row row;
  for (int y = top; y < top + height; ++y) {
    for (int x = 0; x < width; ++x) {
      (pixels[static_cast<size_t>(y * width + x)] == back ? row.background : row.other)++;
    }
  }
  return row;
}

TEST_F(ListBoxTest, HoldsOnlyACountWhateverTheEntries) {
  const LONG_PTR style = GetWindowLongPtrW(List(), GWL_STYLE);
  EXPECT_TRUE(style & LBS_NODATA);
  EXPECT_TRUE(style & LBS_OWNERDRAWFIXED);
  EXPECT_FALSE(style & LBS_HASSTRINGS);
  std::vector<std::string> lines(32767, "line");
  lines.back() = "last line";
  Model().SetEntries(lines);
  EXPECT_EQ(SendMessageW(List(), LB_GETCOUNT, 0, 0), 32767);
  TextReceiver receiver;
  EXPECT_EQ(receiver.Ask(List(), ListTextMessage(), 32766).second, L"last line");
  EXPECT_EQ(receiver.Ask(List(), ListTextMessage(), 32767).first, 0);  // no such entry
  Model().SetEntries({"one"});
  EXPECT_EQ(SendMessageW(List(), LB_GETCOUNT, 0, 0), 1);
}

TEST_F(ListBoxTest, EntriesAreAsTallAsInAPlainListBox) {
  HWND plain = CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD, 0, 0, 100, 100, FormHwnd(), nullptr,
                               nullptr, nullptr);
  SendMessageW(plain, WM_SETFONT, SendMessageW(List(), WM_GETFONT, 0, 0), FALSE);
  EXPECT_EQ(ItemHeight(), SendMessageW(plain, LB_GETITEMHEIGHT, 0, 0));
  DestroyWindow(plain);
}

TEST_F(ListBoxTest, DrawsTheEntriesInTheSystemColours) {
  Model().SetEntries({"Transaction", "Annualized", ""});
  Model().SetListIndex(1);
  int width = 0;
  const std::vector<COLORREF> pixels = Picture(width);
  const int height = ItemHeight();
  const Row plain = Count(pixels, width, 0, height, GetSysColor(COLOR_WINDOW));
  const Row chosen = Count(pixels, width, height, height, GetSysColor(COLOR_HIGHLIGHT));
  const Row empty = Count(pixels, width, 2 * height, height, GetSysColor(COLOR_WINDOW));
  EXPECT_GT(plain.background, plain.other);
  EXPECT_GT(plain.other, 0);  // the text
  EXPECT_GT(chosen.background, chosen.other);
  EXPECT_GT(chosen.other, 0);
  EXPECT_EQ(empty.other, 0);
}

TEST_F(ListBoxTest, TheMouseAndTheKeysChooseAsInAPlainListBox) {
  int clicks = 0;
  Model().onClick = [&] { ++clicks; };
  Model().SetEntries({"apple", "banana", "Blueberry", "cherry"});
  Click(2);
  EXPECT_EQ(Model().ListIndex(), 2);
  EXPECT_EQ(clicks, 1);
  PostMessageW(List(), WM_KEYDOWN, VK_UP, 1);
  host_.ProcessPendingMessages();
  EXPECT_EQ(Model().ListIndex(), 1);
  // A letter goes to the next entry that begins with it, in any case, and round.
  Type(L'b');
  EXPECT_EQ(Model().ListIndex(), 2);
  Type(L'B');
  EXPECT_EQ(Model().ListIndex(), 1);
  Type(L'z');
  EXPECT_EQ(Model().ListIndex(), 1);
  EXPECT_EQ(clicks, 4);
}

TEST_F(ListBoxTest, ScrollsThroughALongList) {
  Model().SetEntries(std::vector<std::string>(500, "entry"));
  EXPECT_EQ(SendMessageW(List(), LB_GETTOPINDEX, 0, 0), 0);
  SendMessageW(List(), WM_VSCROLL, SB_PAGEDOWN, 0);
  const LRESULT top = SendMessageW(List(), LB_GETTOPINDEX, 0, 0);
  EXPECT_GT(top, 0);
  SendMessageW(List(), WM_VSCROLL, SB_BOTTOM, 0);
  EXPECT_GT(SendMessageW(List(), LB_GETTOPINDEX, 0, 0), 400);
  SCROLLINFO bar{};
  bar.cbSize = sizeof bar;
  bar.fMask = SIF_RANGE;
  GetScrollInfo(List(), SB_VERT, &bar);
  EXPECT_GE(bar.nMax, 400);
}

constexpr char kLongLine[] =
    "Transaction: Buy  100 XYZ Jan 5, 1998 for $50.00, sell Jan 15, 2002 for $60.00";

TEST_F(ListBoxTest, ItsWidestEntrySetsHowFarItScrollsSideways) {
  struct Step {
    const char* what;
    std::function<void(Control&)> change;
    const wchar_t* widest;  // null: nothing to scroll
  };
  const Step steps[] = {
      {"filled", [](Control& c) { c.SetEntries({"Annualized", ""}); }, L"Annualized"},
      {"grown by a wider entry", [](Control& c) { c.AddEntry(kLongLine); },
       L"Transaction: Buy  100 XYZ Jan 5, 1998 for $50.00, sell Jan 15, 2002 for $60.00"},
      {"grown by a narrower one", [](Control& c) { c.AddEntry("Stock profit"); },
       L"Transaction: Buy  100 XYZ Jan 5, 1998 for $50.00, sell Jan 15, 2002 for $60.00"},
      {"refilled with fewer", [](Control& c) { c.SetEntries({"Transaction $980.00"}); },
       L"Transaction $980.00"},
      {"emptied", [](Control& c) { c.ClearEntries(); }, nullptr},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change(Model());
    EXPECT_EQ(Extent(), step.widest ? TextWidth(step.widest) + 2 : 0);
  }
}

TEST_F(ListBoxTest, ALongEntryCanBeScrolledTo) {
  Model().SetEntries({kLongLine, "Annualized $11,923.37"});
  RECT client{};
  GetClientRect(List(), &client);
  ASSERT_GT(Extent(), client.right);
  EXPECT_TRUE(GetWindowLongPtrW(List(), GWL_STYLE) & WS_HSCROLL);
  int width = 0;
  const std::vector<COLORREF> start = Picture(width, true);

  const int height = ItemHeight();
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  EXPECT_GT(Count(start, width, height, height, window).other, 0);

  SendMessageW(List(), WM_HSCROLL, SB_RIGHT, 0);
  host_.ProcessPendingMessages();
  // The end of the long line stands at the right edge; the short line went out on the left.
  EXPECT_EQ(GetScrollPos(List(), SB_HORZ), Extent() - client.right);
  const std::vector<COLORREF> end = Picture(width, true);
  EXPECT_GT(Count(end, width, 0, height, window).other, 0);
  EXPECT_EQ(Count(end, width, height, height, window).other, 0);

  SendMessageW(List(), WM_HSCROLL, SB_LEFT, 0);
  host_.ProcessPendingMessages();
  EXPECT_EQ(GetScrollPos(List(), SB_HORZ), 0);
  EXPECT_EQ(Picture(width, true), start);
}

}  // namespace
}  // namespace ksv::ui::win32::test
