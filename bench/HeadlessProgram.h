#pragma once
// The calculator started on the headless host, from a program folder of its own in the temporary
// folder whose KSV.INI holds the fees of every kind's worked example. The folder goes with it.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/WorkedExample.h"
#include "mainwin/MainForm.h"
#include "mainwin/ProgramState.h"
#include "platform/fake/FakeServices.h"
#include "ui/HeadlessHost.h"

namespace ksv::bench {

class HeadlessProgram {
 public:
  HeadlessProgram() {
    std::string folder = (std::filesystem::temp_directory_path() / "ksv-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) return;
    folder_ = folder;
    std::ofstream(folder_ / kSettingsFileName, std::ios::binary) << AllKindsSettings();
    services.folders.programFolder = folder + "/";
    mainForm = std::make_unique<MainForm>(host, services.Get(), state);
    mainForm->Start();
  }
  ~HeadlessProgram() {
    mainForm.reset();
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  HeadlessProgram(const HeadlessProgram&) = delete;
  HeadlessProgram& operator=(const HeadlessProgram&) = delete;

  // False when the program folder could not be made; nothing was started then.
  bool Started() const { return mainForm != nullptr; }
  const std::filesystem::path& Folder() const { return folder_; }

  ui::HeadlessHost host;
  platform::FakeServices services;
  ProgramState state;
  std::unique_ptr<MainForm> mainForm;

 private:
  std::filesystem::path folder_;
};

}  // namespace ksv::bench
