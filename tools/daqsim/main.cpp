// daqsim: a bank of DAQ Modules on a pseudo-terminal, for tests and demos.

#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "daqsim/sim_config.h"
#include "daqsim/simulator.h"
#include "document/program_version.h"

namespace {

// Printed to stdout for --help, and to stderr for any unknown or incomplete argument.
const char kUsage[] =
    "usage: daqsim [--config FILE] [--link PATH]\n"
    "       daqsim --help|--version\n"
    "  --config FILE  modules and answers (default: every module, any command\n"
    "                 answered by a counter 0..9999 after 2 ms)\n"
    "  --link PATH    also make PATH a symbolic link to the device\n"
    "Prints the device to open, then answers until interrupted.\n";

// Reads the whole file as raw bytes and returns false only when the file cannot be opened.
bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  text = all.str();
  return true;
}

// Replaces an old link of ours, never a file.
bool MakeLink(const std::string& device, const std::string& path) {
  struct stat st {};
  // lstat, not stat, so the link itself is examined and a dangling link still counts as a link.
  if (lstat(path.c_str(), &st) == 0) {
    if (!S_ISLNK(st.st_mode)) {
      std::cerr << "daqsim: " << path << " exists and is not a symbolic link\n";
      return false;
    }
    // The old link is removed so that symlink below does not fail on a path that already exists.
    unlink(path.c_str());
  }
  if (symlink(device.c_str(), path.c_str()) != 0) {
    std::cerr << "daqsim: cannot link " << path << ": " << std::strerror(errno) << "\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string config_path, link_path;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option with no value after it falls through to the usage error. A repeated option keeps
    // its last value.
    if ((arg == "--config" || arg == "--link") && i + 1 < argc) {
      (arg == "--config" ? config_path : link_path) = argv[++i];
    } else if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (arg == "--version") {
      std::cout << "daqsim " << korvix::kProgramVersionText << "\n";
      return 0;
    } else {
      std::cerr << kUsage;
      return 2;
    }
  }

  // Without --config the built-in default applies; a given file replaces it whole, and only once
  // it parses.
  korvix::daqsim::SimConfig config = korvix::daqsim::DefaultConfig();
  if (!config_path.empty()) {
    std::string text;
    if (!ReadFile(config_path, text)) {
      std::cerr << "daqsim: cannot read " << config_path << "\n";
      return 2;
    }
    korvix::daqsim::ConfigResult parsed = korvix::daqsim::ParseConfig(text);
    if (!parsed.config) {
      std::cerr << "daqsim: " << config_path << ": " << parsed.error << "\n";
      return 2;
    }
    config = *parsed.config;
  }

  // Signals are taken by sigwait below, not by whichever thread they hit.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGHUP);
  // The signals are blocked before the simulator and its thread exist, so the new thread inherits
  // the mask and the three signals wait for sigwait.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  korvix::daqsim::Simulator simulator(config);
  std::string error;
  if (!simulator.Open(error)) {
    std::cerr << "daqsim: " << error << "\n";
    return 1;
  }
  if (!link_path.empty() && !MakeLink(simulator.DevicePath(), link_path)) return 1;
  // The device path is printed first on standard output, and endl flushes it so a reading process
  // sees it at once.
  std::cout << simulator.DevicePath() << std::endl;

  std::thread wire([&simulator] { simulator.Run(); });
  int received = 0;
  // The main thread waits here for one of the three signals, then stops the simulator and joins
  // its thread.
  sigwait(&signals, &received);
  simulator.Stop();
  wire.join();
  // The link made at startup is removed on the way out.
  if (!link_path.empty()) unlink(link_path.c_str());
  return 0;
}
