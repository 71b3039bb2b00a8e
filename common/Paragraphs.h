#pragma once

#include <string>
#include <string_view>

namespace ksv {

// A plain text laid out in lines of a fixed width, given back with each paragraph on one line,
// for a box that wraps lines itself. Lines join with a space where the text broke a paragraph:
// a list item's ("1) ", "- ", "* ") lines indented to its text, and lines at one indent where
// the line before fills two thirds of the width at least (the text's longest line, 60 at
// least), so that a heading or a list of short lines keeps its breaks. A table's row (words
// in columns, two blanks apart), an entry opened by a label ("Boxes: "), an empty line and an
// underline of '=' or '-' keep their breaks. A number at the front of an unindented line
// inside an unindented paragraph opens no item. Lines end with "\r\n", as a Windows box breaks
// them; trailing blanks go, and a carriage return that ends no line counts as a blank.
std::string JoinParagraphs(std::string_view text);

}  // namespace ksv
