#pragma once
// Where an installation puts Kestrova: the names and folders that the installer writes and that
// the calculator's settings, the uninstaller and the system's list of programs rely on.

namespace ksv::platform {

inline constexpr char kProgramName[] = "Kestrova";
// Fixed, whatever the system drive or the system's own program files folder.
inline constexpr char kInstallFolder[] = "C:\\Program Files\\Kestrova\\";

inline constexpr char kGuideFile[] = "KSV.txt";
inline constexpr char kCalculatorFile[] = "KSV.exe";
inline constexpr char kUninstallerFile[] = "Remove.exe";
// The uninstaller's name in the Windows folder.
inline constexpr char kInstalledUninstaller[] = "RKSVP.EXE";

}  // namespace ksv::platform
