#pragma once
// The figure each benchmark prints: the median of its samples, which one slow run (a page
// fault, a scheduler hiccup) does not move.

#include <algorithm>
#include <vector>

namespace ksv::bench {

inline double Median(std::vector<double> samples) {
  if (samples.empty()) return 0;
  const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
  std::nth_element(samples.begin(), middle, samples.end());
  if (samples.size() % 2 != 0) return *middle;
  return (*middle + *std::max_element(samples.begin(), middle)) / 2;
}

}  // namespace ksv::bench
