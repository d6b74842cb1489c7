/*
 * Drives RoutineScheduler with small coroutines that record their passes while a GameClock
 * advances at 60 frames a second. Start runs a routine up to its first wait before returning, and
 * each RunFrame then resumes those whose wait is due. Routines are stopped and counted by owner
 * address and name, or followed by the id that Start returns.
 */
#include "core/routine_scheduler.h"

#include <gtest/gtest.h>

#include <vector>

namespace ss {
namespace {

// The clock is declared before the scheduler because the scheduler is constructed from it.
struct Clocked {
  GameClock clock;
  RoutineScheduler routines{clock};
  int frame = 0;
  // Frame k at k/60 seconds, as the hosts run them.
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) {
      ++frame;
      // Time is derived from the frame count instead of being summed, so frame 30 is exactly 0.5.
      // It is set before RunFrame so that resumed routines read the new time.
      clock.SetFrameTime(static_cast<float>(frame / 60.0));
      routines.RunFrame();
    }
  }
};

// Never finishes by itself. It keeps references to the log and clock, so both must outlive its
// last pass.
Routine Ticker(std::vector<float>& log, const GameClock& clock, float interval) {
  for (;;) {
    log.push_back(clock.Now());
    co_await WaitForSeconds{interval};
  }
}

TEST(RoutineScheduler, FirstPassRunsInsideStartAndWaitsResumeOnFirstDueFrame) {
  Clocked c;
  std::vector<float> log;
  const int owner = 0;
  c.routines.Start(&owner, "Tick", Ticker(log, c.clock, 0.5f));
  ASSERT_EQ(log.size(), 1u);  // before Start returned
  c.RunFrames(29);            // 29/60 < 0.5
  EXPECT_EQ(log.size(), 1u);
  c.RunFrames(1);  // 30/60 = 0.5: exactly due
  ASSERT_EQ(log.size(), 2u);
  EXPECT_FLOAT_EQ(log[1], 0.5f);
}

TEST(RoutineScheduler, StopByNameEndsEveryRoutineOfThatNameOnThatOwnerOnly) {
  Clocked c;
  std::vector<float> a, b, other;
  // Both owners hold 0; only their addresses tell them apart.
  const int owner1 = 0, owner2 = 0;
  c.routines.Start(&owner1, "Tick", Ticker(a, c.clock, 0.1f));
  c.routines.Start(&owner1, "Tick", Ticker(b, c.clock, 0.1f));
  c.routines.Start(&owner2, "Tick", Ticker(other, c.clock, 0.1f));
  EXPECT_EQ(c.routines.CountRunning(&owner1, "Tick"), 2);
  c.routines.Stop(&owner1, "Tick");
  c.RunFrames(60);
  EXPECT_EQ(a.size(), 1u);
  EXPECT_EQ(b.size(), 1u);
  EXPECT_GT(other.size(), 5u);
  EXPECT_EQ(c.routines.RunningCount(), 1u);
}

Routine NextFrames(int& passes) {
  for (;;) {
    ++passes;
    co_await WaitForNextFrame{};
  }
}

TEST(RoutineScheduler, NextFrameWaitResumesEveryFrameAndObjectRoutinesStopById) {
  Clocked c;
  int passes = 0;
  const int owner = 0;
  const RoutineId id = c.routines.Start(&owner, NextFrames(passes));
  c.RunFrames(3);
  // One pass inside Start plus one for each of the three frames.
  EXPECT_EQ(passes, 4);
  EXPECT_TRUE(c.routines.IsRunning(id));
  c.routines.Stop(id);
  c.RunFrames(3);
  EXPECT_EQ(passes, 4);
  EXPECT_FALSE(c.routines.IsRunning(id));
}

struct SelfStopper {
  RoutineScheduler* routines = nullptr;
  int passes = 0;
  std::vector<int> startedLog;
  Routine StopsItself() {
    ++passes;
    co_await WaitForNextFrame{};
    ++passes;
    // The coroutine is still executing here, so the code up to the next co_await still runs.
    routines->Stop(this, "Self");  // ends the running routine when this pass suspends
    co_await WaitForNextFrame{};
    ++passes;  // never reached
  }
  Routine Starter() {
    // Starting from inside a pass runs the new routine's first pass at once.
    routines->Start(this, "Inner", Inner());
    startedLog.push_back(1);
    co_return;
  }
  Routine Inner() {
    startedLog.push_back(0);
    co_await WaitForSeconds{10};
  }
};

TEST(RoutineScheduler, StoppingAndStartingFromInsideAPassIsSafe) {
  Clocked c;
  SelfStopper s;
  s.routines = &c.routines;
  c.routines.Start(&s, "Self", s.StopsItself());
  c.RunFrames(5);
  EXPECT_EQ(s.passes, 2);
  c.routines.Start(&s, "Starter", s.Starter());
  // Inner logs 0 before Start returns to Starter, which then logs 1.
  EXPECT_EQ(s.startedLog, (std::vector<int>{0, 1}));
  EXPECT_EQ(c.routines.CountRunning(&s, "Inner"), 1);
  EXPECT_EQ(c.routines.CountRunning(&s, "Starter"), 0);  // finished in its first pass
}

}  // namespace
}  // namespace ss
