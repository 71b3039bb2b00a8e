#pragma once
// A host without a screen, for the tests and the scenario runner: message boxes are recorded
// and answered from a script, focus moves at once, nothing is drawn.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Host.h"

namespace ksv::ui {

struct ShownMessage {
  MessageBoxSpec box;
  Answer answer;
};

class HeadlessHost final : public Host {
 public:
  void SetScreenSize(Size size) { screen_ = size; }
  // The next message box gets this answer; one without a scripted answer gets its default.
  void QueueAnswer(Answer answer) { answers_.push_back(answer); }
  const std::vector<ShownMessage>& Messages() const { return messages_; }
  // The next Save As dialog chooses this path, or is cancelled for nullopt; one without a
  // scripted answer is cancelled.
  void QueueSavePath(std::optional<std::string> path) { savePaths_.push_back(std::move(path)); }
  const std::vector<SaveFileRequest>& SaveRequests() const { return saveRequests_; }
  // What DocumentsFolder answers; none unless a test names one.
  void SetDocumentsFolder(std::optional<std::string> folder) { documents_ = std::move(folder); }
  bool Ended() const { return ended_; }
  // What the user does next while the program waits for input (AwaitInput), in order.
  void QueueInput(std::function<void()> input) { inputs_.push_back(std::move(input)); }
  // Runs as a form's window goes, while its controls still hold what they showed.
  std::function<void(Form&)> onDetach;

  // The loaded form of that name, or nullptr.
  Form* FindForm(std::string_view name) const;

  // A window that cannot be made, as a system short of resources refuses it.
  void FailToMake(std::string formName, std::string description) {
    failures_[std::move(formName)] = std::move(description);
  }

  std::optional<std::string> Attach(Form& form) override;
  void Detach(Form& form) override;
  void FormChanged(Form&) override {}
  void ControlChanged(Control&, Change) override {}
  Answer ShowMessage(const MessageBoxSpec& box) override;
  std::optional<std::string> AskSavePath(Form& owner, const SaveFileRequest& request) override;
  std::optional<std::string> DocumentsFolder() override { return documents_; }
  void SetFocus(Control& control) override;
  Size ScreenSize() override { return screen_; }
  // One monitor, all of it free.
  Rect WorkArea(const Form&) override { return {0, 0, screen_.width, screen_.height}; }
  void ProcessPendingMessages() override {}
  // Runs the next queued input; with none left, no input will ever come.
  bool AwaitInput() override;
  void Refresh(Form&) override {}
  void ShowTopmost(Form& form) override;
  void BringToFront(Form&) override {}
  void EndProgram() override { ended_ = true; }

 private:
  Size screen_{15360, 11520};
  std::map<std::string, std::string, std::less<>> failures_;
  std::deque<Answer> answers_;
  std::deque<std::optional<std::string>> savePaths_;
  std::vector<SaveFileRequest> saveRequests_;
  std::optional<std::string> documents_;
  std::deque<std::function<void()>> inputs_;
  std::vector<ShownMessage> messages_;
  std::vector<Form*> forms_;
  bool ended_ = false;
};

}  // namespace ksv::ui
