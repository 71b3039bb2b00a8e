#pragma once
// CommissionForm: where the user sets the five fees. It stands in for the main window while
// it is open; Save stores the typed amounts in memory and in the settings file.

#include <memory>
#include <string>

#include "calc/Commissions.h"
#include "help/InstructionViewer.h"
#include "platform/Files.h"
#include "settings/SettingsPlace.h"
#include "ui/Form.h"

namespace ksv {

class CommissionForm {
 public:
  CommissionForm(ui::Form& mainForm, Commissions& fees, const SettingsPlace& place,
                 platform::Files& files, InstructionViewer& viewer);

  // The menu's "Commissions": shows the form, made afresh, and hides the main window.
  void Open();

  // nullptr while the form is closed.
  ui::Form* Form() const { return form_ && form_->Loaded() ? form_.get() : nullptr; }

 private:
  void Create();
  void Load();
  void Save();
  void Close();
  void SelectWhole(ui::Control& box);

  ui::Form& mainForm_;
  Commissions& fees_;
  const SettingsPlace& place_;
  platform::Files& files_;
  InstructionViewer& viewer_;
  std::unique_ptr<ui::Form> form_;
};

}  // namespace ksv
