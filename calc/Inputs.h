#pragma once
// What a calculation reads from the main window: the nine boxes, the captions of the labels
// that name them (they name the inputs in the messages), the kind of transaction and the fees.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/Commissions.h"
#include "common/Locale.h"

namespace ksv {

enum class Box : uint8_t { kText1, kText2, kText3, kText4, kText5, kText6, kText7, kText8, kText9 };
inline constexpr int kBoxCount = 9;

struct BoxNames {
  std::string_view box;
  std::string_view nameLabel;
};

// Text3 to Text9 are named by labels whose numbers are not their own.
inline constexpr std::array<BoxNames, kBoxCount> kBoxNames = {{
    {"Text1", "Label1"},
    {"Text2", "Label2"},
    {"Text3", "Label5"},
    {"Text4", "Label6"},
    {"Text5", "Label7"},
    {"Text6", "Label8"},
    {"Text7", "Label9"},
    {"Text8", "Label10"},
    {"Text9", "Label11"},
}};

struct CalcInputs {
  std::array<std::string, kBoxCount> texts;     // by Box
  std::array<std::string, kBoxCount> captions;  // the caption of each box's name label
  int16_t operationCode = 0;
  Commissions fees;
  const NumberLocale* numbers = nullptr;
  const DateLocale* dates = nullptr;

  const std::string& Text(Box box) const { return texts[static_cast<int>(box)]; }
  const std::string& Caption(Box box) const { return captions[static_cast<int>(box)]; }
};

}  // namespace ksv
