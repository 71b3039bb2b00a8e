// PayoffChartBench.exe: the payoff chart of the worked covered call in the real Win32 host, in
// this process, its window maximized, so at the largest size the screen allows, with a dividend
// going ex before expiration so that every figure of the analysis is made: one redraw of the
// picture with the curve before expiration (the shapes made for the window's size, drawn with
// GDI into a bitmap and copied to the screen), and its two halves alone; then the shapes drawn
// into a bitmap of a 4K screen at 192 DPI; the model's facts (break-evens and extremes) found;
// the implied volatility of the premium on the lattice; and the whole analysis that Analyze
// runs, for it and for a year's covered call through four dividends. Prints the median of each.

#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bench/Median.h"
#include "bench/Milliseconds.h"
#include "bench/WorkedExample.h"
#include "chart/PayoffForm.h"
#include "chart/PayoffPicture.h"
#include "platform/fake/FakePrinter.h"
#include "platform/win32/GdiDrawing.h"
#include "platform/win32/Win32Files.h"
#include "pricing/ImpliedVolatility.h"
#include "ui/win32/AutomationProtocol.h"
#include "ui/win32/Win32Host.h"

namespace {

constexpr int kWarmUp = 10;
constexpr int kSamples = 101;

using ksv::bench::Milliseconds;

double MedianMs(const std::function<void()>& work) {
  for (int i = 0; i < kWarmUp; ++i) work();
  std::vector<double> samples;
  for (int i = 0; i < kSamples; ++i) {
    LARGE_INTEGER from;
    LARGE_INTEGER to;
    QueryPerformanceCounter(&from);
    work();
    QueryPerformanceCounter(&to);
    samples.push_back(Milliseconds(from, to));
  }
  return ksv::bench::Median(samples);
}

BOOL CALLBACK FindPicture(HWND hwnd, LPARAM found) noexcept {
  wchar_t name[32] = {};
  GetClassNameW(hwnd, name, 32);
  if (lstrcmpW(name, ksv::automation::kPictureClassName) != 0) return TRUE;
  *reinterpret_cast<HWND*>(found) = hwnd;
  return FALSE;
}

void Drain() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

// Shapes drawn into a bitmap of that size, as the window's paint does.
double DrawIntoBitmapMs(const ksv::Drawing& drawing) {
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, drawing.size.width, drawing.size.height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  const double ms = MedianMs([&] { ksv::win32::DrawShapes(memory, drawing, L"Tahoma"); });
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return ms;
}

}  // namespace

int main() {
  const ksv::Locale locale = ksv::EnglishUnitedStates();
  ksv::ui::win32::Win32Host host;
  ksv::platform::FakePrinter printer;
  ksv::platform::Win32Files files;
  // No folder: the rate is read from the working folder, where there is none, and not written.
  const ksv::SettingsPlace place{""};
  ksv::PayoffForm chart(host, printer, files, place, locale);
  chart.Chart(ksv::bench::CoveredCallPayoff());
  chart.Show();
  chart.Form()->SetState(ksv::ui::WindowState::kMaximized);
  ksv::ui::Form& window = *chart.Form();
  window["txtDividends"].SetText("Jan 26, 1998  1");
  window["Command3"].UserClick();
  Drain();

  HWND form = nullptr;
  HWND picture = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND hwnd, LPARAM found) noexcept -> BOOL {
        if (!IsWindowVisible(hwnd)) return TRUE;
        *reinterpret_cast<HWND*>(found) = hwnd;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&form));
  if (form) EnumChildWindows(form, FindPicture, reinterpret_cast<LPARAM>(&picture));
  if (!picture) {
    std::printf("Payoff chart: its window did not show\n");
    return 1;
  }
  RECT client{};
  GetClientRect(picture, &client);
  const ksv::PictureSize size{client.right, client.bottom, 96};

  const double redraw = MedianMs([&] {
    InvalidateRect(picture, nullptr, FALSE);
    UpdateWindow(picture);
  });
  const double shapes = MedianMs([&] { chart.Picture(size); });
  const double gdi = DrawIntoBitmapMs(chart.Picture(size));
  const ksv::PictureSize large{3840, 2160, 192};
  const double gdiLarge = DrawIntoBitmapMs(chart.Picture(large));
  const ksv::PayoffCurve curve = *ksv::PayoffCurve::For(ksv::bench::CoveredCallPayoff());
  const double facts = MedianMs([&] { ksv::FindFacts(curve); });
  const ksv::OptionTerms call{ksv::OptionRight::kCall, 50, 30 / 365.0};
  const ksv::Market market{48, 0.05, 0, {ksv::CashDividend{21 / 365.0, 1}}};
  const double implied = MedianMs([&] { ksv::SolveImpliedVolatility(call, market, 2.5); });
  const double analysis = MedianMs([&] { window["Command3"].UserClick(); });
  // A year's call through four dividends: the check before each but the last prices the call
  // kept on the lattice.
  ksv::PayoffInput year = ksv::bench::CoveredCallPayoff();
  year.texts[1] = "Jan 15, 1999";
  chart.Chart(year);
  window["txtDividends"].SetText(
      "Feb 9, 1998  0.52\r\nMay 11, 1998  0.52\r\nAug 10, 1998  0.52\r\nNov 9, 1998  0.52");
  const double fourDividends = MedianMs([&] { window["Command3"].UserClick(); });

  std::printf("Payoff chart, Win32 host, ms median:\n");
  const std::string maximized = "redraw of the maximized picture, " + std::to_string(client.right) +
                                "x" + std::to_string(client.bottom) +
                                " with the curve before expiration (shapes, GDI, copy)";
  const std::pair<std::string, double> rows[] = {
      {maximized, redraw},
      {"the shapes alone, at that size", shapes},
      {"GDI into a bitmap, at that size", gdi},
      {"GDI into a bitmap of 3840x2160 at 192 DPI", gdiLarge},
      {"the facts: break-evens and extremes", facts},
      {"the implied volatility, American call before a dividend", implied},
      {"Analyze: volatility, curve before expiration, chances, ex-dividend", analysis},
      {"Analyze of a year's covered call through four dividends", fourDividends},
  };
  for (const auto& [what, ms] : rows) std::printf("  %-90s %8.3f\n", what.c_str(), ms);
  return 0;
}
