#pragma once
// The settings file KSV.INI (its folder: SettingsPlace.h): the five fees, one to a line, then
// fourteen reserved lines. It is read as a sequence of numbers, not as an INI file.

#include <string>
#include <string_view>

#include "calc/Commissions.h"
#include "platform/Files.h"
#include "platform/Services.h"
#include "settings/SettingsPlace.h"
#include "ui/Host.h"

namespace ksv {

inline constexpr const char* kSettingsFileName = "KSV.INI";

// The Windows folder with "\" appended.
std::string FindFolders(platform::Folders& folders);

// A fee as the file holds it: a blank or "-", the plain decimal amount without a digit ahead of
// the point below one, then a blank: " 9.99 ", " .75 ", "-3 ".
std::string SettingsAmountText(Money amount);
// The whole file: the five fees, then fourteen reserved "0" lines, each line ended by CR LF.
std::string SettingsFileText(const Commissions& fees);

// The first five amounts of the text, in the file's order. Returns how many it could read;
// the fees it could not read are set to 0.
int ReadSettingsText(std::string_view text, Commissions& fees);

// Reads the file of the place (the installed one while the user has none), when there is one.
// A file that cannot be read whole is reported once; the fees it could not give are 0.
void LoadSettings(const SettingsPlace& place, Commissions& fees, platform::Files& files,
                  ui::Host& host);

// Writes the five fees to the place's file, making the user's own folder first, step by step,
// reporting each failing step. The old file keeps its content unless the new one was written
// whole.
void SaveSettings(const SettingsPlace& place, const Commissions& fees, platform::Files& files,
                  ui::Host& host);

}  // namespace ksv
