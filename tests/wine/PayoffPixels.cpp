// PayoffPixels SCENARIO [PICTURE.bmp]: runs a scenario file against the real KSV.exe, as
// KsvDriver does, and then, with the program still running, reads the pixels of the payoff
// chart that the scenario left open. The chart's geometry is computed again from what the
// main window's boxes, its chosen kind and its KSV.INI hold; at each break-even price the
// curve's pixels on either side, fitted by a straight line, must meet the zero line within a
// pixel of the price's x position, the profit's colour above it and the loss's below. With a
// second argument the window, frame and all, is saved there as a bitmap. Each label, as the
// program places it, must hold no pixel of another line's colour. With --smallest-labels the
// window is first made as small as it goes, and only its labels are read: the curve's slope is
// then too shallow for its crossing to be read to a pixel. With --maximized the window is first
// maximized, and read whole.
// Prints PASS or FAIL lines; exits non-zero on a failure.

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/Transaction.h"
#include "chart/AnalysisBoxes.h"
#include "chart/PayoffAnalysis.h"
#include "chart/PayoffPainter.h"
#include "chart/PayoffPicture.h"
#include "platform/win32/GdiDrawing.h"
#include "platform/win32/Utf8.h"
#include "settings/Settings.h"
#include "tools/driver/ProgramWindows.h"
#include "tools/driver/Win32Target.h"
#include "tools/runner/Interpreter.h"
#include "ui/win32/AutomationProtocol.h"
#include "ui/win32/Dpi.h"

namespace {

using ksv::Money;

int failures = 0;

void Report(bool passed, const std::string& what) {
  std::printf("%s %s\n", passed ? "PASS" : "FAIL", what.c_str());
  std::fflush(stdout);
  if (!passed) ++failures;
}

// build/win32/tests/wine/PayoffPixels.exe -> build/win32/apps/ksv/KSV.exe
std::wstring ProgramFile() {
  std::wstring self(MAX_PATH, L'\0');
  self.resize(GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
  std::wstring folder = self.substr(0, self.find_last_of(L'\\'));
  for (int up = 0; up < 2; ++up) folder = folder.substr(0, folder.find_last_of(L'\\'));
  return folder + L"\\apps\\ksv\\KSV.exe";
}

struct FindByName {
  ATOM atom;
  HWND found;
};

BOOL CALLBACK MatchName(HWND hwnd, LPARAM data) {
  auto& search = *reinterpret_cast<FindByName*>(data);
  if (reinterpret_cast<UINT_PTR>(GetPropW(hwnd, ksv::automation::kNameProperty)) != search.atom)
    return TRUE;
  search.found = hwnd;
  return FALSE;
}

HWND TopLevel(const wchar_t* name) {
  FindByName search{GlobalFindAtomW(name), nullptr};
  if (search.atom) EnumWindows(MatchName, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::string TextOf(HWND form, const std::string& control) {
  HWND hwnd = ksv::driver::FindControl(form, control);
  return hwnd ? ksv::driver::ControlText(hwnd).value_or("") : "";
}

// What the chart was drawn from: the main window's texts, the engine's values for them, the
// chosen kind and the fees of the program, in the locale that the scenarios run in.
ksv::PayoffInput InputOf(HWND mainForm, const std::string& settings) {
  ksv::CalcInputs inputs;
  std::string caption;
  for (int i = 0; i < ksv::kBoxCount; ++i) {
    inputs.texts[i] = TextOf(mainForm, std::string(ksv::kBoxNames[i].box));
  }
  for (int16_t code = 1; code <= 7; ++code) {
    HWND option = ksv::driver::FindControl(mainForm, "Option" + std::to_string(code));
    if (option && SendMessageW(option, BM_GETCHECK, 0, 0) == BST_CHECKED) {
      inputs.operationCode = code;
      caption = TextOf(mainForm, "Option" + std::to_string(code));
    }
  }
  ksv::ReadSettingsText(settings, inputs.fees);
  static const ksv::Locale english = ksv::EnglishUnitedStates();
  inputs.numbers = &english.number;
  inputs.dates = &english.date;
  return {inputs.operationCode, ksv::ComputeTransaction(inputs).values, inputs.fees, caption,
          inputs.texts};
}

struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> bgra;  // top-down rows

  ksv::Rgb At(int x, int y) const {
    const uint32_t p = bgra[static_cast<size_t>(y) * width + x];
    return {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p)};
  }
};

// What the screen shows of a rectangle (in screen coordinates): the window is on top.
Pixels Grab(const RECT& area) {
  Pixels pixels{area.right - area.left, area.bottom - area.top, {}};
  pixels.bgra.resize(static_cast<size_t>(pixels.width) * pixels.height);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, pixels.width, pixels.height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, pixels.width, pixels.height, screen, area.left, area.top, SRCCOPY);
  SelectObject(memory, old);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = pixels.width;
  info.bmiHeader.biHeight = -pixels.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  GetDIBits(memory, bitmap, 0, pixels.height, pixels.bgra.data(), &info, DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

RECT ClientOnScreen(HWND hwnd) {
  RECT client{};
  GetClientRect(hwnd, &client);
  MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
  return client;
}

bool SaveBitmap(Pixels pixels, const std::wstring& file) {
  // GDI leaves the fourth byte 0, which readers of 32-bit bitmaps take for transparency.
  for (uint32_t& pixel : pixels.bgra) pixel |= 0xFF000000u;
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = pixels.width;
  info.biHeight = -pixels.height;
  info.biPlanes = 1;
  info.biBitCount = 32;
  info.biCompression = BI_RGB;
  const DWORD bytes = static_cast<DWORD>(pixels.bgra.size() * 4);
  BITMAPFILEHEADER header{};
  header.bfType = 0x4D42;  // "BM"
  header.bfOffBits = sizeof header + sizeof info;
  header.bfSize = header.bfOffBits + bytes;
  std::ofstream out(file.c_str(), std::ios::binary);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(reinterpret_cast<const char*>(&info), sizeof info);
  out.write(reinterpret_cast<const char*>(pixels.bgra.data()), bytes);
  return out.good();
}

struct Sample {
  double x;
  double y;
  bool profitColored;
};

// The middle of the curve's pixels in one column; none where the curve does not pass.
bool ColumnSample(const Pixels& pixels, int x, Sample& sample) {
  int count = 0;
  int profit = 0;
  double sum = 0;
  for (int y = 0; y < pixels.height; ++y) {
    const ksv::Rgb rgb = pixels.At(x, y);
    const bool isProfit = rgb == ksv::kProfitColor;
    if (!isProfit && rgb != ksv::kLossColor) continue;
    ++count;
    profit += isProfit;
    sum += y;
  }
  if (count == 0) return false;
  sample = {static_cast<double>(x), sum / count, profit * 2 > count};
  return true;
}

// The columns near the break-even, outside its dot, on the same straight piece of the curve.
std::vector<Sample> SamplesAround(const Pixels& pixels, const ksv::PayoffScale& s,
                                  const ksv::PayoffCurve& curve, int at) {
  constexpr int kReach = 24;
  constexpr int kDot = 7;
  std::vector<Sample> samples;
  for (int x = std::max(at - kReach, s.left + 2); x <= std::min(at + kReach, s.right - 2); ++x) {
    if (std::abs(x - at) <= kDot) continue;
    bool nearBreak = false;
    for (Money price : curve.Breaks()) nearBreak = nearBreak || std::abs(x - s.X(price)) <= 3;
    // A break between the column and the break-even puts the column on another piece.
    for (Money price : curve.Breaks()) {
      const int bx = s.X(price);
      nearBreak = nearBreak || (bx > std::min(x, at) && bx < std::max(x, at));
    }
    Sample sample{};
    if (!nearBreak && ColumnSample(pixels, x, sample)) samples.push_back(sample);
  }
  return samples;
}

// The width of the expiration curve's pen at 96 DPI, where the crossings are read.
constexpr int kCurvePen = 2;

struct Fit {
  double slope;
  double intercept;
};

// The least-squares line through the samples.
Fit FitOf(const std::vector<Sample>& samples) {
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (const Sample& p : samples) {
    sx += p.x;
    sy += p.y;
    sxx += p.x * p.x;
    sxy += p.x * p.y;
  }
  const double n = static_cast<double>(samples.size());
  const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
  return {slope, (sy - slope * sx) / n};
}

// Where the line through the samples meets the height y.
double CrossingX(const std::vector<Sample>& samples, double y) {
  const Fit fit = FitOf(samples);
  return (y - fit.intercept) / fit.slope;
}

// The line's height at x.
double FittedY(const std::vector<Sample>& samples, double x) {
  const Fit fit = FitOf(samples);
  return fit.intercept + fit.slope * x;
}

void CheckCrossings(const Pixels& pixels, const ksv::PayoffCurve& curve,
                    const ksv::PayoffFacts& facts, const ksv::PayoffScale& s) {
  const int zero = s.Y(Money());
  for (Money price : facts.breakEvens) {
    const int at = s.X(price);
    const std::vector<Sample> samples = SamplesAround(pixels, s, curve, at);
    const std::string where = "break-even " + price.PlainText() + " (x " + std::to_string(at) + ")";
    if (samples.size() < 8) {
      Report(false, where + ": only " + std::to_string(samples.size()) + " columns of the curve");
      continue;
    }
    const double crossing = CrossingX(samples, zero);
    // Where the curve is shallow a pixel up or down moves its crossing by several across: it
    // must then pass within a pixel of the point, up or down, its pen's width taken off.
    const double penMiddle = (kCurvePen - 1) / 2.0;
    const double off = std::fabs(FittedY(samples, at) - penMiddle - zero);
    std::ostringstream text;
    text << where << ": the curve's pixels meet the zero line (y " << zero << ") at x " << crossing
         << ", " << off << " pixels above or below it at x " << at;
    Report(std::fabs(crossing - at) <= 1.0 || off <= 1.0, text.str());
    bool colours = true;
    for (const Sample& p : samples) {
      if (p.y < zero - 3 && !p.profitColored) colours = false;
      if (p.y > zero + 3 && p.profitColored) colours = false;
    }
    Report(colours, where + ": the profit's colour above the zero line, the loss's below");
  }
}

// The curve before expiration that the window draws, from the analysis boxes it shows, read as
// the window reads them.
std::optional<ksv::CurveBefore> BeforeOf(HWND payoffForm, const ksv::PayoffInput& input,
                                         const ksv::PayoffFacts& facts) {
  static const ksv::Locale english = ksv::EnglishUnitedStates();
  const std::optional<ksv::TradeDays> days = ksv::TradeDaysOf(input, english.date);
  if (!days) return std::nullopt;
  ksv::AnalysisTexts texts;
  for (size_t i = 0; i < texts.size(); ++i) {
    texts[i] = TextOf(payoffForm, ksv::kAnalysisBoxes[i].box);
  }
  const auto read = ksv::ReadAnalysisBoxes(texts, *days, english,
                                           ksv::StrikeInAnalysis(input.operationCode));
  const auto* inputs = std::get_if<ksv::AnalysisInputs>(&read);
  if (!inputs) return std::nullopt;
  // The naked call is priced at the strike typed in the analysis.
  ksv::PayoffInput priced = input;
  if (inputs->strike) priced.values.k = *inputs->strike;
  return ksv::CurveBeforeExpiration(priced, facts, *days, *inputs);
}

// Each text of the chart where the screen shows it holds no pixel of a line of another colour,
// and lies within the box that its placement kept for it.
void CheckLabels(const Pixels& pixels, const ksv::Drawing& drawing) {
  const ksv::Rgb lines[] = {ksv::kProfitColor, ksv::kLossColor, ksv::kMarkColor, ksv::kBeforeColor};
  const std::wstring face = ksv::ui::win32::MessageFont(drawing.size.dpi).lfFaceName;
  const ksv::payoff::Metrics m{drawing.size.dpi};
  // A picture that the screen did not give would hold no foreign pixel either.
  const bool drawn = std::any_of(pixels.bgra.begin(), pixels.bgra.end(), [&](uint32_t p) {
    const ksv::Rgb rgb{static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                       static_cast<uint8_t>(p)};
    return rgb == ksv::kProfitColor || rgb == ksv::kLossColor;
  });
  Report(drawn, "the screen shows the chart's curve");
  HDC dc = CreateCompatibleDC(nullptr);
  for (const ksv::Shape& shape : drawing.shapes) {
    const auto* text = std::get_if<ksv::TextShape>(&shape);
    if (!text) continue;
    const RECT cell = ksv::win32::TextBounds(dc, *text, face);
    int foreign = 0;
    for (int y = std::max<int>(cell.top, 0); y < std::min<int>(cell.bottom, pixels.height); ++y) {
      for (int x = std::max<int>(cell.left, 0); x < std::min<int>(cell.right, pixels.width); ++x) {
        const ksv::Rgb rgb = pixels.At(x, y);
        for (const ksv::Rgb line : lines) foreign += line != text->color && rgb == line;
      }
    }
    std::ostringstream where;
    where << "the label \"" << text->text << "\" at (" << cell.left << ", " << cell.top << ")-("
          << cell.right << ", " << cell.bottom << ")";
    Report(foreign == 0,
           where.str() + " holds " + std::to_string(foreign) + " pixels of another line's colour");
    const ksv::PixelBox box = ksv::payoff::BoxAt({text->at, text->horizontal, text->vertical},
                                                 m.TextWidth(text->text), m);
    Report(cell.left >= box.left && cell.top >= box.top && cell.right <= box.right &&
               cell.bottom <= box.bottom,
           where.str() + " lies within the box its placement kept");
  }
  DeleteDC(dc);
}

// The window at its smallest: it keeps its minimum size.
void MakeSmallest(HWND payoffForm) {
  SetWindowPos(payoffForm, nullptr, 0, 0, 1, 1, SWP_NOMOVE | SWP_NOZORDER);
  Sleep(1500);  // its repaint
}

int ScreenDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

std::string ReadWhole(const wchar_t* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const bool labelsOnly = argc > 1 && std::wstring(argv[1]) == L"--smallest-labels";
  const bool maximized = argc > 1 && std::wstring(argv[1]) == L"--maximized";
  if (labelsOnly || maximized) {
    --argc;
    ++argv;
  }
  if (argc < 2) {
    std::printf("usage: PayoffPixels [--smallest-labels | --maximized] SCENARIO [PICTURE.bmp]\n");
    return 2;
  }
  ksv::driver::Win32Target target(ProgramFile());
  const ksv::scenario::FileResult result =
      ksv::scenario::RunScript(ksv::scenario::ParseScript(ReadWhole(argv[1])), target, {});
  Report(result.kind == ksv::scenario::FileResult::kPass,
         ksv::scenario::ReportLine(ksv::win32::ToUtf8(argv[1]), result).substr(5));
  if (failures) return 1;

  HWND mainForm = TopLevel(L"MainForm");
  HWND payoffForm = TopLevel(L"PayoffForm");
  HWND picture = payoffForm ? ksv::driver::FindControl(payoffForm, "picChart") : nullptr;
  Report(picture && IsWindowVisible(picture), "the payoff chart is open");
  if (failures) return 1;
  SetForegroundWindow(payoffForm);
  if (labelsOnly) MakeSmallest(payoffForm);
  if (maximized) ShowWindow(payoffForm, SW_MAXIMIZE);
  Sleep(1500);  // its last paint

  const ksv::PayoffInput input = InputOf(mainForm, target.ProgramFile("KSV.INI").value);
  const std::optional<ksv::PayoffCurve> curve = ksv::PayoffCurve::For(input);
  const std::optional<ksv::PayoffFacts> facts = curve ? ksv::FindFacts(*curve) : std::nullopt;
  Report(facts.has_value(), "the chart's transaction has a curve");
  if (failures) return 1;
  const RECT area = ClientOnScreen(picture);
  const ksv::PictureSize size{area.right - area.left, area.bottom - area.top, ScreenDpi()};
  // The profits the picture spans take in the curve before expiration's.
  const std::optional<ksv::CurveBefore> before = BeforeOf(payoffForm, input, *facts);
  // Every chart here has one, but the naked call's whose strike box waits for a strike.
  HWND strike = ksv::driver::FindControl(payoffForm, "txtStrike");
  const bool waits = strike && IsWindowVisible(strike) && TextOf(payoffForm, "txtStrike").empty();
  Report(before.has_value() != waits,
         "the curve before expiration is read from the analysis's boxes where the window has one");
  const ksv::PayoffScale scale = ksv::ScaleOf(*curve, *facts, ksv::EnglishUnitedStates().number,
                                              size, before ? &*before : nullptr);
  const Pixels pixels = Grab(area);
  if (!labelsOnly) CheckCrossings(pixels, *curve, *facts, scale);
  CheckLabels(pixels, ksv::DrawPayoff(*curve, *facts, ksv::EnglishUnitedStates().number, size,
                                      before ? &*before : nullptr));

  if (argc > 2) {
    RECT outer{};
    GetWindowRect(payoffForm, &outer);
    // Of what the screen shows: a copy that reaches past its edge comes back black under Wine,
    // as a maximized window's frame or the smallest window at 192 DPI does.
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    IntersectRect(&outer, &outer, &screen);
    Report(SaveBitmap(Grab(outer), argv[2]), "the picture of the window is saved");
  }
  return failures ? 1 : 0;
}
