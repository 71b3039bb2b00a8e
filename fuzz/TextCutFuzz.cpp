// CutBetweenMarkers against a naive search of its own: the cut is the stretch of the text from
// the first start marker to the first end marker after it, a view into the text itself.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/TextCut.h"
#include "fuzz/Require.h"

namespace {

using ksv::fuzz::Require;
using ksv::fuzz::Shown;

// The first position from `from` on where `marker` starts, or text.size() + 1 for none.
size_t NaiveFind(std::string_view text, std::string_view marker, size_t from) {
  for (size_t at = from; at + marker.size() <= text.size(); ++at) {
    bool match = true;
    for (size_t i = 0; i < marker.size() && match; ++i) match = text[at + i] == marker[i];
    if (match) return at;
  }
  return text.size() + 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string start = input.ConsumeRandomLengthString(8);
  const std::string end = input.ConsumeRandomLengthString(8);
  const std::string text = input.ConsumeRemainingBytesAsString();

  size_t first = 0;
  if (!start.empty()) {
    const size_t found = NaiveFind(text, start, 0);
    if (found <= text.size()) first = found;
  }
  size_t last = text.size();
  if (!end.empty()) {
    const size_t found = NaiveFind(text, end, first);
    if (found <= text.size()) last = found;
  }

  const std::string_view cut = ksv::CutBetweenMarkers(text, start, end);
  const std::string_view whole = text;
  Require(cut.data() == whole.data() + first && cut.size() == last - first, [&] {
    return Shown(text) + " between " + Shown(start) + " and " + Shown(end) + " gives " +
           Shown(cut) + ", expected " + Shown(whole.substr(first, last - first));
  });
  return 0;
}
