#pragma once
// A launcher for the tests: it starts nothing and keeps what it was asked.

#include <optional>
#include <string>
#include <vector>

#include "platform/Launcher.h"

namespace ksv::platform {

class FakeLauncher final : public Launcher {
 public:
  struct Started {
    std::string program;
    std::vector<std::string> arguments;
  };

  std::string executable;  // what ProgramForFile answers
  bool startSucceeds = true;
  bool openSucceeds = true;
  std::vector<Started> started;
  // What StartElevated answers: nothing (started), or the failure a test gives it.
  std::optional<StartFailure> elevatedFailure;
  std::vector<Started> startedElevated;  // asked for, whether or not they started
  std::vector<std::string> opened;

  std::string ProgramForFile(const std::string&, const std::string&) override { return executable; }
  bool Start(const std::string& program, const std::vector<std::string>& arguments) override {
    started.push_back({program, arguments});
    return startSucceeds;
  }
  std::optional<StartFailure> StartElevated(const std::string& program,
                                            const std::vector<std::string>& arguments) override {
    startedElevated.push_back({program, arguments});
    return elevatedFailure;
  }
  bool OpenAddress(const std::string& address) override {
    opened.push_back(address);
    return openSucceeds;
  }
};

}  // namespace ksv::platform
