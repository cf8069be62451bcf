#pragma once
// A runtime with the online stand-ins, fresh online settings, a browser opener that only writes down what it
// was asked to open, and helpers to put remote values in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/device/browser.h"
#include "platform/device/network.h"
#include "platform/net/http_fetch.h"
#include "platform/runtime/log.h"
#include "platform/services/online_settings.h"
#include "platform/services/placeholder_ads.h"
#include "platform/store/store.h"
#include "services/RemoteConfigManager.h"
#include "support/test_world.h"

namespace sbtest {

class ServicesWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    sb::onlineSettings() = sb::OnlineSettings{};
    sb::device::setForcedOffline(false);
    sb::log::clearCaptured();
    dir_ = std::filesystem::path(SB_BINARY_DIR) /
           ("services_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    opened_ = dir_ / "opened.txt";
    const auto script = dir_ / "opener.sh";
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << opened_.string() << "'\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    sb::device::setUrlOpener(script.string());
    world = std::make_unique<TestWorld>();
  }
  void TearDown() override {
    world.reset();
    sb::net::cancelAllFetches();
    sb::closeStore();
    sb::device::setUrlOpener("xdg-open");
    sb::device::setForcedOffline(false);
    sb::device::setReachabilityOverride(std::nullopt);
    sb::onlineSettings() = sb::OnlineSettings{};
    std::filesystem::remove_all(dir_);
  }

  sb::Runtime& rt() { return world->rt(); }
  sb::PlaceholderAds& screens() { return *rt().service<sb::PlaceholderAds>(); }

  // A manager whose fetch has completed with no address; the test then sets the fields it needs.
  RemoteConfigManager& remote() {
    auto& m = rt().createObject("Remote").addComponent<RemoteConfigManager>();
    world->frames(1);
    return m;
  }

  // Steps frames until done() holds (bounded in wall time; the bound is a safety net, not a check).
  template <class F>
  int framesUntil(F done, double wallSeconds = 10) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    int n = 0;
    while (!done() && std::chrono::steady_clock::now() < until) {
      world->frames(1);
      ++n;
    }
    return n;
  }

  // What the browser was asked to open, one address a line (the opener runs detached: wait for it).
  std::string opened(std::size_t expectLines = 1) {
    std::string text;
    for (int i = 0; i < 300; ++i) {
      std::ifstream in(opened_);
      std::stringstream s;
      s << in.rdbuf();
      text = s.str();
      if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) >= expectLines) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return text;
  }
  bool logHas(const std::string& line) const { return sb::log::captured().find(line) != std::string::npos; }
  int logCount(const std::string& piece) const {
    const std::string& all = sb::log::captured();
    int n = 0;
    for (auto at = all.find(piece); at != std::string::npos; at = all.find(piece, at + 1)) ++n;
    return n;
  }

  std::unique_ptr<TestWorld> world;
  std::filesystem::path dir_, opened_;
};

}  // namespace sbtest
