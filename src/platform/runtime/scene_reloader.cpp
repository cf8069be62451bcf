/*
 * Requested reloads and file changes both end in reload(), which turns a standard exception from
 * the runtime into a false result and a stored message.
 */
#include "platform/runtime/scene_reloader.h"

#include <exception>

#include "platform/runtime/file_watch.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

namespace sb {

SceneReloader::SceneReloader(Runtime& rt, bool watch)
    : rt_(rt), watch_(watch ? std::make_unique<FileWatch>(rt.assetsDir()) : nullptr) {}

SceneReloader::~SceneReloader() = default;

bool SceneReloader::reload() {
  // Copied first, so the messages name the scene that was active when the reload began.
  const std::string name = rt_.activeSceneName();
  try {
    rt_.reloadSceneNow();
  } catch (const std::exception& e) {
    error_ = e.what();
    log::error("reload of " + (name.empty() ? std::string("the scene") : name) + " failed: " + error_);
    return false;
  }
  error_.clear();
  log::info("reloaded " + name + " from disk");
  return true;
}

bool SceneReloader::poll(double realNow) {
  if (!watch_ || realNow < nextLook_) return false;
  // Set before looking, so a failed reload also waits out the interval.
  nextLook_ = realNow + kWatchInterval;
  return watch_->changed() && reload();
}

}  // namespace sb
