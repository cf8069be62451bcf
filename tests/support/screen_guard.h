#pragma once
// Sets the screen size for one test and puts the previous one back.
#include "platform/render/camera.h"

namespace sbtest {

class ScreenGuard {
 public:
  ScreenGuard(int w, int h) : w_(sb::Screen::width()), h_(sb::Screen::height()) { sb::Screen::setSize(w, h); }
  ~ScreenGuard() { sb::Screen::setSize(w_, h_); }
  ScreenGuard(const ScreenGuard&) = delete;
  ScreenGuard& operator=(const ScreenGuard&) = delete;

 private:
  int w_, h_;
};

}  // namespace sbtest
