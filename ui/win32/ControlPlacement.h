#pragma once
// Where a control of the model stands in its form window's client area, and what holds it.

#include <windows.h>

#include "ui/Control.h"

namespace ksv::ui::win32 {

// In pixels at the window's DPI, from the absolute position that the model's parent chain
// gives.
RECT PixelBounds(const Control& control, int dpi);

// The control is the container or lies within it, at any depth.
bool IsWithin(const Control& control, const Control& container);

// How many containers hold it.
int Depth(const Control& control);

}  // namespace ksv::ui::win32
