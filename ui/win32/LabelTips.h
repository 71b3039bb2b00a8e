#pragma once
// The tooltip of a form: one tooltip control, made when first needed, with a rectangle tool
// for each label whose text the form had to cut, showing the whole text under the pointer, and
// one shown without it while a keyboard user stands where the text matters.

#include <windows.h>

#include <set>
#include <string>

#include "ui/Form.h"
#include "platform/win32/Handles.h"

namespace ksv::ui::win32 {

class LabelTips {
 public:
  // Shows `text` over `area` of `owner`'s client area as tool `id`, added or updated.
  void Set(HWND owner, UINT_PTR id, const RECT& area, const std::wstring& text);
  void Remove(HWND owner, UINT_PTR id);
  size_t Count() const { return tools_.size(); }
  // Shows `text` just below `area` of `owner`'s client area, without a pointer over it, until
  // Untrack: for a user on the keyboard.
  void Track(HWND owner, const RECT& area, const std::wstring& text);
  void Untrack(HWND owner);
  // The widest a tip's lines may run is a width on the screen, in pixels at the form's DPI.
  void FitTo(int dpi);

 private:
  bool Made(HWND owner);

  ksv::win32::UniqueHwnd tip_;
  std::set<UINT_PTR> tools_;
  bool tracking_ = false;
  int dpi_ = kDefaultDpi;
  // Beside the labels' tools, whose ids are their places in the drawn layer.
  static constexpr UINT_PTR kTrackedId = static_cast<UINT_PTR>(-1);
};

}  // namespace ksv::ui::win32
