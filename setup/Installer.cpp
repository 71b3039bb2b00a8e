#include "setup/Installer.h"

#include <utility>

#include "common/Paragraphs.h"
#include "setup/InstallPlan.h"
#include "setup/KillScript.h"
#include "setup/Registration.h"
#include "setup/SetupForms.h"

namespace ksv::setup {
namespace {

constexpr char kSmallProblem[] = "Small problem";
constexpr char kSeriousProblem[] = "Serious problem. Aborting setup.";
// Past this length the progress row starts again.
constexpr size_t kDotsLimit = 100;

std::string WithBackslash(std::string folder) {
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  return folder;
}

std::string WithoutBackslash(std::string folder) {
  while (folder.size() > 1 && folder.back() == '\\') folder.pop_back();
  return folder;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('\\');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  return path.substr(path.find_last_of('\\') + 1);
}

ui::MessageBoxSpec Message(std::string text, std::string title) {
  return {std::move(text), std::move(title), ui::MessageButtons::kOk, ui::MessageIcon::kNone, 0};
}

}  // namespace

Installer::Installer(ui::Host& host, SetupServices services, int killTries)
    : host_(host), services_(services), killTries_(killTries) {}

Installer::~Installer() = default;

void Installer::Install() {
  setupFolder_ = FolderOf(services_.setupFiles.OwnPath());
  if (!ConfirmInstall()) return;
  ShowWaitForm();
  AskForFolders();
  waitCaption_->SetText(std::string("Installing ") + kProgramName);
  // No run-time library to put into the system folder: the programs are linked statically.
  // The way back comes first: whenever this run is stopped, the installation folder and each
  // program file that has landed in it already have the uninstaller and its entry to take them
  // away again. From here on a step that fails is skipped, and the next one runs.
  const bool hadUninstaller = services_.files.Exists(windowsFolder_ + kInstalledUninstaller);
  InstallUninstaller();
  if (!wayBack_.empty()) RegisterUninstall(services_.registry, Entry());
  if (!MakeInstallFolder(hadUninstaller)) return;
  Tick();
  InstallProgramFiles();
  ReportFilesNotInstalled();
  host_.ProcessPendingMessages();
  RemoveInstalledFromSetupFolder();
  host_.ProcessPendingMessages();
  MakeShortcut();
  waitForm_->Unload();
  StartCalculator();
  LeaveKillScript();
  host_.ProcessPendingMessages();
  StartKillScript();
  End();
}

bool Installer::ConfirmInstall() {
  // Here a hidden or system file is no description to show.
  const std::string guide = InSetupFolder(kGuideFile);
  if (services_.setupFiles.IsOrdinaryFile(guide)) {
    platform::ReadResult read = services_.files.ReadAnsiText(guide, platform::kGuideReadLimit);
    if (read.ok) return ConfirmWithDescription(std::move(read.content));
  }
  return AskToInstall();
}

bool Installer::ConfirmWithDescription(std::string guide) {
  helpForm_ = MakeHelpForm(host_);
  ui::Form& form = *helpForm_;
  form["Command1"].onClick = [this, &form] {
    continueFlag_ = true;
    form.Unload();
  };
  form["Command2"].onClick = [this] { End(); };
  // Without a close box there is still Alt+F4: it quits, as Cancel does.
  form.onClose = [this] { End(); };

  form.Load();
  form.SetCaption(std::string(kProgramName) + " Information");
  if (const size_t start = guide.find(kDescriptionStart); start != std::string::npos) {
    guide.erase(0, start);
  }
  form.Show();
  // The guide is laid out for a fixed-width viewer; the box wraps its paragraphs instead.
  form["Text1"].SetText(JoinParagraphs(guide));
  form["Command1"].SetFocus();
  WaitForContinue();
  return !quit_;
}

bool Installer::AskToInstall() {
  const std::string name = kProgramName;
  const ui::Answer answer = host_.ShowMessage(
      {"This program will install " + name + " on your computer.\r\nDo you wish to continue?",
       "Preparing to install " + name, ui::MessageButtons::kYesNo, ui::MessageIcon::kInformation,
       0});
  if (answer == ui::Answer::kYes) return true;
  End();
  return false;
}

void Installer::WaitForContinue() {
  continueFlag_ = false;
  if (waiting_) return;
  waiting_ = true;
  // Waits for messages rather than spinning over an empty queue, which would keep a processor
  // busy while the user reads.
  host_.ProcessPendingMessages();
  while (!continueFlag_ && !quit_) {
    // No input will ever come when the system ends the program: as good as Cancel.
    if (!host_.AwaitInput()) End();
  }
  waiting_ = false;
  continueFlag_ = false;
}

void Installer::Tick() {
  dots_ += " .";
  waitDots_->SetText(dots_);
  host_.Refresh(*waitForm_);
  if (dots_.size() > kDotsLimit) dots_.clear();
}

void Installer::DeleteIfPresent(const std::string& path) {
  if (services_.files.Exists(path)) services_.setupFiles.Delete(path);
}

void Installer::End() {
  quit_ = true;
  host_.EndProgram();
}

void Installer::ShowWaitForm() {
  helpForm_.reset();
  waitForm_ = MakeWaitForm(host_);
  waitCaption_ = &(*waitForm_)["Label1"];
  waitDots_ = &(*waitForm_)["lblDots"];
  waitForm_->Show();
  host_.Refresh(*waitForm_);
}

void Installer::AskForFolders() {
  windowsFolder_ = WithBackslash(services_.setupFiles.WindowsFolder());
  systemFolder_ = WithBackslash(services_.setupFiles.SystemFolder());
}

bool Installer::MakeInstallFolder(bool hadUninstaller) {
  const std::string folder = WithoutBackslash(kInstallFolder);
  if (services_.setupFiles.FolderExists(folder)) return true;
  const Failure failure = services_.setupFiles.MakeFolder(folder);
  if (!failure) return true;
  // Without its folder nothing is installed: what this run added for the way back goes again.
  if (!hadUninstaller) {
    if (!wayBack_.empty()) services_.registry.DeleteRegistryKey(UninstallKey(kProgramName));
    DeleteIfPresent(windowsFolder_ + kInstalledUninstaller);
    DeleteIfPresent(windowsFolder_ + kStagedUninstaller);
    DeleteIfPresent(windowsFolder_ + kRestartUninstaller);
  }
  host_.ShowMessage(Message(*failure + " making " + kInstallFolder, kSeriousProblem));
  End();
  return false;
}

void Installer::InstallProgramFiles() {
  // From the installation folder itself there is nothing to copy, and nothing to remove after.
  runsInPlace_ = services_.setupFiles.SameFolder(setupFolder_, kInstallFolder);
  for (const char* name : kProgramFiles) {
    if (!runsInPlace_) InstallFile(name, std::string(kInstallFolder) + name);
    Tick();
  }
}

void Installer::InstallUninstaller() {
  const std::string installed = windowsFolder_ + kInstalledUninstaller;
  if (!services_.files.Exists(InSetupFolder(kUninstallerFile))) {
    host_.ShowMessage(Message(
        std::string(kProgramName) + " uninstall file not found, and therefore not installed.",
        kSmallProblem));
  } else if (windowsFolder_.empty()) {
    copies_.push_back({kUninstallerFile, InSetupFolder(kUninstallerFile), kInstalledUninstaller,
                       "Windows did not report its folder."});
  } else {
    PutUninstallerInPlace();
  }
  // An uninstaller of an earlier run, when this one put none in place, is still a way back.
  if (wayBack_.empty() && !windowsFolder_.empty() && services_.files.Exists(installed)) {
    wayBack_ = installed;
  }
  Tick();
}

void Installer::PutUninstallerInPlace() {
  const std::string installed = windowsFolder_ + kInstalledUninstaller;
  const std::string staged = windowsFolder_ + kStagedUninstaller;
  const std::string restart = windowsFolder_ + kRestartUninstaller;
  InstallFile(kUninstallerFile, staged);
  InstalledFile& copy = copies_.back();
  if (copy.failure) return;
  if (!services_.setupFiles.MoveOver(staged, installed)) {
    // The copy that an earlier run left for the restart would bring that run's uninstaller back.
    DeleteIfPresent(restart);
    wayBack_ = installed;
    return;
  }
  // An older RKSVP.EXE held open, as by an uninstaller still running: the new one stays under
  // its own name, which the entry names, and a copy replaces the old at the next restart. The
  // restart renames the copy alone, so that the entry's file is still there after it.
  wayBack_ = staged;
  copy.failure = services_.setupFiles.CopyOver(staged, restart);
  if (!copy.failure && !SameContent(staged, restart)) {
    copy.failure = "The installed copy differs from the original.";
  }
  if (!copy.failure) copy.failure = services_.setupFiles.ReplaceAtRestart(restart, installed);
}

void Installer::InstallFile(const std::string& name, const std::string& to) {
  InstalledFile copy{name, InSetupFolder(name), to, std::nullopt};
  copy.failure = services_.setupFiles.CopyOver(copy.from, copy.to);
  if (!copy.failure && !SameContent(copy.from, copy.to)) {
    copy.failure = "The installed copy differs from the original.";
  }
  copies_.push_back(std::move(copy));
}

void Installer::ReportFilesNotInstalled() {
  std::string list;
  for (const InstalledFile& copy : copies_) {
    if (copy.failure) list += "\r\n" + copy.name + ": " + *copy.failure;
  }
  ReportNotInstalled(list);
}

void Installer::MakeShortcut() {
  const Failure failure =
      MakeDesktopShortcut(services_.automation, kProgramName, kInstallFolder, kCalculatorFile);
  if (failure) ReportNotInstalled("\r\n" + std::string(kProgramName) + ".lnk: " + *failure);
}

void Installer::ReportNotInstalled(const std::string& list) {
  if (list.empty()) return;
  host_.ShowMessage(Message(std::string(kProgramName) +
                                " was not installed completely. These files could not be "
                                "installed:" +
                                list,
                            kSmallProblem));
}

void Installer::RemoveInstalledFromSetupFolder() {
  // Only a file whose installed copy is whole leaves the setup folder: a failed copy must not
  // take the user's only one with it.
  for (const InstalledFile& copy : copies_) {
    if (!copy.failure) DeleteIfPresent(copy.from);
  }
}

bool Installer::SameContent(const std::string& a, const std::string& b) {
  const platform::ReadResult left = services_.files.ReadAll(a, platform::kProgramReadLimit);
  const platform::ReadResult right = services_.files.ReadAll(b, platform::kProgramReadLimit);
  return left.ok && right.ok && left.content == right.content;
}

UninstallEntry Installer::Entry() {
  const auto size = [this](const char* name) {
    return services_.files.ReadAll(InSetupFolder(name), platform::kProgramReadLimit).content.size();
  };
  std::uint64_t bytes = size(kUninstallerFile);
  for (const char* name : kProgramFiles) {
    bytes += size(name);
  }
  const std::string calculator = std::string(kInstallFolder) + kCalculatorFile;
  return {kProgramName,
          wayBack_,
          calculator,
          services_.setupFiles.ProgramVersion(),
          WithoutBackslash(kInstallFolder),
          SizeInKb(bytes)};
}

void Installer::StartWithUserRights(const StartRequest& request) {
  // Neither the calculator nor the batch file needs the installer's administrator rights. Where
  // no desktop shell answers (Wine may have none) the installer starts them itself: what runs
  // then is the calculator that it has just checked into the installation folder, and its own
  // batch file, held against writes and deletion until the installer has ended.
  if (!services_.starter.StartAsDesktopUser(request)) services_.starter.Start(request);
}

void Installer::StartCalculator() {
  StartWithUserRights(
      {std::string(kInstallFolder) + kCalculatorFile, {}, kInstallFolder, WindowShow::kNormal});
}

void Installer::LeaveKillScript() {
  const std::string self = services_.setupFiles.OwnPath();
  std::optional<std::string> name = BatchSafeName(NameOf(self));
  if (!name) name = BatchSafeName(services_.setupFiles.ShortName(self));
  // Whatever already lies in the setup folder under these names is no file of this run.
  killScript_ = services_.setupFiles.PlaceFile(InSetupFolder(kKillScriptName), KillScript(name, killTries_));
}

void Installer::StartKillScript() {
  // Only the batch file that this run wrote and still holds: otherwise the installer stays in
  // its folder, and nothing runs.
  if (systemFolder_.empty() || !killScript_) return;
  // cmd by its full path, and the batch file by its bare name in its own folder: nothing of a
  // folder's name reaches a command line that cmd would read.
  StartWithUserRights({systemFolder_ + "cmd.exe",
                       {"/d", "/c", kKillScriptName},
                       setupFolder_,
                       WindowShow::kMinimized});
}

}  // namespace ksv::setup
