#pragma once
// The tooltip of a form: one tooltip control, made when first needed, with a rectangle tool
// for each label whose text the form had to cut, showing the whole text.

#include <windows.h>

#include <set>
#include <string>

#include "ui/win32/Handles.h"

namespace ksv::ui::win32 {

class LabelTips {
 public:
  // Shows `text` over `area` of `owner`'s client area as tool `id`, added or updated.
  void Set(HWND owner, UINT_PTR id, const RECT& area, const std::wstring& text);
  void Remove(HWND owner, UINT_PTR id);
  size_t Count() const { return tools_.size(); }

 private:
  UniqueHwnd tip_;
  std::set<UINT_PTR> tools_;
};

}  // namespace ksv::ui::win32
