// Reading a transmitted user bank back: slots the instrument holds differently, or that never came back, are found
// and sent again.
#include "session/bank_verify.h"
#include "core/program/program_name.h"
#include "session_fixture.h"
#include "virtualqs/user_memory.h"

namespace pw::test {
namespace {

// SetUp fills the user bank in the tables with 128 dumps, each addressed to its slot and named
// "Sent n", and transmits them. It then lets 2000 ms pass and gives verify the transmitted
// programs, which are what the read-back must match.
class BankVerifyTest : public VirtualQsSessionTest {
 protected:
  void SetUp() override {
    BankTables& banks = session.banks();
    (void)banks.Open_BankCache(UserBank);
    for (int slot = 0; slot < ProgramsPerBank; ++slot) {
      Bytes program = readdress(DefaultProgramDump(), 0x00, static_cast<Byte>(slot));
      Rename_Program("Sent " + std::to_string(slot), program);
      ASSERT_TRUE(banks.setProgram(UserBank, slot, program).ok());
    }
    ASSERT_TRUE(session.Transmit_Bank(TransmitPrograms, UserBank));
    session.bankTransmit().Start(true, false, false);
    clock.advance(Milliseconds{2000});
    verify.Expect(session.bankTransmit().programs());
  }

  // Starts the read-back and steps the clock 50 ms at a time until the pool is idle, giving up
  // after 400 steps, which is 20 s of clock time.
  void readBack() {
    verify.Read_Back();
    for (int step = 0; step < 400 && session.pool().PoolKind != PoolIdle; ++step) clock.advance(Milliseconds{50});
  }

  BankVerify verify{session, DumpKind::Program};
};

TEST_F(BankVerifyTest, ABankThatCameBackEqualHasNoDifferingSlot) {
  readBack();
  const auto differing = verify.Compare();
  ASSERT_TRUE(differing);
  EXPECT_TRUE(differing->empty());
}

// Slot 5 is renamed in the instrument's memory through a dump-all image, so only that slot
// differs. Resend sends it again, which restores the name in the instrument and in the tables, and
// a second read-back then finds nothing.
TEST_F(BankVerifyTest, ASlotTheInstrumentHoldsDifferentlyIsFoundAndSentAgain) {
  UserMemory memory = vqs.userMemory();
  Rename_Program("Other", memory.programs[5]);
  ASSERT_TRUE(vqs.loadState(Build_DumpAllImage(memory)));
  readBack();
  EXPECT_EQ(verify.Compare(), std::vector<int>{5});
  verify.Resend();
  clock.advance(Milliseconds{500});
  EXPECT_EQ(Program_Name(vqs.userMemory().programs[5]), "Sent 5    ");
  EXPECT_EQ(session.banks().BankProgramNames(5, UserBank), "Sent 5    ");
  readBack();
  EXPECT_EQ(verify.Compare(), std::vector<int>{});
}

TEST_F(BankVerifyTest, SlotsThatNeverCameBackDiffer) {
  // Every 120th reply is dropped, so the read-back stalls at slot 119. The pool is then closed by
  // hand, and slots 119 to 127, never received, all count as differing.
  vqs.setFaults(ReplyFaultOptions{.dropEvery = 120});
  verify.Read_Back();
  for (int step = 0; step < 400 && session.pool().PoolIndex < 119; ++step) clock.advance(Milliseconds{50});
  clock.advance(Milliseconds{1000});
  session.pool().Close();  // the user gives up waiting
  const auto differing = verify.Compare();
  ASSERT_TRUE(differing);
  ASSERT_FALSE(differing->empty());
  EXPECT_EQ(differing->front(), 119);
  EXPECT_EQ(differing->back(), 127);
}

// Without a read-back, Compare returns an empty optional rather than an empty list.
TEST_F(BankVerifyTest, NoComparisonWithoutAReadBack) { EXPECT_FALSE(verify.Compare()); }

}  // namespace
}  // namespace pw::test
