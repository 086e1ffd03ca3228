#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/curl_http_fetcher.h"
#include "local_http_server.h"
#include "platform/curl_cancel.h"

// The cancel that the quitting thread gives a transfer on a worker thread.
namespace korvix {
namespace {

bool TakeAll(const char*, size_t) { return true; }

TEST(CurlCancel, EndsAFetchWhoseServerHasTheRequestAndNeverAnswers) {
  LocalHttpServer server;
  server.Serve("/page", {200, "", std::string::npos, true});
  CurlCancel cancel;
  // Limits far beyond any test's patience: only the cancel ends the fetch.
  CurlHttpFetcher fetcher(&cancel, FetchTimeouts{600, 600});
  FetchResult result;
  std::thread fetch([&] { result = fetcher.Fetch(server.BaseUrl() + "/page", TakeAll); });
  for (int tries = 0; tries < 2000 && server.Requests("/page") == 0; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  cancel.Cancel();
  fetch.join();
  EXPECT_EQ(server.Requests("/page"), 1);
  EXPECT_EQ(result.status, FetchStatus::Cancelled);
}

// libcurl closed the connection as the fetch ended; the number it had is
// free again, and the lowest free numbers, its own among them, go to pairs
// of sockets that a cancel must not cut.
TEST(CurlCancel, LeavesAloneWhatTookTheNumberOfAClosedConnection) {
  LocalHttpServer server;
  server.Serve("/page", {200, "whole"});
  CurlCancel cancel;
  CurlHttpFetcher fetcher(&cancel);
  ASSERT_EQ(fetcher.Fetch(server.BaseUrl() + "/page", TakeAll).status, FetchStatus::Complete);
  std::vector<std::array<int, 2>> pairs(8);
  for (auto& pair : pairs) ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair.data()), 0);

  cancel.Cancel();
  for (auto& pair : pairs) {
    EXPECT_EQ(send(pair[0], "a", 1, MSG_NOSIGNAL), 1);
    char got = 0;
    EXPECT_EQ(recv(pair[1], &got, 1, MSG_DONTWAIT), 1);
    close(pair[0]);
    close(pair[1]);
  }
}

}  // namespace
}  // namespace korvix
