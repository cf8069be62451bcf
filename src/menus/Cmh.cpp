/*
 * While snap is on, adds up game time and saves a screenshot whenever half a second has gathered.
 * onFirstFrame creates the directory that later pictures go into. Both it and shotPath pass folder
 * through safeFolder, so the directory made and the path written agree.
 */
#include "menus/Cmh.h"

#include <cstdio>

#include "platform/device/directory.h"
#include "platform/device/screen_capture.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

namespace {
constexpr float kShotInterval = 0.5f;
const char* const kDefaultFolder = "ScreenshotFolder";
}  // namespace

void Cmh::describe(sb::FieldTable<Cmh>& t) {
  t.field("folder", &Cmh::folder);
  t.field("snap", &Cmh::snap);
  t.field("timecheck", &Cmh::timecheck);
}

// Splits at either kind of slash and joins the kept parts with "/", so "/a/../b\c" becomes
// "a/b/c".
std::string Cmh::safeFolder(const std::string& folder) {
  std::string out, part;
  auto flush = [&] {
    if (!part.empty() && part != "." && part != "..") out += (out.empty() ? "" : "/") + part;
    part.clear();
  };
  for (const char ch : folder) {
    if (ch == '/' || ch == '\\') flush();
    else part += ch;
  }
  // The last part has no slash after it, so the loop leaves it pending.
  flush();
  return out.empty() ? kDefaultFolder : out;
}

std::string Cmh::shotPath(const std::string& folder, std::int64_t frame) {
  char name[32];
  std::snprintf(name, sizeof name, "%04lld shot.png", static_cast<long long>(frame));
  return safeFolder(folder) + "/" + name;
}

void Cmh::onFirstFrame() {
  const std::string dir = safeFolder(folder);
  if (dir != folder) sb::log::warn("Cmh: screenshot folder \"" + folder + "\" used as \"" + dir + "\"");
  sb::device::createDirectory(sb::device::screenshotsFolder() + "/" + dir);
}

void Cmh::onFrame() {
  if (!snap) return;
  timecheck += sb::gameTime().deltaTime();
  if (timecheck < kShotInterval) return;
  // Drops any excess over the interval, so a slow frame does not bring the next picture forward.
  timecheck = 0;
  sb::device::saveScreenCapture(shotPath(folder, sb::gameTime().frameCount()));
}

SB_COMPONENT(Cmh);
