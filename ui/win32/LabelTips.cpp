#include "ui/win32/LabelTips.h"

// After windows.h, which it needs.
#include <commctrl.h>

#include "drawing/Drawing.h"

namespace ksv::ui::win32 {
namespace {

// A long description wraps within this width (pixels at 96 DPI) rather than running across the
// screen.
constexpr int kMaxTipWidth = 480;

int MaxTipWidth(int dpi) {
  return PixelsAtDpi(kMaxTipWidth, dpi);
}

TOOLINFOW Tool(HWND owner, UINT_PTR id, const RECT& area, const std::wstring& text) {
  TOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_SUBCLASS;  // the tooltip watches the form's mouse messages itself
  tool.hwnd = owner;
  tool.uId = id;
  tool.rect = area;
  tool.lpszText = const_cast<wchar_t*>(text.c_str());
  return tool;
}

}  // namespace

bool LabelTips::Made(HWND owner) {
  if (tip_) return true;
  tip_.Reset(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                             WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                             GetModuleHandleW(nullptr), nullptr));
  if (!tip_) return false;
  SendMessageW(tip_.Get(), TTM_SETMAXTIPWIDTH, 0, MaxTipWidth(dpi_));
  return true;
}

void LabelTips::FitTo(int dpi) {
  if (dpi <= 0 || dpi == dpi_) return;
  dpi_ = dpi;
  if (tip_) SendMessageW(tip_.Get(), TTM_SETMAXTIPWIDTH, 0, MaxTipWidth(dpi_));
}

void LabelTips::Set(HWND owner, UINT_PTR id, const RECT& area, const std::wstring& text) {
  if (!Made(owner)) return;
  TOOLINFOW tool = Tool(owner, id, area, text);
  if (tools_.insert(id).second) {
    SendMessageW(tip_.Get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    return;
  }
  SendMessageW(tip_.Get(), TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
  SendMessageW(tip_.Get(), TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void LabelTips::Remove(HWND owner, UINT_PTR id) {
  if (tools_.erase(id) == 0) return;
  const std::wstring none;
  TOOLINFOW tool = Tool(owner, id, {}, none);
  SendMessageW(tip_.Get(), TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void LabelTips::Track(HWND owner, const RECT& area, const std::wstring& text) {
  Untrack(owner);
  if (!Made(owner)) return;
  TOOLINFOW tool = Tool(owner, kTrackedId, area, text);
  tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
  if (!SendMessageW(tip_.Get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool))) return;
  POINT below{area.left, area.bottom};
  ClientToScreen(owner, &below);
  SendMessageW(tip_.Get(), TTM_TRACKPOSITION, 0, MAKELPARAM(below.x, below.y));
  SendMessageW(tip_.Get(), TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
  tracking_ = true;
}

void LabelTips::Untrack(HWND owner) {
  if (!tracking_) return;
  tracking_ = false;
  const std::wstring none;
  TOOLINFOW tool = Tool(owner, kTrackedId, {}, none);
  SendMessageW(tip_.Get(), TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
  SendMessageW(tip_.Get(), TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace ksv::ui::win32
