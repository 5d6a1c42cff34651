// The two sends under the OFF-LINE rule, the record of the last SysEx and the delayed send.
#include <gtest/gtest.h>

#include "core/sysex/catalogue.h"
#include "link_fixture.h"

namespace pw::test {
namespace {

using SendsTest = LinkFixture;

// One off-line case: the link state, the delivery asked for, and whether both messages reach the
// output.
struct OffLineCase {
  const char* name;
  LinkState state;
  Delivery delivery;
  bool leaves;
};

class OffLineRuleTest : public LinkFixture, public ::testing::WithParamInterface<OffLineCase> {};

// Whether or not anything leaves, the SysEx is still recorded as the last one sent.
TEST_P(OffLineRuleTest, BothSendsObeyTheSwitchUnlessToldToSendRegardless) {
  const OffLineCase& c = GetParam();
  openAll();
  state.OnLineState = c.state;
  link.SendSysEx(globalRequest(), c.delivery);
  link.SendShort(0x90, 60, 100, c.delivery);
  if (c.leaves) {
    EXPECT_EQ(ports.sent, (std::vector<Bytes>{globalRequest(), Bytes{0x90, 60, 100}}));
  } else {
    EXPECT_TRUE(ports.sent.empty());
  }
  EXPECT_EQ(link.LastSysExSent(), globalRequest());
}

INSTANTIATE_TEST_SUITE_P(
    Sends, OffLineRuleTest,
    ::testing::Values(OffLineCase{"OnLine", LinkState::OnLine, Delivery::UnlessOffLine, true},
                      OffLineCase{"OffLine", LinkState::OffLine, Delivery::UnlessOffLine, false},
                      OffLineCase{"OffLineRegardless", LinkState::OffLine, Delivery::EvenOffLine, true},
                      OffLineCase{"OnLineRegardless", LinkState::OnLine, Delivery::EvenOffLine, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The byte count follows the status. Program change (0xC_) and channel pressure (0xD_) take one
// data byte, controllers take two, 0xFC takes none, and a first byte under 0x80 sends nothing.
TEST_F(SendsTest, ShortMessagesLeaveWithAsManyBytesAsTheirStatusCallsFor) {
  openAll();
  link.SendShort(programChange(3, 17));
  link.SendShort(0xD0, 64, 99);  // channel pressure
  link.SendShort(0xB1, 7, 100);
  link.SendShort(0xFC, 1, 2);  // stop
  link.SendShort(0x45, 1, 2);  // no status at all: nothing leaves
  EXPECT_EQ(ports.sent, (std::vector<Bytes>{{0xC3, 17}, {0xD0, 64}, {0xB1, 7, 100}, {0xFC}}));
}

TEST_F(SendsTest, NothingLeavesWhileTheOutputIsClosedButTheLastSysExIsKept) {
  link.SendSysEx(editProgramRequest(0));
  EXPECT_TRUE(ports.sent.empty());
  EXPECT_EQ(link.LastSysExSent(), editProgramRequest(0));
}

// 128 program dumps, each re-addressed to its own number, all go out unsplit and in call order.
TEST_F(SendsTest, ABurstLeavesWholeAndInCallOrder) {
  openAll();
  std::vector<Bytes> burst;
  for (int i = 0; i < 128; ++i) {
    burst.push_back(readdress(DefaultProgramDump(), 0x00, static_cast<Byte>(i)));
    link.SendSysEx(burst.back());
  }
  EXPECT_EQ(ports.sent, burst);
}

// The default delay is 50 ms. The send happens once, and the pending flag clears when it fires.
TEST_F(SendsTest, DelayedSendLeavesOnceAfterFiftyMilliseconds) {
  openAll();
  link.SendSysExDelayed(userProgramRequest(5));
  clock.advance(Milliseconds{49});
  EXPECT_TRUE(ports.sent.empty());
  EXPECT_TRUE(link.DelayedSendPending());
  clock.advance(Milliseconds{1});
  EXPECT_EQ(ports.sent, (std::vector<Bytes>{userProgramRequest(5)}));
  EXPECT_FALSE(link.DelayedSendPending());
  clock.advance(Milliseconds{500});
  EXPECT_EQ(ports.sent.size(), 1u);
}

// The second request at 100 ms replaces the first and fires 100 ms later, at 200 ms. The first
// request never leaves.
TEST_F(SendsTest, DelayedSendTakesTheCallersIntervalAndANewRequestReplacesAWaitingOne) {
  openAll();
  link.SendSysExDelayed(userProgramRequest(1), Milliseconds{150});
  clock.advance(Milliseconds{100});
  link.SendSysExDelayed(userProgramRequest(2), Milliseconds{100});
  clock.advance(Milliseconds{99});
  EXPECT_TRUE(ports.sent.empty());
  clock.advance(Milliseconds{1});
  EXPECT_EQ(ports.sent, (std::vector<Bytes>{userProgramRequest(2)}));
}

// The off-line check happens when the timer fires, not when the send is asked for. The held-back
// message still counts as the last SysEx.
TEST_F(SendsTest, DelayedSendObeysTheSwitchAsItStandsWhenTheTimerFires) {
  openAll();
  link.SendSysExDelayed(userProgramRequest(9));
  state.OnLineState = LinkState::OffLine;
  clock.advance(Milliseconds{50});
  EXPECT_TRUE(ports.sent.empty());
  EXPECT_EQ(link.LastSysExSent(), userProgramRequest(9));
}

// After CancelDelayedSend the timer sends nothing, even well past the delay.
TEST_F(SendsTest, ACancelledDelayedSendNeverLeaves) {
  openAll();
  link.SendSysExDelayed(userProgramRequest(9));
  link.CancelDelayedSend();
  clock.advance(Milliseconds{100});
  EXPECT_TRUE(ports.sent.empty());
}

}  // namespace
}  // namespace pw::test
