// The remote values: one fetch a run over real HTTP, each key applied only with the right type, every
// failure leaves the defaults, and nothing of it holds up a frame.
#include <gtest/gtest.h>

#include "platform/services/remote_config.h"
#include "services/RemoteConfigManager.h"
#include "services_world.h"
#include "support/local_http_server.h"

namespace {

using sbtest::Reply;

// Holds 18 keys, the number the log line must report. Keys and fields differ in name, so take care
// when editing: "up" is the switch that fills Update, while "update" is the address that fills
// Linkupdate.
constexpr const char* kFullConfig = R"({
  "appinstall": true, "cpa": true, "up": true, "Review": true, "Adss": true,
  "RewardKelpo": "rk", "banquarnest": "ban-1", "update": "https://example.com/update",
  "InterKelpo": "ik", "Vorta": "vo", "bannerimage": "https://example.com/b.png",
  "bannerlink": "https://example.com/b", "appicone": "https://example.com/i.png",
  "linkapp": "https://example.com/app", "50": "unit-50", "30": "unit-30", "STANDART": "unit-std",
  "CounterRate": 3
})";

class RemoteConfigTest : public sbtest::ServicesWorld {
 protected:
  // A manager fetching from path on the server, stepped until its fetch has ended.
  RemoteConfigManager& fetchFrom(const std::string& url) {
    // The address and the limits must be set before the manager is added, because adding it leads
    // to the fetch. The short limits, 1 s to connect and 1.5 s in total, keep the case of the
    // silent server brief.
    sb::onlineSettings().remoteConfigUrl = url;
    sb::net::FetchLimits quick;
    quick.connectTimeout = 1;
    quick.totalTimeout = 1.5;
    sb::remoteConfig().setLimits(quick);
    auto& m = rt().createObject("Remote").addComponent<RemoteConfigManager>();
    // The number of frames is kept so that a test can also check how quickly the fetch ended.
    frames = framesUntil([&] { return m.fetchCompleted(); });
    return m;
  }
  // The strings are joined before the comparison: the sum is empty only if every one of them is
  // empty. A failure prints the joined text, which shows what got through.
  void expectDefaults(const RemoteConfigManager& m) {
    EXPECT_FALSE(m.Ads || m.Cpa || m.Update || m.Review || m.Appinstall);
    EXPECT_EQ(m.InterstitialAdUnit50 + m.InterstitialAdUnit30 + m.InterstitialAdUnitdefault + m.cpaimage + m.cpalink +
                  m.Linkupdate + m.LinkAppIcine + m.LinkAppInstall + m.bnnerquarnest + m.RewardKelpo + m.interKelpo + m.Vorta,
              "");
    EXPECT_EQ(m.CounterRate, 0);
  }
  sbtest::LocalHttpServer server;
  int frames = 0;
};

// Each key has its own distinct string value, so two fields filled from each other's keys would be
// noticed.
TEST_F(RemoteConfigTest, AGoodConfigurationFillsEveryFieldAndSaysHowManyKeys) {
  server.route("/config.json", Reply::json(kFullConfig));
  auto& m = fetchFrom(server.url("/config.json"));
  ASSERT_TRUE(m.fetchCompleted());
  EXPECT_TRUE(m.Ads && m.Cpa && m.Update && m.Review && m.Appinstall);
  EXPECT_EQ(m.RewardKelpo, "rk");
  EXPECT_EQ(m.bnnerquarnest, "ban-1");
  EXPECT_EQ(m.Linkupdate, "https://example.com/update");
  EXPECT_EQ(m.interKelpo, "ik");
  EXPECT_EQ(m.Vorta, "vo");
  EXPECT_EQ(m.cpaimage, "https://example.com/b.png");
  EXPECT_EQ(m.cpalink, "https://example.com/b");
  EXPECT_EQ(m.LinkAppIcine, "https://example.com/i.png");
  EXPECT_EQ(m.LinkAppInstall, "https://example.com/app");
  EXPECT_EQ(m.InterstitialAdUnit50, "unit-50");
  EXPECT_EQ(m.InterstitialAdUnit30, "unit-30");
  EXPECT_EQ(m.InterstitialAdUnitdefault, "unit-std");
  EXPECT_EQ(m.CounterRate, 3);
  EXPECT_TRUE(logHas("remote config: 18 keys applied"));
  EXPECT_EQ(m.object().name(), "RemoteConfigManager");
}

// Two keys are applied, "30" and "cpa". Six have the wrong type: text or a number for a switch, a
// number or null for text, text for the count, and an object for "appinstall". Nothing is
// converted, so "true" and 1 do not count as true. The lower-case "review" appears in neither
// count, as it is simply unknown.
TEST_F(RemoteConfigTest, AWronglyTypedValueLeavesOnlyThatKeysDefault) {
  server.route("/config.json", Reply::json(R"({"Adss": "true", "50": 50, "30": "unit-30", "CounterRate": "3",
                                               "cpa": true, "review": true, "STANDART": null, "up": 1,
                                               "appinstall": {"on": true}})"));
  auto& m = fetchFrom(server.url("/config.json"));
  EXPECT_FALSE(m.Ads);
  EXPECT_EQ(m.InterstitialAdUnit50, "");
  EXPECT_EQ(m.InterstitialAdUnit30, "unit-30");
  EXPECT_EQ(m.CounterRate, 0);
  EXPECT_TRUE(m.Cpa);
  EXPECT_FALSE(m.Review);  // the key is "Review": a lower-case one is another key
  EXPECT_FALSE(m.Update);
  EXPECT_FALSE(m.Appinstall);
  EXPECT_TRUE(logHas("remote config: 2 keys applied"));
  // The names come in a fixed order, not in the order of the document above, where "Adss" stands
  // first.
  EXPECT_TRUE(logHas(R"(wrong type for "appinstall", "up", "Adss", "50", "STANDART", "CounterRate")"));
}

// 4294967296 is 2 to the power of 32, one more than the largest unsigned 32-bit number. The value
// is a valid JSON number, yet only this key falls back to its default, and "Adss" beside it is
// still applied.
TEST_F(RemoteConfigTest, ACountBeyondThirtyTwoBitsKeepsItsDefault) {
  server.route("/config.json", Reply::json(R"({"CounterRate": 4294967296, "Adss": true})"));
  auto& m = fetchFrom(server.url("/config.json"));
  EXPECT_EQ(m.CounterRate, 0);
  EXPECT_TRUE(m.Ads);
}

// One bad answer, with the piece of text that its log line must contain. The name also serves as
// the path on the server.
struct Hostile {
  const char* name;
  Reply reply;
  const char* logPart;
};

TEST_F(RemoteConfigTest, HostileAnswersLeaveEveryDefaultWithOneLogLine) {
  // Both redirects arrive over plain HTTP and only then point to another scheme, so the address
  // has to be checked again after the first request.
  Reply toFile = Reply::redirect("file:///etc/passwd");
  Reply toOther = Reply::redirect("gopher://127.0.0.1/1");
  const Hostile cases[] = {
      {"malformed", Reply::json(R"({"Adss": true,)"), "not valid JSON"},
      {"array", Reply::json(R"([{"Adss": true}])"), "not a JSON object"},
      {"emptybody", Reply::json(""), "not valid JSON"},
      {"empty", Reply(Reply::Kind::Empty), "Empty reply"},
      {"huge", Reply(Reply::Kind::Huge), "larger than"},
      {"file", toFile, "not http or https"},
      {"other", toOther, "not http or https"},
      {"silent", Reply(Reply::Kind::Silent), "timed out"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.route(std::string("/") + c.name, c.reply);
    // Every case needs its own world, since a run fetches only once. The old world is gone before
    // the new one is built, and the log is cleared after that, so the single expected line belongs
    // to this case alone.
    world.reset();
    world = std::make_unique<sbtest::TestWorld>();
    sb::log::clearCaptured();
    auto& m = fetchFrom(server.url(std::string("/") + c.name));
    ASSERT_TRUE(m.fetchCompleted());
    expectDefaults(m);
    EXPECT_EQ(logCount("remote config:"), 1) << sb::log::captured();
    EXPECT_TRUE(logHas(c.logPart)) << sb::log::captured();
    EXPECT_FALSE(logHas("keys applied"));
  }
}

// An empty address must not leave anyone waiting: the fetch counts as completed within two frames.
TEST_F(RemoteConfigTest, WithoutAnAddressTheFetchCompletesWithTheDefaults) {
  auto& m = fetchFrom("");
  EXPECT_TRUE(m.fetchCompleted());
  EXPECT_LE(frames, 2);
  expectDefaults(m);
}

TEST_F(RemoteConfigTest, OneFetchARunAndTheManagerOutlivesSceneLoads) {
  server.route("/config.json", Reply::json(kFullConfig));
  auto& m = fetchFrom(server.url("/config.json"));
  auto& second = rt().createObject("Again").addComponent<RemoteConfigManager>();
  // The second manager is expected to disappear, so it is watched through a Ref; the plain
  // reference must not be used after the frames below.
  sb::Ref<RemoteConfigManager> again(&second);
  world->frames(3);
  EXPECT_FALSE(again);  // a second manager goes; the first keeps its values
  EXPECT_EQ(RemoteConfigManager::Instance(), &m);
  // The server's own count shows that the second manager did not send a request before it went.
  EXPECT_EQ(server.requests("/config.json"), 1);
  sb::Ref<RemoteConfigManager> kept(&m);
  rt().loadSceneNow("TestArena");
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->Ads);
}

// The manager is added directly because fetchFrom would wait for the end of the fetch and set its
// 1.5 s limit. After 120 frames the fetch must still be running, which shows that the frames went
// on without it.
TEST_F(RemoteConfigTest, AHangingServerNeverHoldsUpAFrame) {
  server.route("/config.json", Reply(Reply::Kind::Silent));
  sb::onlineSettings().remoteConfigUrl = server.url("/config.json");
  auto& m = rt().createObject("Remote").addComponent<RemoteConfigManager>();
  world->frames(120);  // two seconds of game time while the server says nothing
  EXPECT_EQ(sb::net::fetchesRunning(), 1u);
  EXPECT_FALSE(m.fetchCompleted());
  expectDefaults(m);
}

}  // namespace
