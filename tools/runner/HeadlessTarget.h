#pragma once
// The calculator in this process on the headless host, in a fresh program folder of its own.

#include <filesystem>
#include <memory>
#include <optional>

#include "mainwin/MainForm.h"
#include "mainwin/ProgramState.h"
#include "platform/fake/FakeServices.h"
#include "tools/runner/Target.h"
#include "ui/HeadlessHost.h"

namespace ksv::scenario {

class HeadlessTarget final : public Target {
 public:
  HeadlessTarget();
  ~HeadlessTarget() override;

  Status SetToday(CivilDate date) override;
  Status SetScreen(int width, int height) override;
  Status WriteProgramFile(const std::string& name, const std::string& content) override;
  Status PlaceUninstaller() override;

  Status Start() override;
  Status Click(const ObjectName& name) override;
  Status Type(const ObjectName& name, const std::string& text) override;
  Status Focus(const ObjectName& name) override;
  Status Choose(const ObjectName& name, const std::string& entry) override;
  Status Close(const ObjectName& form) override;
  void QueueAnswer(ui::Answer answer) override { host_.QueueAnswer(answer); }
  void QueueSavePath(const std::optional<std::string>& name) override {
    host_.QueueSavePath(name ? std::optional((folder_ / *name).string()) : std::nullopt);
  }
  std::vector<SeenMessage> TakeMessages() override;

  Reading<std::string> Text(const ObjectName& name) override;
  Reading<bool> Shown(const ObjectName& name) override;
  Reading<std::vector<std::string>> History() override;
  Reading<int> ListCount(const ObjectName& name) override;
  Reading<std::string> ProgramFile(const std::string& name) override;
  Reading<std::string> Printout() override;

 private:
  ui::Form* FindForm(const std::string& name);
  // The control, or why it cannot be used.
  Reading<ui::Control*> Find(const ObjectName& name);
  Reading<ui::Control*> FindUsable(const ObjectName& name);

  std::filesystem::path folder_;
  ui::HeadlessHost host_;
  platform::FakeServices services_;
  ProgramState state_;
  std::unique_ptr<MainForm> mainForm_;
  size_t messagesTaken_ = 0;
};

}  // namespace ksv::scenario
