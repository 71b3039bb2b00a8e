#include "ui/CenterForm.h"

#include "common/Centering.h"

namespace ksv::ui {

void CenterForm(Form& form) {
  const Size screen = form.GetHost().ScreenSize();
  const Position place =
      CenteredPosition(screen.width, screen.height, form.Width(), form.Height());
  form.SetLeft(place.left);
  form.SetTop(place.top);
}

}  // namespace ksv::ui
