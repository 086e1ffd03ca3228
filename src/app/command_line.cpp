/*
 * Turns the program's arguments into one CommandLineInfo in a single pass, sorting out the help
 * and version questions, the server registration switches, unknown dash options and the project
 * file name.
 */
#include "app/command_line.h"

#include <optional>

namespace korvix {

namespace {

constexpr char kRegServerSwitch[] = "regserver";
constexpr char kUnregServerSwitch[] = "unregserver";
constexpr char kHelpOption[] = "--help";
constexpr char kVersionOption[] = "--version";

std::string AsciiLower(const std::string& text) {
  std::string lower = text;
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

}  // namespace

CommandLineInfo ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLineInfo info;
  bool haveaction = false;
  std::optional<CommandLineInfo::Action> question;
  for (const std::string& token : arguments) {
    // Only the first of --help and --version counts, and because it is applied after the loop it
    // replaces any registration switch, whichever came first.
    if (token == kHelpOption || token == kVersionOption) {
      if (!question) question = token == kHelpOption ? CommandLineInfo::Action::Help : CommandLineInfo::Action::Version;
      continue;
    }
    const bool switchlike = !token.empty() && (token[0] == '-' || token[0] == '/');
    if (switchlike) {
      const std::string name = AsciiLower(token.substr(1));
      if (name == kRegServerSwitch || name == kUnregServerSwitch) {
        if (!haveaction) {
          info.action =
              name == kRegServerSwitch ? CommandLineInfo::Action::RegServer : CommandLineInfo::Action::UnregServer;
          haveaction = true;
        }
        continue;
      }
      // A "/" token that named no switch falls through here and can become the file name, so
      // "/home/p.kvx" opens a project; a lone "-" is an unknown option.
      if (token[0] == '-') {
        info.unknownoptions.push_back(token);
        continue;
      }
    }
    if (info.filename.empty()) info.filename = token;
  }
  if (question) info.action = *question;
  return info;
}

}  // namespace korvix
