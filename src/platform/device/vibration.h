#pragma once
// One short vibration: rumble on the connected game controllers, or, where none can, a "vibrate" log line.
namespace sb::device {

void vibrate();

}  // namespace sb::device
