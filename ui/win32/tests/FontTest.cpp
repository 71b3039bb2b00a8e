// Every control has the font of its layout row at the window's DPI: the face (a bitmap face by
// its scalable twin), the size in points scaled to the DPI, the weight and the underline, both
// as asked for and as GDI made it.

#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <string>
#include <vector>

#include "ui/Form.h"
#include "ui/Specs.h"
#include "ui/win32/AutomationNames.h"
#include "ui/win32/Dpi.h"
#include "ui/win32/Win32Host.h"

namespace ksv::ui::win32::test {
namespace {

struct FontCase {
  const char* name;
  ControlKind kind;
  Font font;
  const wchar_t* face;  // the face asked of GDI
};

const FontCase kCases[] = {
    {"Caption", ControlKind::kLabel, {"MS Sans Serif", 8.25, true, false}, L"Microsoft Sans Serif"},
    {"Version", ControlKind::kLabel, {"MS Sans Serif", 12, true, false}, L"Microsoft Sans Serif"},
    {"Link", ControlKind::kLabel, {"MS Sans Serif", 12, true, true}, L"Microsoft Sans Serif"},
    {"Title", ControlKind::kLabel, {"Arial", 15.75, true, false}, L"Arial"},
    {"Banner", ControlKind::kLabel, {"MS Sans Serif", 24, true, false}, L"Microsoft Sans Serif"},
    {"Plain", ControlKind::kCommandButton, {"Arial", 9.75, false, false}, L"Arial"},
    {"Quiet", ControlKind::kCommandButton, {"MS Sans Serif", 9.75, false, true},
     L"Microsoft Sans Serif"},
};

std::vector<ControlSpec> FontRows() {
  std::vector<ControlSpec> rows;
  int top = 120;
  for (const FontCase& c : kCases) {
    ControlSpec row = Captioned(c.kind, c.name, "", "Stock Purchase Date", {120, top, 6000, 600});
    row.font = c.font;
    rows.push_back(row);
    top += 660;
  }
  ControlSpec box = Box(ControlKind::kTextBox, "Text1", "", {120, top, 3000, 285});
  rows.push_back(box);
  return rows;
}

FormSpec FontFormSpec() {
  FormSpec spec;
  spec.name = "FontForm";
  spec.caption = "Fonts";
  spec.size = {6300, 5400};
  return spec;
}

struct Made {
  LOGFONTW asked{};
  TEXTMETRICW got{};
};

class FontTest : public ::testing::TestWithParam<int> {
 protected:
  FontTest() : form_(host_, FontFormSpec(), FontRows()) {}

  void SetUp() override {
    form_.Show();
    host_.ProcessPendingMessages();
    // As when the user drags the window onto a monitor of that DPI.
    const int dpi = GetParam();
    RECT place{};
    GetWindowRect(Form(), &place);
    SendMessageW(Form(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&place));
    host_.ProcessPendingMessages();
  }

  HWND Form() const { return FindWindowW(L"KsvForm", L"Fonts"); }

  HWND Native(const char* name) const {
    for (HWND child = GetWindow(Form(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      const auto atom =
          static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropW(child, kNameProperty)));
      if (atom != 0 && GlobalAtomText(atom) == name) return child;
    }
    return nullptr;
  }

  // The font a control is drawn in: the one its window holds, or, for a label or frame that
  // the form draws itself, the one the form draws it with.
  Made FontOf(const char* name) {
    Made made;
    const HWND control = Native(name);
    auto font = control ? reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0))
                        : host_.FontOf(form_[name]);
    if (!font) return made;
    GetObjectW(font, sizeof made.asked, &made.asked);
    HDC dc = GetDC(Form());
    HGDIOBJ old = SelectObject(dc, font);
    GetTextMetricsW(dc, &made.got);
    SelectObject(dc, old);
    ReleaseDC(Form(), dc);
    return made;
  }

  Win32Host host_;
  ui::Form form_;
};

TEST_P(FontTest, EachControlHasItsRowsFontAtTheWindowsDpi) {
  const int dpi = GetParam();
  for (const FontCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const Made made = FontOf(c.name);
    ASSERT_NE(made.asked.lfHeight, 0);
    const LONG pixels = std::lround(c.font.points * dpi / 72.0);
    EXPECT_STREQ(made.asked.lfFaceName, c.face);
    EXPECT_EQ(made.asked.lfHeight, -pixels);
    EXPECT_EQ(made.asked.lfWeight, c.font.bold ? FW_BOLD : FW_NORMAL);
    EXPECT_EQ(made.asked.lfUnderline != 0, c.font.underline);
    // What GDI made, to within its rounding of the ascent and descent apart: a bitmap face
    // would stop growing at its largest strike.
    EXPECT_NEAR(made.got.tmHeight - made.got.tmInternalLeading, pixels, 1);
    EXPECT_EQ(made.got.tmWeight, made.asked.lfWeight);
    EXPECT_EQ(made.got.tmUnderlined != 0, c.font.underline);
  }
}

TEST_P(FontTest, ABoxHasTheMessageFontOfTheWindowsDpiInRegularWeight) {
  ASSERT_NE(Native("Text1"), nullptr);
  const Made made = FontOf("Text1");
  const LOGFONTW message = MessageFont(GetParam());
  EXPECT_STREQ(made.asked.lfFaceName, message.lfFaceName);
  EXPECT_EQ(made.asked.lfHeight, message.lfHeight);
  EXPECT_EQ(made.asked.lfWeight, FW_NORMAL);
  EXPECT_EQ(made.asked.lfUnderline, FALSE);
}

// Dark pixels of the text drawn in this font.
int Ink(const LOGFONTW& asked) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 600, 100);
  ReleaseDC(nullptr, screen);
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  RECT all{0, 0, 600, 100};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  HFONT font = CreateFontIndirectW(&asked);
  HGDIOBJ oldFont = SelectObject(dc, font);
  DrawTextW(dc, L"Stock Purchase Date", -1, &all, DT_LEFT | DT_NOPREFIX);
  int ink = 0;
  for (int y = 0; y < all.bottom; ++y) {
    for (int x = 0; x < all.right; ++x) ink += GetRValue(GetPixel(dc, x, y)) < 128;
  }
  SelectObject(dc, oldFont);
  DeleteObject(font);
  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return ink;
}

TEST_P(FontTest, ABoldCaptionDrawsHeavierThanARegularOne) {
  for (const FontCase& c : kCases) {
    if (!c.font.bold || c.font.underline) continue;
    SCOPED_TRACE(c.name);
    LOGFONTW regular = FontOf(c.name).asked;
    ASSERT_NE(regular.lfHeight, 0);
    const int bold = Ink(regular);
    regular.lfWeight = FW_NORMAL;
    EXPECT_GT(bold, Ink(regular) * 5 / 4);
  }
}

INSTANTIATE_TEST_SUITE_P(AtTwoDpis, FontTest, ::testing::Values(96, 144),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Dpi" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace ksv::ui::win32::test
