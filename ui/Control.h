#pragma once
// One control of a form, as the form code sees it: a name, a kind, a few properties in twips
// and three events. Hosts mirror it on the screen; the form code never sees a window.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drawing/Drawing.h"
#include "ui/Geometry.h"

namespace ksv::ui {

class Form;

enum class ControlKind : uint8_t {
  kLabel,
  kTextBox,
  kComboBox,
  kListBox,
  kOptionButton,
  kCommandButton,
  kFrame,
  kMenu,       // a menu bar entry, or a menu item; a menu whose parent is null is top-level
  kSeparator,  // a separator line of a menu
  kPicture     // drawn by the host from the control's picture source, at its size on the screen
};

enum class Align : uint8_t { kLeft, kRight, kCenter };

struct Font {
  std::string face;  // empty: the system's default face for boxes
  double points = 0;
  bool bold = false;
  bool underline = false;
  friend bool operator==(const Font&, const Font&) = default;
};

// Captions of frames, labels and buttons.
inline Font CaptionFont() {
  return {"MS Sans Serif", 8.25, true, false};
}

// The colour of a caption or a form: the one colour type that pictures use too.
using Color = Rgb;

// What a control is made from: the rows of a form's layout table.
struct ControlSpec {
  ControlKind kind = ControlKind::kLabel;
  std::string name;
  std::string parent;  // a frame or menu of the same form; empty for the form itself
  std::string text;    // caption, or the initial text of a box
  Rect bounds;         // within the parent
  Font font;
  Align align = Align::kLeft;
  std::optional<Color> foreColor;
  bool isDefault = false;  // Enter presses it
  bool isCancel = false;   // Esc presses it
  bool multiLine = false;
  // A multi-line box's scroll bar; without it the box scrolls with its caret and the wheel.
  bool scrollBar = true;
  bool readOnly = false;
  bool wordWrap = false;
  bool handCursor = false;  // a link: the pointer turns into a hand over it
};

// What changed, so that a host can bring its native control in step.
enum class Change : uint8_t {
  kText,
  kVisible,
  kBounds,
  kValue,
  kEntries,
  kListIndex,
  kSelection,
  kPicture,
  kEnabled,
  kAnnounce,  // nothing changed, but a reader is to say the control's text now
};

class Control {
 public:
  Control(Form& form, Control* parent, ControlSpec spec);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Form& Owner() const { return form_; }
  Control* Parent() const { return parent_; }
  const ControlSpec& Spec() const { return spec_; }
  const std::string& Name() const { return spec_.name; }
  ControlKind Kind() const { return spec_.kind; }
  bool IsBox() const { return spec_.kind == ControlKind::kTextBox; }

  // The text of a box, the caption of everything else. Setting a text box's text runs its
  // Change, whether or not the text differs, as a native edit control notifies it.
  const std::string& Text() const { return text_; }
  void SetText(std::string text);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  // Visible together with every frame or menu around it.
  bool Showing() const;

  // A disabled menu item or button is shown greyed, and the user's click on it does nothing.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  const Rect& Bounds() const { return bounds_; }
  void Move(int left, int top);
  void Resize(int width, int height);

  // Option buttons. Setting true clears the other option buttons of the same container and
  // runs Click.
  bool Value() const { return value_; }
  void SetValue(bool value);

  // Combo and list boxes. Selecting an entry from code runs Click, as a choice does.
  const std::vector<std::string>& Entries() const { return entries_; }
  void AddEntry(std::string entry);
  // Replaces every entry at once; no entry is selected afterwards. Copied over the entries
  // before, a list that only grew costs little more than its new entries.
  void SetEntries(const std::vector<std::string>& entries);
  void SetEntries(std::vector<std::string>&& entries);
  void ClearEntries();
  int ListIndex() const { return listIndex_; }  // -1: none
  void SetListIndex(int index);

  int SelStart() const { return selStart_; }
  int SelLength() const { return selLength_; }
  void Select(int start, int length);

  void SetFocus();
  // Tells a screen reader to say the control's text now, as an alert: once for what a whole
  // action brought, where a reader would hear nothing unless it asked.
  void Announce();

  // Pictures: what the host draws, asked for at the size and DPI the control has on the screen
  // whenever it paints; an empty source leaves the control blank.
  const PictureSource& Picture() const { return picture_; }
  void SetPicture(PictureSource picture);

  // What a screen reader reads for a control that no label names (a picture, a text): its name
  // and a longer description. Read when a reader asks; empty leaves the system's.
  const std::string& ReadName() const { return readName_; }
  const std::string& ReadDescription() const { return readDescription_; }
  void SetReadAs(std::string name, std::string description) {
    readName_ = std::move(name);
    readDescription_ = std::move(description);
  }
  // A list's entry as a reader says it, by its index from 0, where the entry alone does not say
  // enough; unset, the entry's text.
  using EntryReading = std::function<std::string(size_t index)>;
  const EntryReading& ReadEntry() const { return readEntry_; }
  void SetEntryReading(EntryReading reading) { readEntry_ = std::move(reading); }

  // Events, wired by the form code.
  std::function<void()> onClick;
  std::function<void()> onChange;
  std::function<void()> onGotFocus;

  // Called by hosts for what the user did. A click on an option button selects it first; an
  // option button that an arrow key moved to is chosen as by a click, and its Click handler
  // may ask ChosenByArrowKey() to leave the focus where the keyboard put it.
  void UserClick();
  void UserArrowedTo();
  bool ChosenByArrowKey() const { return byArrowKey_; }
  void UserEditedText(std::string text);  // the native box already shows text
  void UserChoseEntry(int index);
  void HostGotFocus();

 private:
  void Notify(Change change);
  static void Fire(const std::function<void()>& handler) {
    if (handler) handler();
  }

  Form& form_;
  Control* parent_;
  ControlSpec spec_;
  std::string text_;
  Rect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  bool value_ = false;
  std::vector<std::string> entries_;
  int listIndex_ = -1;
  int selStart_ = 0;
  int selLength_ = 0;
  bool byArrowKey_ = false;  // only while the Click of an arrow key runs
  PictureSource picture_;
  std::string readName_;
  std::string readDescription_;
  EntryReading readEntry_;
};

}  // namespace ksv::ui
