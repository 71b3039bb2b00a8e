#pragma once
// SetupKSV: puts the calculator on the machine in one straight run. It shows what Kestrova
// does and asks to go on, puts the uninstaller into the Windows folder and registers its
// entry, makes the installation folder and copies the programs into it, removes what it installed from its
// own folder, makes the desktop shortcut, starts the calculator, and leaves a batch file that
// deletes the installer once it has ended.

#include <memory>
#include <string>
#include <vector>

#include "setup/KillScript.h"
#include "setup/Registration.h"
#include "setup/SetupPlatform.h"
#include "ui/Form.h"
#include "ui/Host.h"

namespace ksv::setup {

class Installer {
 public:
  // `killTries`: how often the batch file tries to delete the installer (a test build's choice).
  Installer(ui::Host& host, SetupServices services, int killTries = kKillTries);
  ~Installer();
  Installer(const Installer&) = delete;
  Installer& operator=(const Installer&) = delete;

  // The whole run, ended by Host::EndProgram: on a host that ends the process it never returns.
  void Install();

 private:
  // One file that the run installs: where from, where to, and why it is not there.
  struct InstalledFile {
    std::string name;  // as it lies in the setup folder
    std::string from;
    std::string to;
    Failure failure;
  };

  // true when the user chose to go on; otherwise the installer has ended.
  bool ConfirmInstall();
  bool ConfirmWithDescription(std::string guide);
  bool AskToInstall();
  // Lets the windows work until Install or Cancel is pressed.
  void WaitForContinue();
  void Tick();
  void DeleteIfPresent(const std::string& path);
  void End();

  void ShowWaitForm();
  void AskForFolders();
  // false when the installation folder cannot be made: the installer has ended, having taken
  // back the uninstaller and the entry of this run unless an earlier one had put them there.
  bool MakeInstallFolder(bool hadUninstaller);
  void InstallProgramFiles();
  void InstallUninstaller();
  void PutUninstallerInPlace();
  void InstallFile(const std::string& name, const std::string& to);
  void ReportFilesNotInstalled();
  void MakeShortcut();
  // One message for the files of `list`, each on a line of its own with its failure.
  void ReportNotInstalled(const std::string& list);
  void RemoveInstalledFromSetupFolder();
  UninstallEntry Entry();
  void StartWithUserRights(const StartRequest& request);
  void StartCalculator();
  void LeaveKillScript();
  void StartKillScript();
  bool SameContent(const std::string& a, const std::string& b);
  std::string InSetupFolder(const std::string& name) const { return setupFolder_ + "\\" + name; }

  ui::Host& host_;
  SetupServices services_;
  std::unique_ptr<ui::Form> helpForm_;
  std::unique_ptr<ui::Form> waitForm_;
  // Of the wait form, looked up as it is made.
  ui::Control* waitCaption_ = nullptr;  // Label1
  ui::Control* waitDots_ = nullptr;     // lblDots

  std::string setupFolder_;    // of the installer's own file, without a trailing "\"
  std::string windowsFolder_;  // with "\", as the others below
  std::string systemFolder_;
  // The installer runs from the installation folder: its programs are already in place.
  bool runsInPlace_ = false;
  std::vector<InstalledFile> copies_;
  // The uninstaller that the entry names, once it is whole in place; empty while there is none.
  std::string wayBack_;
  // The batch file, held from its check until the installer has ended.
  std::unique_ptr<HeldFile> killScript_;
  int killTries_;

  bool continueFlag_ = false;  // set by Install on the description window
  bool waiting_ = false;       // keeps two waits from nesting
  bool quit_ = false;          // the user chose to quit
  std::string dots_;           // the progress row
};

}  // namespace ksv::setup
