#include "chart/RateFile.h"

#include <optional>

#include "chart/AnalysisBoxes.h"
#include "common/StrictNumber.h"

namespace ksv {
namespace {

bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

// The file's one line, without its line end; nullopt when it holds more than one.
std::optional<std::string> OneLine(std::string text) {
  while (!text.empty() && IsLineEnd(text.back())) text.pop_back();
  if (text.find_first_of("\r\n") != std::string::npos) return std::nullopt;
  return text;
}

bool IsRate(const std::string& text, const NumberLocale& locale) {
  const std::optional<double> rate = StrictNumber(text, locale, NumberUnit::kPercent);
  return rate && *rate >= kLowestRate && *rate <= kHighestRate;
}

void Report(ui::Host& host, const std::string& what, const std::string& after = "") {
  host.ShowMessage({std::string("The rate file ") + kRateFileName + " " + what +
                        ". The interest rate is " + kDefaultRate + " %, the default" + after + ".",
                    "Error"});
}

}  // namespace

std::string LoadRateText(platform::Files& files, const SettingsPlace& place,
                         const NumberLocale& locale, ui::Host& host) {
  const std::string path = PathToRead(place, kRateFileName, files);
  if (!files.Exists(path)) return kDefaultRate;
  const platform::ReadResult read = files.ReadAll(path, platform::kSettingsReadLimit);
  if (read.tooLarge) {
    Report(host,
           "is too large to hold a rate (more than " +
               std::to_string(platform::kSettingsReadLimit / 1024) + " KB)",
           "; the file was left as it is");
    return kDefaultRate;
  }
  if (!read.ok) {
    Report(host, "could not be read (" + read.error + ")");
    return kDefaultRate;
  }
  const std::optional<std::string> line = OneLine(read.content);
  if (!line || !IsRate(*line, locale)) {
    Report(host, std::string("does not hold one interest rate ") + kRateRange);
    return kDefaultRate;
  }
  return *line;
}

platform::Failure SaveRateText(platform::Files& files, const SettingsPlace& place,
                               const std::string& text) {
  if (platform::Failure failure = MakeSaveFolder(place, files)) return failure;
  std::string error;
  std::unique_ptr<platform::FileWriter> writer =
      files.BeginReplace(place.folder + kRateFileName, error);
  if (!writer) return error;
  if (platform::Failure failure = writer->Write(text + "\r\n")) return failure;
  return writer->Commit();
}

}  // namespace ksv
