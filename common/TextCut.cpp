#include "common/TextCut.h"

namespace ksv {

std::string_view CutBetweenMarkers(std::string_view text, std::string_view start,
                                   std::string_view end) {
  if (!start.empty()) {
    const size_t at = text.find(start);
    if (at != std::string_view::npos) text.remove_prefix(at);
  }
  if (!end.empty()) {
    const size_t at = text.find(end);
    if (at != std::string_view::npos) text = text.substr(0, at);
  }
  return text;
}

}  // namespace ksv
