#pragma once
// Starting other programs: the one registered for a kind of file, a program by its path, and
// the system's own handler for a web address. None of them waits.

#include <string>
#include <vector>

namespace ksv::platform {

class Launcher {
 public:
  virtual ~Launcher() = default;
  // The full path of the program that opens file, as the system reports it (blanks and NULs
  // of its answer not yet trimmed); empty when there is none.
  virtual std::string ProgramForFile(const std::string& file, const std::string& folder) = 0;
  // Starts the program with these arguments in a normal window that takes the focus.
  virtual bool Start(const std::string& program, const std::vector<std::string>& arguments) = 0;
  // Opens the address with the program the system has for its scheme.
  virtual bool OpenAddress(const std::string& address) = 0;
};

}  // namespace ksv::platform
