#pragma once
// Dots per inch, as the system gives them; twips become pixels by ui/Geometry.h. The programs are
// per-monitor aware: every window has the DPI of the monitor it stands on.

#include <windows.h>

#include "ui/Geometry.h"

namespace ksv::ui::win32 {

// GetDpiForWindow where the system has it (Windows 10), else the system DPI.
int WindowDpi(HWND hwnd);
// The DPI of the primary monitor when the user signed in; 96 when it cannot be read.
int SystemDpi();

using ui::PixelsToTwips;
using ui::TwipsToPixels;

// The font of message boxes, sized for the given DPI.
LOGFONTW MessageFont(int dpi);

// The outer size of a window of these styles whose client area has the given size, with a
// menu bar of one line when hasMenu.
SIZE OuterSize(SIZE client, DWORD style, DWORD exStyle, bool hasMenu, int dpi);

}  // namespace ksv::ui::win32
