#pragma once
// The installer's two windows: HelpForm, which shows what Kestrova does and asks to go on, and
// WaitForm, the progress window with its growing row of dots. Each is made from its layout
// table and centred by its Load; the installer wires their buttons.

#include <memory>

#include "ui/Form.h"
#include "ui/Host.h"

namespace ksv::setup {

// Sizable, without a control box, laid out anew by LayOutHelpForm on every Resize.
std::unique_ptr<ui::Form> MakeHelpForm(ui::Host& host);
// No title bar, a fixed frame, light grey inside.
std::unique_ptr<ui::Form> MakeWaitForm(ui::Host& host);

// HelpForm's Resize, in the pixels of its inside: the text fills the width with equal margins
// and is never smaller than 100 by 20; the two buttons sit below it, at a third and at two
// thirds of the width the first leaves free.
void LayOutHelpForm(ui::Form& form);

}  // namespace ksv::setup
