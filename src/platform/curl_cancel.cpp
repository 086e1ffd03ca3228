#include "platform/curl_cancel.h"

namespace korvix {

namespace {

int StopWhenCancelled(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* cancel = static_cast<const std::atomic<bool>*>(user);
  return cancel != nullptr && cancel->load() ? 1 : 0;
}

}  // namespace

void WatchCurlCancel(const CurlLibrary& lib, CURL* curl, const std::atomic<bool>* cancel) {
  lib.easysetopt(curl, CURLOPT_FORBID_REUSE, 1L);
  lib.easysetopt(curl, CURLOPT_XFERINFOFUNCTION, &StopWhenCancelled);
  lib.easysetopt(curl, CURLOPT_XFERINFODATA, cancel);
  lib.easysetopt(curl, CURLOPT_NOPROGRESS, 0L);
}

}  // namespace korvix
