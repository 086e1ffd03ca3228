#pragma once

#include "app/curl_worker.h"
#include "app/http_fetch.h"

namespace korvix {

using FetchTimeouts = CurlTimeouts;

// Fetches through libcurl with the program's worker options; redirects may only
// lead to secure addresses. `cancel` (may be null) ends the transfer so that
// shutdown need not wait for a slow download.
class CurlHttpFetcher final : public HttpFetcher {
public:
  explicit CurlHttpFetcher(CurlCancel* cancel = nullptr, FetchTimeouts timeouts = {});
  FetchResult Fetch(const std::string& url, const FetchSink& sink) override;

private:
  CurlCancel* m_cancel;
  FetchTimeouts m_timeouts;
};

}  // namespace korvix
