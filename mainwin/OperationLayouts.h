#pragma once
// How each kind of transaction lays out the main window: which frames, boxes and rows it shows,
// and how it names the boxes.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "calc/Kinds.h"

namespace ksv {

enum class Shown : uint8_t { kLeave, kShow, kHide };

// The controls that an operation switches, each group as one.
enum class Switched : uint8_t {
  kFrame4,
  kFrameStock,
  kFrameOption,
  kFrameTotal,
  kFrameLoss,
  kFrameProtection,
  kStockPrice1,  // ShowStockPrice1
  kStockPrice2,  // ShowStockPrice2
  kShares,       // ShowShares
  kStrikePrice,  // ShowStrikePrice
  kOptionROR,    // the "Annualized percent" row of the option result
  kPickers,      // ShowExpirationPickers
};
inline constexpr int kSwitchedCount = 12;

// Captions an operation sets; an empty text leaves the caption as it was.
enum class Captioned : uint8_t { kLabel1, kLabel2, kLabel5, kLabel6, kLabel8, kLabel11, kFrameStock };
inline constexpr int kCaptionedCount = 7;

struct OperationLayout {
  int16_t code;
  std::string_view button;
  std::array<Shown, kSwitchedCount> shown;
  std::array<std::string_view, kCaptionedCount> captions;
};

// By OperationCode: kOperationLayouts[RowOf(code)].
extern const std::array<OperationLayout, kKindCount> kOperationLayouts;

// The controls behind each switched group and each caption.
std::span<const std::string_view> SwitchedControls(Switched group);
std::string_view CaptionedControl(Captioned caption);

}  // namespace ksv
