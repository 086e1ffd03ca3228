#pragma once

#include <curl/curl.h>

#include <atomic>

#include "platform/curl_library.h"

namespace korvix {

// Lets `cancel` (may be null) end the transfers of `curl`: once it is set,
// a transfer stops within about a second wherever it waits, its own
// farewell to the server included. The connection is closed as each
// transfer ends, inside that watch; kept for later, it would be closed by
// curl_easy_cleanup, whose QUIT to a hung server waits out the full
// server-response limit with nothing watching.
void WatchCurlCancel(const CurlLibrary& lib, CURL* curl, const std::atomic<bool>* cancel);

}  // namespace korvix
