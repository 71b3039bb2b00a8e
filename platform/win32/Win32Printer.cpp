#include "platform/win32/Win32Printer.h"

#include <windows.h>
#include <winspool.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/win32/GdiDrawing.h"
#include "platform/win32/Utf8.h"
#include "platform/win32/Win32Files.h"

namespace ksv::platform {
namespace {

// Two empty lines and 55 history lines: the fullest page the program prints.
constexpr int kLinesPerPage = 57;
constexpr int kLargestHalfPoints = 24;  // 12 points

struct DcDeleter {
  void operator()(HDC dc) const { DeleteDC(dc); }
};
using UniqueDc = std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter>;

struct FontDeleter {
  void operator()(HFONT font) const { DeleteObject(font); }
};
using UniqueFont = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

// The failure in words of our own, then the system's description when it gave one. GDI's
// printing calls do not all set the last error, so each call is preceded by a clear one:
// an older, unrelated code must not be reported as the cause.
std::string Described(std::string what) {
  const DWORD code = GetLastError();
  if (code != ERROR_SUCCESS) what += " " + SystemErrorText(code);
  return what;
}

std::string Quoted(const std::wstring& printer) {
  return "\"" + win32::ToUtf8(printer) + "\"";
}

struct DefaultPrinter {
  std::wstring name;
  Failure failure;
};

DefaultPrinter FindDefaultPrinter() {
  DWORD size = 0;
  SetLastError(ERROR_SUCCESS);
  if (!GetDefaultPrinterW(nullptr, &size) && GetLastError() == ERROR_INSUFFICIENT_BUFFER) {
    std::wstring name(size, L'\0');
    SetLastError(ERROR_SUCCESS);
    if (GetDefaultPrinterW(name.data(), &size)) {
      name.resize(size > 0 ? size - 1 : 0);
      if (!name.empty()) return {name, std::nullopt};
    }
  }
  const DWORD code = GetLastError();
  if (code == ERROR_SUCCESS || code == ERROR_FILE_NOT_FOUND) {
    return {{},
            "There is no default printer. Install a printer or make one the default printer, "
            "then print again."};
  }
  return {{}, Described("The default printer could not be found.")};
}

// Selects a font for as long as it lives and then puts the DC's own font back, so that no
// font is deleted while a DC still holds it.
class SelectedFont {
 public:
  SelectedFont(HDC dc, HFONT font) : dc_(dc), old_(SelectObject(dc, font)) {}
  ~SelectedFont() {
    if (Ok()) SelectObject(dc_, old_);
  }
  SelectedFont(const SelectedFont&) = delete;
  SelectedFont& operator=(const SelectedFont&) = delete;
  bool Ok() const { return old_ != nullptr && old_ != HGDI_ERROR; }

 private:
  HDC dc_;
  HGDIOBJ old_;
};

UniqueFont MakeFont(HDC dc, const wchar_t* face, int halfPoints) {
  LOGFONTW font{};
  font.lfHeight = -MulDiv(halfPoints, GetDeviceCaps(dc, LOGPIXELSY), 144);
  font.lfCharSet = DEFAULT_CHARSET;
  lstrcpynW(font.lfFaceName, face, LF_FACESIZE);
  return UniqueFont(CreateFontIndirectW(&font));
}

// How far a line reaches from where it starts, in the selected font: its advance, and the
// ink of the last character where that stands out beyond it.
int LineWidth(HDC dc, const std::wstring& line) {
  SIZE extent{};
  GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &extent);
  int width = extent.cx;
  ABC abc{};
  if (!line.empty() && GetCharABCWidthsW(dc, line.back(), line.back(), &abc) && abc.abcC < 0) {
    width -= abc.abcC;
  }
  return width;
}

struct Layout {
  UniqueFont font;
  int lineHeight = 0;
};

// The largest size, in half-point steps, at which every line and a full page fit the
// printable area; no font when even half a point does not, for a line is never cut.
Layout ChooseLayout(HDC dc, const std::vector<std::wstring>& lines) {
  wchar_t face[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, face);
  // A sixty-fourth to spare: on a PDF printer under Wine a line that GDI measured at the full
  // printable width came out a few points beyond the paper.
  const int width = GetDeviceCaps(dc, HORZRES) - GetDeviceCaps(dc, HORZRES) / 64;
  const int height = GetDeviceCaps(dc, VERTRES);
  for (int size = kLargestHalfPoints; size > 0; --size) {
    UniqueFont font = MakeFont(dc, face, size);
    if (!font) continue;
    const SelectedFont selected(dc, font.get());
    if (!selected.Ok()) continue;
    TEXTMETRICW metrics{};
    if (!GetTextMetricsW(dc, &metrics)) continue;
    int widest = 0;
    for (const std::wstring& line : lines) widest = std::max(widest, LineWidth(dc, line));
    const int lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
    if (widest + metrics.tmOverhang <= width && lineHeight * kLinesPerPage <= height) {
      return {std::move(font), lineHeight};
    }
  }
  return {};
}

// One document on one printer. Every call clears the last error first (see Described), and a
// document that is not ended is abandoned, so that a failure leaves nothing half-printed.
class Job {
 public:
  Job(HDC dc, std::wstring printer) : dc_(dc), printer_(std::move(printer)) {}
  ~Job() {
    if (started_ && !ended_) AbortDoc(dc_);
  }
  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;

  Failure Start() {
    DOCINFOW info{};
    info.cbSize = sizeof info;
    info.lpszDocName = L"Kestrova";
    SetLastError(ERROR_SUCCESS);
    started_ = StartDocW(dc_, &info) > 0;
    return started_ ? std::nullopt : Failed();
  }

  Failure Page(const std::vector<std::wstring>& lines, const Layout& layout,
              const PictureSource& picture) {
    SetLastError(ERROR_SUCCESS);
    if (StartPage(dc_) <= 0) return Failed();
    {
      // Selected anew on every page: a page may begin with the DC's attributes reset.
      const SelectedFont selected(dc_, layout.font.get());
      if (!selected.Ok()) return Failed();
      SetBkMode(dc_, TRANSPARENT);
      int y = 0;
      for (const std::wstring& line : lines) {
        SetLastError(ERROR_SUCCESS);
        if (!line.empty() && !TextOutW(dc_, 0, y, line.c_str(), static_cast<int>(line.size()))) {
          return Failed();
        }
        y += layout.lineHeight;
      }
      if (picture) DrawPicture(picture, y + layout.lineHeight);
    }
    SetLastError(ERROR_SUCCESS);
    if (EndPage(dc_) <= 0) return Failed();
    return std::nullopt;
  }

  // Below the lines, over the rest of the printable area, in the face of the lines.
  void DrawPicture(const PictureSource& picture, int top) {
    const PictureSize size{GetDeviceCaps(dc_, HORZRES), GetDeviceCaps(dc_, VERTRES) - top,
                           GetDeviceCaps(dc_, LOGPIXELSY)};
    if (size.height <= 0) return;
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc_, LF_FACESIZE, face);
    POINT origin{};
    SetViewportOrgEx(dc_, 0, top, &origin);
    win32::DrawShapes(dc_, picture(size), face);
    SetViewportOrgEx(dc_, origin.x, origin.y, nullptr);
  }

  Failure End() {
    SetLastError(ERROR_SUCCESS);
    ended_ = EndDoc(dc_) > 0;
    return ended_ ? std::nullopt : Failed();
  }

 private:
  Failure Failed() const {
    return Described("The document could not be printed on " + Quoted(printer_) + ".");
  }

  HDC dc_;
  std::wstring printer_;
  bool started_ = false;
  bool ended_ = false;
};

}  // namespace

Failure Win32Printer::Print(const PrintDocument& document) {
  const DefaultPrinter printer = FindDefaultPrinter();
  if (printer.failure) return printer.failure;
  SetLastError(ERROR_SUCCESS);
  const UniqueDc dc(CreateDCW(L"WINSPOOL", printer.name.c_str(), nullptr, nullptr));
  if (!dc) return Described("The printer " + Quoted(printer.name) + " could not be opened.");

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
  if (!layout.font) {
    return "The document does not fit on the paper of the printer " + Quoted(printer.name) +
           ", even in the smallest print.";
  }

  // Declared after the font, so that an abandoned document is abandoned before its font goes.
  Job job(dc.get(), printer.name);
  if (Failure failure = job.Start()) return failure;
  for (size_t i = 0; i < pages.size(); ++i) {
    const PictureSource none;
    const PictureSource& picture = i < document.pictures.size() ? document.pictures[i] : none;
    if (Failure failure = job.Page(pages[i], layout, picture)) return failure;
  }
  return job.End();
}

}  // namespace ksv::platform
