#include "ui/CenterForm.h"

#include "common/Centering.h"

namespace ksv::ui {

void CenterForm(Form& form) {
  const Rect work = form.GetHost().WorkArea(form);
  const Position place = CenteredPosition(work.width, work.height, form.Width(), form.Height());
  form.SetLeft(work.left + place.left);
  form.SetTop(work.top + place.top);
}

}  // namespace ksv::ui
