#pragma once
// Where a clip's file is and how long it plays, for sources and the mixer alike.
#include <optional>
#include <string>

namespace sb {

// The file of a clip path ("sounds/hit.wav"): under the running game's assets folder, or the build's
// assets folder when no runtime exists.
std::string clipFile(const std::string& clipPath);

// Seconds of sound, read once from the WAV header; empty (with the reason in *why) when unreadable.
std::optional<float> clipSeconds(const std::string& clipPath, std::string* why = nullptr);

}  // namespace sb
