#pragma once
// Screenshot recorder: while snap is on, saves a picture every half second of game time, named after the
// frame counter, into its folder under the data folder's "screenshots" folder.
#include <cstdint>
#include <string>

#include "platform/runtime/fields.h"

class Cmh : public sb::Behavior {
 public:
  std::string folder = "ScreenshotFolder";
  bool snap = false;
  float timecheck = 0;
  static void describe(sb::FieldTable<Cmh>& t);

  // The folder as a relative path: roots, "." and ".." are dropped, so scene data cannot send pictures out
  // of the screenshots folder. Empty: the default folder.
  static std::string safeFolder(const std::string& folder);
  // "<folder>/0312 shot.png" for frame 312.
  static std::string shotPath(const std::string& folder, std::int64_t frame);

  void onFirstFrame() override;
  void onFrame() override;
};
