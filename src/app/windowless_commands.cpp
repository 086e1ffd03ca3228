/*
 * Serves the command lines that need no window. Usage and version go to out with status 0.
 * Installing or removing the desktop integration gives 0, or 1 with the failure on err. A plain
 * run returns nothing, so the caller starts the program.
 */
#include "app/windowless_commands.h"

#include <string>

#include "document/program_version.h"

namespace korvix {

namespace {

constexpr char kProgramName[] = "korvix";
// As the manual page gives it.
constexpr char kUsage[] =
    "usage: korvix [PROJECT.kvx]\n"
    "       korvix -RegServer|-UnregServer\n"
    "       korvix [PROJECT.kvx] --shot PICTURE.png\n"
    "       korvix --help|--version\n";

}  // namespace

std::optional<int> RunWindowlessCommand(const CommandLineInfo& command, const DesktopIntegration& desktop,
                                        std::ostream& out, std::ostream& err) {
  using Action = CommandLineInfo::Action;
  // Help and Version return before unknown options are reported. Run leaves reporting them to the
  // caller.
  switch (command.action) {
    case Action::Run: return std::nullopt;
    case Action::Help: out << kUsage; return 0;
    case Action::Version: out << kProgramName << ' ' << kProgramVersionText << '\n'; return 0;
    case Action::RegServer:
    case Action::UnregServer: break;
  }
  TellUnknownOptions(command, err);
  std::string error;
  const bool done = command.action == Action::RegServer ? InstallDesktopIntegration(desktop, error)
                                                        : RemoveDesktopIntegration(desktop, error);
  // The failure text comes from the integration routine and is printed after the program name.
  if (!done) err << kProgramName << ": " << error << '\n';
  return done ? 0 : 1;
}

void TellUnknownOptions(const CommandLineInfo& command, std::ostream& err) {
  for (const std::string& option : command.unknownoptions)
    err << kProgramName << ": unknown option " << option << " ignored\n";
}

}  // namespace korvix
