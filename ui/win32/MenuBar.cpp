#include "ui/win32/MenuBar.h"

#include <string>

#include "platform/win32/Utf8.h"
#include "ui/win32/NativeStyles.h"

namespace ksv::ui::win32 {
namespace {

class Builder {
 public:
  Builder(const Form& form, const std::function<UINT(const Control&)>& commandId)
      : form_(form), commandId_(commandId) {}

  // Returns how many entries it appended.
  int AppendChildren(HMENU menu, const Control* parent) {
    int appended = 0;
    for (const auto& control : form_.Controls()) {
      if (control->Parent() != parent || !IsMenuKind(control->Kind()) || !control->Visible()) {
        continue;
      }
      Append(menu, *control);
      ++appended;
    }
    return appended;
  }

 private:
  bool HasItems(const Control& menu) const {
    for (const auto& control : form_.Controls()) {
      if (control->Parent() == &menu) return true;
    }
    return false;
  }

  void Append(HMENU menu, const Control& control) {
    // "-" is the old way of writing a separator line as a caption.
    if (control.Kind() == ControlKind::kSeparator || control.Text() == "-") {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      return;
    }
    const std::wstring caption = ksv::win32::ToUtf16(control.Text());
    if (HasItems(control)) {
      HMENU popup = CreatePopupMenu();
      AppendChildren(popup, &control);
      AppendMenuW(menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup), caption.c_str());
      return;
    }
    AppendMenuW(menu, MF_STRING | (control.Enabled() ? 0 : MF_GRAYED), commandId_(control),
                caption.c_str());
  }

  const Form& form_;
  const std::function<UINT(const Control&)>& commandId_;
};

}  // namespace

HMENU BuildMenuBar(const Form& form, const std::function<UINT(const Control&)>& commandId) {
  HMENU bar = CreateMenu();
  if (!bar) return nullptr;
  if (Builder(form, commandId).AppendChildren(bar, nullptr) == 0) {
    DestroyMenu(bar);
    return nullptr;
  }
  return bar;
}

}  // namespace ksv::ui::win32
