#include "ui/Control.h"

#include <utility>

#include "ui/Form.h"

namespace ksv::ui {

Control::Control(Form& form, Control* parent, ControlSpec spec)
    : form_(form), parent_(parent), spec_(std::move(spec)), text_(spec_.text), bounds_(spec_.bounds) {}

void Control::Notify(Change change) {
  if (form_.Loaded()) form_.GetHost().ControlChanged(*this, change);
}

void Control::SetText(std::string text) {
  text_ = std::move(text);
  Notify(Change::kText);
  if (IsBox()) Fire(onChange);
}

void Control::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  Notify(Change::kVisible);
}

bool Control::Showing() const {
  for (const Control* c = this; c; c = c->parent_) {
    if (!c->visible_) return false;
  }
  return true;
}

void Control::Move(int left, int top) {
  bounds_.left = left;
  bounds_.top = top;
  Notify(Change::kBounds);
}

void Control::Resize(int width, int height) {
  bounds_.width = width;
  bounds_.height = height;
  Notify(Change::kBounds);
}

void Control::SetPicture(PictureSource picture) {
  picture_ = std::move(picture);
  Notify(Change::kPicture);
}

void Control::SetValue(bool value) {
  value_ = value;
  if (value && spec_.kind == ControlKind::kOptionButton) {
    for (const auto& other : form_.Controls()) {
      if (other.get() != this && other->Kind() == ControlKind::kOptionButton &&
          other->parent_ == parent_ && other->value_) {
        other->value_ = false;
        other->Notify(Change::kValue);
      }
    }
  }
  Notify(Change::kValue);
  if (value) Fire(onClick);
}

void Control::AddEntry(std::string entry) {
  entries_.push_back(std::move(entry));
  Notify(Change::kEntries);
}

void Control::SetEntries(const std::vector<std::string>& entries) {
  entries_ = entries;  // each old entry's storage takes the new one's text
  listIndex_ = -1;
  Notify(Change::kEntries);
}

void Control::SetEntries(std::vector<std::string>&& entries) {
  entries_ = std::move(entries);
  listIndex_ = -1;
  Notify(Change::kEntries);
}

void Control::ClearEntries() {
  entries_.clear();
  listIndex_ = -1;
  if (spec_.kind == ControlKind::kComboBox) text_.clear();
  Notify(Change::kEntries);
}

void Control::SetListIndex(int index) {
  if (index < -1 || index >= static_cast<int>(entries_.size())) return;
  listIndex_ = index;
  if (spec_.kind == ControlKind::kComboBox) text_ = index < 0 ? std::string() : entries_[index];
  Notify(Change::kListIndex);
  Fire(onClick);
}

void Control::Select(int start, int length) {
  const int size = static_cast<int>(text_.size());
  selStart_ = start < 0 ? 0 : (start > size ? size : start);
  selLength_ = length < 0 ? 0 : (length > size - selStart_ ? size - selStart_ : length);
  Notify(Change::kSelection);
}

void Control::SetFocus() { form_.GetHost().SetFocus(*this); }

void Control::Announce() { Notify(Change::kAnnounce); }

void Control::UserClick() {
  if (spec_.kind == ControlKind::kOptionButton) {
    // A click on an option button always runs its Click, selected before or not.
    value_ = false;
    SetValue(true);
    return;
  }
  Fire(onClick);
}

void Control::UserArrowedTo() {
  byArrowKey_ = true;
  UserClick();
  byArrowKey_ = false;
}

void Control::UserEditedText(std::string text) {
  text_ = std::move(text);
  Fire(onChange);
}

void Control::UserChoseEntry(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  listIndex_ = index;
  if (spec_.kind == ControlKind::kComboBox) text_ = entries_[index];
  Fire(onClick);
}

void Control::HostGotFocus() {
  form_.HostFocusMoved(this);
  Fire(onGotFocus);
}

}  // namespace ksv::ui
