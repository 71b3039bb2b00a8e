#include "common/Paragraphs.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace ksv {
namespace {

constexpr size_t kLeastLayoutWidth = 60;

std::string_view WithoutTrailingBlanks(std::string_view line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
    line.remove_suffix(1);
  }
  return line;
}

std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t newline = std::min(text.find('\n'), text.size());
    lines.push_back(WithoutTrailingBlanks(text.substr(0, newline)));
    text.remove_prefix(std::min(newline + 1, text.size()));
  }
  return lines;
}

bool IsUnderline(std::string_view words) {
  if (words.size() < 3 || (words[0] != '=' && words[0] != '-')) return false;
  return words.find_first_not_of(words[0]) == std::string_view::npos;
}

// The length of the list marker that opens the words, with the blanks after it: "- ", "* ",
// "12) "; nullopt for none.
std::optional<size_t> MarkerLength(std::string_view words) {
  size_t at = 0;
  if (!words.empty() && (words[0] == '-' || words[0] == '*')) {
    at = 1;
  } else {
    while (at < words.size() && at < 3 && words[at] >= '0' && words[at] <= '9') ++at;
    if (at == 0 || at >= words.size() || words[at] != ')') return std::nullopt;
    ++at;
  }
  if (at >= words.size() || words[at] != ' ') return std::nullopt;
  while (at < words.size() && words[at] == ' ') ++at;
  return at;
}

// Words laid out in columns: two blanks or more inside them.
bool HasColumns(std::string_view words) {
  return words.find("  ") != std::string_view::npos;
}

// "Boxes: ", "Potential Losses: ": a capitalised label of a few words that opens an entry.
bool OpensWithLabel(std::string_view words) {
  const size_t colon = words.find(": ");
  if (colon == std::string_view::npos || colon > 32 || words[0] < 'A' || words[0] > 'Z') {
    return false;
  }
  return std::count(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(colon), ' ') < 4;
}

enum class Block { kNone, kProse, kItem, kIndented };

}  // namespace

std::string JoinParagraphs(std::string_view text) {
  // A carriage return that ends no line is a blank, not a break the box would show.
  std::string plain(text);
  for (size_t at = 0; at < plain.size(); ++at) {
    if (plain[at] == '\r' && (at + 1 == plain.size() || plain[at + 1] != '\n')) plain[at] = ' ';
  }
  const std::vector<std::string_view> lines = LinesOf(plain);
  // The width the text was laid out to: its longest line, but a short text says nothing of it.
  size_t width = kLeastLayoutWidth;
  for (std::string_view line : lines) width = std::max(width, line.size());

  std::string out;
  Block block = Block::kNone;
  size_t continuation = 0;  // the indent of the lines that continue the block
  std::string_view before;  // the line before, as the text has it
  std::string_view beforeWords;
  for (std::string_view line : lines) {
    const size_t indent = std::min(line.find_first_not_of(' '), line.size());
    const std::string_view words = line.substr(indent);
    const bool opensItem = MarkerLength(words) && !(block == Block::kProse && indent == 0);
    // A line goes on from the one before where that one filled most of the width.
    const bool goesOn = 3 * before.size() >= 2 * width && !HasColumns(beforeWords) &&
                        !HasColumns(words) && !OpensWithLabel(words);
    const bool continues = block != Block::kNone && !words.empty() && !IsUnderline(words) &&
                           !opensItem && indent == continuation &&
                           (block == Block::kItem || goesOn);
    before = line;
    beforeWords = words;
    if (continues) {
      out += ' ';
      out += words;
      continue;
    }
    if (block != Block::kNone) out += "\r\n";
    out += line;
    if (words.empty() || IsUnderline(words)) {
      out += "\r\n";
      block = Block::kNone;
    } else if (opensItem) {
      block = Block::kItem;
      continuation = indent + *MarkerLength(words);
    } else {
      block = indent == 0 ? Block::kProse : Block::kIndented;
      continuation = indent;
    }
  }
  if (block != Block::kNone) out += "\r\n";
  return out;
}

}  // namespace ksv
