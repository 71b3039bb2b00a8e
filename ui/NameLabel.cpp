#include "ui/NameLabel.h"

#include "ui/Form.h"

namespace ksv::ui {

const Control* NameLabelOf(const Control& box) {
  const Rect& place = box.Bounds();
  const int middle = place.top + place.height / 2;
  const Control* nearest = nullptr;
  for (const auto& candidate : box.Owner().Controls()) {
    const Control& label = *candidate;
    if (label.Kind() != ControlKind::kLabel || label.Spec().handCursor ||
        label.Parent() != box.Parent()) {
      continue;
    }
    const Rect& at = label.Bounds();
    const int right = at.left + at.width;
    if (right > place.left || middle < at.top || middle >= at.top + at.height) continue;
    if (!nearest || right > nearest->Bounds().left + nearest->Bounds().width) nearest = &label;
  }
  return nearest;
}

}  // namespace ksv::ui
