#pragma once
// The default printer through GDI. Lines stand at the left edge of the printable area, in the
// printer's default face at the largest size, up to 12 points in half-point steps, at which
// the longest line fits the width and a full page of lines fits the height. A failure is
// described in words of our own followed by the system's.

#include "platform/Printer.h"

namespace ksv::platform {

class Win32Printer final : public Printer {
 public:
  Failure Print(const PrintDocument& document) override;
};

}  // namespace ksv::platform
