// The input queue: head access, filters, and pausing the arrival event without losing or repeating a message.
#include <gtest/gtest.h>

#include "core/util/scheduler.h"
#include "link_fixture.h"
#include "midi/midi_input_queue.h"

namespace pw::test {
namespace {

// MessagesArrived drains the queue the way a real handler would: it takes the head while events
// are enabled and messages are pending, and records data1. It then calls onHandle, so a test can
// act on the queue from inside a handler.
class InputQueueTest : public ::testing::Test {
 protected:
  InputQueueTest() {
    queue.MessagesArrived = [this] {
      // Events are checked on every pass. A handler that disables them stops the loop right after
      // its own message and leaves the rest pending.
      while (queue.InputEventsEnabled() && queue.PendingCount() > 0) {
        const MidiMessage message = queue.TakeHead();
        handled.push_back(message.data1);
        if (onHandle) {
          onHandle(message.data1);
        }
      }
    };
  }
  // Each arrival is a note-on whose data1 is the given number, so handled lists messages in the
  // order they were taken.
  void arrive(Byte number) { queue.Receive(MidiMessage::shortMessage(0x90, number, 1)); }

  ManualClock clock;
  MidiInputQueue queue{clock};
  std::vector<int> handled;
  std::function<void(int)> onHandle;
};

TEST_F(InputQueueTest, HeadAccessorsShowTheOldestMessage) {
  // Without the callback nothing is drained, so both messages stay in the queue for the head
  // accessors.
  queue.MessagesArrived = nullptr;
  queue.Receive(MidiMessage::sysExMessage({0xF0, 0x01, 0xF7}));
  queue.Receive(MidiMessage::shortMessage(0xB2, 7, 99));
  EXPECT_EQ(queue.PendingCount(), 2u);
  EXPECT_EQ(queue.HeadSysEx(), (Bytes{0xF0, 0x01, 0xF7}));
  // A SysEx head reports SysExStart as its status, while a short-message head has an empty
  // HeadSysEx.
  EXPECT_EQ(queue.HeadStatus(), SysExStart);
  queue.RemoveHead();
  EXPECT_TRUE(queue.HeadSysEx().empty());
  EXPECT_EQ(queue.HeadStatus(), 0xB2);
  EXPECT_EQ(queue.HeadData1(), 7);
  EXPECT_EQ(queue.HeadData2(), 99);
  queue.RemoveHead();
  queue.RemoveHead();  // on an empty queue: nothing happens
  EXPECT_EQ(queue.PendingCount(), 0u);
  EXPECT_EQ(queue.HeadStatus(), 0);
}

// A filtered status is dropped at Receive. An unfiltered one reaches the handler within the same
// Receive call, since events are enabled.
TEST_F(InputQueueTest, FilteredStatusBytesNeverEnterTheQueue) {
  queue.SetFilter(ActiveSensing, true);
  queue.Receive(MidiMessage::shortMessage(ActiveSensing));
  EXPECT_TRUE(handled.empty());
  queue.SetFilter(ActiveSensing, false);
  queue.Receive(MidiMessage::shortMessage(ActiveSensing, 5));
  EXPECT_EQ(handled, (std::vector<int>{5}));
}

// Re-enabling does not drain inline but schedules a resume on the clock. runDue() delivers 1, 2
// and 3 once each, and advancing further must repeat none.
TEST_F(InputQueueTest, WhileDisabledMessagesWaitAndAreHandledOnceWhenEnabledAgain) {
  queue.SetInputEventsEnabled(false);
  arrive(1);
  arrive(2);
  arrive(3);
  EXPECT_TRUE(handled.empty());
  queue.SetInputEventsEnabled(true);
  EXPECT_TRUE(handled.empty()) << "resuming is an event of its own, after the current handler";
  clock.runDue();
  EXPECT_EQ(handled, (std::vector<int>{1, 2, 3}));
  clock.advance(Milliseconds{100});
  EXPECT_EQ(handled, (std::vector<int>{1, 2, 3}));
}

// The enable inside the handler must not start a second drain. The outer loop resumes after
// onHandle returns and takes 2 and 3, and the 10 ms advance lets any scheduled resume run without
// repeating them.
TEST_F(InputQueueTest, AModalBoxInsideAHandlerLosesAndRepeatsNothing) {
  // Handling message 1 opens a modal box: events off, two messages arrive meanwhile, events back on.
  onHandle = [this](int number) {
    if (number == 1) {
      queue.SetInputEventsEnabled(false);
      arrive(2);
      arrive(3);
      queue.SetInputEventsEnabled(true);
    }
  };
  arrive(1);
  clock.advance(Milliseconds{10});
  EXPECT_EQ(handled, (std::vector<int>{1, 2, 3}));
}

// A Receive during a handler must not call MessagesArrived re-entrantly. The running loop picks up
// message 2, so the depth stays 1 for both.
TEST_F(InputQueueTest, AMessageArrivingInsideAHandlerWaitsForTheRunningLoop) {
  std::vector<int> depth;
  int running = 0;
  onHandle = [&](int number) {
    ++running;
    depth.push_back(running);
    if (number == 1) {
      arrive(2);  // e.g. delivered by a nested event loop
    }
    --running;
  };
  arrive(1);
  EXPECT_EQ(handled, (std::vector<int>{1, 2}));
  EXPECT_EQ(depth, (std::vector<int>{1, 1}));
}

// The first enable drains 1, and its handler disables events again, so 2 stays pending. Only the
// second enable schedules another drain that takes it.
TEST_F(InputQueueTest, AHandlerThatLeavesEventsDisabledStopsTheLoopUntilTheyAreEnabled) {
  onHandle = [this](int number) {
    if (number == 1) {
      queue.SetInputEventsEnabled(false);
    }
  };
  queue.SetInputEventsEnabled(false);
  arrive(1);
  arrive(2);
  queue.SetInputEventsEnabled(true);
  clock.runDue();
  EXPECT_EQ(handled, (std::vector<int>{1}));
  EXPECT_EQ(queue.PendingCount(), 1u);
  queue.SetInputEventsEnabled(true);
  clock.runDue();
  EXPECT_EQ(handled, (std::vector<int>{1, 2}));
}

// The same through MidiLink: the dispatcher opens a question box while two more dumps arrive.
using LinkPauseTest = LinkFixture;

// openAll() opens the QS input on device 0, so ports.receive(0, ...) feeds the link. The two dumps
// arriving while the box is open must be dispatched after the first, once each and in order.
TEST_F(LinkPauseTest, DumpsArrivingDuringAQuestionBoxAreDispatchedOnceEachInOrder) {
  openAll();
  const Bytes first{0xF0, 0, 0, 0x0E, 0x0E, 0x02, 0x01, 0xF7};
  const Bytes second{0xF0, 0, 0, 0x0E, 0x0E, 0x02, 0x02, 0xF7};
  const Bytes third{0xF0, 0, 0, 0x0E, 0x0E, 0x02, 0x03, 0xF7};
  link.Intake.dispatchReceived = [&](const Bytes& message) {
    handoffs.push_back(hexList(message));
    if (message == first) {
      link.SetInputEventsEnabled(false);  // Ask_OkCancel opens
      ports.receive(0, second);
      ports.receive(0, third);
      link.SetInputEventsEnabled(true);  // and closes
    }
  };
  ports.receive(0, first);
  clock.runDue();
  EXPECT_EQ(handoffs, (std::vector<std::string>{hexList(first), hexList(second), hexList(third)}));
}

}  // namespace
}  // namespace pw::test
