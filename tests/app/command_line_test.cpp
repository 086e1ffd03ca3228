/*
 * A table-driven test of ParseCommandLine. Each case lists the arguments, the expected action, the
 * project file name and the unknown options, in order. The cases cover switches led by '/' or '-'
 * in any case, paths that merely start with a switch name, extra file names, and which switch wins
 * when several are given.
 */
#include <gtest/gtest.h>

#include "app/command_line.h"

namespace korvix {
namespace {

using Action = CommandLineInfo::Action;

struct LineCase {
  std::vector<std::string> arguments;
  Action action;
  std::string filename;
  // The default is empty, so most cases leave it out.
  std::vector<std::string> unknown = {};
};

TEST(CommandLine, SwitchesOptionsAndTheProjectFile) {
  const LineCase cases[] = {
      {{}, Action::Run, ""},
      {{"plant.kvx"}, Action::Run, "plant.kvx"},
      {{"/RegServer"}, Action::RegServer, ""},
      {{"-regserver"}, Action::RegServer, ""},
      {{"/REGSERVER"}, Action::RegServer, ""},
      {{"-UnregServer"}, Action::UnregServer, ""},
      {{"/unREGserver"}, Action::UnregServer, ""},
      {{"plant.kvx", "-RegServer"}, Action::RegServer, "plant.kvx"},
      {{"RegServer"}, Action::Run, "RegServer"},  // no switch without its lead character
      {{"/home/op/plant.kvx"}, Action::Run, "/home/op/plant.kvx"},
      {{"/RegServer/plant.kvx"}, Action::Run, "/RegServer/plant.kvx"},
      {{"-x", "a.kvx", "b.kvx"}, Action::Run, "a.kvx", {"-x"}},
      {{"--RegServer"}, Action::Run, "", {"--RegServer"}},
      {{"-RegServer", "/unregserver"}, Action::RegServer, ""},  // the first switch counts
      {{"--help"}, Action::Help, ""},
      {{"--version", "plant.kvx"}, Action::Version, "plant.kvx"},
      {{"-RegServer", "--version", "--help"}, Action::Version, ""},  // wins, the first of the two
      {{"--HELP", "-h", "-", "/help"}, Action::Run, "/help", {"--HELP", "-h", "-"}},
  };
  // Each failure reports the case's arguments joined by spaces, so the failing row can be told
  // apart.
  for (const LineCase& c : cases) {
    const CommandLineInfo info = ParseCommandLine(c.arguments);
    std::string shown;
    for (const std::string& a : c.arguments) shown += a + " ";
    EXPECT_EQ(info.action, c.action) << shown;
    EXPECT_EQ(info.filename, c.filename) << shown;
    EXPECT_EQ(info.unknownoptions, c.unknown) << shown;
  }
}

}  // namespace
}  // namespace korvix
