// The manual clock that stands in for the user-interface timers in every test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/scheduler.h"

namespace pw::test {
namespace {

// Both 10 ms timers have the same due time, and they fire in the order they were started, a before
// b. The 9 ms advance stops one millisecond short of that time. The second advance runs every due
// timer and stamps each with its own due time, not with the end time, and still leaves the clock
// at 9 + 100 = 109.
TEST(ManualClockTest, TimersFireInDueOrderAndAtTheirTime) {
  ManualClock clock;
  std::vector<std::string> fired;
  clock.startOneShot(Milliseconds{30}, [&] { fired.push_back("c@" + std::to_string(clock.now().count())); });
  clock.startOneShot(Milliseconds{10}, [&] { fired.push_back("a@" + std::to_string(clock.now().count())); });
  clock.startOneShot(Milliseconds{10}, [&] { fired.push_back("b@" + std::to_string(clock.now().count())); });
  clock.advance(Milliseconds{9});
  EXPECT_TRUE(fired.empty());
  clock.advance(Milliseconds{100});
  EXPECT_EQ(fired, (std::vector<std::string>{"a@10", "b@10", "c@30"}));
  EXPECT_EQ(clock.now(), Milliseconds{109});
  EXPECT_EQ(clock.activeTimers(), 0u);
}

TEST(ManualClockTest, RepeatingTimersFireEveryIntervalUntilCancelled) {
  ManualClock clock;
  int ticks = 0;
  Scheduler::TimerId id = 0;
  // The callback reads id by reference, so it sees the value stored after startRepeating returns.
  // On the third tick it cancels its own timer.
  id = clock.startRepeating(Milliseconds{20}, [&] {
    if (++ticks == 3) {
      clock.cancel(id);
    }
  });
  // Ticks fall at 20 and 40, so 55 ms gives two. The long advance adds only the tick at 60, and
  // the cancel then stops the timer.
  clock.advance(Milliseconds{55});
  EXPECT_EQ(ticks, 2);
  clock.advance(Milliseconds{1000});
  EXPECT_EQ(ticks, 3);
}

TEST(ManualClockTest, TimersStartedByCallbacksFireWithinTheSameAdvance) {
  ManualClock clock;
  std::vector<long> at;
  // Timers started inside a callback count from that callback's time, 10. The zero delay fires at
  // 10 and the 15 ms one at 25, both before the advance ends at 30.
  clock.startOneShot(Milliseconds{10}, [&] {
    at.push_back(clock.now().count());
    clock.startOneShot(Milliseconds{0}, [&] { at.push_back(clock.now().count()); });
    clock.startOneShot(Milliseconds{15}, [&] { at.push_back(clock.now().count()); });
  });
  clock.advance(Milliseconds{30});
  EXPECT_EQ(at, (std::vector<long>{10, 10, 25}));
}

// Restarting at 5 ms replaces the waiting callback and moves the due time to 15, so at 14 nothing
// has run. Leaving the block destroys the timer, and the run started last never fires.
TEST(SingleTimerTest, StartingAgainReplacesTheWaitingRunAndDestructionStopsIt) {
  ManualClock clock;
  int runs = 0;
  {
    SingleTimer timer(clock);
    timer.startOneShot(Milliseconds{10}, [&] { ++runs; });
    clock.advance(Milliseconds{5});
    timer.startOneShot(Milliseconds{10}, [&] { runs += 10; });
    clock.advance(Milliseconds{9});
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(timer.isActive());
    clock.advance(Milliseconds{1});
    EXPECT_EQ(runs, 10);
    EXPECT_FALSE(timer.isActive());
    timer.startOneShot(Milliseconds{10}, [&] { runs += 100; });
  }
  clock.advance(Milliseconds{50});
  EXPECT_EQ(runs, 10);
}

}  // namespace
}  // namespace pw::test
