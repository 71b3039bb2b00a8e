#include "tools/runner/Interpreter.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "calc/Commissions.h"
#include "settings/Settings.h"

namespace ksv::scenario {
namespace {

constexpr std::array<std::string_view, 7> kFormNames = {
    "MainForm", "CommissionForm", "PreviousForm", "HelpForm",
    "AboutBox", "PayoffForm",     "RollForm"};

// A name without a folder, which stays inside the program folder.
bool IsBareFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\:\0", 4)) == std::string::npos;
}

std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<CivilDate> ParseIsoDate(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = ParseInt(text.substr(0, 4));
  const auto month = ParseInt(text.substr(5, 2));
  const auto day = ParseInt(text.substr(8, 2));
  if (!year || !month || !day) return std::nullopt;
  const CivilDate date{*year, *month, *day};
  if (!IsValidDate(date)) return std::nullopt;
  return date;
}

std::optional<ui::Answer> ParseAnswer(const std::string& text) {
  if (text == "OK") return ui::Answer::kOk;
  if (text == "Cancel") return ui::Answer::kCancel;
  if (text == "Yes") return ui::Answer::kYes;
  if (text == "No") return ui::Answer::kNo;
  return std::nullopt;
}

std::optional<Commissions> ParseFees(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += word + "\r\n";
  Commissions fees;
  if (ReadSettingsText(text, fees) != 5) return std::nullopt;
  return fees;
}

std::string Expected(const std::string& expected, const std::string& got) {
  return "expected " + Quote(expected) + ", got " + Quote(got);
}

class Run {
 public:
  Run(Target& target, const RunOptions& options) : target_(target), options_(options) {}

  Status Do(const Command& c);
  Status Finish();

 private:
  Status Setup(const Command& c);
  Status Act(const Command& c);
  Status Check(const Command& c);
  Status CheckMessage(const std::string& title, const std::string& text);
  Status CheckNoMessage();
  Status Keep(const std::string& name);
  void Collect() {
    for (SeenMessage& message : target_.TakeMessages()) unchecked_.push_back(std::move(message));
  }

  Target& target_;
  const RunOptions& options_;
  bool started_ = false;
  std::deque<SeenMessage> unchecked_;
};

Status Run::Do(const Command& c) {
  static constexpr std::array<std::string_view, 6> kSetup = {"today", "screen", "fees",
                                                             "ini",   "helpfile", "uninstaller"};
  static constexpr std::array<std::string_view, 9> kActions = {
      "start", "click", "type", "focus", "choose", "answer", "close", "save-as", "save-as-cancel"};
  const auto is = [&](const auto& set) {
    for (std::string_view name : set) {
      if (name == c.name) return true;
    }
    return false;
  };
  if (is(kSetup)) {
    if (started_) return Status::Failed("'" + c.name + "' must come before 'start'");
    return Setup(c);
  }
  if (c.name != "start" && !started_) return Status::Failed("'" + c.name + "' before 'start'");
  if (is(kActions)) {
    Status status = Act(c);
    Collect();
    return status;
  }
  return Check(c);
}

Status Run::Setup(const Command& c) {
  const auto& a = c.args;
  if (c.name == "today") {
    const auto date = ParseIsoDate(a[0]);
    if (!date) return Status::Failed("not a date: " + Quote(a[0]));
    return target_.SetToday(*date);
  }
  if (c.name == "screen") {
    const auto width = ParseInt(a[0]);
    const auto height = ParseInt(a[1]);
    if (!width || !height) return Status::Failed("not a screen size");
    return target_.SetScreen(*width, *height);
  }
  if (c.name == "fees") {
    const auto fees = ParseFees(a);
    if (!fees) return Status::Failed("fees must be five amounts");
    return target_.WriteProgramFile(kSettingsFileName, SettingsFileText(*fees));
  }
  if (c.name == "ini") return target_.WriteProgramFile(kSettingsFileName, a[0]);
  if (c.name == "uninstaller") return target_.PlaceUninstaller();
  // helpfile
  if (a[0] != "shipped") return target_.WriteProgramFile("KSV.txt", a[0]);
  std::ifstream file(options_.shippedHelpFile, std::ios::binary);
  if (!file) return Status::Failed("the shipped instruction file is missing");
  return target_.WriteProgramFile("KSV.txt", std::string(std::istreambuf_iterator<char>(file),
                                                         std::istreambuf_iterator<char>()));
}

Status Run::Act(const Command& c) {
  const auto& a = c.args;
  if (c.name == "start") {
    if (started_) return Status::Failed("started twice");
    started_ = true;
    return target_.Start();
  }
  if (c.name == "answer") {
    const auto answer = ParseAnswer(a[0]);
    if (!answer) return Status::Failed("no such button: " + Quote(a[0]));
    target_.QueueAnswer(*answer);
    return Status::Ok();
  }
  if (c.name == "save-as" || c.name == "save-as-cancel") {
    if (c.name == "save-as" && !IsBareFileName(a[0])) {
      return Status::Failed("not a file name of the program folder: " + Quote(a[0]));
    }
    target_.QueueSavePath(c.name == "save-as" ? std::optional(a[0]) : std::nullopt);
    return Status::Ok();
  }
  const ObjectName name = ResolveName(a[0]);
  if (c.name == "click") return target_.Click(name);
  if (c.name == "type") return target_.Type(name, a[1]);
  if (c.name == "focus") return target_.Focus(name);
  if (c.name == "choose") return target_.Choose(name, a[1]);
  return target_.Close(name);  // close
}

Status Run::Check(const Command& c) {
  const auto& a = c.args;
  if (c.name == "msgbox") return CheckMessage(a[0], a[1]);
  if (c.name == "keep") return Keep(a[0]);
  if (c.name == "no-msgbox") return CheckNoMessage();
  if (c.name == "expect") {
    const auto text = target_.Text(ResolveName(a[0]));
    if (text.status.kind != Status::kOk) return text.status;
    return text.value == a[1] ? Status::Ok() : Status::Failed(Expected(a[1], text.value));
  }
  if (c.name == "shown" || c.name == "hidden") {
    const auto shown = target_.Shown(ResolveName(a[0]));
    if (shown.status.kind != Status::kOk) return shown.status;
    const bool wanted = c.name == "shown";
    if (shown.value == wanted) return Status::Ok();
    return Status::Failed(a[0] + (wanted ? " is hidden" : " is shown"));
  }
  if (c.name == "history" || c.name == "history-line") {
    const auto lines = target_.History();
    if (lines.status.kind != Status::kOk) return lines.status;
    const auto number = ParseInt(a[0]);
    if (!number) return Status::Failed("not a number: " + Quote(a[0]));
    const int count = static_cast<int>(lines.value.size());
    if (c.name == "history") {
      return count == *number ? Status::Ok()
                              : Status::Failed("expected " + a[0] + " history lines, got " +
                                               std::to_string(count));
    }
    if (*number < 1 || *number > count) {
      return Status::Failed("the history has no line " + a[0] + " (it has " +
                            std::to_string(count) + ")");
    }
    const std::string& line = lines.value[*number - 1];
    return line == a[1] ? Status::Ok() : Status::Failed(Expected(a[1], line));
  }
  if (c.name == "list") {
    const auto count = target_.ListCount(ResolveName(a[0]));
    if (count.status.kind != Status::kOk) return count.status;
    const auto wanted = ParseInt(a[1]);
    if (!wanted) return Status::Failed("not a number: " + Quote(a[1]));
    return count.value == *wanted ? Status::Ok()
                                  : Status::Failed("expected " + a[1] + " entries, got " +
                                                   std::to_string(count.value));
  }
  // A NUL would end the name at the system call, and another file would be read.
  if (c.name == "file" && a[0].find('\0') != std::string::npos) {
    return Status::Failed("a file name cannot hold a NUL");
  }
  const auto content = c.name == "file" ? target_.ProgramFile(a[0]) : target_.Printout();
  if (content.status.kind != Status::kOk) return content.status;
  const std::string& wanted = c.name == "file" ? a[1] : a[0];
  return content.value == wanted ? Status::Ok() : Status::Failed(Expected(wanted, content.value));
}

Status Run::CheckMessage(const std::string& title, const std::string& text) {
  Collect();
  if (unchecked_.empty()) {
    return Status::Failed("expected the message " + Quote(title) + " " + Quote(text) +
                          ", got no message box");
  }
  const SeenMessage seen = std::move(unchecked_.front());
  unchecked_.pop_front();
  if (seen.title == title && seen.text == text) return Status::Ok();
  return Status::Failed("expected the message " + Quote(title) + " " + Quote(text) + ", got " +
                        Quote(seen.title) + " " + Quote(seen.text));
}

Status Run::CheckNoMessage() {
  Collect();
  if (unchecked_.empty()) return Status::Ok();
  return Status::Failed("expected no unchecked message box, got " +
                        Quote(unchecked_.front().title) + " " + Quote(unchecked_.front().text));
}

// Copies a file of the program folder to the folder that KSV_SCENARIO_KEEP names, when it
// names one, so that a test outside the run can read what the program wrote.
Status Run::Keep(const std::string& name) {
  if (!IsBareFileName(name)) return Status::Failed("not a file name: " + Quote(name));
  const auto content = target_.ProgramFile(name);
  if (content.status.kind != Status::kOk) return content.status;
  const char* folder = std::getenv("KSV_SCENARIO_KEEP");
  if (!folder || !*folder) return Status::Ok();
  std::ofstream file(std::filesystem::path(folder) / name, std::ios::binary);
  file << content.value;
  return file.flush() ? Status::Ok() : Status::Failed("cannot keep " + Quote(name));
}

Status Run::Finish() {
  Collect();
  if (unchecked_.empty()) return Status::Ok();
  return Status::Failed("a message box was never checked: " + Quote(unchecked_.front().title) +
                        " " + Quote(unchecked_.front().text));
}

}  // namespace

ObjectName ResolveName(const std::string& name) {
  const size_t dot = name.find('.');
  if (dot != std::string::npos) return {name.substr(0, dot), name.substr(dot + 1)};
  for (std::string_view form : kFormNames) {
    if (form == name) return {name, ""};
  }
  return {"MainForm", name};
}

FileResult RunScript(const Script& script, Target& target, const RunOptions& options) {
  if (script.error) return {FileResult::kFail, script.error->line, script.error->message};
  Run run(target, options);
  int lastLine = 0;
  for (const Command& command : script.commands) {
    lastLine = command.line;
    Status status;
    // Whatever a command meets, the file fails with a reason and the next file still runs.
    try {
      status = run.Do(command);
    } catch (const std::exception& failure) {
      status = Status::Failed(std::string("the runner failed: ") + failure.what());
    }
    if (status.kind == Status::kFailed) return {FileResult::kFail, command.line, status.detail};
    if (status.kind == Status::kUnsupported)
      return {FileResult::kSkip, command.line, status.detail};
  }
  const Status end = run.Finish();
  if (end.kind != Status::kOk) return {FileResult::kFail, lastLine, end.detail};
  return {};
}

std::string ReportLine(const std::string& file, const FileResult& result) {
  switch (result.kind) {
    case FileResult::kPass:
      return "PASS " + file;
    case FileResult::kFail:
      return "FAIL " + file + ":" + std::to_string(result.line) + ": " + result.detail;
    case FileResult::kSkip:
      return "SKIP " + file + ":" + std::to_string(result.line) + ": " + result.detail;
  }
  return {};
}

}  // namespace ksv::scenario
