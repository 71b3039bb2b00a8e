#pragma once
// What needs a screen. Form code reaches it only through Form and Control; the scenario
// runner and the programs choose the host.

#include <cstdint>
#include <optional>
#include <string>

#include "ui/Geometry.h"

namespace ksv::ui {

class Control;
class Form;
enum class Change : uint8_t;

enum class MessageButtons : uint8_t { kOk, kOkCancel, kYesNo, kYesNoCancel };
enum class MessageIcon : uint8_t { kNone, kExclamation, kStop, kInformation, kQuestion };
enum class Answer : uint8_t { kOk, kCancel, kYes, kNo };

struct MessageBoxSpec {
  std::string text;
  std::string title;
  MessageButtons buttons = MessageButtons::kOk;
  MessageIcon icon = MessageIcon::kNone;
  int defaultButton = 0;  // 0 for the first button, 1 for the second, ...
};

// What the system's Save As dialog offers: a file name to begin with and the one type of file.
struct SaveFileRequest {
  std::string defaultName;
  std::string typeName;   // "CSV files"
  std::string extension;  // without its period; added to a name typed without one
  // The folder the dialog opens in; empty, wherever the system opens it.
  std::string initialFolder;
};

// The answer that pressing the default button gives.
Answer DefaultAnswer(const MessageBoxSpec& box);

class Host {
 public:
  virtual ~Host() = default;

  // A form was loaded: make its window, hidden; the system's description of the failure when
  // it could not be made. Unloaded: destroy it.
  virtual std::optional<std::string> Attach(Form& form) = 0;
  virtual void Detach(Form& form) = 0;
  // Bring the window in step with the form's Visible, caption, place and state.
  virtual void FormChanged(Form& form) = 0;
  // Bring the native control in step with the model.
  virtual void ControlChanged(Control& control, Change change) = 0;

  // Modal; returns when the user has closed the box.
  virtual Answer ShowMessage(const MessageBoxSpec& box) = 0;
  // The system's Save As dialog, modal to the owner's window: the full path of the file chosen,
  // or nullopt when the user cancels. The dialog itself asks before it lets an existing file
  // be chosen.
  virtual std::optional<std::string> AskSavePath(Form& owner, const SaveFileRequest& request) = 0;
  // The user's Documents folder, without a backslash at its end; nullopt when the system
  // cannot name it.
  virtual std::optional<std::string> DocumentsFolder() = 0;
  // The control's GotFocus runs before this returns, as SetFocus does on Windows.
  virtual void SetFocus(Control& control) = 0;
  virtual Size ScreenSize() = 0;  // twips
  // The part of the screen that windows may cover (without the taskbar) on the monitor that
  // holds the form's window, or on the main monitor while it has none; in twips, from the
  // main monitor's top left corner.
  virtual Rect WorkArea(const Form& form) = 0;
  virtual void ProcessPendingMessages() = 0;
  // Waits for the user's next input and lets it run; false when none will come, because the
  // program is told to end. The only wait of a program that has no message loop of its own.
  virtual bool AwaitInput() = 0;
  // Draws the window and what it holds now, not once the program is idle again.
  virtual void Refresh(Form& form) = 0;
  // Above every window that is not itself topmost; shown without activating it.
  virtual void ShowTopmost(Form& form) = 0;
  // Brings a shown window to the front of the others.
  virtual void BringToFront(Form& form) = 0;
  // Ends the program at once: every window goes, no closing logic runs.
  virtual void EndProgram() = 0;
};

}  // namespace ksv::ui
