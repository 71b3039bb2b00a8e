#include "tools/runner/HeadlessTarget.h"

#include <stdlib.h>
#include <time.h>

#include <fstream>
#include <iterator>
#include <system_error>

#include "tools/runner/ProgramFile.h"

namespace ksv::scenario {
namespace {

CivilDate RealToday() {
  const time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::filesystem::path MakeFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "ksv-scenario-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

}  // namespace

HeadlessTarget::HeadlessTarget() : folder_(MakeFolder()) {
  services_.clock.today = RealToday();
  services_.folders.programFolder = folder_.string() + "/";
  // The fake Windows folder holds no uninstaller until a file places one.
  services_.launcher.elevatedFailure =
      platform::StartFailure{2, "The system cannot find the file specified."};
}

HeadlessTarget::~HeadlessTarget() {
  mainForm_.reset();
  std::error_code ignored;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

Status HeadlessTarget::SetToday(CivilDate date) {
  services_.clock.today = date;
  return Status::Ok();
}

Status HeadlessTarget::SetScreen(int width, int height) {
  host_.SetScreenSize({width, height});
  return Status::Ok();
}

Status HeadlessTarget::WriteProgramFile(const std::string& name, const std::string& content) {
  std::ofstream file(folder_ / name, std::ios::binary);
  file << content;
  return file ? Status::Ok() : Status::Failed("cannot write " + name);
}

Status HeadlessTarget::PlaceUninstaller() {
  services_.launcher.elevatedFailure.reset();
  return Status::Ok();
}

Status HeadlessTarget::Start() {
  if (folder_.empty()) return Status::Failed("no program folder");
  mainForm_ = std::make_unique<MainForm>(host_, services_.Get(), state_);
  mainForm_->Start();
  return Status::Ok();
}

ui::Form* HeadlessTarget::FindForm(const std::string& name) {
  if (!mainForm_ || host_.Ended()) return nullptr;
  return host_.FindForm(name);
}

Reading<ui::Control*> HeadlessTarget::Find(const ObjectName& name) {
  ui::Form* form = FindForm(name.form);
  if (!form || !form->Loaded()) return {Status::Failed(name.form + " does not exist")};
  ui::Control* control = form->Find(name.control);
  if (!control) return {Status::Failed(name.form + " has no control " + name.control)};
  return {Status::Ok(), control};
}

// What a user can reach: on a window that is shown, and not hidden itself.
Reading<ui::Control*> HeadlessTarget::FindUsable(const ObjectName& name) {
  auto found = Find(name);
  if (found.status.kind != Status::kOk) return found;
  if (!found.value->Owner().Visible() || !found.value->Showing()) {
    return {Status::Failed(name.control + " is not shown")};
  }
  return found;
}

Status HeadlessTarget::Click(const ObjectName& name) {
  auto found = FindUsable(name);
  if (found.status.kind != Status::kOk) return found.status;
  ui::Control& control = *found.value;
  // A mouse click gives buttons the focus before they act, as on the screen.
  if (control.Kind() == ui::ControlKind::kCommandButton ||
      control.Kind() == ui::ControlKind::kOptionButton) {
    control.SetFocus();
  }
  control.UserClick();
  return Status::Ok();
}

Status HeadlessTarget::Type(const ObjectName& name, const std::string& text) {
  auto found = FindUsable(name);
  if (found.status.kind != Status::kOk) return found.status;
  if (!found.value->IsBox()) return Status::Failed(name.control + " is not a text box");
  found.value->UserEditedText(text);
  return Status::Ok();
}

Status HeadlessTarget::Focus(const ObjectName& name) {
  auto found = FindUsable(name);
  if (found.status.kind != Status::kOk) return found.status;
  found.value->SetFocus();
  return Status::Ok();
}

Status HeadlessTarget::Choose(const ObjectName& name, const std::string& entry) {
  auto found = FindUsable(name);
  if (found.status.kind != Status::kOk) return found.status;
  const auto& entries = found.value->Entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i] == entry) {
      found.value->UserChoseEntry(static_cast<int>(i));
      return Status::Ok();
    }
  }
  return Status::Failed(name.control + " has no entry " + entry);
}

Status HeadlessTarget::Close(const ObjectName& name) {
  ui::Form* form = FindForm(name.form);
  if (!name.control.empty() || !form || !form->Visible()) {
    return Status::Failed(name.form + " is not an open window");
  }
  form->HostClosed();
  return Status::Ok();
}

std::vector<SeenMessage> HeadlessTarget::TakeMessages() {
  std::vector<SeenMessage> taken;
  const auto& shown = host_.Messages();
  for (; messagesTaken_ < shown.size(); ++messagesTaken_) {
    taken.push_back({shown[messagesTaken_].box.title, shown[messagesTaken_].box.text});
  }
  return taken;
}

Reading<std::string> HeadlessTarget::Text(const ObjectName& name) {
  if (name.control.empty()) {
    ui::Form* form = FindForm(name.form);
    if (!form || !form->Loaded()) return {Status::Failed(name.form + " does not exist")};
    return {Status::Ok(), form->Caption()};
  }
  auto found = Find(name);
  if (found.status.kind != Status::kOk) return {found.status};
  return {Status::Ok(), found.value->Text()};
}

Reading<bool> HeadlessTarget::Shown(const ObjectName& name) {
  ui::Form* form = FindForm(name.form);
  if (name.control.empty()) return {Status::Ok(), form && form->Loaded() && form->Visible()};
  auto found = Find(name);
  if (found.status.kind != Status::kOk) return {found.status};
  return {Status::Ok(), found.value->Owner().Visible() && found.value->Showing()};
}

Reading<std::vector<std::string>> HeadlessTarget::History() {
  return {Status::Ok(), state_.historyLines};
}

Reading<int> HeadlessTarget::ListCount(const ObjectName& name) {
  auto found = Find(name);
  if (found.status.kind != Status::kOk) return {found.status};
  return {Status::Ok(), static_cast<int>(found.value->Entries().size())};
}

Reading<std::string> HeadlessTarget::ProgramFile(const std::string& name) {
  return ReadProgramFile(folder_ / name, name);
}

Reading<std::string> HeadlessTarget::Printout() {
  const auto& last = services_.printer.last;
  if (!last) return {Status::Failed("nothing has been printed")};
  return {Status::Ok(), platform::PrintoutText(*last)};
}

}  // namespace ksv::scenario
