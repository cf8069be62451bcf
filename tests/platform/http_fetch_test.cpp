// Fetches against a local server: good answers arrive whole, hostile ones end in a clear error within the
// time-outs, and the frame loop keeps running meanwhile.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>

#include "platform/net/http_fetch.h"
#include "platform/services/completion_queue.h"
#include "support/local_http_server.h"
#include "support/test_world.h"

namespace {

using sbtest::Reply;

// Fetches from a server inside the test process and checks both the results and the frame loop
// around them. Each case pairs a path with a canned reply and the outcome it must lead to; the
// fetches start together, and frames are stepped until each has reported back. The limits are kept
// short here so that replies which never finish end the test quickly. Further tests cover
// addresses refused outright by the blocking call, and cancelling a fetch that is still running.
sb::net::FetchLimits quickLimits() {
  sb::net::FetchLimits l;
  l.connectTimeout = 1.0;
  l.totalTimeout = 1.5;
  l.maxBytes = 64 * 1024;
  return l;
}

struct Case {
  const char* path;
  Reply reply;
  bool ok;
  const char* errorPart;  // a piece of the error line, when not ok
};

TEST(HttpFetch, HostileServersEndInAnErrorWhileFramesKeepStepping) {
  sbtest::LocalHttpServer server;
  Reply drip(Reply::Kind::Drip, 200, R"({"Adss": true})");
  Reply huge(Reply::Kind::Huge);
  // 204802 bytes against a limit of 65536. Blanks followed by {} are valid JSON, so size alone is
  // the ground for refusal.
  Reply bigBody = Reply::json(std::string(200 * 1024, ' ') + "{}");
  Reply toFile = Reply::redirect("file:///etc/passwd");
  Reply toFtp = Reply::redirect("ftp://127.0.0.1/config.json");
  Reply toGood = Reply::redirect(server.url("/good"));
  // Redirects to itself, so the fetch ends only through its limit on redirects.
  Reply loop = Reply::redirect(server.url("/loop"));
  const std::vector<Case> cases = {
      {"/good", Reply::json(R"({"Adss": true})"), true, ""},
      {"/moved", toGood, true, ""},
      {"/drip", drip, false, "timed out"},
      {"/silent", Reply(Reply::Kind::Silent), false, "timed out"},
      {"/huge", huge, false, "larger than 65536"},
      {"/big", bigBody, false, "larger than 65536"},
      {"/file", toFile, false, "not http or https"},
      {"/ftp", toFtp, false, "not http or https"},
      {"/loop", loop, false, "redirects"},
      {"/empty", Reply(Reply::Kind::Empty), false, "mpty reply"},
      {"/missing", Reply(Reply::Kind::Body, 404, "no"), false, "HTTP status 404"},
  };
  // Every route is set before the first fetch starts, so no request can arrive ahead of its reply.
  for (const auto& c : cases) server.route(c.path, c.reply);

  sbtest::TestWorld w;
  std::map<std::string, sb::net::FetchResult> results;
  const auto started = std::chrono::steady_clock::now();
  // Each callback keeps its own copy of the path and files its result under it, so the order of
  // completion does not matter. The map has no lock: this relies on callbacks running on this
  // thread while frames are stepped.
  for (const auto& c : cases)
    sb::net::fetchAsync(server.url(c.path), quickLimits(), [&results, p = std::string(c.path)](sb::net::FetchResult r) {
      results[p] = std::move(r);
    });
  int frames = 0;
  // The 10 s bound turns a callback that never comes into a failed count below instead of a test
  // that hangs.
  while (results.size() < cases.size() && std::chrono::steady_clock::now() - started < std::chrono::seconds(10)) {
    w.frames(1);
    ++frames;
  }
  ASSERT_EQ(results.size(), cases.size());
  EXPECT_GT(frames, 10);  // the loop was never held up by a fetch
  for (const auto& c : cases) {
    const auto& r = results[c.path];
    EXPECT_EQ(r.ok, c.ok) << c.path << ": " << r.error;
    if (!c.ok) {
      EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << c.path << ": " << r.error;
      // A failed fetch hands over no partial body, even when some bytes had already arrived.
      EXPECT_TRUE(r.body.empty()) << c.path;
    }
  }
  EXPECT_EQ(results["/good"].body, R"({"Adss": true})");
  EXPECT_EQ(results["/moved"].body, R"({"Adss": true})");
  EXPECT_EQ(server.requests("/loop"), 4);  // the first try and three redirects, no more
}

TEST(HttpFetch, OnlyAbsoluteWebAddressesAreFetched) {
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "//127.0.0.1/x", "/config.json", "", "gopher://x",
                          "http://", "http:///path", "http://127.0.0.1/a b"}) {
    // The blocking call needs no frames. Each address must fail with this same message, which
    // tells a refusal from a failed connection.
    const auto r = sb::net::fetchBlocking(url, quickLimits());
    EXPECT_FALSE(r.ok) << url;
    EXPECT_NE(r.error.find("only absolute http and https"), std::string::npos) << url << ": " << r.error;
  }
}

TEST(HttpFetch, CancellingCutsARunningFetchShortAndStillCompletes) {
  sbtest::LocalHttpServer server;
  server.route("/silent", Reply(Reply::Kind::Silent));
  sbtest::TestWorld w;
  std::optional<sb::net::FetchResult> result;
  sb::net::FetchLimits slow;
  // Far longer than the test takes, so the fetch cannot end by timing out before it is cancelled.
  slow.totalTimeout = 30;
  sb::net::fetchAsync(server.url("/silent"), slow, [&](sb::net::FetchResult r) { result = std::move(r); });
  w.frames(2);
  sb::net::cancelAllFetches();
  // Nothing is running as soon as the cancel call returns, yet the callback is delivered by the
  // frame stepped afterwards.
  EXPECT_EQ(sb::net::fetchesRunning(), 0u);
  w.frames(1);
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->ok);
  EXPECT_EQ(result->error, "cancelled");
}

}  // namespace
