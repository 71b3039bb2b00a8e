#pragma once
// The time between two readings of the performance counter, in milliseconds.

#include <windows.h>

namespace ksv::bench {

inline double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  static const double frequency = [] {
    LARGE_INTEGER value;
    QueryPerformanceFrequency(&value);
    return static_cast<double>(value.QuadPart);
  }();
  return static_cast<double>(to.QuadPart - from.QuadPart) * 1000.0 / frequency;
}

}  // namespace ksv::bench
