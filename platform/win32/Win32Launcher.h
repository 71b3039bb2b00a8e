#pragma once

#include "platform/Launcher.h"

namespace ksv::platform {

class Win32Launcher final : public Launcher {
 public:
  std::string ProgramForFile(const std::string& file, const std::string& folder) override;
  bool Start(const std::string& program, const std::vector<std::string>& arguments) override;
  std::optional<StartFailure> StartElevated(const std::string& program,
                                            const std::vector<std::string>& arguments) override;
  bool OpenAddress(const std::string& address) override;
};

}  // namespace ksv::platform
