// A window that floats above the others and holds a read-only text, as the instruction viewer
// does: brought to the front it takes the keyboard, Enter and Esc in its text press its
// buttons, and neither a message box nor another window shown meanwhile buries it.

#include <vector>

#include "ui/win32/tests/TestForm.h"

namespace ksv::ui::win32::test {
namespace {

std::vector<ControlSpec> ReaderControls() {
  ControlSpec text = Box(ControlKind::kTextBox, "Text1", "", {120, 120, 3000, 1500});
  text.text = "line one\r\nline two\r\n";
  text.multiLine = true;
  text.readOnly = true;
  ControlSpec ok = CommandButton("Command1", "&Ok", {1200, 1800, 1200, 400});
  ok.isDefault = true;
  ok.isCancel = true;
  return {text, ok};
}

FormSpec ReaderSpec() {
  FormSpec spec;
  spec.name = "ReaderForm";
  spec.caption = "Reader";
  spec.size = {3400, 2400};
  spec.controlBox = false;
  return spec;
}

class FloatingWindowTest : public HostTest {
 protected:
  FloatingWindowTest()
      : readerControls_(ReaderControls()), reader_(host_, ReaderSpec(), readerControls_) {
    reader_["Command1"].onClick = [this] { ++oks_; };
  }

  HWND ReaderHwnd() const { return FindWindowW(L"KsvForm", L"Reader"); }
  HWND ReaderText() const { return GetWindow(ReaderHwnd(), GW_CHILD); }

  // Shown as the viewer shows itself: floating, then brought forward with the focus in its text.
  void ShowReader() {
    host_.ShowTopmost(reader_);
    host_.BringToFront(reader_);
    reader_["Text1"].SetFocus();
    host_.ProcessPendingMessages();
  }

  // In front of the test form in the z-order.
  bool ReaderAboveForm() const {
    for (HWND h = GetWindow(ReaderHwnd(), GW_HWNDNEXT); h; h = GetWindow(h, GW_HWNDNEXT)) {
      if (h == FormHwnd()) return true;
    }
    return false;
  }

  void Key(WPARAM key) {
    PostMessageW(GetFocus(), WM_KEYDOWN, key, 1);
    host_.ProcessPendingMessages();
  }

  std::vector<ControlSpec> readerControls_;
  Form reader_;
  int oks_ = 0;
};

TEST_F(FloatingWindowTest, BroughtToTheFrontItTakesTheFocusInItsText) {
  (*this)["Text1"].SetFocus();
  ShowReader();
  EXPECT_EQ(GetForegroundWindow(), ReaderHwnd());
  EXPECT_EQ(GetFocus(), ReaderText());
  EXPECT_EQ(reader_.ActiveControl(), &reader_["Text1"]);
  EXPECT_TRUE(ReaderAboveForm());
}

TEST_F(FloatingWindowTest, EnterAndEscInItsReadOnlyTextPressItsButton) {
  ShowReader();
  ASSERT_EQ(GetFocus(), ReaderText());
  Key(VK_RETURN);
  EXPECT_EQ(oks_, 1);
  reader_["Text1"].SetFocus();
  Key(VK_ESCAPE);
  EXPECT_EQ(oks_, 2);
}

// Enter begins a new line in a box that can be edited; Tab and Esc edit nothing, so they still
// leave it and press the cancel button.
TEST_F(FloatingWindowTest, AnEditableMultiLineBoxKeepsItsEnterAndLetsTabAndEscGo) {
  ShowReader();
  SetWindowLongPtrW(
      ReaderText(), GWL_STYLE,
      GetWindowLongPtrW(ReaderText(), GWL_STYLE) & ~static_cast<LONG_PTR>(ES_READONLY));
  auto code = [&](WPARAM key) {
    MSG down{ReaderText(), WM_KEYDOWN, key, 1, 0, {}};
    return SendMessageW(ReaderText(), WM_GETDLGCODE, key, reinterpret_cast<LPARAM>(&down));
  };
  EXPECT_TRUE(code(VK_RETURN) & DLGC_WANTALLKEYS);
  for (WPARAM key : {VK_TAB, VK_ESCAPE}) {
    EXPECT_FALSE(code(key) & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) << key;
  }
  Key(VK_ESCAPE);
  EXPECT_EQ(oks_, 1);
}

// Answers the next message box with its default button.
LRESULT CALLBACK CloseBox(int code, WPARAM wParam, LPARAM lParam) {
  wchar_t className[16] = {};
  if (code == HCBT_ACTIVATE && GetClassNameW(reinterpret_cast<HWND>(wParam), className, 16) &&
      std::wstring(className) == L"#32770") {
    PostMessageW(reinterpret_cast<HWND>(wParam), WM_COMMAND, IDOK, 0);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(FloatingWindowTest, NeitherAMessageBoxNorAnotherWindowBuriesIt) {
  ShowReader();
  HHOOK hook = SetWindowsHookExW(WH_CBT, CloseBox, nullptr, GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  MessageBoxSpec box;
  box.text = "Something to say";
  box.title = "Note";
  host_.ShowMessage(box);
  UnhookWindowsHookEx(hook);
  host_.BringToFront(form_);
  host_.ProcessPendingMessages();
  EXPECT_TRUE(ReaderAboveForm());
  form_.Hide();
  form_.Show();
  host_.ProcessPendingMessages();
  EXPECT_TRUE(ReaderAboveForm());
}

}  // namespace
}  // namespace ksv::ui::win32::test
