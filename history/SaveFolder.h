#pragma once
// Where the history's Save As dialog opens: in the user's Documents folder the first time, and
// in the folder last saved to after that, for as long as the program runs. Never the program's
// own folder, where an installed calculator's user may not write.

#include <string>
#include <string_view>

#include "ui/Host.h"

namespace ksv {

class SaveFolder {
 public:
  // The folder to open in; empty, where the system opens the dialog, when Documents has no
  // name on this system and nothing was saved yet.
  std::string Next(ui::Host& host) const;
  // A file was written there: the next dialog opens in its folder.
  void Saved(std::string_view path);

 private:
  std::string last_;
};

// The folder part of a Windows path: up to its last backslash or slash, which is kept only
// where it is the root of a drive ("C:\"); empty for a bare file name.
std::string FolderOfPath(std::string_view path);

}  // namespace ksv
