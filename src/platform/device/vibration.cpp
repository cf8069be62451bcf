#include "platform/device/vibration.h"

#include "platform/input/input_service.h"
#include "platform/runtime/log.h"

namespace sb::device {

void vibrate() {
  constexpr float kStrength = 0.75f;
  constexpr std::uint32_t kMilliseconds = 250;
  if (InputService* input = InputService::find(); input && input->rumble(kStrength, kMilliseconds)) return;
  log::info("vibrate");
}

}  // namespace sb::device
