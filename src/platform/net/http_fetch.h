#pragma once
// Web fetches with libcurl: GET only, absolute http and https addresses only (redirects too), with time-outs
// and a size cap, so a slow, silent or hostile server costs a few seconds off the main thread and nothing
// else. Completions reach the main thread through completions().
#include <cstddef>
#include <functional>
#include <string>

namespace sb::net {

struct FetchLimits {
  double connectTimeout = 3.0;  // seconds to a connection
  double totalTimeout = 5.0;    // seconds for the whole exchange, redirects included
  std::size_t maxBytes = 64 * 1024;
  int maxRedirects = 3;
};

struct FetchResult {
  bool ok = false;   // a 2xx answer whose whole body arrived within the limits
  long status = 0;   // the last HTTP status, 0 without one
  std::string body;  // empty unless ok
  std::string error; // why not ok, in one line
};

// Blocks the calling thread: the worker's half, and tools.
FetchResult fetchBlocking(const std::string& url, const FetchLimits& limits = {});
// Runs the fetch on a worker thread and returns at once; done runs later on the main thread. onWorker, when
// given, runs on the worker thread first with the result (heavy work such as decoding stays off the frame).
void fetchAsync(const std::string& url, const FetchLimits& limits, std::function<void(FetchResult)> done,
                std::function<void(FetchResult&)> onWorker = {});
// Fetches still running.
std::size_t fetchesRunning();
// Cuts every running fetch short and waits for its thread; their completions are still posted.
void cancelAllFetches();

}  // namespace sb::net
