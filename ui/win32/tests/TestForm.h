#pragma once
// A small form with one control of each kind, shown on a real Win32Host, and ways to reach
// its native windows by the names they carry, as another process would.

#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/Utf8.h"
#include "tools/driver/WindowAsking.h"
#include "ui/Form.h"
#include "ui/Specs.h"
#include "ui/win32/AutomationNames.h"
#include "ui/win32/Dpi.h"
#include "ui/win32/Win32Host.h"

namespace ksv::ui::win32::test {

inline ControlSpec Row(ControlKind kind, std::string name, std::string parent, std::string text,
                       Rect bounds = {}) {
  const bool box = kind == ControlKind::kTextBox || kind == ControlKind::kComboBox ||
                   kind == ControlKind::kListBox;
  if (!box) return Captioned(kind, std::move(name), std::move(parent), std::move(text), bounds);
  ControlSpec spec = Box(kind, std::move(name), std::move(parent), bounds);
  spec.text = std::move(text);
  return spec;
}

// The host's text replies, taken as the driver takes them (tools/driver/WindowAsking.h).
class TextReceiver {
 public:
  // Sends `message` and returns its result with the text that came back meanwhile.
  std::pair<LRESULT, std::wstring> Ask(HWND to, UINT message, WPARAM wParam) {
    std::optional<std::wstring> text;
    const std::optional<LRESULT> result = replies_.Ask(to, message, wParam, text);
    return {result.value_or(0), text.value_or(L"(no reply)")};
  }

 private:
  driver::TextReplies replies_;
};

inline std::vector<ControlSpec> TestControls() {
  using enum ControlKind;
  std::vector<ControlSpec> rows = {
      Row(kMenu, "mnuFile", "", "&File"),
      Row(kMenu, "mnuOpen", "mnuFile", "&Open"),
      Row(kSeparator, "mnuLine", "mnuFile", "-"),
      Row(kMenu, "mnuQuit", "mnuFile", "&Quit"),
      Row(kMenu, "mnuQuick", "", "Qu&ick"),
      Row(kFrame, "Frame1", "", "Group", {120, 120, 2600, 1500}),
      Row(kOptionButton, "Option1", "Frame1", "One", {120, 240, 2000, 255}),
      Row(kOptionButton, "Option2", "Frame1", "Two", {120, 480, 2000, 255}),
      Row(kLabel, "Label1", "Frame1", "A & B", {120, 900, 2000, 255}),
      Row(kTextBox, "Text1", "", "", {3000, 120, 1600, 285}),
      Row(kTextBox, "Text2", "", "", {3000, 480, 1600, 285}),
      Row(kComboBox, "Combo1", "", "", {3000, 840, 1600, 315}),
      Row(kListBox, "List1", "", "", {3000, 1260, 1600, 900}),
      Row(kCommandButton, "Command1", "", "&Calculate", {120, 2400, 1400, 375}),
      Row(kCommandButton, "Command2", "", "Cancel", {1700, 2400, 1400, 375}),
      Row(kLabel, "Link1", "", "https://example.test/", {120, 2850, 3000, 255}),
  };
  for (ControlSpec& row : rows) {
    if (row.name == "Label1") {
      row.align = Align::kRight;
      row.foreColor = Color{0, 0, 255};
    }
    row.handCursor = row.name == "Link1";
    row.isDefault = row.name == "Command1";
    row.isCancel = row.name == "Command2";
  }
  return rows;
}

inline FormSpec TestFormSpec() {
  FormSpec spec;
  spec.name = "TestForm";
  spec.caption = "Host test";
  spec.size = {5000, 3200};
  return spec;
}

class HostTest : public ::testing::Test {
 protected:
  HostTest() : HostTest(TestControls()) {}
  // Another form of the same caption, for tests of their own.
  explicit HostTest(std::vector<ControlSpec> controls, FormSpec spec = TestFormSpec())
      : controls_(std::move(controls)), form_(host_, std::move(spec), controls_) {}

  void SetUp() override {
    form_.Show();
    host_.ProcessPendingMessages();
  }

  HWND FormHwnd() const { return FindWindowW(L"KsvForm", L"Host test"); }

  // The native window of a control, found by its KsvName property.
  HWND Native(const std::string& name) const {
    struct Search {
      std::string name;
      HWND found = nullptr;
    } search{name};
    EnumChildWindows(
        FormHwnd(),
        [](HWND hwnd, LPARAM data) -> BOOL {
          auto* s = reinterpret_cast<Search*>(data);
          const auto atom =
              static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropW(hwnd, kNameProperty)));
          if (atom != 0 && GlobalAtomText(atom) == s->name) {
            s->found = hwnd;
            return FALSE;
          }
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
  }

  int Px(int twips) const { return TwipsToPixels(twips, WindowDpi(FormHwnd())); }

  // What the form answers another program about a control (AutomationNames.h, "KsvControl").
  struct ControlAnswer {
    bool exists = false;
    bool shown = false;
    bool hasWindow = false;
    std::wstring caption;
  };
  ControlAnswer Ask(const std::string& name) const {
    TextReceiver receiver;
    const ATOM atom = GlobalAddAtomW(ksv::win32::ToUtf16(name).c_str());
    const auto [flags, text] = receiver.Ask(FormHwnd(), ControlQueryMessage(), atom);
    GlobalDeleteAtom(atom);
    return {(flags & kControlExists) != 0, (flags & kControlShown) != 0,
            (flags & kControlHasWindow) != 0, text};
  }

  Control& operator[](std::string_view name) { return form_[name]; }

  Win32Host host_;
  std::vector<ControlSpec> controls_;
  Form form_;
};

}  // namespace ksv::ui::win32::test
