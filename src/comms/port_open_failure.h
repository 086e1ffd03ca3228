#pragma once

#include <string>

namespace korvix {

// What the system says of who may open a device, for telling a user who may
// not why, and what to do.
struct DeviceAccess {
  std::string user;          // the login name; empty when unknown
  std::string group;         // the group that owns the device; empty when unknown
  bool groupmayuse = false;  // the group's members may read and write it
  bool member = false;       // this login has the group
  bool listed = false;       // the group database names the user, as the next login will see
};

DeviceAccess DeviceAccessOf(const std::string& device);

// Why `device` did not open, from the system's error number, and what the
// user can do about it: whole sentences, one a line.
std::string PortOpenReason(int error, const std::string& device, const DeviceAccess& access);

// "Cannot open COM1 on /dev/ttyS0." and below it the reason: what a user
// is told wherever a port does not open.
std::string PortOpenFailureText(int port, const std::string& device, int error);

}  // namespace korvix
