#pragma once
// Routines: C++20 coroutines owned by a component, resumed by the runtime between frames.
//
//   sb::Routine MyComp::delayShield() {
//     shield = true;
//     co_await sb::EndOfFrame{};
//     shield = false;
//   }
//   ... start(delayShield());
//
// A routine runs at once until its first wait. It ends when its object is destroyed or deactivated,
// not when its component is disabled.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace sb {

enum class WakeKind : std::uint8_t { None, RealTime, ScaledTime, NextFrame, EndOfFrame };

class Routine {
 public:
  struct promise_type {
    WakeKind kind = WakeKind::None;
    double deadline = 0;        // for RealTime / ScaledTime
    std::int64_t frame = 0;     // for NextFrame: the frame it waits after; EndOfFrame: the frame whose end
    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  Handle release() { return std::exchange(h_, {}); }
  explicit operator bool() const { return static_cast<bool>(h_); }

 private:
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_{};
};

namespace detail {
// Filled in by the runtime; the awaitables read the clocks through it.
double realNow();
double scaledNow();
std::int64_t frameNow();
bool inEndOfFramePhase();
}  // namespace detail

// Wait this many seconds of real (unscaled) time.
struct WaitReal {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().kind = WakeKind::RealTime;
    h.promise().deadline = detail::realNow() + seconds;
  }
  void await_resume() const noexcept {}
};

// Wait this many seconds of scaled (game) time.
struct WaitScaled {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().kind = WakeKind::ScaledTime;
    h.promise().deadline = detail::scaledNow() + seconds;
  }
  void await_resume() const noexcept {}
};

// Resume in the next frame, after its per-frame hooks.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().kind = WakeKind::NextFrame;
    h.promise().frame = detail::frameNow();
  }
  void await_resume() const noexcept {}
};

// Resume at the end of this frame (after rendering); from inside the end-of-frame phase, the next one.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().kind = WakeKind::EndOfFrame;
    h.promise().frame = detail::frameNow() + (detail::inEndOfFramePhase() ? 1 : 0);
  }
  void await_resume() const noexcept {}
};

}  // namespace sb
