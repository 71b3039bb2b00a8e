#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "common/Paragraphs.h"

namespace ksv {
namespace {

// Each text is laid out to 60 characters, the least width the function assumes.
TEST(ParagraphsTest, JoinsTheLinesOfAParagraphAndOfAListItemAndKeepsEveryOtherBreak) {
  struct Case {
    const char* what;
    std::string text;
    std::string joined;
  };
  // 45 characters: two thirds of 60 and more.
  const std::string full = "Kestrova is a calculator for private traders,";
  const std::string indentedFull = "  " + full;
  const Case cases[] = {
      {"a paragraph", full + "\r\n" + full + "\r\nat risk.\r\n",
       full + " " + full + " at risk.\r\n"},
      {"two paragraphs, lines ending in \\n", full + "\nb\n\n" + full + "\nd\n",
       full + " b\r\n\r\n" + full + " d\r\n"},
      {"a heading and its underline", "What It Does\r\n=====\r\n" + full + "\r\nup.\r\n",
       "What It Does\r\n=====\r\n" + full + " up.\r\n"},
      {"a heading, a dashed underline", "Title\n-----\ntext\n", "Title\r\n-----\r\ntext\r\n"},
      {"a short line goes on to nothing", "What Kestrova Does\r\nIt computes.\r\n",
       "What Kestrova Does\r\nIt computes.\r\n"},
      {"a list of short lines", "Pick one:\n\n    Buy\n    Sell\n",
       "Pick one:\r\n\r\n    Buy\r\n    Sell\r\n"},
      {"an indented paragraph", indentedFull + "\n  fees.\n", indentedFull + " fees.\r\n"},
      {"numbered items with a hanging indent",
       "1) Stock fee - what you\n   pay. For\n   example 9.99.\n\n2) Option fee\n",
       "1) Stock fee - what you pay. For example 9.99.\r\n\r\n2) Option fee\r\n"},
      {"bullets, one after another",
       "  - Type plain\n    numbers.\n  - Prices are\n    per share.\n",
       "  - Type plain numbers.\r\n  - Prices are per share.\r\n"},
      {"a line at another indent ends the item", "- item\n      code\n",
       "- item\r\n      code\r\n"},
      {"a number at the front of a paragraph's line", full + "\n1. Fees\n" + full + "\n2) more\n",
       full + " 1. Fees\r\n" + full + " 2) more\r\n"},
      {"a table keeps its rows", indentedFull + "\n  Stock profit    $980.00\n  Annualized  $1.00\n",
       indentedFull + "\r\n  Stock profit    $980.00\r\n  Annualized  $1.00\r\n"},
      {"a label opens an entry", indentedFull + "\n  Potential Losses: none.\n",
       indentedFull + "\r\n  Potential Losses: none.\r\n"},
      {"trailing blanks go, a last line without a break gets one", full + "  \r\nb\t",
       full + " b\r\n"},
      {"a carriage return alone is a blank", "a\rb\r\n", "a b\r\n"},
      {"an empty text", "", ""},
      {"blank lines alone", "\n\n", "\r\n\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JoinParagraphs(c.text), c.joined) << c.what;
  }
}

// The shipped guide: its prose comes out one paragraph a line, and no word is lost or added.
TEST(ParagraphsTest, TheGuideKeepsEveryWordWithItsParagraphsOnOneLine) {
  std::ifstream file(std::string(KSV_SOURCE_DIR) + "/help/KSV.txt", std::ios::binary);
  ASSERT_TRUE(file);
  std::stringstream read;
  read << file.rdbuf();
  const std::string guide = read.str();
  const std::string joined = JoinParagraphs(guide);
  const auto words = [](const std::string& text) {
    std::istringstream in(text);
    std::string word, all;
    while (in >> word) all += word + ' ';
    return all;
  };
  EXPECT_EQ(words(joined), words(guide));
  EXPECT_NE(joined.find("earns, what that comes to over a whole year, and how much money you put "
                        "at risk.\r\n"),
            std::string::npos);
  EXPECT_NE(joined.find("\r\n    Sell call on stock you own\r\n"), std::string::npos);
  EXPECT_EQ(joined.find("you put\r\n"), std::string::npos);
}

}  // namespace
}  // namespace ksv
