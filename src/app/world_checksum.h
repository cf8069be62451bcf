#pragma once
// A fingerprint of the world after a frame: the scene, the wallet and every active body's placement, bit for
// bit. Two runs that agree on it frame by frame are playing the same game.
#include <cstdint>

namespace sb {
class Runtime;
}

namespace sb::app {

std::uint64_t worldChecksum(Runtime& rt);

}  // namespace sb::app
