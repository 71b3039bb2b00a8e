#pragma once
// A printer for the tests: it keeps the last document, or fails as told.

#include <optional>
#include <string>

#include "platform/Printer.h"

namespace ksv::platform {

class FakePrinter final : public Printer {
 public:
  // When set, every document fails with this description.
  std::optional<std::string> failure;
  std::optional<PrintDocument> last;
  int printed = 0;

  Failure Print(const PrintDocument& document) override {
    if (failure) return failure;
    last = document;
    ++printed;
    return std::nullopt;
  }
};

// The document as the scenario files write it: each line followed by "\n", a "\f" where a new
// page begins.
inline std::string PrintoutText(const PrintDocument& document) {
  std::string text;
  for (size_t page = 0; page < document.pages.size(); ++page) {
    if (page > 0) text += '\f';
    for (const std::string& line : document.pages[page]) text += line + "\n";
  }
  return text;
}

}  // namespace ksv::platform
