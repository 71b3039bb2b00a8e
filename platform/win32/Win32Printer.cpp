#include "platform/win32/Win32Printer.h"

#include <windows.h>
#include <winspool.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/Utf8.h"
#include "platform/win32/Win32Files.h"

namespace ksv::platform {
namespace {

// Two empty lines and 55 history lines: the fullest page the program prints.
constexpr int kLinesPerPage = 57;
constexpr int kLargestTenthsOfPoint = 120;
constexpr int kSmallestTenthsOfPoint = 40;

struct DcDeleter {
  void operator()(HDC dc) const { DeleteDC(dc); }
};
using UniqueDc = std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter>;

struct FontDeleter {
  void operator()(HFONT font) const { DeleteObject(font); }
};
using UniqueFont = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

Failure LastError() { return SystemErrorText(GetLastError()); }

std::wstring DefaultPrinterName() {
  DWORD size = 0;
  GetDefaultPrinterW(nullptr, &size);
  if (size == 0) return {};
  std::wstring name(size, L'\0');
  if (!GetDefaultPrinterW(name.data(), &size)) return {};
  name.resize(size > 0 ? size - 1 : 0);
  return name;
}

UniqueFont MakeFont(HDC dc, const std::wstring& face, int tenthsOfPoint) {
  LOGFONTW font{};
  font.lfHeight = -MulDiv(tenthsOfPoint, GetDeviceCaps(dc, LOGPIXELSY), 720);
  font.lfCharSet = DEFAULT_CHARSET;
  face.copy(font.lfFaceName, LF_FACESIZE - 1);
  return UniqueFont(CreateFontIndirectW(&font));
}

struct Layout {
  UniqueFont font;
  int lineHeight = 0;
};

// The largest size at which every line and a full page fit; the smallest size when none does,
// so that as much as possible stays on the paper.
Layout ChooseLayout(HDC dc, const std::vector<std::wstring>& lines) {
  wchar_t face[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, face);
  const int width = GetDeviceCaps(dc, HORZRES);
  const int height = GetDeviceCaps(dc, VERTRES);
  Layout layout;
  for (int size = kLargestTenthsOfPoint; size >= kSmallestTenthsOfPoint; size -= 5) {
    UniqueFont font = MakeFont(dc, face, size);
    if (!font) continue;
    const HGDIOBJ old = SelectObject(dc, font.get());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    int widest = 0;
    for (const std::wstring& line : lines) {
      SIZE extent{};
      GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &extent);
      widest = std::max<int>(widest, extent.cx);
    }
    SelectObject(dc, old);
    const int lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
    layout = {std::move(font), lineHeight};
    if (widest <= width && lineHeight * kLinesPerPage <= height) break;
  }
  return layout;
}

// Ends the document unless it is abandoned: a failure leaves nothing half-printed.
class Job {
 public:
  explicit Job(HDC dc) : dc_(dc) {}
  ~Job() {
    if (started_ && !ended_) AbortDoc(dc_);
  }
  bool Start() {
    DOCINFOW info{};
    info.cbSize = sizeof info;
    info.lpszDocName = L"Kestrova";
    started_ = StartDocW(dc_, &info) > 0;
    return started_;
  }
  bool End() {
    ended_ = EndDoc(dc_) > 0;
    return ended_;
  }

 private:
  HDC dc_;
  bool started_ = false;
  bool ended_ = false;
};

}  // namespace

Failure Win32Printer::Print(const PrintDocument& document) {
  const std::wstring printer = DefaultPrinterName();
  if (printer.empty()) {
    return std::string("No printer is installed. Add a printer, make it the default printer, "
                       "and print again.");
  }
  UniqueDc dc(CreateDCW(L"WINSPOOL", printer.c_str(), nullptr, nullptr));
  if (!dc) return LastError();

  std::vector<std::vector<std::wstring>> pages;
  std::vector<std::wstring> allLines;
  for (const auto& page : document.pages) {
    pages.emplace_back();
    for (const std::string& line : page) {
      pages.back().push_back(win32::ToUtf16(line));
      allLines.push_back(pages.back().back());
    }
  }
  const Layout layout = ChooseLayout(dc.get(), allLines);
  if (!layout.font) return LastError();

  Job job(dc.get());
  if (!job.Start()) return LastError();
  for (const auto& page : pages) {
    if (StartPage(dc.get()) <= 0) return LastError();
    SelectObject(dc.get(), layout.font.get());
    SetBkMode(dc.get(), TRANSPARENT);
    int y = 0;
    for (const std::wstring& line : page) {
      if (!line.empty() && !TextOutW(dc.get(), 0, y, line.c_str(), static_cast<int>(line.size()))) {
        return LastError();
      }
      y += layout.lineHeight;
    }
    if (EndPage(dc.get()) <= 0) return LastError();
  }
  if (!job.End()) return LastError();
  return std::nullopt;
}

}  // namespace ksv::platform
