// The online services' panels drawn in a real window: the launch scene's promotion and update panels with
// pictures from a local server, the rating prompt, the placeholder ads, the no-network panel and the
// leaderboard screen. SB_KEEP_SHOTS=docs/screenshots keeps the pictures.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/services.h"
#include "app/window_app.h"
#include "app/window_clock.h"
#include "platform/device/app_quit.h"
#include "platform/device/network.h"
#include "platform/net/http_fetch.h"
#include "platform/render/render_service.h"
#include "platform/services/online_settings.h"
#include "platform/services/placeholder_ads.h"
#include "services/LeaderboardController.h"
#include "services/max.h"
#include "support/local_http_server.h"
#include "support/window_test.h"

namespace {

namespace fs = std::filesystem;

// `act` runs first and the picture is requested in the same frame. To show something that needs
// time to appear, put the picture in a later step.
struct Step {
  double after;  // real seconds after the previous step
  std::function<void()> act;
  std::string shot;  // empty: no picture
};

class ShotTour : public sb::Behavior {
 public:
  ShotTour(std::vector<Step> steps, fs::path dir) : steps_(std::move(steps)), dir_(std::move(dir)) {}
  std::vector<std::string> taken;
  void onFrame() override {
    clock_ += sb::gameTime().unscaledDeltaTime();
    if (clock_ < next_) return;
    // Reached 0.2 s after the last step, so its picture can still be drawn.
    if (i_ >= steps_.size()) return sb::device::requestQuit();
    Step& s = steps_[i_++];
    if (s.act) s.act();
    if (!s.shot.empty()) {
      taken.push_back((dir_ / (s.shot + ".png")).string());
      sb::rt().service<sb::RenderService>()->requestScreenshot(taken.back());
    }
    // The wait starts when this step has run, so delays add up: steps of 4.6, 0.2 and 2.3 fall at
    // about 4.6, 4.8 and 7.1 s.
    next_ = clock_ + (i_ < steps_.size() ? steps_[i_].after : 0.2);
  }

 private:
  std::vector<Step> steps_;
  fs::path dir_;
  double clock_ = 0;
  // Reads steps_, so it must stay declared after it: members are initialised in order of
  // declaration.
  double next_ = steps_.empty() ? 0 : steps_.front().after;
  std::size_t i_ = 0;
};

std::string fileBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct ServicesShots : sbtest::WindowTest {
  void SetUp() override {
    WindowTest::SetUp();
    // A skip or failure in the base SetUp returns from that function alone, so it has to be asked
    // about here.
    if (IsSkipped() || HasFatalFailure()) return;
    sb::onlineSettings() = sb::OnlineSettings{};
    sb::onlineSettings().adPresentation = sb::AdPresentation::OnScreen;
  }
  void TearDown() override {
    WindowTest::TearDown();
    // The server made in tour() is gone by now, so fetches still under way are dropped before the
    // next test.
    sb::net::cancelAllFetches();
    sb::device::setReachabilityOverride(std::nullopt);
    sb::onlineSettings() = sb::OnlineSettings{};
  }
  // Runs the launch scene in a window through the steps; every picture must exist.
  void tour(const std::string& config, std::vector<Step> steps) {
    // Declared before the runtime and so destroyed after it: the pictures and the config can be
    // served for as long as the game runs.
    sbtest::LocalHttpServer server;
    const fs::path pics = fs::path(SB_TESTS_DIR).parent_path() / "docs" / "screenshots";
    server.route("/banner.png", sbtest::Reply(sbtest::Reply::Kind::Body, 200, fileBytes(pics / "test_arena_fight.png"), "image/png"));
    server.route("/icon.png", sbtest::Reply(sbtest::Reply::Kind::Body, 200, fileBytes(pics / "feel_death_burst.png"), "image/png"));
    std::string body = config;
    // Searching from the start each time ends because the server's address does not contain "$URL"
    // itself.
    for (auto at = body.find("$URL"); at != std::string::npos; at = body.find("$URL"))
      body.replace(at, 4, server.url(""));
    server.route("/config.json", sbtest::Reply::json(body));
    // Set before the launch scene loads, so the scene's scripts find the local address when they
    // start.
    sb::onlineSettings().remoteConfigUrl = server.url("/config.json");
    const std::string assets = SB_ASSETS_DIR;
    // The window clock makes frame times real, so the delays in the steps are real seconds.
    auto rt = std::make_unique<sb::Runtime>(sb::app::loadProject(assets), assets, std::make_unique<sb::WindowClock>());
    sb::app::addGameServices(*rt);
    rt->loadSceneNow("Launch");
    auto& t = rt->createObject("Tour").addComponent<ShotTour>(std::move(steps), shots);
    // The launch scene gives way to the menu during the longer tour. Without this the tour would
    // go with the old scene, and nothing would ask the game to quit.
    rt->keepAcrossLoads(t.object());
    sb::WindowOptions opts;
    opts.sound = false;
    sb::device::clearQuitRequest();
    ASSERT_EQ(sb::runWindowApp(*rt, opts), 0);
    sb::device::clearQuitRequest();
    // `t` belongs to the runtime, so its list is read while `rt` is still alive.
    for (const auto& p : t.taken) EXPECT_TRUE(fs::exists(p)) << p;
  }
};

// Looks the service up in the current runtime on each call, so use it from a step's action, while
// the game is running.
sb::PlaceholderAds& screens() { return *sb::rt().service<sb::PlaceholderAds>(); }

TEST_F(ServicesShots, LaunchPanelsAdsPromptAndBoards) {
  // Forces the game online whatever network the machine has. A later step turns it off to bring up
  // the no-network panel.
  sb::device::setReachabilityOverride(true);
  // Order matters: each ad is finished or hidden before the next thing is shown, so the pictures
  // do not overlap. The delays up to the leaderboard call add up to 13.2 s, well after the menu
  // has loaded.
  tour(R"({"Adss": true, "cpa": true, "appinstall": true, "Review": true, "bannerimage": "$URL/banner.png",
           "appicone": "$URL/icon.png", "50": "unit-50", "CounterRate": 100})",
       {{4.6, nullptr, "services_launch_promotions"},
        {0.2, [] { screens().showInterstitial("unit-50", {}); }, ""},
        {2.3, nullptr, "services_ad_interstitial"},
        {0.1, [] { screens().finishShowing(true); }, ""},
        {0.2, [] { screens().showRewarded("local-rewarded", {}); }, ""},
        {1.2, nullptr, "services_ad_rewarded"},
        {0.1, [] { screens().finishShowing(false); screens().showBanner("banner-1", false); }, ""},
        {0.4, nullptr, "services_ad_banner"},
        {0.1, [] { screens().hideBanner(); max::Instance()->pref->setActive(true); }, ""},
        {0.4, nullptr, "services_rate_prompt"},
        {0.1, [] { max::Instance()->closeRate(); }, ""},
        {3.0, nullptr, ""},  // the menu loads 7 s in
        {0.5, [] { LeaderboardController::Instance->showLeaderBoardsUI(); }, ""},
        {0.5, nullptr, "services_leaderboards"},
        {0.1, [] { sb::device::setReachabilityOverride(false); }, ""},
        {10.5, nullptr, "services_no_network"}});
}

TEST_F(ServicesShots, TheUpdatePanel) {
  // This config has no "$URL", so it is served unchanged.
  tour(R"({"up": true, "update": "https://example.com/update"})", {{1.6, nullptr, "services_launch_update"}});
}

}  // namespace
