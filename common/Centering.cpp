#include "common/Centering.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ksv {
namespace {

// Half of the free space, halves to the even neighbour; no space or less gives 0.
int HalfOfFreeSpace(int screenSize, int windowSize) {
  const int64_t freeSpace = static_cast<int64_t>(screenSize) - windowSize;
  if (freeSpace <= 0) return 0;
  int64_t half = freeSpace / 2;
  if (freeSpace % 2 != 0 && half % 2 != 0) ++half;
  // Only a negative window width can push the half past what an int holds.
  return static_cast<int>(std::min<int64_t>(half, std::numeric_limits<int>::max()));
}

}  // namespace

Position CenteredPosition(int screenWidth, int screenHeight, int windowWidth, int windowHeight) {
  return {HalfOfFreeSpace(screenWidth, windowWidth), HalfOfFreeSpace(screenHeight, windowHeight)};
}

}  // namespace ksv
