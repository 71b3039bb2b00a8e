#pragma once
// The expiration date that a year picker and a month picker give, and the note shown beside
// them: listed options expire on the third Friday, or on the trading day before it where the
// exchange is closed that Friday, and the note says why; a date typed on which the exchange
// does not trade is noted too. The main window and the roll window each keep one.

#include <optional>
#include <string>

#include "common/Locale.h"
#include "ui/Control.h"

namespace ksv {

class ExpirationNote {
 public:
  // The date text of the pickers' year and month, remembered with its note; nullopt while
  // either picker has no selection.
  std::optional<std::string> Pick(const ui::Control& years, const ui::Control& months,
                                  const DateLocale& locale);
  // The note for the expiration date in the box.
  std::string For(const std::string& text, const DateLocale& locale) const;

 private:
  // The date the pickers last wrote, and why it is not the month's third Friday.
  struct Picked {
    std::string text;
    std::string note;
  };
  std::optional<Picked> picked_;
};

}  // namespace ksv
