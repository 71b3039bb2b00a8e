#include <gtest/gtest.h>

#include "common/TextCut.h"

namespace ksv {
namespace {

TEST(TextCutTest, CutsAtTheFirstStartAndTheFirstEndAfterIt) {
  struct Case {
    const char* text;
    const char* start;
    const char* end;
    const char* cut;
  };
  const Case cases[] = {
      {"a END b START c END d", "START", "END", "START c "},  // an earlier end is ignored
      {"a START b", "START", "", "START b"},
      {"a END b", "", "END", "a "},
      {"a b", "start", "END", "a b"},          // case-sensitive, and a missing end cuts nothing
      {"START b", "START", "ST", ""},          // an end at the very start leaves nothing
      {"", "START", "END", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CutBetweenMarkers(c.text, c.start, c.end), c.cut) << c.text;
  }
}

}  // namespace
}  // namespace ksv
