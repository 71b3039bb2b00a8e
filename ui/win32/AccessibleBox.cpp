#include "ui/win32/AccessibleBox.h"

#include <utility>

#include "ui/win32/ForwardingAccessible.h"

namespace ksv::ui::win32 {
namespace {

// Everything as the system's object answers it, but the name of the box itself.
class NamedBox final : public ForwardingAccessible {
 public:
  NamedBox(IAccessible* standard, NameSource name)
      : ForwardingAccessible(standard), name_(std::move(name)) {}

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (!name) return E_POINTER;
    if (IsSelf(child)) {
      try {
        if (const std::optional<std::wstring> own = name_()) return ReturnText(*own, name);
      } catch (...) {
        return E_OUTOFMEMORY;
      }
    }
    return Standard()->get_accName(child, name);
  }

 private:
  NameSource name_;
};

}  // namespace

bool ComReady() {
  static const bool ready = [] {
    const HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    return SUCCEEDED(result) || result == RPC_E_CHANGED_MODE;
  }();
  return ready;
}

LRESULT NamedClientObject(HWND box, WPARAM flags, NameSource name) {
  if (!ComReady()) return 0;
  IAccessible* standard = nullptr;
  if (FAILED(CreateStdAccessibleObject(box, OBJID_CLIENT, __uuidof(IAccessible),
                                       reinterpret_cast<void**>(&standard)))) {
    return 0;
  }
  auto* named = new NamedBox(standard, std::move(name));
  standard->Release();
  const LRESULT result = LresultFromObject(__uuidof(IAccessible), flags, named);
  named->Release();
  return result > 0 ? result : 0;
}

}  // namespace ksv::ui::win32
