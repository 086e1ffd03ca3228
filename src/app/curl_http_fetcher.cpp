/*
 * Downloads one URL through the libcurl loaded at run time, handing each body chunk to the
 * caller's sink, and maps libcurl's outcome to a FetchStatus. WriteBody and the stack-held
 * Transfer connect the sink to libcurl's write callback and record whether the sink asked to stop.
 */
#include "app/curl_http_fetcher.h"

#include <memory>

#include "platform/curl_library.h"

namespace korvix {

namespace {

struct Transfer {
  const FetchSink* sink;
  bool stopped = false;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  // Returning 0 instead of the chunk's length makes libcurl abort the transfer with an error;
  // `stopped` lets Fetch tell that refusal apart from a network failure.
  if (!(*transfer->sink)(data, bytes)) {
    transfer->stopped = true;
    return 0;
  }
  return bytes;
}

}  // namespace

CurlHttpFetcher::CurlHttpFetcher(CurlCancel* cancel, FetchTimeouts timeouts) : m_cancel(cancel), m_timeouts(timeouts) {}

FetchResult CurlHttpFetcher::Fetch(const std::string& url, const FetchSink& sink) {
  std::string loaderror;
  const CurlLibrary* lib = LoadCurlLibrary(loaderror);
  if (lib == nullptr) return {FetchStatus::Failed, "libcurl could not be loaded: " + loaderror};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(lib->easyinit(), lib->easycleanup);
  if (!curl) return {FetchStatus::Failed, "libcurl could not start a transfer"};
  Transfer transfer{&sink};
  CURL* h = curl.get();
  ApplyCurlWorkerOptions(*lib, h, m_timeouts, m_cancel);
  lib->easysetopt(h, CURLOPT_URL, url.c_str());
  lib->easysetopt(h, CURLOPT_PROTOCOLS_STR, "https,http");
  lib->easysetopt(h, CURLOPT_FOLLOWLOCATION, 1L);
  lib->easysetopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  lib->easysetopt(h, CURLOPT_MAXREDIRS, 5L);
  // An HTTP status of 400 or more then counts as a failed transfer rather than a body for the
  // sink.
  lib->easysetopt(h, CURLOPT_FAILONERROR, 1L);
  // The release page must never come from a cache.
  curl_slist* headers = lib->slistappend(nullptr, "Cache-Control: no-cache");
  headers = lib->slistappend(headers, "Pragma: no-cache");
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerlist(headers, lib->slistfreeall);
  lib->easysetopt(h, CURLOPT_HTTPHEADER, headerlist.get());
  lib->easysetopt(h, CURLOPT_WRITEFUNCTION, &WriteBody);
  lib->easysetopt(h, CURLOPT_WRITEDATA, &transfer);

  const CURLcode code = lib->easyperform(h);
  if (code == CURLE_OK) return {FetchStatus::Complete, {}};
  // Checked before cancellation, so a sink that stopped wins even if cancellation was also
  // requested.
  if (transfer.stopped) return {FetchStatus::Stopped, {}};
  // A cancelled transfer fails however its connection's shutdown met it.
  if (m_cancel != nullptr && m_cancel->IsCancelled()) return {FetchStatus::Cancelled, {}};
  return {FetchStatus::Failed, lib->easystrerror(code)};
}

}  // namespace korvix
