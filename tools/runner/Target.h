#pragma once
// What a scenario drives: the calculator, headless in this process or the real program under
// Wine. Names are as the scenario writes them; a target resolves them against its windows.

#include <optional>
#include <string>
#include <vector>

#include "common/Calendar.h"
#include "ui/Host.h"

namespace ksv::scenario {

// "Text3" is a control of MainForm, "PreviousForm.List1" one of another form, "HelpForm" a
// form by its name alone.
struct ObjectName {
  std::string form;
  std::string control;  // empty for the form itself
};
ObjectName ResolveName(const std::string& name);

// The result of an action or a reading: done, failed with a reason, or beyond what this
// target can do (the file is then skipped).
struct Status {
  enum Kind { kOk, kFailed, kUnsupported } kind = kOk;
  std::string detail;
  static Status Ok() { return {}; }
  static Status Failed(std::string why) { return {kFailed, std::move(why)}; }
  static Status Unsupported(std::string why) { return {kUnsupported, std::move(why)}; }
};

template <class T>
struct Reading {
  Status status;
  T value{};
};

struct SeenMessage {
  std::string title;
  std::string text;
};

class Target {
 public:
  virtual ~Target() = default;

  // Before the start.
  virtual Status SetToday(CivilDate date) = 0;
  virtual Status SetScreen(int width, int height) = 0;
  virtual Status WriteProgramFile(const std::string& name, const std::string& content) = 0;
  // The Windows folder holds the uninstaller, which starts when the calculator asks; without
  // it, the start fails as for a missing file.
  virtual Status PlaceUninstaller() = 0;

  virtual Status Start() = 0;
  virtual Status Click(const ObjectName& name) = 0;
  virtual Status Type(const ObjectName& name, const std::string& text) = 0;
  virtual Status Focus(const ObjectName& name) = 0;
  virtual Status Choose(const ObjectName& name, const std::string& entry) = 0;
  virtual Status Close(const ObjectName& form) = 0;
  virtual void QueueAnswer(ui::Answer answer) = 0;
  // The next Save As dialog chooses this file of the program folder, replacing it when the
  // dialog asks; nullopt cancels the dialog.
  virtual void QueueSavePath(const std::optional<std::string>& name) = 0;

  // The message boxes shown since the last call, oldest first.
  virtual std::vector<SeenMessage> TakeMessages() = 0;

  virtual Reading<std::string> Text(const ObjectName& name) = 0;
  virtual Reading<bool> Shown(const ObjectName& name) = 0;
  virtual Reading<std::vector<std::string>> History() = 0;
  virtual Reading<int> ListCount(const ObjectName& name) = 0;
  virtual Reading<std::string> ProgramFile(const std::string& name) = 0;
  virtual Reading<std::string> Printout() = 0;
};

}  // namespace ksv::scenario
