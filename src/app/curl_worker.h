#pragma once

#include <curl/curl.h>

#include "platform/curl_cancel.h"
#include "platform/curl_library.h"

namespace korvix {

struct CurlTimeouts {
  long connectseconds = 20;
  // A transfer slower than one byte per second for this long is dead, and
  // so is a server that leaves a command this long without its reply.
  long stallseconds = 30;
};

// Options every transfer of the program shares: its agent name, no signals
// (transfers run on worker threads), the time-outs, and `cancel` (may be
// null), which ends a transfer at once wherever it waits, so that shutdown
// need not wait for a server (see CurlCancel).
void ApplyCurlWorkerOptions(const CurlLibrary& lib, CURL* curl, const CurlTimeouts& timeouts, CurlCancel* cancel);

}  // namespace korvix
