#include <gtest/gtest.h>

#include <string>

#include "platform/StdFiles.h"

namespace ksv::platform {
namespace {

TEST(AnsiTextTest, EveryByteDecodesAsWindowsDecodesIt) {
  const std::pair<unsigned char, const char*> cases[] = {
      {'A', "A"},         {0x80, "\xE2\x82\xAC"},  // €
      {0x81, "\xC2\x81"}, {0x8D, "\xC2\x8D"},      // the bytes Windows-1252 leaves undefined
      {0x8F, "\xC2\x8F"}, {0x90, "\xC2\x90"},     {0x9D, "\xC2\x9D"}, {0x9F, "\xC5\xB8"},  // Ÿ
      {0xA0, "\xC2\xA0"}, {0xFF, "\xC3\xBF"},                                              // ÿ
  };
  for (const auto& [byte, utf8] : cases) {
    EXPECT_EQ(Windows1252ToUtf8(std::string(1, static_cast<char>(byte))), utf8) << int{byte};
  }
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  EXPECT_EQ(Windows1252ToUtf8(all).find("\xEF\xBF\xBD"), std::string::npos);  // no U+FFFD
}

}  // namespace
}  // namespace ksv::platform
