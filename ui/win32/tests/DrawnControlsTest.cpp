// Frames and labels have no window: the form draws them, pixel for pixel as a group box and a
// static control draw themselves, repaints only what changed, cuts a text that does not fit
// with an ellipsis and shows it whole in a tooltip, and names each box by its label for a
// screen reader.

#include <oleacc.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ui/win32/tests/TestForm.h"
#include "ui/win32/tests/Tooltips.h"

namespace ksv::ui::win32::test {
namespace {

std::vector<ControlSpec> DrawnControls() {
  using enum ControlKind;
  std::vector<ControlSpec> rows = {
      Row(kFrame, "Frame1", "", "Group", {120, 120, 2400, 900}),
      Row(kLabel, "Plain", "", "A & B", {120, 1200, 2400, 255}),
      Row(kLabel, "Blue", "", "Blue words", {120, 1500, 2400, 255}),
      Row(kLabel, "Amount", "", "Amount", {120, 1830, 1400, 255}),
      Row(kTextBox, "Text1", "", "", {1600, 1800, 1200, 285}),
      Row(kTextBox, "Text2", "", "", {1600, 2160, 1200, 285}),  // no label on its left
      Row(kLabel, "Wrapped", "", "Two words", {120, 2520, 2400, 510}),
  };
  for (ControlSpec& row : rows) {
    if (row.name == "Plain" || row.name == "Amount") row.align = Align::kRight;
    if (row.name == "Blue") row.foreColor = Color{0, 0, 255};
    row.wordWrap = row.name == "Wrapped";
  }
  return rows;
}

FormSpec DrawnFormSpec() {
  FormSpec spec = TestFormSpec();
  spec.size = {3000, 3200};
  return spec;
}

// A picture of `area` of a DC that `paint` draws into, one COLORREF a pixel, row after row.
template <typename Paint>
std::vector<COLORREF> Picture(const RECT& area, Paint paint) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  ReleaseDC(nullptr, screen);
  const HGDIOBJ old = SelectObject(dc, bitmap);
  RECT all{0, 0, width, height};
  FillRect(dc, &all, GetSysColorBrush(COLOR_3DFACE));
  SetViewportOrgEx(dc, -area.left, -area.top, nullptr);
  paint(dc);
  SetViewportOrgEx(dc, 0, 0, nullptr);
  std::vector<COLORREF> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.push_back(GetPixel(dc, x, y));
  }
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return pixels;
}

// "same", or how many pixels differ and where the first one is, for a readable failure.
std::string Compared(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b,
                     const RECT& area) {
  if (a.size() != b.size()) return "sizes differ";
  const int width = area.right - area.left;
  size_t count = 0;
  size_t first = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    if (count++ == 0) first = i;
  }
  if (count == 0) return "same";
  char text[160];
  std::snprintf(text, sizeof text, "%zu differ, first at (%zu, %zu): %06lx against %06lx", count,
                first % width, first / width, a[first], b[first]);
  return text;
}

// A plain top-level window of the dialog colour, where real controls are made to compare with.
class Reference {
 public:
  Reference() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_3DFACE + 1);
    windowClass.lpszClassName = L"KsvTestReference";
    RegisterClassW(&windowClass);  // fails harmlessly when a test before made it
    parent_ =
        CreateWindowExW(WS_EX_TOOLWINDOW, L"KsvTestReference", L"", WS_POPUP | WS_VISIBLE, -3000,
                        -3000, 1000, 400, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  }
  ~Reference() { DestroyWindow(parent_); }
  Reference(const Reference&) = delete;
  Reference& operator=(const Reference&) = delete;

  // The picture that a real control of that class, style, font and text draws of itself.
  std::vector<COLORREF> Draw(const wchar_t* className, DWORD style, HFONT font,
                             const std::wstring& text, const RECT& bounds) const {
    const RECT size{0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top};
    HWND control =
        CreateWindowExW(0, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, size.right,
                        size.bottom, parent_, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    auto pixels = Picture(size, [&](HDC dc) {
      SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc),
                   PRF_CLIENT | PRF_ERASEBKGND);
    });
    DestroyWindow(control);
    return pixels;
  }

 private:
  HWND parent_ = nullptr;
};

class DrawnControlsTest : public HostTest {
 protected:
  DrawnControlsTest() : HostTest(DrawnControls(), DrawnFormSpec()) {}

  RECT Bounds(const std::string& name) {
    const Control& control = (*this)[name];
    int left = 0;
    int top = 0;
    for (const Control* c = &control; c; c = c->Parent()) {
      left += c->Bounds().left;
      top += c->Bounds().top;
    }
    return {Px(left), Px(top), Px(left + control.Bounds().width),
            Px(top + control.Bounds().height)};
  }

  HFONT FontOf(const std::string& name) {
    return host_.Fonts().Get((*this)[name].Spec().font, WindowDpi(FormHwnd()));
  }

  // What the form draws over `area`, its background included.
  std::vector<COLORREF> Drawn(const RECT& area) {
    return Picture(area, [&](HDC dc) {
      SendMessageW(FormHwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc),
                   PRF_CLIENT | PRF_ERASEBKGND);
    });
  }

  // What a static control of the label's style draws of its text.
  std::vector<COLORREF> AsStatic(const std::string& name, DWORD more = 0) {
    const Control& label = (*this)[name];
    const DWORD align = label.Spec().align == Align::kRight ? SS_RIGHT : SS_LEFT;
    return reference_.Draw(L"STATIC", align | SS_NOPREFIX | more, FontOf(name),
                           ksv::win32::ToUtf16(label.Text()), Bounds(name));
  }

  // The form's pending repaint, empty when there is none.
  RECT Pending() {
    RECT update{};
    if (!GetUpdateRect(FormHwnd(), &update, FALSE)) return {};
    return update;
  }
  void PaintNow() { UpdateWindow(FormHwnd()); }

  Reference reference_;
};

TEST_F(DrawnControlsTest, ALabelIsDrawnAsAStaticControlDrawsIt) {
  for (const char* name : {"Plain", "Amount", "Wrapped"}) {
    EXPECT_EQ(Compared(Drawn(Bounds(name)), AsStatic(name), Bounds(name)), "same") << name;
  }
  (*this)["Plain"].SetText("Sale & price, & more");
  EXPECT_EQ(Compared(Drawn(Bounds("Plain")), AsStatic("Plain"), Bounds("Plain")), "same");
}

TEST_F(DrawnControlsTest, ALabelHasItsColour) {
  const std::vector<COLORREF> pixels = Drawn(Bounds("Blue"));
  EXPECT_NE(std::find(pixels.begin(), pixels.end(), RGB(0, 0, 255)), pixels.end());
  EXPECT_EQ(std::count(pixels.begin(), pixels.end(), GetSysColor(COLOR_WINDOWTEXT)), 0);
}

TEST_F(DrawnControlsTest, AFrameIsDrawnAsAGroupBoxDrawsIt) {
  const RECT frame = Bounds("Frame1");
  const auto asGroupBox = [&] {
    return reference_.Draw(L"BUTTON", BS_GROUPBOX, FontOf("Frame1"),
                           ksv::win32::ToUtf16((*this)["Frame1"].Text()), frame);
  };
  EXPECT_EQ(Compared(Drawn(frame), asGroupBox(), frame), "same");
  (*this)["Frame1"].SetText("A longer caption of the group");
  EXPECT_EQ(Compared(Drawn(frame), asGroupBox(), frame), "same");
  (*this)["Frame1"].SetVisible(false);
  // The dialog colour alone.
  EXPECT_EQ(Compared(Drawn(frame), Picture(frame, [](HDC) {}), frame), "same");
}

TEST_F(DrawnControlsTest, OnlyWhatChangedIsRepainted) {
  PaintNow();
  (*this)["Plain"].SetText("A & B");  // the same text
  RECT pending = Pending();
  EXPECT_TRUE(IsRectEmpty(&pending));
  (*this)["Plain"].SetText("Another text");
  pending = Pending();
  RECT label = Bounds("Plain");
  EXPECT_TRUE(EqualRect(&pending, &label));
  PaintNow();
  (*this)["Blue"].SetVisible(false);
  pending = Pending();
  label = Bounds("Blue");
  EXPECT_TRUE(EqualRect(&pending, &label));
  PaintNow();
  // A frame's new caption repaints its top, not what it holds.
  (*this)["Frame1"].SetText("Other");
  pending = Pending();
  const RECT frame = Bounds("Frame1");
  EXPECT_EQ(pending.top, frame.top);
  EXPECT_LT(pending.bottom, frame.top + (frame.bottom - frame.top) / 2);
}

// A themed button asks for the picture behind it alone: that piece must be the same as that part
// of the whole picture, also where it cuts through a frame's caption and edge and a label.
TEST_F(DrawnControlsTest, APieceOfTheFormIsDrawnAsThatPartOfTheWhole) {
  RECT whole{};
  GetClientRect(FormHwnd(), &whole);
  const std::vector<COLORREF> all = Drawn(whole);
  const RECT frame = Bounds("Frame1");
  const RECT plain = Bounds("Plain");
  const RECT piece{frame.left + 3, frame.top + 2, frame.left + 40, plain.top + 6};
  std::vector<COLORREF> part;
  for (LONG y = piece.top; y < piece.bottom; ++y) {
    for (LONG x = piece.left; x < piece.right; ++x) part.push_back(all[y * whole.right + x]);
  }
  EXPECT_EQ(Compared(Drawn(piece), part, piece), "same");
}

TEST_F(DrawnControlsTest, WhatAMessageChangesIsRepaintedWhenTheMessageEnds) {
  PaintNow();
  RECT pendingInside{1, 1, 2, 2};
  (*this)["Text1"].onChange = [&] {
    (*this)["Plain"].SetText("Typed");
    (*this)["Blue"].SetVisible(false);
    pendingInside = Pending();
  };
  // The user's typing reaches the form as EN_CHANGE, one message of the form.
  SetWindowTextW(Native("Text1"), L"12");
  EXPECT_TRUE(IsRectEmpty(&pendingInside));
  RECT both{};
  const RECT plain = Bounds("Plain");
  const RECT blue = Bounds("Blue");
  UnionRect(&both, &plain, &blue);
  const RECT pending = Pending();
  EXPECT_TRUE(EqualRect(&pending, &both));
  PaintNow();
  const RECT area = Bounds("Plain");
  EXPECT_EQ(Compared(Drawn(area), AsStatic("Plain"), area), "same");
}

TEST_F(DrawnControlsTest, AOneLineLabelThatDoesNotFitEndsWithAnEllipsisAndATip) {
  EXPECT_TRUE(TipsOf(FormHwnd()).empty());
  const std::string value = "$9,999,999,999,999,999,999,999,999,990.1";
  (*this)["Amount"].SetText(value);
  // As a static control that ends its one line with an ellipsis draws it.
  const RECT amount = Bounds("Amount");
  EXPECT_EQ(Compared(Drawn(amount), AsStatic("Amount", SS_ENDELLIPSIS), amount), "same");
  EXPECT_NE(Compared(Drawn(amount), AsStatic("Amount"), amount), "same");
  std::vector<Tip> tips = TipsOf(FormHwnd());
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(tips[0].text, ksv::win32::ToUtf16(value));
  const RECT label = Bounds("Amount");
  EXPECT_TRUE(EqualRect(&tips[0].area, &label));
  // Moved, the tip goes with it; fitting again, it goes.
  (*this)["Amount"].Move(240, 1830);
  tips = TipsOf(FormHwnd());
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(tips[0].area.left, Px(240));
  (*this)["Amount"].SetText("$1.00");
  EXPECT_TRUE(TipsOf(FormHwnd()).empty());
  (*this)["Amount"].SetText(value);
  (*this)["Amount"].SetVisible(false);
  EXPECT_TRUE(TipsOf(FormHwnd()).empty());
}

TEST_F(DrawnControlsTest, ATipWrapsWithinTheSameWidthOnTheScreenAtEveryDpi) {
  (*this)["Amount"].SetText("$9,999,999,999,999,999,999,999,999,990.1");
  // As when the user drags the window onto a monitor of that DPI, and back.
  // 480 pixels at 96 DPI.
  const struct {
    int dpi;
    LRESULT width;
  } cases[] = {{192, 960}, {144, 720}, {96, 480}};
  for (const auto [dpi, width] : cases) {
    RECT place{};
    GetWindowRect(FormHwnd(), &place);
    SendMessageW(FormHwnd(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&place));
    host_.ProcessPendingMessages();
    HWND tooltip = ksv::ui::win32::test::TooltipOf(FormHwnd());
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(SendMessageW(tooltip, TTM_GETMAXTIPWIDTH, 0, 0), width) << dpi;
  }
}

TEST_F(DrawnControlsTest, AWrappedLabelThatDoesNotFitEndsItsLastLineWithAnEllipsis) {
  const std::string text =
      "Buy 100 shares of ABCDEFGHIJKLMNOPQRSTUVWXYZABCD Jan 5, 1998 for $50.00, sell 1 "
      "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD Feb 4, 1998 calls strike $55.00 for $2.50";
  (*this)["Wrapped"].SetText(text);
  const RECT label = Bounds("Wrapped");
  HDC screen = GetDC(nullptr);
  const HGDIOBJ old = SelectObject(screen, FontOf("Wrapped"));
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen, &metrics);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  const int line = metrics.tmHeight;
  ASSERT_GE((label.bottom - label.top) / line, 2);
  const RECT first{label.left, label.top, label.right, label.top + line};
  const int width = label.right - label.left;
  const std::vector<COLORREF> drawn = Drawn(label);
  const std::vector<COLORREF> plain = AsStatic("Wrapped");
  const auto split = drawn.begin() + static_cast<long>(line) * width;
  // The first line as the static breaks it; the last one not, for it ends in the ellipsis.
  EXPECT_EQ(std::vector<COLORREF>(drawn.begin(), split), Drawn(first));
  EXPECT_TRUE(std::equal(drawn.begin(), split, plain.begin()));
  EXPECT_FALSE(std::equal(split, drawn.end(), plain.begin() + (split - drawn.begin())));
  const std::vector<Tip> tips = TipsOf(FormHwnd());
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(tips[0].text, ksv::win32::ToUtf16(text));
}

std::wstring AccessibleName(HWND hwnd) {
  IAccessible* accessible = nullptr;
  if (FAILED(AccessibleObjectFromWindow(hwnd, OBJID_CLIENT, __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&accessible)))) {
    return L"(no object)";
  }
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  const HRESULT result = accessible->get_accName(self, &name);
  accessible->Release();
  std::wstring text = SUCCEEDED(result) && name ? std::wstring(name, SysStringLen(name)) : L"";
  SysFreeString(name);
  return text;
}

TEST_F(DrawnControlsTest, ABoxIsNamedByItsLabel) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  EXPECT_EQ(AccessibleName(Native("Text1")), L"Amount");
  (*this)["Amount"].SetText("Strike price");
  EXPECT_EQ(AccessibleName(Native("Text1")), L"Strike price");
  // One without a label keeps what the system gives it.
  EXPECT_NE(AccessibleName(Native("Text2")), L"Strike price");
  CoUninitialize();
}

}  // namespace
}  // namespace ksv::ui::win32::test
