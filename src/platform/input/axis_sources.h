#pragma once
// Each input source (keyboard, a gamepad, a touch stick, the bot) keeps its own value of a named axis;
// sb::input::axis() answers the strongest of them, so no source overwrites another.
#include <string>

namespace sb::input {

// source is any address that identifies the writer for as long as it writes (usually `this`).
void setSourceAxis(const void* source, const std::string& name, float value);  // clamped to [-1, 1]
// Forgets every value the source wrote (a stick let go, a pad unplugged).
void clearSource(const void* source);

}  // namespace sb::input
