#include "platform/curl_cancel.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace korvix {

namespace {

int StopWhenCancelled(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const CurlCancel*>(user)->IsCancelled() ? 1 : 0;
}

}  // namespace

void CurlCancel::Cancel() {
  std::lock_guard lock(m_mutex);
  m_cancelled.store(true);
  // A socket still connecting may refuse (ENOTCONN); its transfer then sees
  // the cancel at the next look.
  for (const curl_socket_t socket : m_sockets) ::shutdown(socket, SHUT_RDWR);
}

// Passive FTP, the only kind the program uses, opens every connection here;
// a socket accepted for active FTP would be closed by libcurl without the
// close callback and so is never listed.
curl_socket_t CurlCancel::OpenSocket(void* user, curlsocktype, curl_sockaddr* address) {
  auto* cancel = static_cast<CurlCancel*>(user);
  std::lock_guard lock(cancel->m_mutex);
  if (cancel->m_cancelled.load()) return CURL_SOCKET_BAD;
  // Programs started meanwhile must not hold the connection open.
  const curl_socket_t socket = ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
  if (socket != CURL_SOCKET_BAD) cancel->m_sockets.push_back(socket);
  return socket;
}

int CurlCancel::CloseSocket(void* user, curl_socket_t socket) {
  auto* cancel = static_cast<CurlCancel*>(user);
  std::lock_guard lock(cancel->m_mutex);
  std::erase(cancel->m_sockets, socket);
  return ::close(socket) == 0 ? 0 : 1;
}

void WatchCurlCancel(const CurlLibrary& lib, CURL* curl, CurlCancel* cancel) {
  lib.easysetopt(curl, CURLOPT_FORBID_REUSE, 1L);
  if (cancel == nullptr) return;
  lib.easysetopt(curl, CURLOPT_OPENSOCKETFUNCTION, &CurlCancel::OpenSocket);
  lib.easysetopt(curl, CURLOPT_OPENSOCKETDATA, cancel);
  lib.easysetopt(curl, CURLOPT_CLOSESOCKETFUNCTION, &CurlCancel::CloseSocket);
  lib.easysetopt(curl, CURLOPT_CLOSESOCKETDATA, cancel);
  lib.easysetopt(curl, CURLOPT_XFERINFOFUNCTION, &StopWhenCancelled);
  lib.easysetopt(curl, CURLOPT_XFERINFODATA, cancel);
  lib.easysetopt(curl, CURLOPT_NOPROGRESS, 0L);
}

}  // namespace korvix
