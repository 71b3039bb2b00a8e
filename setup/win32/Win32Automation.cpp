// WScript.Shell and its shortcut object, reached as a script reaches them: created by their
// registered name, every member looked up by name (IDispatch::GetIDsOfNames) when it is used.

#include <windows.h>
// After windows.h, which they build on.
#include <objbase.h>
#include <oleauto.h>

#include <utility>
#include <vector>

#include "platform/win32/NoFollow.h"
#include "platform/win32/PrivateFolder.h"
#include "platform/win32/Utf8.h"
#include "setup/win32/Win32SetupServices.h"

namespace ksv::setup::win32 {
namespace {

using ksv::win32::ToUtf16;

// A VARIANT that clears what it holds.
class Variant {
 public:
  Variant() { VariantInit(&value_); }
  explicit Variant(const std::string& text) : Variant() {
    const std::wstring wide = ToUtf16(text);
    value_.vt = VT_BSTR;
    value_.bstrVal = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
  }
  Variant(const Variant&) = delete;
  Variant& operator=(const Variant&) = delete;
  ~Variant() { VariantClear(&value_); }
  VARIANT* Get() { return &value_; }

 private:
  VARIANT value_;
};

// Releases an IDispatch once.
class Dispatch {
 public:
  Dispatch() = default;
  explicit Dispatch(IDispatch* object) : object_(object) {}
  Dispatch(Dispatch&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  Dispatch& operator=(Dispatch&& other) noexcept {
    if (this != &other) {
      Reset();
      object_ = std::exchange(other.object_, nullptr);
    }
    return *this;
  }
  ~Dispatch() { Reset(); }
  void Reset() {
    if (object_) std::exchange(object_, nullptr)->Release();
  }
  explicit operator bool() const { return object_ != nullptr; }

  // Calls the member `name` in the way `flags` says, with these arguments in their written
  // order; false when the object has no such member or the call fails.
  bool Call(const wchar_t* name, WORD flags, std::vector<Variant*> arguments, VARIANT* result) {
    DISPID member = DISPID_UNKNOWN;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    if (FAILED(object_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &member))) {
      return false;
    }
    // IDispatch takes the arguments last one first.
    std::vector<VARIANT> reversed;
    for (auto it = arguments.rbegin(); it != arguments.rend(); ++it)
      reversed.push_back(*(*it)->Get());
    DISPID putId = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
    if (flags == DISPATCH_PROPERTYPUT) {
      parameters.rgdispidNamedArgs = &putId;
      parameters.cNamedArgs = 1;
    }
    return SUCCEEDED(object_->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters,
                                     result, nullptr, nullptr));
  }

  // The object that a call returns, or an empty one.
  Dispatch Object(const wchar_t* name, WORD flags, std::vector<Variant*> arguments) {
    Variant result;
    if (!Call(name, flags, std::move(arguments), result.Get())) return {};
    VARIANT* value = result.Get();
    if (value->vt != VT_DISPATCH || !value->pdispVal) return {};
    IDispatch* object = value->pdispVal;
    object->AddRef();
    return Dispatch(object);
  }

  // The text that a call returns, or nullopt.
  std::optional<std::string> Text(const wchar_t* name, WORD flags,
                                  std::vector<Variant*> arguments) {
    Variant result;
    if (!Call(name, flags, std::move(arguments), result.Get())) return std::nullopt;
    if (FAILED(VariantChangeType(result.Get(), result.Get(), 0, VT_BSTR))) return std::nullopt;
    const BSTR text = result.Get()->bstrVal;
    return ksv::win32::ToUtf8(std::wstring_view(text, SysStringLen(text)));
  }

 private:
  IDispatch* object_ = nullptr;
};

constexpr WORD kGet = DISPATCH_PROPERTYGET | DISPATCH_METHOD;
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr wchar_t kStagingPrefix[] = L"Kestrova-Shortcut-";

// The shortcut object saves by name, following whatever lies there, and the desktop is the
// user's to write: so the object saves into a folder of the installer's own, which nobody else
// can write, and the installer puts what it saved on the desktop itself (PlaceShortcut).
class Win32ShellShortcut final : public ShellShortcut {
 public:
  Win32ShellShortcut(Dispatch shortcut, std::wstring staged, std::string path)
      : shortcut_(std::move(shortcut)), staged_(std::move(staged)), path_(std::move(path)) {}
  Win32ShellShortcut(const Win32ShellShortcut&) = delete;
  Win32ShellShortcut& operator=(const Win32ShellShortcut&) = delete;
  ~Win32ShellShortcut() override {
    shortcut_.Reset();
    ksv::win32::DeleteOwnFile(staged_);
    RemoveDirectoryW(FolderOf(staged_).c_str());
  }

  bool SetProperty(std::string_view name, const std::string& value) override {
    Variant text(value);
    return shortcut_.Call(ToUtf16(name).c_str(), DISPATCH_PROPERTYPUT, {&text}, nullptr);
  }

  Failure Save() override {
    if (!shortcut_.Call(L"Save", DISPATCH_METHOD, {}, nullptr)) {
      return "The shell could not save the shortcut " + path_ + ".";
    }
    std::string content;
    if (const DWORD error = ksv::win32::ReadOwnFile(staged_, content)) {
      return FailureAt(error, ksv::win32::ToUtf8(staged_));
    }
    return FailureAt(PlaceShortcut(ToUtf16(path_), content), path_);
  }

 private:
  static std::wstring FolderOf(const std::wstring& path) {
    return path.substr(0, path.find_last_of(L'\\'));
  }

  // A shortcut of the user's own at the name is replaced; a link or a folder there stays.
  static DWORD PlaceShortcut(const std::wstring& path, std::string_view content) {
    // Looked at and let go before the new file takes the name, which replaces the name itself
    // whatever lies there by then.
    const DWORD there = ksv::win32::OpenOwnFile(path, 0, kShareAll).error;
    if (there != ERROR_SUCCESS && there != ERROR_FILE_NOT_FOUND) return there;
    return ksv::win32::PutNewFile(path, content);
  }

  Dispatch shortcut_;
  std::wstring staged_;
  std::string path_;
};

// Holds the thread's COM initialisation for as long as the shell object lives.
class Win32ScriptShell final : public ScriptShell {
 public:
  Win32ScriptShell() = default;
  Win32ScriptShell(const Win32ScriptShell&) = delete;
  Win32ScriptShell& operator=(const Win32ScriptShell&) = delete;
  ~Win32ScriptShell() override {
    shell_.Reset();
    if (initialized_) CoUninitialize();
  }

  bool Create() {
    initialized_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    CLSID id{};
    IDispatch* shell = nullptr;
    if (FAILED(CLSIDFromProgID(L"WScript.Shell", &id)) ||
        FAILED(CoCreateInstance(id, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                                IID_IDispatch, reinterpret_cast<void**>(&shell)))) {
      return false;
    }
    shell_ = Dispatch(shell);
    return true;
  }

  std::optional<std::string> SpecialFolder(std::string_view name) override {
    // SpecialFolders is a collection; a script's SpecialFolders("Desktop") is its Item.
    Dispatch folders = shell_.Object(L"SpecialFolders", kGet, {});
    if (!folders) return std::nullopt;
    Variant which{std::string(name)};
    return folders.Text(L"Item", kGet, {&which});
  }

  std::unique_ptr<ShellShortcut> CreateShortcut(const std::string& path) override {
    const std::wstring folder = ksv::win32::MakePrivateFolder(kStagingPrefix);
    if (folder.empty()) return nullptr;
    const std::wstring staged = folder + ToUtf16(path.substr(path.find_last_of('\\') + 1));
    Variant file(ksv::win32::ToUtf8(staged));
    Dispatch shortcut = shell_.Object(L"CreateShortcut", DISPATCH_METHOD, {&file});
    if (!shortcut) {
      RemoveDirectoryW(folder.c_str());
      return nullptr;
    }
    return std::make_unique<Win32ShellShortcut>(std::move(shortcut), staged, path);
  }

 private:
  bool initialized_ = false;
  Dispatch shell_;
};

}  // namespace

std::unique_ptr<ScriptShell> Win32Automation::CreateScriptShell() {
  auto shell = std::make_unique<Win32ScriptShell>();
  if (!shell->Create()) return nullptr;
  return shell;
}

}  // namespace ksv::setup::win32
