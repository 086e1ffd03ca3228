#pragma once

#include <string_view>

#include "render/device_context.h"

namespace korvix {

// font, made smaller a tenth of a point at a time until text is no wider
// than width on one line, and selected into dc; unchanged when it fits.
Font SelectFittedFont(DeviceContext& dc, Font font, std::string_view text, int width);

}  // namespace korvix
