#pragma once
// Whether the user asked the system for high contrast, when colours of the program's own
// (a blue value, a chart's green and red) give way to the system's.

namespace ksv::ui::win32 {

// Asked once, then kept until ForgetHighContrast: a paint asks for every label it draws.
bool HighContrastOn();
// The system's colours or settings changed (WM_SYSCOLORCHANGE, WM_SETTINGCHANGE).
void ForgetHighContrast();

}  // namespace ksv::ui::win32
