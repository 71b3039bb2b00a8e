#include "ui/win32/HighContrast.h"

#include <windows.h>

#include <cwchar>
#include <optional>

namespace ksv::ui::win32 {
namespace {

std::optional<bool> known;

// The setting as the system keeps it for the user. Wine answers SPI_GETHIGHCONTRAST with high
// contrast always off, whatever its prefix holds here.
bool KeptOn() {
  wchar_t flags[16] = {};
  DWORD size = sizeof flags - sizeof(wchar_t);
  if (RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\Accessibility\\HighContrast", L"Flags",
                   RRF_RT_REG_SZ, nullptr, flags, &size) != ERROR_SUCCESS) {
    return false;
  }
  return (std::wcstoul(flags, nullptr, 10) & HCF_HIGHCONTRASTON) != 0;
}

bool AskSystem() {
  HIGHCONTRASTW contrast{};
  contrast.cbSize = sizeof contrast;
  if (SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
      (contrast.dwFlags & HCF_HIGHCONTRASTON)) {
    return true;
  }
  return KeptOn();
}

}  // namespace

bool HighContrastOn() {
  if (!known) known = AskSystem();
  return *known;
}

void ForgetHighContrast() {
  known.reset();
}

}  // namespace ksv::ui::win32
