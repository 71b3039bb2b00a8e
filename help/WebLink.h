#pragma once
// The maker's web site, opened in the user's default web browser.

#include <string>

#include "platform/Launcher.h"
#include "platform/Maker.h"
#include "ui/Host.h"

namespace ksv {

inline constexpr const char* kBrowserFinderFile = "Pointer.html";

// The browser is the program registered for Pointer.html; without one, the system's handler
// for web addresses opens it; when that fails too, the message gives the address to type.
void OpenMakerWebSite(const std::string& programFolder, platform::Launcher& launcher,
                      ui::Host& host);

// The system's answer trimmed: blanks at both ends, NULs as blanks, blanks at both ends again.
std::string TrimExecutablePath(std::string path);

}  // namespace ksv
