#pragma once
// What Windows says of one of its error codes, as the text of a message.

#include <windows.h>

#include <string>

#include "platform/win32/Utf8.h"

namespace ksv::platform {

// What FormatMessage says of a system error code, without its line end.
inline std::string SystemErrorText(unsigned long code) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring message = length ? std::wstring(text, length) : L"Error " + std::to_wstring(code);
  LocalFree(text);
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r')) {
    message.pop_back();
  }
  return win32::ToUtf8(message);
}

}  // namespace ksv::platform
