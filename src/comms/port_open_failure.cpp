/*
 * Builds the text a user sees when a serial device will not open, choosing the explanation from
 * the error number of the failed open. It also gathers, from the password and group databases and
 * the device's stat, which group owns the device, whether that group may read and write it, and
 * whether this login or only the user's next login holds it. Only the permission case reads that,
 * to tell apart a group without access, a group joined after login and no membership at all.
 * PortOpenFailureText heads the reason with the port's name, its sentences separated by CR.
 */
#include "comms/port_open_failure.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "comms/port_map.h"

namespace korvix {

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::vector<gid_t> GroupsOfThisLogin() {
  // getgroups with a size of 0 returns the count; an error's -1 is clamped to an empty list.
  std::vector<gid_t> groups(static_cast<size_t>(std::max(getgroups(0, nullptr), 0)));
  const int count = getgroups(static_cast<int>(groups.size()), groups.data());
  groups.resize(static_cast<size_t>(std::max(count, 0)));
  // The effective group is added because the supplementary list need not contain it.
  groups.push_back(getegid());
  return groups;
}

bool ListedInGroup(const passwd& user, gid_t group) {
  int count = 64;
  std::vector<gid_t> groups;
  for (int tries = 0; tries < 2; ++tries) {
    groups.resize(static_cast<size_t>(count));
    // When 64 entries are too few, getgrouplist fails and sets count to the number needed, so the
    // second try fits.
    if (getgrouplist(user.pw_name, user.pw_gid, groups.data(), &count) >= 0) {
      groups.resize(static_cast<size_t>(count));
      return std::find(groups.begin(), groups.end(), group) != groups.end();
    }
  }
  return false;
}

std::string PermissionReason(const std::string& device, const DeviceAccess& access) {
  if (access.group.empty() || !access.groupmayuse)
    return "You may not read and write " + device + ".\rAsk the administrator of this computer for access to it.";
  const std::string group = Quoted(access.group);
  // Named in the database but absent from this session: the group was added after this login
  // began.
  if (access.listed && !access.member)
    return "You were made a member of the group " + group + ", whose members may use " + device +
           ", after you logged in.\rLog out and in again: a login takes its groups when it begins.";
  const std::string user = access.user.empty() ? "USER" : access.user;
  return "Only the members of the group " + group + " may use " + device + ", and you are not one.\r" +
         "Ask the administrator of this computer to add you to it (\"sudo adduser " + user + " " + access.group +
         "\"), then log out and in again: a login takes its groups when it begins.";
}

}  // namespace

DeviceAccess DeviceAccessOf(const std::string& device) {
  DeviceAccess access;
  const passwd* user = getpwuid(geteuid());
  if (user) access.user = user->pw_name;
  struct stat info {};
  // A device that cannot be stat'ed leaves the group empty, which gives the general permission
  // text.
  if (stat(device.c_str(), &info) != 0) return access;
  if (const group* owner = getgrgid(info.st_gid)) access.group = owner->gr_name;
  access.groupmayuse = (info.st_mode & S_IRGRP) != 0 && (info.st_mode & S_IWGRP) != 0;
  const std::vector<gid_t> groups = GroupsOfThisLogin();
  access.member = std::find(groups.begin(), groups.end(), info.st_gid) != groups.end();
  access.listed = user && ListedInGroup(*user, info.st_gid);
  return access;
}

std::string PortOpenReason(int error, const std::string& device, const DeviceAccess& access) {
  switch (error) {
    case EACCES:
    case EPERM: return PermissionReason(device, access);
    case EBUSY:
    case EAGAIN: return "Another program is using " + device + ".\rEnd that program, or choose another device.";
    case ENOENT:
      return "There is no " + device +
             ".\rPlug the serial adapter in, or choose the device it has (the list shows the serial devices present).";
    case ENXIO:
    case ENODEV:
    case EIO:
      return "No serial line answers at " + device +
             ": the adapter is not plugged in, or the port has no hardware behind it.\rPlug the adapter in, or "
             "choose another device.";
    case ENOTTY:
    case EISDIR:
    case EINVAL:
      return device +
             " is not a serial line.\rChoose the device of the serial port or adapter, such as "
             "/dev/ttyUSB0.";
    // Any other error falls back to the system's own wording.
    default: return device + ": " + std::strerror(error) + ".";
  }
}

std::string PortOpenFailureText(int port, const std::string& device, int error) {
  return "Cannot open " + ComPortName(port) + " on " + device + ".\r" +
         PortOpenReason(error, device, DeviceAccessOf(device));
}

}  // namespace korvix
