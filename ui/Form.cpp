#include "ui/Form.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace ksv::ui {
namespace {

// A name that no row of the form's table gave is a fault of the program itself: it stops here,
// in every build, where a test sees it, rather than going on with a control that is not there.
[[noreturn]] void NoSuchControl(const std::string& form, std::string_view name, const char* what) {
  std::fprintf(stderr, "Kestrova: %s %.*s on %s\n", what, static_cast<int>(name.size()),
               name.data(), form.c_str());
  std::abort();
}

}  // namespace

Form::Form(Host& host, FormSpec spec, std::span<const ControlSpec> controls)
    : host_(host),
      spec_(std::move(spec)),
      caption_(spec_.caption),
      size_(spec_.size),
      clientPixels_{TwipsToPixels(spec_.size.width, kDefaultDpi),
                    TwipsToPixels(spec_.size.height, kDefaultDpi)} {
  controls_.reserve(controls.size());
  for (const ControlSpec& row : controls) {
    Control* parent = row.parent.empty() ? nullptr : Find(row.parent);
    if (!row.parent.empty() && !parent) NoSuchControl(spec_.name, row.parent, "no parent");
    controls_.push_back(std::make_unique<Control>(*this, parent, row));
    byName_.emplace(controls_.back()->Name(), controls_.back().get());
  }
}

Form::~Form() {
  if (loaded_) host_.Detach(*this);
}

Control& Form::operator[](std::string_view name) const {
  Control* control = Find(name);
  if (!control) NoSuchControl(spec_.name, name, "no control");
  return *control;
}

Control* Form::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

void Form::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  Changed();
}

void Form::SetLeft(int left) {
  left_ = left;
  Changed();
}

void Form::SetTop(int top) {
  top_ = top;
  Changed();
}

void Form::SetPlace(int left, int top) {
  left_ = left;
  top_ = top;
  Changed();
}

void Form::SetOuterSize(Size outer) {
  size_ = outer;
  Changed();
}

void Form::SetState(WindowState state) {
  state_ = state;
  Changed();
}

void Form::Load() {
  if (loaded_) return;
  loaded_ = true;
  loadFailure_ = host_.Attach(*this);
  if (loadFailure_) {
    loaded_ = false;
    return;
  }
  if (onLoad) onLoad();
}

void Form::Show() {
  Load();
  if (!loaded_) return;  // its Load unloaded it again
  visible_ = true;
  Changed();
}

void Form::Hide() {
  visible_ = false;
  Changed();
}

void Form::Unload() {
  if (!loaded_) return;
  if (onUnload) onUnload();
  visible_ = false;
  loaded_ = false;
  activeControl_ = nullptr;
  host_.Detach(*this);
}

void Form::HostResized(Size outer, Size clientPixels, int dpi) {
  size_ = outer;
  clientPixels_ = clientPixels;
  dpi_ = dpi;
  if (onResize) onResize();
}

void Form::HostMoved(int left, int top) {
  left_ = left;
  top_ = top;
}

void Form::HostClosed() {
  if (onClose) {
    onClose();
  } else {
    Unload();
  }
}

}  // namespace ksv::ui
