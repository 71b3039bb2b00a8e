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
// The uninstaller is written whole under this name beside it, then renamed onto it: a run
// stopped meanwhile never leaves a part of a file under the name that the entry and the
// calculator start. While an older RKSVP.EXE is held open, the new one stays under this name,
// and the entry names it.
inline constexpr char kStagedUninstaller[] = "RKSVPNEW.EXE";
// Then a copy of it waits under this name to replace the held one at the next restart.
inline constexpr char kRestartUninstaller[] = "RKSVPREP.EXE";

}  // namespace ksv::platform
