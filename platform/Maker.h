#pragma once
// Who makes Kestrova: named by the about box, the programs' version resources and the entry in
// the system's list of programs, which must all say the same.

namespace ksv {

inline constexpr const char* kMakerName = "Kestrova";
inline constexpr const char* kMakerWebAddress = "https://www.kestrova.example/";

}  // namespace ksv
