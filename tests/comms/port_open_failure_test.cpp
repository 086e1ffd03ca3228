/*
 * Tests how a failed serial-port open is explained to the user. PortOpenReason is checked against
 * a table of errno values and DeviceAccess cases. Real opens that fail go through PosixSerialPort
 * and PortOpenFailureText: a missing path, /dev/null, a plain file, a folder, and a
 * pseudo-terminal slave already held open. HeldPseudoTerminal keeps a master side open so that its
 * slave path exists during a test. The group-membership text is checked with a real open by a user
 * outside the device's group. That user is the test's own user when not root; as root, it is a
 * forked child that has taken the identity of "nobody".
 */
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "comms/port_open_failure.h"
#include "comms/serial_port.h"

namespace korvix {
namespace {

// The closing sentence shared by every text that asks the user to join a group.
constexpr char kRelogin[] = "log out and in again: a login takes its groups when it begins.";

TEST(PortOpenFailure, EachReasonOfTheSystemIsToldWithWhatToDo) {
  // These flags choose the text in the cases below. With the third flag set, the user is only told
  // to log in again. With the first flag clear, or with an empty DeviceAccess, the text asks for
  // access instead.
  const DeviceAccess outsider{"ana", "dialout", true, false, false};
  const DeviceAccess justadded{"ana", "dialout", true, false, true};
  const DeviceAccess ownersonly{"ana", "root", false, false, false};
  const DeviceAccess unknown{};
  const std::string device = "/dev/ttyS0";
  const std::string join =
      "Only the members of the group \"dialout\" may use /dev/ttyS0, and you are not one.\r"
      "Ask the administrator of this computer to add you to it (\"sudo adduser ana dialout\"), "
      "then " +
      std::string(kRelogin);
  const std::string ask =
      "You may not read and write /dev/ttyS0.\rAsk the administrator of this computer for access to it.";
  const std::string missing =
      "There is no /dev/ttyS0.\rPlug the serial adapter in, or choose the device it has (the list shows the serial "
      "devices present).";
  const std::string nohardware =
      "No serial line answers at /dev/ttyS0: the adapter is not plugged in, or the port has no hardware behind "
      "it.\rPlug the adapter in, or choose another device.";
  const std::string notserial =
      "/dev/ttyS0 is not a serial line.\rChoose the device of the serial port or adapter, such as /dev/ttyUSB0.";
  const std::string busy = "Another program is using /dev/ttyS0.\rEnd that program, or choose another device.";
  const struct {
    int error;
    DeviceAccess access;
    std::string text;
  } cases[] = {
      {EACCES, outsider, join},
      {EPERM, outsider, join},
      {EACCES, justadded,
       "You were made a member of the group \"dialout\", whose members may use /dev/ttyS0, after you logged in.\r"
       "Log out and in again: a login takes its groups when it begins."},
      {EACCES, ownersonly, ask},
      {EACCES, unknown, ask},
      {EBUSY, unknown, busy},
      {EWOULDBLOCK, unknown, busy},
      {ENOENT, unknown, missing},
      {ENXIO, unknown, nohardware},
      {ENODEV, unknown, nohardware},
      {EIO, unknown, nohardware},
      {ENOTTY, unknown, notserial},
      {EISDIR, unknown, notserial},
      {EINVAL, unknown, notserial},
      {EMFILE, unknown, "/dev/ttyS0: " + std::string(std::strerror(EMFILE)) + "."},
  };
  // Streaming strerror names the errno of a failing case in the output.
  for (const auto& c : cases) EXPECT_EQ(PortOpenReason(c.error, device, c.access), c.text) << std::strerror(c.error);
}

// What a failed open of `device` tells, as the program would say it.
std::string FailureOfOpening(const std::string& device) {
  // errno is read right after the failed Open, before any other call can change it. Port index 0
  // is shown as COM1.
  PosixSerialPort port;
  if (port.Open(device)) return "opened";
  return PortOpenFailureText(0, device, errno);
}

class HeldPseudoTerminal {
public:
  // m_slave stays empty if any of the three calls fails; the tests assert that it is not empty.
  HeldPseudoTerminal() : m_master(posix_openpt(O_RDWR | O_NOCTTY)) {
    if (m_master >= 0 && grantpt(m_master) == 0 && unlockpt(m_master) == 0) m_slave = ptsname(m_master);
  }
  ~HeldPseudoTerminal() {
    if (m_master >= 0) close(m_master);
  }
  const std::string& Slave() const { return m_slave; }

private:
  int m_master;
  std::string m_slave;
};

TEST(PortOpenFailure, RealOpensThatFailTellTheirReason) {
  // The process id in the folder name keeps runs of this test in parallel processes apart.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("korvix-open-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string file = folder / "capture.txt";
  std::ofstream(file) << "not a device";
  HeldPseudoTerminal pty;
  ASSERT_FALSE(pty.Slave().empty());
  PosixSerialPort holder;
  // The holder keeps the slave open, so the later open of the same path in the cases reports it as
  // in use by another program.
  ASSERT_TRUE(holder.Open(pty.Slave()));

  const struct {
    std::string device;
    std::string says;
  } cases[] = {
      {folder / "ttyUSB0", "There is no " + (folder / "ttyUSB0").string() + "."},
      {"/dev/null", "/dev/null is not a serial line."},
      {file, file + " is not a serial line."},
      {folder, folder.string() + " is not a serial line."},
      {pty.Slave(), "Another program is using " + pty.Slave() + "."},
  };
  for (const auto& c : cases) {
    const std::string text = FailureOfOpening(c.device);
    // rfind(..., 0) == 0 checks only that the text begins with the expected sentence, so further
    // text after it is allowed.
    EXPECT_EQ(text.rfind("Cannot open COM1 on " + c.device + ".\r" + c.says, 0), 0u) << text;
  }
  std::filesystem::remove_all(folder);
}

// A device whose group may use it, opened by a user outside that group: as
// root the open runs in a child that has taken the identity of "nobody".
TEST(PortOpenFailure, AUserOutsideTheDevicesGroupIsToldToJoinItAndLogInAgain) {
  HeldPseudoTerminal pty;
  ASSERT_FALSE(pty.Slave().empty());
  const bool root = geteuid() == 0;
  const group* dialout = getgrnam("dialout");
  // As root the device is given to dialout, so without that group the case cannot be set up.
  if (root && dialout == nullptr) GTEST_SKIP() << "no group dialout";
  // Not root: the owner's own bits shut the owner out, the group's let in.
  ASSERT_EQ(chmod(pty.Slave().c_str(), root ? 0660 : 0060), 0);
  if (root) {
    // As root, the 0660 device owned by root and dialout shuts out nobody, who is neither the
    // owner nor a member of dialout.
    ASSERT_EQ(chown(pty.Slave().c_str(), 0, dialout->gr_gid), 0);
  }
  struct stat info {};
  ASSERT_EQ(stat(pty.Slave().c_str(), &info), 0);
  // The group name is read back from the device, because without root the pseudo-terminal keeps
  // whatever group it was created with.
  const std::string groupname = getgrgid(info.st_gid)->gr_name;

  std::string text;
  std::string user;
  if (!root) {
    user = getpwuid(geteuid())->pw_name;
    text = FailureOfOpening(pty.Slave());
  } else {
    const passwd* nobody = getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    user = nobody->pw_name;
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipe_ends[0]);
      // Supplementary groups are dropped first and the group id is set before the user id: after
      // seteuid to nobody, the process would no longer be allowed to change them. Exit code 2
      // marks this failure, apart from 3.
      if (setgroups(0, nullptr) != 0 || setegid(nobody->pw_gid) != 0 || seteuid(nobody->pw_uid) != 0) _exit(2);
      const std::string said = FailureOfOpening(pty.Slave());
      const ssize_t written = write(pipe_ends[1], said.data(), said.size());
      // The child exits 0 only if the whole text went into the pipe.
      _exit(written == static_cast<ssize_t>(said.size()) ? 0 : 3);
    }
    // The parent closes its write end so that read returns 0 once the child has exited; with it
    // open, the loop below would block forever.
    close(pipe_ends[1]);
    char buffer[1024];
    for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(pipe_ends[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that exits with 2 or 3, or is killed, fails here with its raw status.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  EXPECT_EQ(text, "Cannot open COM1 on " + pty.Slave() + ".\rOnly the members of the group \"" + groupname +
                      "\" may use " + pty.Slave() +
                      ", and you are not one.\rAsk the administrator of this computer to add you to it (\"sudo "
                      "adduser " +
                      user + " " + groupname + "\"), then " + kRelogin);
}

}  // namespace
}  // namespace korvix
