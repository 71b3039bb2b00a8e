#pragma once
// The calculator's program-wide values. One instance lives as long as the program; the
// subsystems receive the parts they need.

#include <cstdint>
#include <string>
#include <vector>

#include "calc/Commissions.h"
#include "history/HistoryRecord.h"
#include "settings/SettingsPlace.h"

namespace ksv {

struct ProgramState {
  int16_t operationCode = 0;  // OperationCode, 1 to 7 once started
  std::string programFolder;  // ProgramFolder, ends in "\"
  std::string windowsFolder;  // WindowsFolder, ends in "\"
  SettingsPlace settings;     // where KSV.INI is read and saved
  std::string versionText;    // VersionText, major.minor.revision
  Commissions commissions;
  std::vector<std::string> historyLines;  // HistoryLines
  HistoryRecords historyRecords;          // a record beside each block of lines
};

}  // namespace ksv
