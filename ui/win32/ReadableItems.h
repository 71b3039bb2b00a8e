#pragma once
// What a window draws itself and a screen reader should read: its labels and frames, told to
// the window's accessible object (AccessibleForm.h) by whatever draws them.

#include <windows.h>

#include <string>
#include <vector>

namespace ksv::ui::win32 {

enum class ReadableKind { kLabel, kFrame };

struct ReadableItem {
  int key = 0;  // the same item keeps it for the life of its window; 0 or more
  ReadableKind kind = ReadableKind::kLabel;
  std::wstring text;
  RECT at{};          // in the window's client pixels
  int frameKey = -1;  // of the frame that encloses it, -1 for none
  // A value read beside the caption of its row and of its frame ("Stock profit, Transaction:
  // $980.00"); both empty for a label that stands for itself.
  std::wstring rowCaption;
  std::wstring frameCaption;
};

class ReadableItems {
 public:
  // Those showing now, frames before what they hold.
  virtual std::vector<ReadableItem> VisibleReadableItems() const = 0;

 protected:
  ~ReadableItems() = default;
};

}  // namespace ksv::ui::win32
