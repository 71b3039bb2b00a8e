// A start through the desktop shell: the shell's own process runs ShellExecute, so the program
// gets the token of the user who owns the desktop, with ordinary rights, however the installer
// itself was started. The way there is the one the shell's automation objects offer: the
// desktop's window among the shell's windows, its browser, its view, and the view's
// application object.

#include <windows.h>
// After windows.h, which they build on.
#include <exdisp.h>
#include <shldisp.h>
#include <shlguid.h>
#include <shobjidl.h>

#include <utility>

#include "common/CommandLine.h"
#include "platform/win32/ComOwner.h"
#include "platform/win32/Utf8.h"
#include "setup/win32/Win32SetupServices.h"

namespace ksv::setup::win32 {
namespace {

using ksv::win32::ToUtf16;
using ksv::win32::ComOwner;

// A VARIANT holding a text or a number, cleared once.
class Value {
 public:
  Value() { VariantInit(&value_); }
  explicit Value(const std::wstring& text) : Value() {
    value_.vt = VT_BSTR;
    value_.bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  }
  explicit Value(int number) : Value() {
    value_.vt = VT_I4;
    value_.lVal = number;
  }
  Value(const Value&) = delete;
  Value& operator=(const Value&) = delete;
  ~Value() { VariantClear(&value_); }
  VARIANT& Get() { return value_; }

 private:
  VARIANT value_;
};

std::wstring Arguments(const StartRequest& request) {
  return ToUtf16(JoinArguments(request.arguments));
}

// The desktop shell's own ShellExecute, or nothing when any step of the way there fails.
bool DesktopShell(ComOwner<IShellDispatch2>& shell) {
  ComOwner<IShellWindows> windows;
  if (FAILED(CoCreateInstance(CLSID_ShellWindows, nullptr, CLSCTX_LOCAL_SERVER, IID_IShellWindows,
                              windows.PutVoid()))) {
    return false;
  }
  Value anywhere;
  Value root;
  long window = 0;
  ComOwner<IDispatch> desktop;
  if (windows->FindWindowSW(&anywhere.Get(), &root.Get(), SWC_DESKTOP, &window, SWFO_NEEDDISPATCH,
                            desktop.Put()) != S_OK ||
      !desktop) {
    return false;
  }
  ComOwner<IServiceProvider> provider;
  ComOwner<IShellBrowser> browser;
  ComOwner<IShellView> view;
  ComOwner<IDispatch> background;
  ComOwner<IShellFolderViewDual> folderView;
  ComOwner<IDispatch> application;
  return SUCCEEDED(desktop->QueryInterface(IID_IServiceProvider, provider.PutVoid())) &&
         SUCCEEDED(
             provider->QueryService(SID_STopLevelBrowser, IID_IShellBrowser, browser.PutVoid())) &&
         SUCCEEDED(browser->QueryActiveShellView(view.Put())) &&
         SUCCEEDED(view->GetItemObject(SVGIO_BACKGROUND, IID_IDispatch, background.PutVoid())) &&
         SUCCEEDED(background->QueryInterface(IID_IShellFolderViewDual, folderView.PutVoid())) &&
         SUCCEEDED(folderView->get_Application(application.Put())) &&
         SUCCEEDED(application->QueryInterface(IID_IShellDispatch2, shell.PutVoid()));
}

bool ShellExecuteOnDesktop(const StartRequest& request) {
  ComOwner<IShellDispatch2> shell;
  if (!DesktopShell(shell)) return false;
  const std::wstring program = ToUtf16(request.program);
  BSTR file = SysAllocStringLen(program.data(), static_cast<UINT>(program.size()));
  Value arguments(Arguments(request));
  Value folder(ToUtf16(request.workingFolder));
  Value operation(std::wstring(L"open"));
  Value show(request.show == WindowShow::kMinimized ? SW_SHOWMINIMIZED : SW_SHOWNORMAL);
  const HRESULT result =
      shell->ShellExecute(file, arguments.Get(), folder.Get(), operation.Get(), show.Get());
  SysFreeString(file);
  return SUCCEEDED(result);
}

}  // namespace

bool Win32Starter::StartAsDesktopUser(const StartRequest& request) {
  // Without a shell window no desktop shell runs that could start anything, and asking COM for
  // its windows would only wait: for the shell's server to be started, then for it to answer.
  // Under Wine, which sets no shell window, that wait was 3 s for the calculator and 10 s more
  // for the batch file in a fresh prefix, before each fell back to the installer's own start.
  if (!GetShellWindow()) return false;
  const bool initialized = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
  const bool started = ShellExecuteOnDesktop(request);
  if (initialized) CoUninitialize();
  return started;
}

}  // namespace ksv::setup::win32
