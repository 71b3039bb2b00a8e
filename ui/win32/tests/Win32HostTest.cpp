// The Win32 host against real windows: each test changes the model or sends the messages that
// the user's actions send, then reads the native state back.

#include <string>

#include "platform/win32/Utf8.h"
#include "ui/win32/tests/TestForm.h"

namespace ksv::ui::win32::test {
namespace {

using ksv::win32::WindowText;

TEST_F(HostTest, FormAndControlsCarryTheirNames) {
  HWND form = FormHwnd();
  ASSERT_NE(form, nullptr);
  const auto atom = static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropW(form, kNameProperty)));
  EXPECT_EQ(GlobalAtomText(atom), "TestForm");
  for (const char* name : {"Option1", "Text1", "Combo1", "List1", "Command2", "Link1"}) {
    EXPECT_NE(Native(name), nullptr) << name;
  }
  // The form draws its frames and labels: no window, but the form tells of them.
  struct Drawn {
    const char* name;
    const wchar_t* caption;
  };
  for (const Drawn& drawn : {Drawn{"Frame1", L"Group"}, Drawn{"Label1", L"A & B"}}) {
    EXPECT_EQ(Native(drawn.name), nullptr) << drawn.name;
    const ControlAnswer answer = Ask(drawn.name);
    EXPECT_TRUE(answer.exists && answer.shown && !answer.hasWindow) << drawn.name;
    EXPECT_EQ(answer.caption, drawn.caption);
  }
  const ControlAnswer box = Ask("Text1");
  EXPECT_TRUE(box.exists && box.shown && box.hasWindow);
  EXPECT_FALSE(Ask("NoSuchControl").exists);
  EXPECT_FALSE(Ask("mnuOpen").exists);  // a menu item is asked for as one
}

TEST_F(HostTest, ClientAreaIsTheDesignSize) {
  RECT client{};
  GetClientRect(FormHwnd(), &client);
  EXPECT_EQ(client.right, Px(5000));
  EXPECT_EQ(client.bottom, Px(3200));
  // The model learned the outer size when the window first showed.
  RECT outer{};
  GetWindowRect(FormHwnd(), &outer);
  EXPECT_EQ(form_.Width(), PixelsToTwips(outer.right - outer.left, WindowDpi(FormHwnd())));
}

TEST_F(HostTest, ControlsInFramesStandAtTheirAbsolutePlace) {
  auto clientPos = [&](HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    POINT p{r.left, r.top};
    ScreenToClient(FormHwnd(), &p);
    return p;
  };
  POINT option = clientPos(Native("Option2"));
  EXPECT_EQ(option.x, Px(240));
  EXPECT_EQ(option.y, Px(600));
  (*this)["Frame1"].Move(240, 240);  // a frame carries what it holds
  option = clientPos(Native("Option2"));
  EXPECT_EQ(option.x, Px(360));
  EXPECT_EQ(option.y, Px(720));
}

TEST_F(HostTest, ProgramTextRunsChangeOnceAndShows) {
  int changes = 0;
  (*this)["Text1"].onChange = [&] { ++changes; };
  (*this)["Text1"].SetText("12.5");
  host_.ProcessPendingMessages();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(WindowText(Native("Text1")), "12.5");
  (*this)["Label1"].SetText("Sale & price");
  EXPECT_EQ(Ask("Label1").caption, L"Sale & price");
}

TEST_F(HostTest, TypingRunsChangeWithTheBoxText) {
  int changes = 0;
  Control& box = (*this)["Text1"];
  box.onChange = [&] { ++changes; };
  box.SetFocus();
  SendMessageW(Native("Text1"), WM_CHAR, L'7', 1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(box.Text(), "7");
}

TEST_F(HostTest, ButtonClickRunsClick) {
  int clicks = 0;
  (*this)["Command2"].onClick = [&] { ++clicks; };
  SendMessageW(Native("Command2"), BM_CLICK, 0, 0);
  EXPECT_EQ(clicks, 1);
}

// The box's own procedure still takes the press (the focus is the sign); Click waits for the
// button to come up.
TEST_F(HostTest, AClickInABoxRunsItsClickWhenTheButtonComesUp) {
  int clicks = 0;
  (*this)["Text1"].onClick = [&] { ++clicks; };
  (*this)["Command2"].SetFocus();
  SendMessageW(Native("Text1"), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
  EXPECT_EQ(GetFocus(), Native("Text1"));
  EXPECT_EQ(clicks, 0);
  SendMessageW(Native("Text1"), WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
  EXPECT_EQ(clicks, 1);
}

TEST_F(HostTest, OptionButtonsFollowTheModel) {
  int clicks = 0;
  (*this)["Option2"].onClick = [&] { ++clicks; };
  // Showing the window gave the focus to the first option button without choosing it.
  EXPECT_FALSE((*this)["Option1"].Value());
  SendMessageW(Native("Option2"), BM_CLICK, 0, 0);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE((*this)["Option2"].Value());
  EXPECT_EQ(SendMessageW(Native("Option2"), BM_GETCHECK, 0, 0), BST_CHECKED);
  (*this)["Option1"].SetValue(true);
  EXPECT_EQ(SendMessageW(Native("Option1"), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageW(Native("Option2"), BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(HostTest, FocusRunsGotFocusBeforeReturning) {
  int gotFocus = 0;
  (*this)["Text2"].onGotFocus = [&] { ++gotFocus; };
  (*this)["Text2"].SetFocus();
  EXPECT_EQ(gotFocus, 1);
  EXPECT_EQ(GetFocus(), Native("Text2"));
  EXPECT_EQ(form_.ActiveControl(), &(*this)["Text2"]);

  (*this)["Text1"].SetVisible(false);
  (*this)["Text1"].SetFocus();  // a hidden control cannot take it
  EXPECT_EQ(GetFocus(), Native("Text2"));
}

TEST_F(HostTest, HidingAFrameHidesWhatItHolds) {
  (*this)["Frame1"].SetVisible(false);
  EXPECT_FALSE(Ask("Frame1").shown);
  EXPECT_FALSE(IsWindowVisible(Native("Option1")));
  EXPECT_FALSE(Ask("Label1").shown);
  EXPECT_TRUE(IsWindowVisible(Native("Text1")));
  (*this)["Option2"].SetVisible(false);
  (*this)["Frame1"].SetVisible(true);
  EXPECT_TRUE(Ask("Frame1").shown);
  EXPECT_TRUE(Ask("Label1").shown);
  EXPECT_TRUE(IsWindowVisible(Native("Option1")));
  EXPECT_FALSE(IsWindowVisible(Native("Option2")));
  form_.Hide();
  EXPECT_FALSE(Ask("Label1").shown);  // nor on a hidden form
}

TEST_F(HostTest, ALinkShowsTheHandAndTakesClicks) {
  int linkClicks = 0;
  int labelClicks = 0;
  (*this)["Link1"].onClick = [&] { ++linkClicks; };
  (*this)["Label1"].onClick = [&] { ++labelClicks; };
  const auto pointerOver = [](HWND hwnd) {
    SendMessageW(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return GetCursor();
  };
  EXPECT_EQ(pointerOver(Native("Link1")), LoadCursorW(nullptr, IDC_HAND));
  EXPECT_EQ(pointerOver(FormHwnd()), LoadCursorW(nullptr, IDC_ARROW));  // over Label1 too
  SendMessageW(Native("Link1"), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
  SendMessageW(Native("Link1"), WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
  // A plain label is part of the form: a click on it is the form's, which does nothing.
  const LPARAM onLabel = MAKELPARAM(Px(240 + 1000), Px(120 + 900 + 120));
  SendMessageW(FormHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, onLabel);
  SendMessageW(FormHwnd(), WM_LBUTTONUP, 0, onLabel);
  EXPECT_EQ(linkClicks, 1);
  EXPECT_EQ(labelClicks, 0);
}

TEST_F(HostTest, BringToFrontActivatesAWindowBehindAnother) {
  FormSpec spec = TestFormSpec();
  spec.name = "OtherForm";
  spec.caption = "Other";
  Form other(host_, spec, {});
  other.Show();
  host_.ProcessPendingMessages();
  HWND otherHwnd = FindWindowW(L"KsvForm", L"Other");
  ASSERT_EQ(GetForegroundWindow(), otherHwnd);
  host_.BringToFront(form_);
  EXPECT_EQ(GetForegroundWindow(), FormHwnd());
  bool otherBelow = false;
  for (HWND h = GetWindow(FormHwnd(), GW_HWNDNEXT); h; h = GetWindow(h, GW_HWNDNEXT)) {
    otherBelow = otherBelow || h == otherHwnd;
  }
  EXPECT_TRUE(otherBelow);
}

TEST_F(HostTest, ComboEntriesFromTheProgramAndTheKeyboard) {
  Control& combo = (*this)["Combo1"];
  int clicks = 0;
  combo.onClick = [&] { ++clicks; };
  for (const char* entry : {"2009", "2010", "2011"}) combo.AddEntry(entry);
  combo.SetListIndex(1);
  HWND native = Native("Combo1");
  EXPECT_EQ(SendMessageW(native, CB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(SendMessageW(native, CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(WindowText(native), "2010");
  EXPECT_EQ(clicks, 1);  // the model's own Click; the native echo adds none

  combo.SetFocus();
  PostMessageW(GetFocus(), WM_KEYDOWN, VK_DOWN, 1);
  host_.ProcessPendingMessages();
  EXPECT_EQ(combo.ListIndex(), 2);
  EXPECT_EQ(combo.Text(), "2011");
  EXPECT_EQ(clicks, 2);

  combo.ClearEntries();
  EXPECT_EQ(SendMessageW(native, CB_GETCOUNT, 0, 0), 0);
  EXPECT_EQ(WindowText(native), "");
}

TEST_F(HostTest, ListBoxEntriesAndChoice) {
  Control& list = (*this)["List1"];
  int clicks = 0;
  list.onClick = [&] { ++clicks; };
  list.AddEntry("first");
  list.AddEntry("second");
  HWND native = Native("List1");
  EXPECT_EQ(SendMessageW(native, LB_GETCOUNT, 0, 0), 2);
  list.SetFocus();
  PostMessageW(native, WM_KEYDOWN, VK_DOWN, 1);
  host_.ProcessPendingMessages();
  EXPECT_EQ(list.ListIndex(), 0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(HostTest, ReplacedEntriesReplaceTheNativeList) {
  Control& list = (*this)["List1"];
  list.SetEntries({"a", "b", "c"});
  list.SetListIndex(2);
  list.SetEntries({"a", "x", "c", "d"});
  HWND native = Native("List1");
  ASSERT_EQ(SendMessageW(native, LB_GETCOUNT, 0, 0), 4);
  TextReceiver receiver;
  EXPECT_EQ(receiver.Ask(native, ListTextMessage(), 1),
            std::make_pair(LRESULT{1}, std::wstring(L"x")));
  EXPECT_EQ(SendMessageW(native, LB_GETCURSEL, 0, 0), LB_ERR);  // replacing chose nothing
}

TEST_F(HostTest, SelectionReachesTheBox) {
  Control& box = (*this)["Text1"];
  box.SetText("123.45");
  box.Select(0, 6);
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(Native("Text1"), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 6u);
}

TEST_F(HostTest, MenuItemsAnswerTheirCommandIds) {
  int opened = 0;
  int quick = 0;
  (*this)["mnuOpen"].onClick = [&] { ++opened; };
  (*this)["mnuQuick"].onClick = [&] { ++quick; };
  auto commandId = [&](const wchar_t* name) {
    const ATOM atom = GlobalAddAtomW(name);
    const LRESULT id = SendMessageW(FormHwnd(), MenuCommandMessage(), atom, 0);
    GlobalDeleteAtom(atom);
    return static_cast<UINT>(id);
  };
  HMENU bar = GetMenu(FormHwnd());
  ASSERT_NE(bar, nullptr);
  const UINT openId = commandId(L"mnuOpen");
  EXPECT_NE(openId, 0u);
  EXPECT_EQ(GetMenuItemID(GetSubMenu(bar, 0), 0), openId);
  EXPECT_EQ(GetMenuItemID(bar, 1), commandId(L"mnuQuick"));  // a command on the bar itself
  EXPECT_EQ(GetMenuItemCount(GetSubMenu(bar, 0)), 3);        // with its separator line
  EXPECT_EQ(commandId(L"Text1"), 0u);
  EXPECT_EQ(commandId(L"noSuchMenu"), 0u);

  SendMessageW(FormHwnd(), WM_COMMAND, MAKEWPARAM(openId, 0), 0);
  SendMessageW(FormHwnd(), WM_COMMAND, MAKEWPARAM(commandId(L"mnuQuick"), 0), 0);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(quick, 1);

  (*this)["mnuOpen"].SetVisible(false);
  EXPECT_EQ(GetMenuItemCount(GetSubMenu(GetMenu(FormHwnd()), 0)), 2);
  SendMessageW(FormHwnd(), WM_COMMAND, MAKEWPARAM(openId, 0), 0);
  EXPECT_EQ(opened, 1);  // a hidden item cannot be chosen
  EXPECT_EQ(commandId(L"mnuOpen"), 0u);
}

TEST_F(HostTest, MenuCommandsGrayOutAndComeBack) {
  auto grayed = [&](const wchar_t* name) {
    const ATOM atom = GlobalAddAtomW(name);
    const auto id = static_cast<UINT>(SendMessageW(FormHwnd(), MenuCommandMessage(), atom, 0));
    GlobalDeleteAtom(atom);
    return (GetMenuState(GetMenu(FormHwnd()), id, MF_BYCOMMAND) & MF_GRAYED) != 0;
  };
  EXPECT_FALSE(grayed(L"mnuOpen"));
  EXPECT_FALSE(grayed(L"mnuQuick"));
  (*this)["mnuOpen"].SetEnabled(false);   // in a drop-down menu
  (*this)["mnuQuick"].SetEnabled(false);  // on the bar itself
  EXPECT_TRUE(grayed(L"mnuOpen"));
  EXPECT_TRUE(grayed(L"mnuQuick"));
  // Made again for another reason, the bar keeps what was disabled.
  (*this)["mnuQuick"].SetText("Qu&icker");
  EXPECT_TRUE(grayed(L"mnuOpen"));
  EXPECT_TRUE(grayed(L"mnuQuick"));
  (*this)["mnuOpen"].SetEnabled(true);
  (*this)["mnuQuick"].SetEnabled(true);
  EXPECT_FALSE(grayed(L"mnuOpen"));
  EXPECT_FALSE(grayed(L"mnuQuick"));
  // One disabled while hidden is grayed when it shows again.
  (*this)["mnuOpen"].SetVisible(false);
  (*this)["mnuOpen"].SetEnabled(false);
  (*this)["mnuOpen"].SetVisible(true);
  EXPECT_TRUE(grayed(L"mnuOpen"));
}

TEST_F(HostTest, MenuItemsTellTheirCaptionAndWhetherTheyShow) {
  TextReceiver receiver;
  auto ask = [&](const wchar_t* name) {
    const ATOM atom = GlobalAddAtomW(name);
    auto answer = receiver.Ask(FormHwnd(), MenuCaptionMessage(), atom);
    GlobalDeleteAtom(atom);
    return answer;
  };
  using Answer = std::pair<LRESULT, std::wstring>;
  const LRESULT shown = kMenuItemExists | kMenuItemShown;
  EXPECT_EQ(ask(L"mnuOpen"), Answer(shown, L"&Open"));
  EXPECT_EQ(ask(L"mnuLine"), Answer(shown, L"-"));
  EXPECT_EQ(ask(L"Text1").first, 0);
  EXPECT_EQ(ask(L"noSuchMenu").first, 0);
  (*this)["mnuFile"].SetVisible(false);  // what it holds goes with it
  EXPECT_EQ(ask(L"mnuQuit"), Answer(kMenuItemExists, L"&Quit"));
  (*this)["mnuQuick"].SetText("Qu&icker");
  EXPECT_EQ(ask(L"mnuQuick"), Answer(shown, L"Qu&icker"));
}

TEST_F(HostTest, FormFollowsCaptionPlaceAndVisibility) {
  form_.SetCaption("Renamed");
  HWND hwnd = FindWindowW(L"KsvForm", L"Renamed");
  ASSERT_NE(hwnd, nullptr);
  form_.SetLeft(1500);
  form_.SetTop(750);
  RECT outer{};
  GetWindowRect(hwnd, &outer);
  EXPECT_EQ(outer.left, TwipsToPixels(1500, WindowDpi(hwnd)));
  EXPECT_EQ(outer.top, TwipsToPixels(750, WindowDpi(hwnd)));
  EXPECT_EQ(form_.Left(), 1500);  // a move by the program is not reported back
  form_.SetPlace(300, 450);
  GetWindowRect(hwnd, &outer);
  EXPECT_EQ(outer.left, TwipsToPixels(300, WindowDpi(hwnd)));
  EXPECT_EQ(outer.top, TwipsToPixels(450, WindowDpi(hwnd)));
  form_.Hide();
  EXPECT_FALSE(IsWindowVisible(hwnd));
}

TEST_F(HostTest, TopmostShowsWithoutTakingTheFocus) {
  (*this)["Text1"].SetFocus();
  form_.Hide();
  host_.ShowTopmost(form_);
  EXPECT_TRUE(form_.Visible());
  EXPECT_TRUE(IsWindowVisible(FormHwnd()));
  EXPECT_TRUE(GetWindowLongPtrW(FormHwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_NE(GetActiveWindow(), FormHwnd());
}

TEST_F(HostTest, UnloadFromItsOwnClickWaitsForTheMessageToEnd) {
  HWND hwnd = FormHwnd();
  int unloads = 0;
  form_.onUnload = [&] { ++unloads; };
  (*this)["Command2"].onClick = [&] { form_.Unload(); };
  SendMessageW(Native("Command2"), BM_CLICK, 0, 0);
  EXPECT_EQ(unloads, 1);
  EXPECT_FALSE(IsWindow(hwnd));
  form_.Show();  // loads afresh
  EXPECT_TRUE(IsWindowVisible(FormHwnd()));
  EXPECT_NE(FormHwnd(), hwnd);
}

TEST_F(HostTest, CloseBoxRunsTheFormsClose) {
  int closes = 0;
  form_.onClose = [&] { ++closes; };
  SendMessageW(FormHwnd(), WM_CLOSE, 0, 0);
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(IsWindow(FormHwnd()));
}

// Answers the next message box with No, noting its title.
std::wstring gBoxTitle;
LRESULT CALLBACK AnswerNo(int code, WPARAM wParam, LPARAM lParam) {
  wchar_t className[16] = {};
  if (code == HCBT_ACTIVATE && GetClassNameW(reinterpret_cast<HWND>(wParam), className, 16) &&
      std::wstring(className) == L"#32770") {
    HWND box = reinterpret_cast<HWND>(wParam);
    wchar_t title[64] = {};
    GetWindowTextW(box, title, 64);
    gBoxTitle = title;
    PostMessageW(box, WM_COMMAND, IDNO, 0);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(HostTest, MessageBoxReturnsTheAnswer) {
  HHOOK hook = SetWindowsHookExW(WH_CBT, AnswerNo, nullptr, GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  MessageBoxSpec box;
  box.text = "Save?";
  box.title = "Question";
  box.buttons = MessageButtons::kYesNo;
  box.icon = MessageIcon::kQuestion;
  const Answer answer = host_.ShowMessage(box);
  UnhookWindowsHookEx(hook);
  EXPECT_EQ(answer, Answer::kNo);
  EXPECT_EQ(gBoxTitle, L"Question");
  EXPECT_TRUE(IsWindowEnabled(FormHwnd()));
}

TEST_F(HostTest, ScreenSizeInTwips) {
  const Size screen = host_.ScreenSize();
  EXPECT_EQ(screen.width, PixelsToTwips(GetSystemMetrics(SM_CXSCREEN), SystemDpi()));
  EXPECT_EQ(screen.height, PixelsToTwips(GetSystemMetrics(SM_CYSCREEN), SystemDpi()));
}

TEST_F(HostTest, RunSetsTheIdleEventAndEndsOnQuit) {
  PostQuitMessage(7);
  EXPECT_EQ(host_.Run(), 7);
  HANDLE idle = OpenEventW(SYNCHRONIZE, FALSE, IdleEventName(GetCurrentProcessId()).c_str());
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(WaitForSingleObject(idle, 0), WAIT_OBJECT_0);
  CloseHandle(idle);
}

}  // namespace
}  // namespace ksv::ui::win32::test
