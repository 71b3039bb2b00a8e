#pragma once
// AboutBox: the program's name and version, and a link to the maker's web site. One box at a
// time, beside the main window.

#include <memory>
#include <string>

#include "platform/Launcher.h"
#include "ui/Form.h"

namespace ksv {

class AboutBox {
 public:
  AboutBox(ui::Host& host, platform::Launcher& launcher, const std::string& programFolder,
           const std::string& versionText);

  // Shows the box, made afresh when it was closed; an open box comes to the front unchanged.
  void Show();

  ui::Form* Form() const { return form_ && form_->Loaded() ? form_.get() : nullptr; }

 private:
  void Create();

  ui::Host& host_;
  platform::Launcher& launcher_;
  const std::string& programFolder_;
  const std::string& versionText_;
  std::unique_ptr<ui::Form> form_;
};

}  // namespace ksv
