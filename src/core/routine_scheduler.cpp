/*
 * Runs coroutines in passes: Start runs the first one, and RunFrame resumes those whose wait is
 * over. A co_await stores its wait in the promise, which Due later compares with the clock or
 * frame counter. Stopping only marks an entry; Resume or Compact then destroys the coroutine.
 * depth_ counts nested passes and holds off erasing, so entries keep their places while a pass
 * runs.
 */
#include "core/routine_scheduler.h"

#include <algorithm>

namespace ss {

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
  wait = Wait::Seconds;
  // The wait counts from the clock at this moment, so lateness is not made up: a 0.5 s wait due at
  // 10.5 but resumed at 10.6 is followed by one due at 11.1.
  waitStart = scheduler->Clock().Now();
  waitSeconds = w.seconds;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForNextFrame) {
  wait = Wait::NextFrame;
  waitFrame = scheduler->FrameNumber();
  return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) {
      handle_.destroy();
    }
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) {
    handle_.destroy();
  }
}

RoutineScheduler::~RoutineScheduler() {
  for (Entry& e : entries_) {
    if (e.handle) {
      e.handle.destroy();
    }
  }
}

RoutineId RoutineScheduler::Start(const void* owner, std::string_view name, Routine routine) {
  // Ownership of the coroutine frame moves to the entry here; otherwise the Routine parameter's
  // destructor would destroy it too.
  Routine::Handle handle = routine.Release();
  if (!handle) {
    return 0;
  }
  handle.promise().scheduler = this;
  const RoutineId id = nextId_++;
  entries_.push_back(Entry{id, owner, std::string(name), handle});
  // The vector may grow during the first pass, so resume through the id, not a reference.
  Resume(entries_.back());
  if (depth_ == 0) {
    Compact();
  }
  return id;
}

void RoutineScheduler::Resume(Entry& entryRef) {
  const RoutineId id = entryRef.id;
  Routine::Handle handle = entryRef.handle;
  handle.promise().wait = Routine::promise_type::Wait::None;
  entryRef.running = true;
  ++depth_;
  handle.resume();
  --depth_;
  // The pass may have started routines and reallocated the vector, so entryRef may dangle. The id
  // still finds the entry, since nothing is erased while depth_ is above 0.
  auto it =
      std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
  it->running = false;
  if (handle.done() || it->stopped) {
    handle.destroy();
    it->handle = {};
    it->stopped = true;
  }
}

bool RoutineScheduler::Due(const Entry& e) const {
  if (e.stopped || !e.handle || e.running) {
    return false;
  }
  const auto& p = e.handle.promise();
  switch (p.wait) {
    case Routine::promise_type::Wait::Seconds:
      return clock_.Now() - p.waitStart >= p.waitSeconds;
    case Routine::promise_type::Wait::NextFrame:
      // A wait begun in frame 5 needs frame 6, so a routine runs at most one pass per frame from
      // here.
      return frame_ > p.waitFrame;
    case Routine::promise_type::Wait::None:
      return false;
  }
  return false;
}

void RoutineScheduler::RunFrame() {
  ++frame_;
  // Routines started during this pass are appended; they had their first pass already.
  const std::size_t count = entries_.size();
  ++depth_;
  for (std::size_t i = 0; i < count; ++i) {
    if (Due(entries_[i])) {
      Resume(entries_[i]);
    }
  }
  // Lowered before Compact, which erases entries only at depth 0.
  --depth_;
  Compact();
}

void RoutineScheduler::Stop(const void* owner, std::string_view name) {
  for (Entry& e : entries_) {
    // Routines started without a name are left alone, even when the requested name is empty.
    if (!e.stopped && e.owner == owner && !e.name.empty() && e.name == name) {
      e.stopped = true;
    }
  }
  if (depth_ == 0) {
    Compact();
  }
}

void RoutineScheduler::Stop(RoutineId id) {
  for (Entry& e : entries_) {
    if (e.id == id) {
      e.stopped = true;
    }
  }
  if (depth_ == 0) {
    Compact();
  }
}

void RoutineScheduler::StopAll(const void* owner) {
  for (Entry& e : entries_) {
    if (e.owner == owner) {
      e.stopped = true;
    }
  }
  if (depth_ == 0) {
    Compact();
  }
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [id](const Entry& e) { return e.id == id && !e.stopped; });
}

int RoutineScheduler::CountRunning(const void* owner, std::string_view name) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return !e.stopped && e.owner == owner && e.name == name;
  }));
}

std::size_t RoutineScheduler::RunningCount() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

// Destroying and erasing are separate steps: a frame may go during a pass, but its entry stays
// until depth 0 because RunFrame walks by index.
void RoutineScheduler::Compact() {
  // A stopped routine that is not running now can be destroyed; a running one is destroyed by
  // Resume when its pass suspends.
  for (Entry& e : entries_) {
    if (e.stopped && e.handle && !e.running) {
      e.handle.destroy();
      e.handle = {};
    }
  }
  if (depth_ == 0) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry& e) { return e.stopped && !e.handle; }),
                   entries_.end());
  }
}

}  // namespace ss
