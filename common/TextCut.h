#pragma once

#include <string_view>

namespace ksv {

// The stretch of text from the first occurrence of start (included) to the first occurrence
// of end after it (excluded). An empty or missing start cuts nothing at the front, an empty or
// missing end nothing at the back. The search is exact and case-sensitive.
std::string_view CutBetweenMarkers(std::string_view text, std::string_view start,
                                   std::string_view end);

}  // namespace ksv
