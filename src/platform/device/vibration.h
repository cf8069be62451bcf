#pragma once
// One short vibration: rumble on the connected game controllers, else the device's own haptic motor (a
// phone's vibrator, a rumble device), or, where there is none, a "vibrate" log line.
namespace sb::device {

void vibrate();

}  // namespace sb::device
