// WScript.Shell and its shortcut object, reached as a script reaches them: created by their
// registered name, every member looked up by name (IDispatch::GetIDsOfNames) when it is used.

#include <windows.h>
// After windows.h, which they build on.
#include <objbase.h>
#include <oleauto.h>

#include <utility>
#include <vector>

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

class Win32ShellShortcut final : public ShellShortcut {
 public:
  explicit Win32ShellShortcut(Dispatch shortcut) : shortcut_(std::move(shortcut)) {}

  bool SetProperty(std::string_view name, const std::string& value) override {
    Variant text(value);
    return shortcut_.Call(ToUtf16(name).c_str(), DISPATCH_PROPERTYPUT, {&text}, nullptr);
  }
  bool Save() override { return shortcut_.Call(L"Save", DISPATCH_METHOD, {}, nullptr); }

 private:
  Dispatch shortcut_;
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
    Variant file(path);
    Dispatch shortcut = shell_.Object(L"CreateShortcut", DISPATCH_METHOD, {&file});
    if (!shortcut) return nullptr;
    return std::make_unique<Win32ShellShortcut>(std::move(shortcut));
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
