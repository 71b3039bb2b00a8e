#pragma once
// Draws a picture's shapes with GDI onto a device context, the screen's or a printer's, with
// its top left corner at the DC's origin. Text is in the given face, at each shape's height.

#include <windows.h>

#include <string>

#include "drawing/Drawing.h"

namespace ksv::win32 {

void DrawShapes(HDC dc, const Drawing& drawing, const std::wstring& face);

// The cell that DrawShapes writes the text into, in the same face.
RECT TextBounds(HDC dc, const TextShape& text, const std::wstring& face);

}  // namespace ksv::win32
