#include "ui/CaptionLines.h"

#include <algorithm>

namespace ksv::ui {
namespace {

// Advance widths of the bold face in thousandths of its em, for the printable ASCII characters
// from the space on; a byte beyond them (of a UTF-8 sequence) counts as a wide letter.
constexpr int kFirst = 32;
constexpr int kWidths[] = {
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278,  // space to /
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611,  // 0 to ?
    975, 722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833, 722, 778,  // @ to O
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 333, 278, 333, 584, 556,  // P to _
    333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611,  // ` to o
    611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584,       // p to ~
};
constexpr int kWide = 778;
// 8.25 points are 165 twips; the widths are taken 2 % wider.
constexpr int kEmTwips = 165;
constexpr int kSpareThousandths = 1020;

int Thousandths(unsigned char c) {
  const int at = c - kFirst;
  return at >= 0 && at < static_cast<int>(std::size(kWidths)) ? kWidths[at] : kWide;
}

// In thousandths of the em.
long long Units(std::string_view text) {
  long long units = 0;
  for (const char c : text) units += Thousandths(static_cast<unsigned char>(c));
  return units;
}

long long TwipsToUnits(int twips) {
  return static_cast<long long>(twips) * 1000 * 1000 / (static_cast<long long>(kEmTwips) *
                                                        kSpareThousandths);
}

}  // namespace

int CaptionLines(std::string_view text, int width) {
  const long long room = std::max<long long>(TwipsToUnits(width), 1);
  const long long space = Thousandths(' ');
  int lines = 1;
  long long used = -1;  // no word on the line yet
  size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ') {
      ++at;
      continue;
    }
    const size_t end = std::min(text.find(' ', at), text.size());
    long long word = Units(text.substr(at, end - at));
    at = end;
    if (used >= 0 && used + space + word <= room) {
      used += space + word;
      continue;
    }
    if (used >= 0) ++lines;
    // A word wider than the line is broken where the line ends.
    while (word > room) {
      word -= room;
      ++lines;
    }
    used = word;
  }
  return lines;
}

}  // namespace ksv::ui
