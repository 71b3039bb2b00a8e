#pragma once
// Starting other programs: the one registered for a kind of file, a program by its path (with
// the user's rights, or asking for an administrator's), and the system's own handler for a web
// address. None of them waits for the program to end.

#include <optional>
#include <string>
#include <vector>

namespace ksv::platform {

// Why a program could not be started: the system's error code and what the system says of it.
struct StartFailure {
  unsigned long code = 0;
  std::string description;
};

class Launcher {
 public:
  virtual ~Launcher() = default;
  // The full path of the program that opens file, as the system reports it (blanks and NULs
  // of its answer not yet trimmed); empty when there is none.
  virtual std::string ProgramForFile(const std::string& file, const std::string& folder) = 0;
  // Starts the program with these arguments in a normal window that takes the focus.
  virtual bool Start(const std::string& program, const std::vector<std::string>& arguments) = 0;
  // Starts a program that needs administrator rights through the shell, which asks the user for
  // them with the system's own prompt; nullopt once the program runs.
  virtual std::optional<StartFailure> StartElevated(const std::string& program,
                                                    const std::vector<std::string>& arguments) = 0;
  // Opens the address with the program the system has for its scheme.
  virtual bool OpenAddress(const std::string& address) = 0;
};

}  // namespace ksv::platform
