#pragma once

#include <optional>
#include <ostream>

#include "app/command_line.h"
#include "app/desktop_integration.h"

namespace korvix {

// Does what a command line that needs no window asks: the usage or the
// version on `out`, or the desktop entry written or removed, with the
// options it does not know and any failure told on `err`. The exit status,
// or nothing when the program is to start.
std::optional<int> RunWindowlessCommand(const CommandLineInfo& command, const DesktopIntegration& desktop,
                                        std::ostream& out, std::ostream& err);

// Names on `err` each option the program does not know; they change nothing.
void TellUnknownOptions(const CommandLineInfo& command, std::ostream& err);

}  // namespace korvix
