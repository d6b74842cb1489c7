#pragma once

// Timed routines on the game thread, written as C++20 coroutines:
//
//   Routine Blink(Element& e) {
//     for (;;) { e.SetActive(!e.ActiveSelf()); co_await WaitForSeconds{0.5f}; }
//   }
//   scheduler.Start(owner, "Blink", Blink(element));
//
// Starting a routine runs its first pass before Start returns. A wait of N seconds resumes on the
// first frame at which at least N seconds of GameClock have passed since the wait began.

#include <coroutine>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_clock.h"

namespace ss {

class RoutineScheduler;

// Awaitables a routine may co_await.
struct WaitForSeconds {
  float seconds;
};
struct WaitForNextFrame {};

class Routine {
 public:
  struct promise_type {
    // Set while the routine is suspended on a wait.
    enum class Wait { None, Seconds, NextFrame } wait = Wait::None;
    float waitStart = 0.0f;
    float waitSeconds = 0.0f;
    uint64_t waitFrame = 0;
    RoutineScheduler* scheduler = nullptr;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    // Lazy start: the scheduler runs the first pass inside Start.
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {}

    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(WaitForNextFrame);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle h) : handle_(h) {}
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }
  Handle handle_{};
};

// Identifies one started routine; 0 is never used.
using RoutineId = uint64_t;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const GameClock& clock) : clock_(clock) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Starts a routine on `owner` under `name` (stoppable by that name); runs its first pass now.
  RoutineId Start(const void* owner, std::string_view name, Routine routine);
  // Starts a routine as an object: it cannot be stopped by name and ends by itself.
  RoutineId Start(const void* owner, Routine routine) {
    return Start(owner, {}, std::move(routine));
  }

  // Ends every routine of that name on that owner at once (also one that is running now: it ends
  // when its current pass suspends).
  void Stop(const void* owner, std::string_view name);
  void Stop(RoutineId id);
  void StopAll(const void* owner);
  bool IsRunning(RoutineId id) const;
  // How many live routines have that name on that owner.
  int CountRunning(const void* owner, std::string_view name) const;
  std::size_t RunningCount() const;

  // Called once per frame, after the clock moved: resumes every due routine in start order.
  void RunFrame();

  const GameClock& Clock() const { return clock_; }
  uint64_t FrameNumber() const { return frame_; }

 private:
  struct Entry {
    RoutineId id;
    const void* owner;
    std::string name;
    Routine::Handle handle;
    bool stopped = false;
    bool running = false;
  };
  bool Due(const Entry& e) const;
  // Runs one pass; afterwards a finished or stopped routine is destroyed.
  void Resume(Entry& e);
  void Compact();

  const GameClock& clock_;
  std::vector<Entry> entries_;
  RoutineId nextId_ = 1;
  uint64_t frame_ = 0;
  int depth_ = 0;  // > 0 while a pass runs; entries are then only appended or marked
};

}  // namespace ss
