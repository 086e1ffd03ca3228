#pragma once

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "platform/curl_library.h"

namespace korvix {

// The cancel of one worker's transfers, given by the thread that quits.
// Cancel() ends a transfer under way at once: the connections libcurl opened
// for it are shut down, so that whatever libcurl waits for, a reply or room
// to send, and its own farewell to the server after it, fails on the spot.
// A transfer started afterwards opens no connection.
class CurlCancel {
public:
  CurlCancel() = default;
  CurlCancel(const CurlCancel&) = delete;
  CurlCancel& operator=(const CurlCancel&) = delete;

  void Cancel();
  bool IsCancelled() const { return m_cancelled.load(); }

private:
  friend void WatchCurlCancel(const CurlLibrary& lib, CURL* curl, CurlCancel* cancel);
  static curl_socket_t OpenSocket(void* user, curlsocktype purpose, curl_sockaddr* address);
  static int CloseSocket(void* user, curl_socket_t socket);

  std::atomic<bool> m_cancelled{false};
  // The connections libcurl has open. A socket leaves the list as it is
  // closed, under the same lock as the shutdown, so that a number the
  // system has given to another file by then is never shut down.
  std::mutex m_mutex;
  std::vector<curl_socket_t> m_sockets;
};

// Lets `cancel` (may be null) end the transfers of `curl`. Besides shutting
// the connections down, the cancel is looked at about once a second while a
// transfer runs, for a wait on something other than a connection. Each
// connection is closed as its transfer ends, under this watch; kept for
// later, it would be closed by curl_easy_cleanup, whose QUIT to a hung server
// waits out the full server-response limit with nothing watching.
void WatchCurlCancel(const CurlLibrary& lib, CURL* curl, CurlCancel* cancel);

}  // namespace korvix
