#pragma once
// HelpForm: a small read-only window, floating above the others, that shows one stretch of the
// instruction file KSV.txt, chosen by the texts at which it begins and before which it ends.

#include <memory>
#include <string>
#include <string_view>

#include "platform/Files.h"
#include "ui/Form.h"
#include "ui/Host.h"

namespace ksv {

inline constexpr const char* kInstructionFileName = "KSV.txt";

class InstructionViewer {
 public:
  InstructionViewer(ui::Host& host, platform::Files& files, const std::string& programFolder);

  // Opens the viewer, or reuses the open one where it stands, brings it to the front with the
  // focus in its text, and returns at once. A viewer that opens to explain a form opens beside
  // it, so that the form stays in sight; any other opens in the middle of the screen.
  void ShowInstructions(std::string_view startText, std::string_view endText,
                        ui::Form* explained = nullptr);

  // nullptr while the viewer is closed.
  ui::Form* Form() const { return form_ && form_->Loaded() ? form_.get() : nullptr; }

 private:
  std::string ReadInstructions() const;
  void Create();

  ui::Host& host_;
  platform::Files& files_;
  const std::string& programFolder_;
  std::unique_ptr<ui::Form> form_;
  ui::Control* text_ = nullptr;    // Text1, looked up as the window is made
  ui::Form* explained_ = nullptr;  // while the viewer loads to explain that form
};

}  // namespace ksv
