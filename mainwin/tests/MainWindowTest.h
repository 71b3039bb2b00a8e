#pragma once
// The real main window on the Win32 host, started from a program folder of its own with a $10
// stock fee (as in the worked example: no first-run instructions), for the tests that drive it
// as a user or a screen reader would.

#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs: the tests that read the window start COM.
#include <objbase.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "mainwin/MainForm.h"
#include "mainwin/ProgramState.h"
#include "platform/fake/FakeServices.h"
#include "settings/Settings.h"
#include "ui/win32/Win32Host.h"

namespace ksv {

// A kind of transaction and what the user types for it.
struct Trade {
  const char* kind;  // its option button
  std::vector<std::pair<const char*, const char*>> boxes;
};

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, temp);
    folder_ = std::filesystem::path(temp) / ("ksv-main-" + std::to_string(GetCurrentProcessId()));
    std::filesystem::create_directories(folder_);
    // A $10 stock fee, as in the worked example; fees keep the first-run instructions closed.
    std::ofstream(folder_ / kSettingsFileName, std::ios::binary) << "10\r\n0\r\n0\r\n0\r\n0\r\n";
    services_.folders.programFolder = folder_.string() + "\\";
    main_.Start();
    host_.ProcessPendingMessages();
    window_ = FindWindowW(L"KsvForm", L"Kestrova");
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  }
  void TearDown() override {
    CoUninitialize();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  ui::Control& operator[](std::string_view name) { return main_.Form()[name]; }

  void Enter(const Trade& trade) {
    (*this)[trade.kind].UserClick();
    for (const auto& [box, text] : trade.boxes) (*this)[box].UserEditedText(text);
  }

  // A covered call calculated and rolled to June 2026, whose third Friday is a holiday, from
  // the roll window's pickers; the roll window is left open with its results.
  void RollCoveredCall() {
    Enter({"Option7",
           {{"Text1", "Jan 5, 2026"},
            {"Text2", "Jan 16, 2026"},
            {"Text3", "120.36"},
            {"Text6", "2.52"},
            {"Text7", "1"},
            {"Text9", "120"}}});
    (*this)["Command1"].UserClick();
    (*this)["mnuRoll"].UserClick();
    host_.ProcessPendingMessages();
    ui::Form& roll = *main_.Roll().Form();
    for (const auto& [box, text] :
         std::vector<std::pair<const char*, const char*>>{{"Text1", "Jan 12, 2026"},
                                                          {"Text2", "6.20"},
                                                          {"Text4", "4.10"},
                                                          {"Text6", "125"},
                                                          {"Text8", "126"}}) {
      roll[box].UserEditedText(text);
    }
    roll["Combo1"].UserChoseEntry(0);
    roll["Combo2"].UserChoseEntry(5);
    roll["Command1"].UserClick();
    host_.ProcessPendingMessages();
  }

  std::filesystem::path folder_;
  ui::win32::Win32Host host_;
  platform::FakeServices services_;
  ProgramState state_;
  MainForm main_{host_, services_.Get(), state_};
  HWND window_ = nullptr;
};

}  // namespace ksv
