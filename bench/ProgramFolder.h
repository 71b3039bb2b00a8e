#pragma once
// The temporary program folder that a benchmark runs the real programs from: the programs
// copied in, and a KSV.INI with nonzero fees, so that the first-run window does not open.
// Removed with everything in it when this goes.

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace ksv::bench {

// The leading "--against OTHER" of a benchmark that runs another build's KSV.exe beside this
// one's: OTHER, taken off the arguments; empty without it.
inline std::wstring TakeAgainst(std::vector<std::wstring>& arguments) {
  if (arguments.size() < 2 || arguments[0] != L"--against") return {};
  std::wstring other = arguments[1];
  arguments.erase(arguments.begin(), arguments.begin() + 2);
  return other;
}

// build/win32, where this benchmark runs from build/win32/bench.
inline std::wstring BuildFolder() {
  std::wstring self(MAX_PATH, L'\0');
  self.resize(GetModuleFileNameW(nullptr, self.data(), MAX_PATH));
  std::wstring folder = self.substr(0, self.find_last_of(L'\\'));
  return folder.substr(0, folder.find_last_of(L'\\'));
}

class ProgramFolder {
 public:
  explicit ProgramFolder(const std::wstring& prefix) {
    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, temp);
    path_ = std::wstring(temp) + prefix + std::to_wstring(GetCurrentProcessId());
  }
  ~ProgramFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(path_), ignored);
  }
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  const std::wstring& Path() const { return path_; }

  // Copies `file` to `name` in the folder (a subfolder is made, with its own KSV.INI); its
  // full path, or empty.
  std::wstring Copy(const std::wstring& file, const std::wstring& name) const {
    const std::filesystem::path to = std::filesystem::path(path_) / name;
    std::error_code ignored;
    std::filesystem::create_directories(to.parent_path(), ignored);
    std::string settings = " 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";
    for (int i = 0; i < 14; ++i) settings += "0\r\n";
    std::ofstream(to.parent_path() / "KSV.INI", std::ios::binary) << settings;
    if (!CopyFileW(file.c_str(), to.c_str(), FALSE)) return {};
    return to.wstring();
  }

 private:
  std::wstring path_;
};

}  // namespace ksv::bench
