/*
 * Fetches web addresses with curl, either on the caller's thread or on one new thread per request.
 * Both ways go through run(), which reports failure in the result's error text and fills the body
 * only on success. Asynchronous results pass through onWorker on the worker thread and are then
 * posted to the completion queue. A single Workers object, made on first use, sets up curl, owns
 * the threads and joins them.
 */
#include "platform/net/http_fetch.h"

#include <curl/curl.h>

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/device/browser.h"
#include "platform/services/completion_queue.h"

namespace sb::net {
namespace {

struct Transfer {
  std::string body;
  std::size_t maxBytes = 0;
  bool overCap = false;
  const std::atomic<bool>* cancel = nullptr;
};

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  // Checked before appending, so the body never grows past the cap: with a cap of 1000 and 900
  // bytes held, a block of 200 is refused, while one of 100 still fits.
  if (t.body.size() + n > t.maxBytes) {
    t.overCap = true;
    return 0;  // curl ends the transfer with a write error
  }
  t.body.append(data, n);
  return n;
}

// A non-zero return makes curl abort the transfer. curl also calls this while no data flows, so a
// stalled transfer can be cancelled too.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto& t = *static_cast<Transfer*>(user);
  return t.cancel && t.cancel->load() ? 1 : 0;
}

// Fractions of a millisecond are cut off: 2.5 seconds becomes 2500.
long millis(double seconds) { return static_cast<long>(seconds * 1000.0); }

FetchResult run(const std::string& url, const FetchLimits& limits, const std::atomic<bool>* cancel) {
  FetchResult r;
  if (!device::isWebAddress(url)) {
    r.error = "only absolute http and https addresses are fetched";
    return r;
  }
  std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) {
    r.error = "could not start a transfer";
    return r;
  }
  Transfer t;
  t.maxBytes = limits.maxBytes;
  t.cancel = cancel;
  char errorText[CURL_ERROR_SIZE] = {};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  // isWebAddress() sees only the first address; this applies the same limit to every redirect that
  // curl follows.
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, static_cast<long>(limits.maxRedirects));
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, millis(limits.connectTimeout));
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, millis(limits.totalTimeout));
  // Stops early when the server announces too large a size. onBody() covers answers whose size is
  // not known beforehand.
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // time-outs without signals: we are not the main thread
  curl_easy_setopt(c, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
  // curl calls the progress function only when this is off, and cancelling depends on it.
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(c, CURLOPT_USERAGENT, "StickBrawl/1");

  const CURLcode code = curl_easy_perform(c);
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.status);
  // Tested first, because a refusal by onBody() reaches us as a plain write error and would
  // otherwise get a misleading text.
  if (t.overCap || code == CURLE_FILESIZE_EXCEEDED) {
    r.error = "the answer is larger than " + std::to_string(limits.maxBytes) + " bytes";
  } else if (code == CURLE_ABORTED_BY_CALLBACK) {
    r.error = "cancelled";
  } else if (code == CURLE_UNSUPPORTED_PROTOCOL) {
    r.error = "redirected to an address that is not http or https";
  } else if (code != CURLE_OK) {
    r.error = errorText[0] ? errorText : curl_easy_strerror(code);
  } else if (r.status < 200 || r.status > 299) {
    r.error = "HTTP status " + std::to_string(r.status);
  } else {
    r.ok = true;
    r.body = std::move(t.body);
  }
  return r;
}

// The worker threads. Constructed after the completion queue, so it is destroyed first and its threads
// never post into a queue that is gone.
class Workers {
 public:
  Workers() {
    completions();
    // Runs once, inside the construction of the static object, and so before any worker thread
    // exists.
    curl_global_init(CURL_GLOBAL_DEFAULT);
  }
  // Destroying a std::thread that has not been joined would end the program.
  ~Workers() { cancelAll(); }

  void start(std::string url, FetchLimits limits, std::function<void(FetchResult)> done,
             std::function<void(FetchResult&)> onWorker) {
    // Held until job.thread is assigned. A quick worker may set finished before that, but nobody
    // can reap its entry while the lock is held.
    std::lock_guard lock(mutex_);
    reapLocked();
    auto& job = jobs_.emplace_back();
    job.thread = std::thread([this, &job, url = std::move(url), limits, done = std::move(done),
                              onWorker = std::move(onWorker)]() mutable {
      FetchResult r = run(url, limits, &cancel_);
      // Called for failed fetches as well, so it has to check the result itself.
      if (onWorker) onWorker(r);
      completions().post([done = std::move(done), r = std::move(r)]() mutable { done(std::move(r)); });
      // Set last, after the result is posted, so that a reaping join() waits only for the thread
      // to exit.
      job.finished = true;
    });
  }

  std::size_t running() {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    // Finished jobs stay in the list until the next start() or cancelAll(), so its size would
    // count too many.
    for (const auto& j : jobs_) n += j.finished ? 0 : 1;
    return n;
  }

  // Waits for every job it takes; cancelled ones still post their result. It must not be called
  // from onWorker, where a thread would be joining itself.
  void cancelAll() {
    std::list<Job> jobs;
    {
      std::lock_guard lock(mutex_);
      // Swapping lists does not move the entries, so the workers' references stay valid. The joins
      // can then run without holding the mutex.
      jobs.swap(jobs_);
    }
    cancel_ = true;
    for (auto& j : jobs) j.thread.join();
    // Cleared only after the joins; sooner, a worker might never see the request.
    cancel_ = false;
  }

 private:
  struct Job {
    std::thread thread;
    std::atomic<bool> finished{false};
  };
  void reapLocked() {
    for (auto it = jobs_.begin(); it != jobs_.end();) {
      if (it->finished) {
        it->thread.join();
        it = jobs_.erase(it);
      } else {
        ++it;
      }
    }
  }
  std::mutex mutex_;
  std::list<Job> jobs_;  // a list: a running thread holds a reference to its own entry
  std::atomic<bool> cancel_{false};
};

Workers& workers() {
  static Workers w;
  return w;
}

}  // namespace

FetchResult fetchBlocking(const std::string& url, const FetchLimits& limits) {
  workers();  // curl's global set-up
  // Without a cancel flag, cancelAllFetches() has no effect on this transfer; it ends by itself or
  // by its time limits.
  return run(url, limits, nullptr);
}

void fetchAsync(const std::string& url, const FetchLimits& limits, std::function<void(FetchResult)> done,
                std::function<void(FetchResult&)> onWorker) {
  workers().start(url, limits, std::move(done), std::move(onWorker));
}

std::size_t fetchesRunning() { return workers().running(); }

void cancelAllFetches() { workers().cancelAll(); }

}  // namespace sb::net
