#pragma once
// How many lines a caption in the caption font (bold MS Sans Serif of 8.25 points) breaks into
// between words at a width, for a layout that gives a wrapping label the lines its text takes.
// No text can be measured without a screen: the widths are those of the face's scalable twin,
// whose metrics Arial shares, a little wider, so that a count errs toward one line more rather
// than one less.

#include <string_view>

namespace ksv::ui {

// At least 1; `width` in twips.
int CaptionLines(std::string_view text, int width);

}  // namespace ksv::ui
