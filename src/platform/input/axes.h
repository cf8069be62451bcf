#pragma once
// Named input axes, each from -1 to 1: "Horizontal", "Vertical" (first joystick), "Horizontal2",
// "Vertical2" (second). Touch joysticks, keyboard, gamepads and the headless bot all write here.
#include <string>

namespace sb::input {

float axis(const std::string& name);  // unknown name: 0
void setAxis(const std::string& name, float value);  // clamped to [-1, 1]
void clearAxes();

}  // namespace sb::input
