// Faults in the replies and the time a MIDI cable takes, on a manual clock.
#include <gtest/gtest.h>

#include "core/sysex/catalogue.h"
#include "instrument_fixture.h"

namespace pw::test {
namespace {

using std::chrono::milliseconds;

// With dropEvery 3, the third and sixth of seven global requests get no reply. `ask` turns an
// empty exchange into nullopt, so the answered indices are 1, 2, 4, 5 and 7.
TEST(Faults, EveryNthReplyIsDropped) {
  Instrument qs(VirtualQsOptions{.faults = {.dropEvery = 3}});
  std::vector<std::size_t> answered;
  for (std::size_t i = 1; i <= 7; ++i)
    if (qs.ask(globalRequest())) answered.push_back(i);
  EXPECT_EQ(answered, (std::vector<std::size_t>{1, 2, 4, 5, 7}));
  // The seventh request was answered, so the last log entry is that exchange, and its note must
  // name the global data.
  EXPECT_NE(qs.qs.log().back().note.find("global data"), std::string::npos);
}

// With truncateEvery 2 and truncateBy 1, only the second reply is cut. It is one byte short and
// still ends in F7. Its bytes before F7 match the first reply's, so the byte that goes is the one
// just before F7. The third reply is whole again.
TEST(Faults, EveryNthReplyLosesBytesButKeepsItsEnd) {
  Instrument qs(VirtualQsOptions{.faults = {.truncateEvery = 2, .truncateBy = 1}});
  const auto first = qs.ask(editProgramRequest(0));
  const auto second = qs.ask(editProgramRequest(0));
  const auto third = qs.ask(editProgramRequest(0));
  ASSERT_TRUE(first && second && third);
  EXPECT_EQ(first->size(), ProgramDumpLength);
  EXPECT_EQ(second->size(), ProgramDumpLength - 1);
  EXPECT_EQ(second->back(), 0xF7);
  EXPECT_TRUE(std::equal(second->begin(), second->end() - 1, first->begin()));
  EXPECT_EQ(*third, *first);
}

// A cut of 1000 bytes is longer than the global dump. The cut stops short of the framing, so only
// F0 and F7 remain.
TEST(Faults, ATruncationLongerThanTheReplyLeavesF0AndF7) {
  Instrument qs(VirtualQsOptions{.faults = {.truncateEvery = 1, .truncateBy = 1000}});
  EXPECT_EQ(qs.ask(globalRequest()), (Bytes{0xF0, 0xF7}));
}

// `exchange` runs only the timers due at time zero, so it returns nothing. `replies` is cleared
// only by `exchange`, so the reply shows up there once the clock reaches 50 ms, and not at 49.
TEST(Faults, DelayedRepliesArriveWhenTheirTimeHasCome) {
  Instrument qs(VirtualQsOptions{.faults = {.delay = milliseconds(50)}});
  EXPECT_TRUE(qs.exchange(globalRequest()).empty());
  qs.clock.advance(milliseconds(49));
  EXPECT_TRUE(qs.replies.empty());
  qs.clock.advance(milliseconds(1));
  ASSERT_EQ(qs.replies.size(), 1u);
  EXPECT_EQ(qs.replies[0], DefaultGlobalDump());
}

// The first reply is due at 40 ms. Clearing the faults would make the second reply due at once,
// yet both appear together at 40 ms with the program dump first.
TEST(Faults, RepliesKeepTheirOrderWhenTheDelayShrinksBetweenThem) {
  Instrument qs(VirtualQsOptions{.faults = {.delay = milliseconds(40)}});
  qs.qs.receive(editProgramRequest(0));
  qs.qs.setFaults({});
  qs.qs.receive(globalRequest());
  qs.clock.advance(milliseconds(40));
  ASSERT_EQ(qs.replies.size(), 2u);
  EXPECT_EQ(qs.replies[0].size(), ProgramDumpLength);
  EXPECT_EQ(qs.replies[1].size(), GlobalDumpLength);
}

// 416 bytes at 320 us each gives 133120 us. At 133 ms the reply is not due yet, and by 134 ms it
// has arrived. `lastReplyDone` reports the exact wire time, not the clock step.
TEST(WireSpeed, AProgramRequestTakesTheWireTimeOfAllItsBytes) {
  Instrument qs(VirtualQsOptions{.wireSpeed = true});
  qs.qs.receive(editProgramRequest(0));
  // 8 bytes in and 408 out at 320 microseconds each.
  const Microseconds roundTrip = wireTime(8 + ProgramDumpLength);
  EXPECT_EQ(roundTrip, Microseconds(133120));
  qs.clock.advance(milliseconds(133));
  EXPECT_TRUE(qs.replies.empty());
  qs.clock.advance(milliseconds(1));
  ASSERT_EQ(qs.replies.size(), 1u);
  EXPECT_EQ(qs.replies[0].size(), ProgramDumpLength);
  EXPECT_EQ(qs.qs.lastReplyDone(), roundTrip);
}

// The later requests arrive while the first dump is still going out. The output line therefore
// runs back to back: 8 + 408 + 31 + 408 = 855 bytes, or 273600 us, well inside the second allowed.
TEST(WireSpeed, MessagesInARowQueueOnTheirLines) {
  Instrument qs(VirtualQsOptions{.wireSpeed = true});
  qs.qs.receive(editProgramRequest(0));
  qs.qs.receive(globalRequest());
  qs.qs.receive(editProgramRequest(0));
  qs.clock.advance(milliseconds(1000));
  ASSERT_EQ(qs.replies.size(), 3u);
  EXPECT_EQ(qs.replies[1].size(), GlobalDumpLength);
  // The output line never rests once the first request is in: 8 bytes in, then 408 + 31 + 408 bytes out.
  EXPECT_EQ(qs.qs.lastReplyDone(), wireTime(8 + 2 * ProgramDumpLength + GlobalDumpLength));
}

// 11 bytes at 320 us is 3520 us, so nothing is logged after 3 ms. The entry made during the next
// step carries 4000, the clock's time after that advance, rather than 3520.
TEST(WireSpeed, AnEditTakesEffectOnlyOnceItHasArrived) {
  Instrument qs(VirtualQsOptions{.wireSpeed = true});
  qs.qs.receive(Build_EditMessage({.mode = PanelMode::Global, .function = 0, .page = 0, .pot = 2}, 5));
  EXPECT_EQ(qs.qs.log().size(), 0u);
  qs.clock.advance(milliseconds(3));  // 11 bytes: 3.52 ms
  EXPECT_EQ(qs.qs.log().size(), 0u);
  qs.clock.advance(milliseconds(1));
  ASSERT_EQ(qs.qs.log().size(), 1u);
  EXPECT_EQ(qs.qs.log().back().at, Microseconds(4000));
}

// The 7-byte request takes 2240 us, then the 10 ms fault delay, then 31 bytes take 9920 us, for
// 22160 us in all.
TEST(WireSpeed, DelayAndWireTimeAddUp) {
  Instrument qs(VirtualQsOptions{.wireSpeed = true, .faults = {.delay = milliseconds(10)}});
  qs.qs.receive(globalRequest());
  qs.clock.advance(milliseconds(100));
  EXPECT_EQ(qs.qs.lastReplyDone(), wireTime(7) + Microseconds(10000) + wireTime(GlobalDumpLength));
  EXPECT_EQ(qs.replies.size(), 1u);
}

// A pending reply holds one timer on the clock. Destroying the instrument must cancel it, so the
// later advance calls nothing on a destroyed object.
TEST(Lifetime, AnInstrumentGoneBeforeItsRepliesLeavesNoTimerBehind) {
  ManualClock clock;
  {
    VirtualQs qs(clock, VirtualQsOptions{.wireSpeed = true});
    qs.receive(editProgramRequest(0));
    EXPECT_EQ(clock.activeTimers(), 1u);
  }
  EXPECT_EQ(clock.activeTimers(), 0u);
  clock.advance(milliseconds(1000));
}

}  // namespace
}  // namespace pw::test
