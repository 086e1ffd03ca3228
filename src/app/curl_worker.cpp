#include "app/curl_worker.h"

namespace korvix {

namespace {

constexpr char kAgentName[] = "Korvix";

}  // namespace

void ApplyCurlWorkerOptions(const CurlLibrary& lib, CURL* curl, const CurlTimeouts& timeouts, CurlCancel* cancel) {
  lib.easysetopt(curl, CURLOPT_USERAGENT, kAgentName);
  lib.easysetopt(curl, CURLOPT_NOSIGNAL, 1L);
  lib.easysetopt(curl, CURLOPT_CONNECTTIMEOUT, timeouts.connectseconds);
  lib.easysetopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  lib.easysetopt(curl, CURLOPT_LOW_SPEED_TIME, timeouts.stallseconds);
  // The speed check watches the data only; the replies around it (the login,
  // and the one that confirms the upload after the last byte) would each be
  // awaited for libcurl's own minute.
  lib.easysetopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, timeouts.stallseconds);
  WatchCurlCancel(lib, curl, cancel);
}

}  // namespace korvix
