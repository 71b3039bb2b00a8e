#include "ui/HeadlessHost.h"

#include "ui/Form.h"

namespace ksv::ui {

Answer HeadlessHost::ShowMessage(const MessageBoxSpec& box) {
  Answer answer = DefaultAnswer(box);
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  }
  messages_.push_back({box, answer});
  return answer;
}

std::optional<std::string> HeadlessHost::AskSavePath(Form&, const SaveFileRequest& request) {
  saveRequests_.push_back(request);
  if (savePaths_.empty()) return std::nullopt;
  std::optional<std::string> path = std::move(savePaths_.front());
  savePaths_.pop_front();
  return path;
}

void HeadlessHost::SetFocus(Control& control) {
  // As on the screen, a control that cannot be seen cannot take the focus.
  if (!control.Owner().Visible() || !control.Showing()) return;
  // Nor does a control that has the focus get it again.
  if (control.Owner().ActiveControl() == &control) return;
  control.HostGotFocus();
}

Form* HeadlessHost::FindForm(std::string_view name) const {
  for (Form* form : forms_) {
    if (form->Name() == name) return form;
  }
  return nullptr;
}

std::optional<std::string> HeadlessHost::Attach(Form& form) {
  if (const auto failure = failures_.find(form.Name()); failure != failures_.end()) {
    return failure->second;
  }
  forms_.push_back(&form);
  return std::nullopt;
}

void HeadlessHost::Detach(Form& form) {
  if (onDetach) onDetach(form);
  std::erase(forms_, &form);
}

bool HeadlessHost::AwaitInput() {
  if (inputs_.empty()) return false;
  const std::function<void()> input = std::move(inputs_.front());
  inputs_.pop_front();
  input();
  return true;
}

void HeadlessHost::ShowTopmost(Form& form) {
  form.Show();
}

}  // namespace ksv::ui
