// Routines: code that runs over several frames, written as C++ coroutines.
//
//   rt::Routine kumar::spin() {
//     for (int i = 0; i < steps; ++i) { object().rotate(22.5f); co_await rt::seconds(interval); }
//   }
//
// Starting a routine runs it at once up to its first wait. A wait for N seconds is due on the
// first later frame on which N seconds of frame time have passed; a wait for the end of the
// frame resumes after the frame has been drawn; a wait until a condition resumes on the first
// later frame on which it holds. Routines go on while their object is hidden and end when it is
// removed or the scene unloads.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace rt {

struct Wait {
  enum class Kind { none, seconds, end_of_frame, until };
  Kind kind = Kind::none;
  float seconds = 0;         // length of a seconds wait
  float elapsed = 0;         // frame time counted so far
  uint64_t since_frame = 0;  // the frame in which the wait began
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type {
    Wait wait;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { reset(); }

  Handle release() { return std::exchange(handle_, {}); }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Awaitable that records its wait in the routine's promise and suspends.
struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};

inline WaitAwaiter seconds(float s) { return WaitAwaiter{Wait{Wait::Kind::seconds, s, 0, 0, {}}}; }
inline WaitAwaiter end_of_frame() { return WaitAwaiter{Wait{Wait::Kind::end_of_frame, 0, 0, 0, {}}}; }
inline WaitAwaiter until(std::function<bool()> condition) {
  return WaitAwaiter{Wait{Wait::Kind::until, 0, 0, 0, std::move(condition)}};
}

}  // namespace rt
