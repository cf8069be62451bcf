// The launch scene's promotion panels: switched by the remote values at the one-second check, pictures
// fetched from the local server, the review marker written only from a fetched value, the menu at 7 s.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/services/remote_config.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_texture.h"
#include "services/Canc.h"
#include "services_world.h"
#include "support/local_http_server.h"

namespace {

using sbtest::Reply;

// Encodes an 8 x 8 surface as a PNG held wholly in memory, so that the picture tests need no file
// on disk. The buffer is fixed at 65536 bytes, and the stream position after writing gives the
// part of it that is really used.
std::string png() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  std::vector<char> buf(1 << 16);
  SDL_RWops* rw = SDL_RWFromMem(buf.data(), static_cast<int>(buf.size()));
  // The last argument, 0, keeps the stream open after saving. The position read next is the length
  // of the PNG, so it has to be taken before the stream is closed.
  IMG_SavePNG_RW(s, rw, 0);
  const auto n = SDL_RWtell(rw);
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return std::string(buf.data(), static_cast<std::size_t>(n));
}

class CancTest : public sbtest::ServicesWorld {
 protected:
  void SetUp() override {
    ServicesWorld::SetUp();
    server.route("/icon.png", Reply(Reply::Kind::Body, 200, png(), "image/png"));
    // Answers with status 200 although the body is no picture, so the status alone cannot tell a
    // good answer from a bad one.
    server.route("/bad.png", Reply(Reply::Kind::Body, 200, "<html>", "text/html"));
    server.route("/silent", Reply(Reply::Kind::Silent));
  }
  // The launch component with its panels, all hidden as the scene has them.
  Canc& launch() {
    // The parent is switched off before Canc is added and switched on only when every panel is
    // set, so the component does not come to life with empty fields.
    auto& o = rt().createObject("Promotions");
    o.setActive(false);
    auto& c = o.addComponent<Canc>();
    auto hidden = [&](const char* name) {
      auto& p = rt().createObject(name, &o);
      p.setActive(false);
      return &p;
    };
    c.up = hidden("up");
    // Not switched off here, unlike the panels made by hidden(). When a test finds this object
    // inactive, Canc itself has hidden it.
    c.IfNotReview = &rt().createObject("IfNotReview", &o);
    c.appinstall = hidden("appinstall");
    // The group sits on a layer below the panel, so the panel can be active while its content is
    // still transparent and lets input through.
    auto& layer = rt().createObject("layer", c.appinstall.get());
    c.apinstal = &layer.addComponent<sb::UiGroup>();
    c.appicone = &rt().createObject("icon", &layer).addComponent<sb::UiTexture>();
    c.cpapannel = hidden("cpapannel");
    c.cpaimagee = &rt().createObject("picture", c.cpapannel.get()).addComponent<sb::UiTexture>();
    o.setActive(true);
    return c;
  }
  // Runs a complete fetch before it returns. The route and the address must be in place before the
  // manager is added. Tests then overwrite single fields by hand, which is possible because the
  // finished fetch no longer touches them; with the body "{}" all the other fields keep their
  // defaults.
  RemoteConfigManager& fetching(const std::string& body) {
    server.route("/config.json", Reply::json(body));
    sb::onlineSettings().remoteConfigUrl = server.url("/config.json");
    auto& m = rt().createObject("Remote").addComponent<RemoteConfigManager>();
    framesUntil([&] { return m.fetchCompleted(); });
    return m;
  }
  // Takes an absolute game time and runs only the difference, so successive calls do not add up
  // their errors: after until(start + 1.05), until(start + 6.95) runs about 5.9 s.
  void until(double t) { world->runtime->runFor(t - rt().time().time()); }
  sbtest::LocalHttpServer server;
};

// The times bracket the two events: 1.05 s is just past the panel check, while 6.95 s and 7.05 s
// lie on either side of the change to scene 1.
TEST_F(CancTest, WithTheDefaultsEveryPanelStaysHiddenAndTheMenuComesAtSevenSeconds) {
  remote();
  auto& c = launch();
  const double start = rt().time().time();
  until(start + 1.05);
  EXPECT_FALSE(c.up->activeSelf() || c.cpapannel->activeSelf() || c.appinstall->activeSelf());
  EXPECT_FALSE(c.IfNotReview->activeSelf());
  EXPECT_EQ(sb::store().getInt("Key"), 0);  // nothing was fetched: no marker
  until(start + 6.95);
  EXPECT_NE(rt().activeSceneIndex(), 1);
  until(start + 7.05);
  EXPECT_EQ(rt().activeSceneIndex(), 1);
}

// No frame runs between launch() and the expectation, so the stored marker must take effect while
// the component is being activated. The fetched Review value is true here and still does not bring
// the object back.
TEST_F(CancTest, AStoredMarkerHidesTheReviewObjectFromTheFirstFrameWhateverComesLater) {
  sb::store().setInt("Key", Canc::kReviewSeenOff);
  auto& rc = fetching(R"({"Review": true})");
  ASSERT_TRUE(rc.Review);
  auto& c = launch();
  EXPECT_FALSE(c.IfNotReview->activeSelf());
}

// Separates hiding from storing. At 1.1 s the default value of Review, false, has already hidden
// the object, but the marker is still 0. Only when the slow answer has delivered its own false is
// the marker written.
TEST_F(CancTest, TheReviewMarkerIsStoredOnlyFromAFetchedOff) {
  Reply slow(Reply::Kind::Drip, 200, R"({"Review":false})");
  slow.dripInterval = 0.15;
  server.route("/config.json", slow);
  sb::onlineSettings().remoteConfigUrl = server.url("/config.json");
  auto& rc = rt().createObject("Remote").addComponent<RemoteConfigManager>();
  auto& c = launch();
  world->seconds(1.1);
  ASSERT_FALSE(rc.fetchCompleted());  // slower than the check
  EXPECT_FALSE(c.IfNotReview->activeSelf());
  EXPECT_EQ(sb::store().getInt("Key"), 0);
  framesUntil([&] { return rc.fetchCompleted(); });
  // The marker is written by Canc, not by the fetch, so it gets two frames to notice that the
  // fetch has completed.
  world->frames(2);
  EXPECT_EQ(sb::store().getInt("Key"), Canc::kReviewSeenOff);
}

TEST_F(CancTest, ThePromotionBannerNeedsAdvertisingAndAGoodPicture) {
  auto& rc = fetching("{}");
  rc.Cpa = true;
  rc.cpaimage = server.url("/icon.png");
  auto& c = launch();
  world->seconds(1.1);
  EXPECT_FALSE(c.cpapannel->activeSelf());  // advertising is off
  // The old world is destroyed first; a plain assignment would build the new one while the old one
  // still existed. It takes its objects with it, so rc and c must not be used from here on, and
  // the second half works with new references.
  world = nullptr;
  world = std::make_unique<sbtest::TestWorld>();
  auto& on = fetching("{}");
  on.Cpa = on.Ads = true;
  on.cpaimage = server.url("/icon.png");
  auto& shown = launch();
  world->seconds(1.1);
  // The panel is up straight after the check, before the test waits for the picture. It must still
  // be up once the texture has arrived.
  EXPECT_TRUE(shown.cpapannel->activeSelf());
  framesUntil([&] { return !shown.cpaimagee->texture.empty(); });
  EXPECT_EQ(shown.cpaimagee->texture, Canc::kBannerTexture);
  EXPECT_TRUE(shown.cpapannel->activeSelf());
}

// The address is a function because some cases need the URL of the running server, which is known
// only inside the test. Lambdas without captures convert to this plain function pointer.
struct BadPicture {
  const char* name;
  std::string (*address)(const sbtest::LocalHttpServer&);
};

TEST_F(CancTest, ABadOrRefusedPictureHidesItsPanel) {
  const BadPicture cases[] = {
      {"not a picture", [](const sbtest::LocalHttpServer& s) { return s.url("/bad.png"); }},
      {"missing", [](const sbtest::LocalHttpServer& s) { return s.url("/nothing.png"); }},
      {"file", [](const sbtest::LocalHttpServer&) { return std::string("file:///etc/hostname"); }},
      {"relative", [](const sbtest::LocalHttpServer&) { return std::string("/icon.png"); }},
      {"empty", [](const sbtest::LocalHttpServer&) { return std::string(); }},
  };
  for (const auto& bad : cases) {
    SCOPED_TRACE(bad.name);
    world = nullptr;
    world = std::make_unique<sbtest::TestWorld>();
    auto& rc = fetching("{}");
    rc.Cpa = rc.Ads = rc.Appinstall = true;
    // Both panels get the same bad address, so one pass covers the banner picture and the app icon
    // together.
    rc.cpaimage = rc.LinkAppIcine = bad.address(server);
    auto& c = launch();
    // The wait has to go past the one-second check first. The panels also start hidden, so the
    // condition below would otherwise hold at once and prove nothing.
    world->seconds(1.1);
    framesUntil([&] { return !c.cpapannel->activeSelf() && !c.appinstall->activeSelf(); }, 3);
    EXPECT_FALSE(c.cpapannel->activeSelf());
    EXPECT_FALSE(c.appinstall->activeSelf());
  }
}

// An active panel is not enough to catch input: without its icon the group stays at alpha 0 and
// blocks nothing. With a good icon it still blocks nothing when the texture arrives, but 3.05 s
// later it is opaque and blocks input.
TEST_F(CancTest, TheAppInstallPanelCatchesInputOnlyOnceShown) {
  auto& rc = fetching("{}");
  rc.Appinstall = true;
  rc.LinkAppIcine = server.url("/silent");  // the icon never comes
  auto& c = launch();
  world->seconds(1.1);
  EXPECT_TRUE(c.appinstall->activeSelf());
  EXPECT_FALSE(c.apinstal->blocksInput);
  EXPECT_FALSE(c.apinstal->interactable);
  EXPECT_EQ(c.apinstal->alpha, 0);
  world = nullptr;
  world = std::make_unique<sbtest::TestWorld>();
  auto& good = fetching("{}");
  good.Appinstall = true;
  good.LinkAppIcine = server.url("/icon.png");
  good.LinkAppInstall = "https://example.com/app";
  auto& shown = launch();
  world->seconds(1.1);
  framesUntil([&] { return !shown.appicone->texture.empty(); });
  EXPECT_FALSE(shown.apinstal->blocksInput);
  world->seconds(3.05);
  EXPECT_TRUE(shown.apinstal->blocksInput);
  EXPECT_EQ(shown.apinstal->alpha, 1);
  // The button handler does two things: it closes the panel and opens the link from the remote
  // values.
  shown.appinstalllik();
  EXPECT_FALSE(shown.appinstall->activeSelf());
  EXPECT_EQ(opened(), "https://example.com/app\n");
}

// Both handlers are called, yet exactly one line is expected in the record of opened addresses.
// The file address from Linkupdate must leave no trace there, not even an empty line.
TEST_F(CancTest, TheUpdatePanelOpensItsLinkAndOnlyWebAddressesAreOpened) {
  auto& rc = fetching("{}");
  rc.Update = true;
  rc.Linkupdate = "file:///etc/passwd";
  rc.cpalink = "https://example.com/promo";
  auto& c = launch();
  world->seconds(1.1);
  EXPECT_TRUE(c.up->activeSelf());
  c.url();     // refused
  c.Cpa();
  EXPECT_EQ(opened(), "https://example.com/promo\n");
}

}  // namespace
