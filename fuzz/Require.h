#pragma once
// A property that does not hold ends the run the way a sanitizer finding does: libFuzzer sees
// the abort and writes the input out.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace ksv::fuzz {

// describe() is only called on failure, so that passing checks cost no string building.
template <class Describe>
void Require(bool holds, Describe describe) {
  if (holds) return;
  const std::string what = describe();
  std::fprintf(stderr, "property failed: %s\n", what.c_str());
  std::abort();
}

// Bytes shown with C escapes, for messages about texts that may hold anything.
inline std::string Shown(std::string_view text) {
  std::string shown = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      shown += '\\';
      shown += c;
    } else if (byte < 0x20 || byte >= 0x7f) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", byte);
      shown += escape;
    } else {
      shown += c;
    }
  }
  return shown + "\"";
}

}  // namespace ksv::fuzz
