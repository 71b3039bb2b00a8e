#include "common/Locale.h"

namespace ksv {

// The members' defaults are the United States English settings.
Locale EnglishUnitedStates() {
  return Locale{};
}

}  // namespace ksv
