#include "ui/Host.h"
#include <iterator>

namespace ksv::ui {

Answer DefaultAnswer(const MessageBoxSpec& box) {
  static constexpr Answer kOk[] = {Answer::kOk};
  static constexpr Answer kOkCancel[] = {Answer::kOk, Answer::kCancel};
  static constexpr Answer kYesNo[] = {Answer::kYes, Answer::kNo};
  static constexpr Answer kYesNoCancel[] = {Answer::kYes, Answer::kNo, Answer::kCancel};
  auto pick = [&](const auto& buttons) {
    const int count = static_cast<int>(std::size(buttons));
    return buttons[box.defaultButton >= 0 && box.defaultButton < count ? box.defaultButton : 0];
  };
  switch (box.buttons) {
    case MessageButtons::kOk: return pick(kOk);
    case MessageButtons::kOkCancel: return pick(kOkCancel);
    case MessageButtons::kYesNo: return pick(kYesNo);
    case MessageButtons::kYesNoCancel: return pick(kYesNoCancel);
  }
  return Answer::kOk;
}

}  // namespace ksv::ui
