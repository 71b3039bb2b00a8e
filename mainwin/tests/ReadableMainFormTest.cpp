// A screen reader's walk of the real main window, from another thread, after a calculation of
// each kind: every label, frame caption and value that shows is read with its text, each value
// with its row and frame, and nothing that is hidden; the tree follows a change of kind; and
// a reader following the results hears their names change on Calculate.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "calc/ResultsTable.h"
#include "help/WebLink.h"
#include "mainwin/tests/MainWindowTest.h"
#include "platform/win32/Utf8.h"
#include "ui/win32/tests/ControlsApart.h"
#include "ui/win32/tests/Readers.h"

namespace ksv {
namespace {

using ksv::win32::ToUtf16;
using ui::win32::test::EventLog;
using ui::win32::test::Printed;
using ui::win32::test::ReadNode;
using ui::win32::test::ReadTree;

// One trade of each kind, as the worked examples type them.
const std::vector<Trade> kTrades = {
    {"Option1",
     {{"Text8", "XYZ"},
      {"Text1", "Jan 5, 1998"},
      {"Text2", "Feb 4, 1998"},
      {"Text3", "50"},
      {"Text4", "60"},
      {"Text5", "100"}}},
    {"Option2",
     {{"Text1", "Dec 17, 1997"},
      {"Text2", "Jan 16, 1998"},
      {"Text3", "48"},
      {"Text6", "2.50"},
      {"Text7", "5"},
      {"Text9", "50"}}},
    {"Option7", {}},
    {"Option5", {{"Text4", "56"}, {"Text6", "1.00"}, {"Text9", "45"}}},
    {"Option3", {{"Text6", "2.50"}, {"Text9", "50"}}},
    {"Option4", {{"Text6", "1.50"}, {"Text9", "45"}}},
    {"Option6",
     {{"Text1", "Jan 16, 1998"}, {"Text2", "Dec 17, 1997"}, {"Text6", "2.00"}, {"Text9", "3.50"}}},
};

// The caption that each top-level window of this thread had when it first showed: a reader
// names a window as it appears, so a caption set after the show is heard wrong first.
class ShownCaptions {
 public:
  ShownCaptions() {
    current_ = this;
    hook_ = SetWindowsHookExW(WH_CALLWNDPROCRET, Seen, nullptr, GetCurrentThreadId());
  }
  ~ShownCaptions() {
    UnhookWindowsHookEx(hook_);
    current_ = nullptr;
  }
  ShownCaptions(const ShownCaptions&) = delete;
  ShownCaptions& operator=(const ShownCaptions&) = delete;

  bool Hooked() const { return hook_ != nullptr; }
  std::wstring FirstOf(HWND hwnd) const {
    const auto found = first_.find(hwnd);
    return found == first_.end() ? L"(never shown)" : found->second;
  }

 private:
  static LRESULT CALLBACK Seen(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && current_ && sent->message == WM_WINDOWPOSCHANGED &&
        !(GetWindowLongPtrW(sent->hwnd, GWL_STYLE) & WS_CHILD) &&
        (reinterpret_cast<const WINDOWPOS*>(sent->lParam)->flags & SWP_SHOWWINDOW) &&
        !current_->first_.contains(sent->hwnd)) {
      wchar_t caption[256] = {};
      GetWindowTextW(sent->hwnd, caption, 256);
      current_->first_[sent->hwnd] = caption;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  static inline ShownCaptions* current_ = nullptr;
  HHOOK hook_ = nullptr;
  std::map<HWND, std::wstring> first_;
};

class ReadableMainFormTest : public MainWindowTest {
 protected:
  // The history window, opened after one calculation of the first trade.
  HWND HistoryAfterOneCalculation() {
    Enter(kTrades[0]);
    (*this)["Command1"].UserClick();
    (*this)["Command4"].UserClick();
    host_.ProcessPendingMessages();
    return FindWindowW(L"KsvForm", L"List of previous computations");
  }

  // What a reader must find, from the model: each drawn label and frame that shows, each value
  // named "frame, row: value".
  std::vector<std::wstring> ShowingTexts() {
    std::vector<std::wstring> names;
    std::vector<const ui::Control*> values;
    for (const ResultFrame& frame : kResultFrames) {
      for (const ResultRow& row : frame.Rows()) {
        const ui::Control& value = (*this)[row.value];
        values.push_back(&value);
        if (value.Showing()) {
          names.push_back(ToUtf16((*this)[frame.name].Text() + ", " + (*this)[row.name].Text() +
                                  ": " + value.Text()));
        }
      }
    }
    for (const auto& control : main_.Form().Controls()) {
      const bool drawn =
          control->Kind() == ui::ControlKind::kFrame ||
          (control->Kind() == ui::ControlKind::kLabel && !control->Spec().handCursor);
      if (!drawn || !control->Showing() || control->Text().empty() ||
          std::count(values.begin(), values.end(), control.get())) {
        continue;
      }
      names.push_back(ToUtf16(control->Text()));
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // The names of the static texts and groupings that the walk found.
  static std::vector<std::wstring> DrawnNames(const std::vector<ReadNode>& tree) {
    std::vector<std::wstring> names;
    for (const ReadNode& node : tree) {
      if (node.role == ROLE_SYSTEM_STATICTEXT || node.role == ROLE_SYSTEM_GROUPING) {
        names.push_back(node.name);
        EXPECT_EQ(node.pointedAt, node.name);
      }
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  void ExpectTreeAsShown(const char* when) {
    const std::vector<ReadNode> tree = ReadTree(window_);
    EXPECT_EQ(DrawnNames(tree), ShowingTexts()) << when << "\n"
                                                << ksv::win32::ToUtf8(Printed(tree));
    if (std::getenv("KSV_PRINT_TREE")) {
      std::printf("%s\n%s\n", when, ksv::win32::ToUtf8(Printed(tree)).c_str());
    }
  }
};

TEST_F(ReadableMainFormTest, TheTreeHoldsWhatShowsAfterEachKindAndEachCalculation) {
  ASSERT_NE(window_, nullptr);
  for (const Trade& trade : kTrades) {
    Enter(trade);
    // The change of kind alone, from stock results to the five frames of a covered call.
    if (&trade == &kTrades[1]) ExpectTreeAsShown(trade.kind);
    (*this)["Command1"].UserClick();
    host_.ProcessPendingMessages();
    ExpectTreeAsShown((std::string(trade.kind) + " calculated").c_str());
  }
}

TEST_F(ReadableMainFormTest, AValueIsReadWithItsRowAndFrameAndHeardOnCalculate) {
  ASSERT_NE(window_, nullptr);
  Enter(kTrades[0]);
  EventLog log;
  ASSERT_TRUE(log.Hooked());
  (*this)["Command1"].UserClick();
  host_.ProcessPendingMessages();
  const std::vector<std::wstring> expected = {
      L"Buy  100 XYZ Jan 5, 1998 for $50.00, sell Feb 4, 1998 for $60.00",
      L"Stock profit, Transaction: $980.00",
      L"Stock profit, Annualized: $11,923.37",
      L"Stock profit, Annualized percent: 237.5 %",
      L"Potential Losses, Transaction: $5,010.00",
      L"Potential Losses, Annualized: $60,955.17",
  };
  std::vector<std::wstring> heard;
  for (const EventLog::Heard& h : log.heard) {
    if (h.event == EVENT_OBJECT_NAMECHANGE) heard.push_back(h.name);
  }
  const std::vector<ReadNode> tree = ReadTree(window_);
  for (const std::wstring& name : expected) {
    EXPECT_NE(ui::win32::test::Named(tree, name), nullptr) << ksv::win32::ToUtf8(name);
    EXPECT_NE(std::find(heard.begin(), heard.end(), name), heard.end()) << ksv::win32::ToUtf8(name);
  }
}

// Each Calculate raises one alert, on the description of what was calculated, however many
// values it writes.
TEST_F(ReadableMainFormTest, EachCalculationIsAnnouncedOnceByItsDescription) {
  ASSERT_NE(window_, nullptr);
  EventLog log(EVENT_SYSTEM_ALERT, EVENT_SYSTEM_ALERT);
  ASSERT_TRUE(log.Hooked());
  Enter(kTrades[0]);
  (*this)["Command1"].UserClick();
  host_.ProcessPendingMessages();
  Enter(kTrades[1]);
  (*this)["Command1"].UserClick();
  host_.ProcessPendingMessages();
  ASSERT_EQ(log.heard.size(), 2u);
  EXPECT_EQ(log.heard[0].name, L"Buy  100 XYZ Jan 5, 1998 for $50.00, sell Feb 4, 1998 for $60.00");
  EXPECT_EQ(log.heard[1].name, ToUtf16((*this)[kDescriptionLabel].Text()));
}

// A reader walks the form as the eye reads it: the inputs' column down, then the results
// beside it.
TEST_F(ReadableMainFormTest, TheTreeReadsTheInputsThenTheResults) {
  ASSERT_NE(window_, nullptr);
  Enter(kTrades[1]);
  (*this)["Command1"].UserClick();
  host_.ProcessPendingMessages();
  const std::vector<ReadNode> tree = ReadTree(window_);
  std::vector<std::wstring> top;
  for (const ReadNode& node : tree) {
    if (node.depth == 0) top.push_back(node.name);
  }
  const std::vector<std::wstring> expected = {
      L"Transaction", L"Calculate",         L"Print Results",      L"History",
      L"Dates",       L"Stock Information", L"Option Information", L"Results"};
  EXPECT_EQ(top, expected) << ksv::win32::ToUtf8(Printed(tree));
}

// The history list for a reader: named, its entries enumerated and each read with its frame,
// and the entry that the arrow keys reach told as the focus and the selection.
TEST_F(ReadableMainFormTest, TheHistoryListIsBrowsedEntryByEntry) {
  ASSERT_NE(window_, nullptr);
  HWND history = HistoryAfterOneCalculation();
  ASSERT_NE(history, nullptr);
  HWND list = ui::win32::test::ChildNamed(history, "List1");
  ASSERT_NE(list, nullptr);
  const size_t lines = state_.historyLines.size();
  std::wstring name;
  std::vector<std::wstring> children;
  ui::win32::test::OnReaderThread([&] {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(list, OBJID_CLIENT, __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object)))) {
      return;
    }
    name = ui::win32::test::NameOf(object, ui::win32::test::ChildId(CHILDID_SELF));
    std::vector<VARIANT> found(lines + 2);
    LONG count = 0;
    if (SUCCEEDED(
            AccessibleChildren(object, 0, static_cast<LONG>(found.size()), found.data(), &count))) {
      for (LONG i = 0; i < count; ++i) {
        if (found[static_cast<size_t>(i)].vt == VT_I4) {
          children.push_back(ui::win32::test::NameOf(object, found[static_cast<size_t>(i)]));
        }
        VariantClear(&found[static_cast<size_t>(i)]);
      }
    }
    object->Release();
  });
  EXPECT_EQ(name, L"Previous computations");
  ASSERT_EQ(children.size(), lines);
  EXPECT_EQ(children[0], ToUtf16(state_.historyLines[0]));
  EXPECT_EQ(children[2], L"Stock profit, Transaction $980.00");

  SetForegroundWindow(history);
  SetFocus(list);
  host_.ProcessPendingMessages();
  EventLog log;
  ASSERT_TRUE(log.Hooked());
  for (int i = 0; i < 3; ++i) {
    PostMessageW(list, WM_KEYDOWN, VK_DOWN, 1);
    host_.ProcessPendingMessages();
  }
  const LRESULT chosen = SendMessageW(list, LB_GETCURSEL, 0, 0);
  ASSERT_GE(chosen, 0);
  const std::wstring expected = children[static_cast<size_t>(chosen)];
  bool focusHeard = false;
  bool selectionHeard = false;
  for (const EventLog::Heard& h : log.heard) {
    if (h.name != expected) continue;
    focusHeard |= h.event == EVENT_OBJECT_FOCUS;
    selectionHeard |= h.event == EVENT_OBJECT_SELECTION;
  }
  EXPECT_TRUE(focusHeard) << ksv::win32::ToUtf8(expected);
  EXPECT_TRUE(selectionHeard) << ksv::win32::ToUtf8(expected);
  long focused = -1;
  ui::win32::test::OnReaderThread([&] {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(list, OBJID_CLIENT, __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object)))) {
      return;
    }
    VARIANT focus;
    VariantInit(&focus);
    if (object->get_accFocus(&focus) == S_OK && focus.vt == VT_I4) focused = focus.lVal;
    object->Release();
  });
  EXPECT_EQ(focused, chosen + 1);
}

// A point on an entry of the history list answers that entry, as the reader's mouse finds it;
// a point off the list answers nothing there.
TEST_F(ReadableMainFormTest, APointOnAHistoryEntryFindsThatEntry) {
  ASSERT_NE(window_, nullptr);
  HWND history = HistoryAfterOneCalculation();
  ASSERT_NE(history, nullptr);
  HWND list = ui::win32::test::ChildNamed(history, "List1");
  ASSERT_NE(list, nullptr);
  const long entries = static_cast<long>(SendMessageW(list, LB_GETCOUNT, 0, 0));
  ASSERT_GE(entries, 3);
  struct Hit {
    HRESULT result = E_FAIL;
    VARIANT found{};
  };
  std::vector<Hit> hits(static_cast<size_t>(entries));
  Hit outside;
  ui::win32::test::OnReaderThread([&] {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(list, OBJID_CLIENT, __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object)))) {
      return;
    }
    for (long i = 0; i < entries; ++i) {
      RECT at{};
      SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&at));
      POINT middle{(at.left + at.right) / 2, (at.top + at.bottom) / 2};
      RECT inside{};
      GetClientRect(list, &inside);
      if (!PtInRect(&inside, middle)) break;  // scrolled out of sight: no point on the screen
      ClientToScreen(list, &middle);
      Hit& hit = hits[static_cast<size_t>(i)];
      VariantInit(&hit.found);
      hit.result = object->accHitTest(middle.x, middle.y, &hit.found);
    }
    RECT whole{};
    GetWindowRect(list, &whole);
    VariantInit(&outside.found);
    outside.result = object->accHitTest(whole.right + 5, whole.bottom + 5, &outside.found);
    object->Release();
  });
  ASSERT_EQ(hits[0].result, S_OK);
  ASSERT_EQ(hits[1].result, S_OK);  // two entries in sight at least
  for (long i = 0; i < entries; ++i) {
    const Hit& hit = hits[static_cast<size_t>(i)];
    if (hit.result == E_FAIL) break;  // not in sight
    EXPECT_EQ(hit.result, S_OK) << i;
    ASSERT_EQ(hit.found.vt, VT_I4) << i;
    EXPECT_EQ(hit.found.lVal, i + 1);
  }
  EXPECT_EQ(outside.result, S_FALSE);
  EXPECT_EQ(outside.found.vt, VT_EMPTY);
}

// The Year and Month pickers, and the edit field in each where a reader lands, say what they
// set.
TEST_F(ReadableMainFormTest, TheExpirationPickersAndTheirEditFieldsAreNamed) {
  ASSERT_NE(window_, nullptr);
  Enter(kTrades[1]);  // a covered call shows the pickers
  host_.ProcessPendingMessages();
  const struct {
    const char* picker;
    const wchar_t* name;
  } pickers[] = {{"Combo1", L"Expiration year"}, {"Combo2", L"Expiration month"}};
  for (const auto& p : pickers) {
    HWND box = ui::win32::test::ChildNamed(window_, p.picker);
    ASSERT_NE(box, nullptr) << p.picker;
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(box, &info)) << p.picker;
    for (HWND hwnd : {box, info.hwndItem}) {
      std::wstring name;
      ui::win32::test::OnReaderThread([&] {
        IAccessible* object = nullptr;
        if (SUCCEEDED(AccessibleObjectFromWindow(hwnd, OBJID_CLIENT, __uuidof(IAccessible),
                                                 reinterpret_cast<void**>(&object)))) {
          name = ui::win32::test::NameOf(object, ui::win32::test::ChildId(CHILDID_SELF));
          object->Release();
        }
      });
      EXPECT_EQ(name, p.name) << p.picker << (hwnd == box ? "" : "'s edit field");
    }
  }
}

// The roll window's new controls are read by their captions: the note beside the pickers, and
// Print and Chart, which a roll enables.
TEST_F(ReadableMainFormTest, TheRollWindowReadsItsNoteAndItsButtons) {
  ASSERT_NE(window_, nullptr);
  RollCoveredCall();
  HWND roll = FindWindowW(L"KsvForm", L"Roll Option");
  ASSERT_NE(roll, nullptr);
  const std::vector<ReadNode> tree = ReadTree(roll);
  if (std::getenv("KSV_PRINT_TREE")) {
    std::printf("%s\n", ksv::win32::ToUtf8(Printed(tree)).c_str());
  }
  // A button is a push button to Windows' reader; Wine's oleacc gives it the client's role.
  struct Expected {
    std::vector<long> roles;
    std::wstring name;
  };
  const std::vector<long> button = {ROLE_SYSTEM_PUSHBUTTON, ROLE_SYSTEM_CLIENT};
  for (const Expected& e :
       std::vector<Expected>{{{ROLE_SYSTEM_STATICTEXT}, L"Juneteenth: options expire on Thursday"},
                             {{ROLE_SYSTEM_TEXT}, L"New Expiration Date"},
                             {button, L"Print"},
                             {button, L"Chart"}}) {
    const auto node = std::find_if(tree.begin(), tree.end(), [&](const ReadNode& n) {
      return std::find(e.roles.begin(), e.roles.end(), n.role) != e.roles.end() && n.name == e.name;
    });
    ASSERT_NE(node, tree.end()) << ksv::win32::ToUtf8(e.name) << "\n"
                                << ksv::win32::ToUtf8(Printed(tree));
    EXPECT_EQ(node->state & STATE_SYSTEM_UNAVAILABLE, 0) << ksv::win32::ToUtf8(e.name);
  }
}

// The about box, the chart and the history window, each walked once after what opens it, as
// the main window is; each shows with its own caption from the first.
TEST_F(ReadableMainFormTest, TheSmallerWindowsAreReadToo) {
  ASSERT_NE(window_, nullptr);
  ShownCaptions shown;
  ASSERT_TRUE(shown.Hooked());
  Enter(kTrades[1]);  // a covered call, whose chart has a break-even
  (*this)["Command1"].UserClick();
  const std::wstring legend =
      L"Sell call on stock you own: largest profit $2,240.00, largest loss $22,760.00, "
      L"break-even $45.52";
  struct Expected {
    long role;
    std::wstring name;
    std::wstring description;
  };
  struct Window {
    const char* opener;  // a menu item or a button of the main window
    const wchar_t* title;
    std::vector<Expected> holds;
  };
  const std::vector<Window> windows = {
      {"mnuAbout",
       L"About Kestrova",
       {{ROLE_SYSTEM_STATICTEXT, L"Kestrova", L""},
        {ROLE_SYSTEM_STATICTEXT, L"Version 1.0.0", L""},
        {ROLE_SYSTEM_LINK, ToUtf16(kMakerWebAddress), L""}}},
      {"mnuPayoffChart",
       L"Payoff Chart",
       {{ROLE_SYSTEM_GRAPHIC, legend,
         // With the stock's mark and the curve before expiration; the curve's break-even is
         // the pricing's, left open here.
         L"Stock price at expiration from $0.00 to $100.00: a loss up to $45.52, a profit from "
         L"there on. Largest profit $2,240.00, largest loss $22,760.00. Stock $48.00, marked by "
         L"a dashed line. Before expiration, on Dec 17, 1997, a dotted curve: break-even $"},
        {ROLE_SYSTEM_STATICTEXT, legend, L""},
        // The analysis boxes are named by their labels, as every box is.
        {ROLE_SYSTEM_STATICTEXT, L"Volatility (%)", L""},
        {ROLE_SYSTEM_TEXT, L"Volatility (%)", L""},
        {ROLE_SYSTEM_TEXT, L"Dividends (ex-date and amount)", L""}}},
      {"Command4",
       L"List of previous computations",
       {{ROLE_SYSTEM_LISTITEM, ToUtf16(state_.historyLines.at(0)), L""}}},
      {"mnuInstructions", L"Kestrova Help", {{ROLE_SYSTEM_TEXT, L"Instructions", L""}}},
      // Each fee's box is named by its label (last: it hides the main window).
      {"mnuCommissions",
       L"Commission Information Form",
       {{ROLE_SYSTEM_STATICTEXT, L"Stock Trade Flat Fee", L""},
        {ROLE_SYSTEM_TEXT, L"Stock Trade Flat Fee", L""},
        {ROLE_SYSTEM_TEXT, L"Option Execution Per Option Fee", L""}}},
  };
  for (const Window& w : windows) {
    (*this)[w.opener].UserClick();
    host_.ProcessPendingMessages();
    HWND hwnd = FindWindowW(L"KsvForm", w.title);
    ASSERT_NE(hwnd, nullptr) << ksv::win32::ToUtf8(w.title);
    EXPECT_EQ(shown.FirstOf(hwnd), w.title);
    const std::vector<ReadNode> tree = ReadTree(hwnd);
    if (std::getenv("KSV_PRINT_TREE")) {
      std::printf("%s\n%s\n", ksv::win32::ToUtf8(w.title).c_str(),
                  ksv::win32::ToUtf8(Printed(tree)).c_str());
    }
    for (const Expected& e : w.holds) {
      const auto node = std::find_if(tree.begin(), tree.end(), [&](const ReadNode& n) {
        return n.role == e.role && n.name == e.name;
      });
      ASSERT_NE(node, tree.end()) << ksv::win32::ToUtf8(e.name) << "\n"
                                  << ksv::win32::ToUtf8(Printed(tree));
      // A description that ends in "$" is the start of one whose figure follows.
      if (!e.description.empty() && e.description.back() == L'$') {
        EXPECT_TRUE(node->description.starts_with(e.description))
            << ksv::win32::ToUtf8(node->description);
      } else {
        EXPECT_EQ(node->description, e.description) << ksv::win32::ToUtf8(e.name);
      }
    }
  }
}

}  // namespace
}  // namespace ksv
