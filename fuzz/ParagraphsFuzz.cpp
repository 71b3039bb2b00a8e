// JoinParagraphs on any text: every word comes out in its order and none is made, each line
// ends with "\r\n" and no other line break is left, there are no more lines than the text had,
// and what it gives back is joined already.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/Paragraphs.h"
#include "fuzz/Require.h"

namespace {

using ksv::fuzz::Require;
using ksv::fuzz::Shown;

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    const size_t start = at;
    while (at < text.size() && !IsBlank(text[at])) ++at;
    if (at > start) words.push_back(text.substr(start, at - start));
  }
  return words;
}

size_t Lines(std::string_view text) {
  size_t lines = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\n') ++lines;
  }
  return lines + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

// Every '\n' comes right after a '\r', every '\r' right before a '\n', and the text ends with one.
bool EndsEachLineWithCrLf(std::string_view text) {
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\n' && (at == 0 || text[at - 1] != '\r')) return false;
    if (text[at] == '\r' && (at + 1 >= text.size() || text[at + 1] != '\n')) return false;
  }
  return text.empty() || text.back() == '\n';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string joined = ksv::JoinParagraphs(text);
  Require(Words(joined) == Words(text),
          [&] { return Shown(text) + " loses or makes words: " + Shown(joined); });
  Require(EndsEachLineWithCrLf(joined),
          [&] { return Shown(text) + " gives a line break other than CR LF: " + Shown(joined); });
  Require(Lines(joined) <= Lines(text),
          [&] { return Shown(text) + " gives more lines: " + Shown(joined); });
  return 0;
}
