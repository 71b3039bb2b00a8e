#include "ui/CenterForm.h"

#include "common/Centering.h"

namespace ksv::ui {

void CenterForm(Form& form) {
  const Rect work = form.GetHost().WorkArea(form);
  const Position place = CenteredPosition(work.width, work.height, form.Width(), form.Height());
  form.SetPlace(work.left + place.left, work.top + place.top);
}

}  // namespace ksv::ui
