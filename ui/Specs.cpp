#include "ui/Specs.h"

#include <utility>

namespace ksv::ui {

ControlSpec Captioned(ControlKind kind, std::string name, std::string parent, std::string text,
                      Rect bounds) {
  ControlSpec spec;
  spec.kind = kind;
  spec.name = std::move(name);
  spec.parent = std::move(parent);
  spec.text = std::move(text);
  spec.bounds = bounds;
  spec.font = CaptionFont();
  return spec;
}

ControlSpec CommandButton(std::string name, std::string caption, Rect bounds) {
  return Captioned(ControlKind::kCommandButton, std::move(name), "", std::move(caption), bounds);
}

ControlSpec Box(ControlKind kind, std::string name, std::string parent, Rect bounds) {
  ControlSpec spec;
  spec.kind = kind;
  spec.name = std::move(name);
  spec.parent = std::move(parent);
  spec.bounds = bounds;
  return spec;
}

FormSpec FixedWindow(std::string name, std::string caption, Size clientSize) {
  FormSpec spec;
  spec.name = std::move(name);
  spec.caption = std::move(caption);
  spec.size = clientSize;
  spec.border = BorderStyle::kFixedSingle;
  spec.minButton = false;
  spec.maxButton = false;
  return spec;
}

}  // namespace ksv::ui
