#pragma once

namespace korvix {

// The program version that stored files carry and that the programs name.
constexpr const char* kProgramVersionText = "15.61";

}  // namespace korvix
