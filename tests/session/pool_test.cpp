// The receive pool: user banks by byte 7, other banks by arrival, chaining, incomplete items, the current mix
// with its programs and effects, pacing, the optional time-out and the partial result of a cancel.
#include "core/files/bank_tables.h"
#include "core/program/program_name.h"
#include "core/util/atomic_file.h"
#include "session_fixture.h"

namespace pw::test {
namespace {

// Long enough for any whole receive in these tests to finish on the manual clock.
constexpr Milliseconds Plenty{60000};

// Removes `by` bytes just before the last byte, so the closing byte stays and the message looks
// ended but short. A dump of n bytes shortened by 3 keeps n - 3 bytes with its last byte
// unchanged.
Bytes shortened(Bytes message, std::size_t by) {
  message.erase(message.end() - 1 - static_cast<std::ptrdiff_t>(by), message.end() - 1);
  return message;
}

// ---- Against the virtual instrument.

TEST_F(VirtualQsSessionTest, UserProgramBankEndsInTheTablesAndTheCache) {
  // Opening the receive sets the pool's kind and caption; nothing is requested until Start.
  session.Receive_Bank(ReceivePrograms, UserBank);
  EXPECT_EQ(session.pool().caption(), "Receive Program Bank (0)");
  session.pool().Start();
  clock.advance(Plenty);
  const ReceivePool& pool = session.pool();
  EXPECT_TRUE(pool.PoolComplete);
  EXPECT_EQ(pool.PoolKind, PoolIdle);
  EXPECT_FALSE(state.Link.ReceiveToPool);
  EXPECT_FALSE(state.Windows.BankReceiveOpen);
  // First, middle and last slots stand for the whole bank.
  for (int slot : {0, 64, 127}) {
    EXPECT_EQ(session.banks().BankPrograms(slot, UserBank), vqs.userMemory().programs[static_cast<std::size_t>(slot)]);
    EXPECT_EQ(session.banks().BankProgramNames(slot, UserBank),
              Program_Name(vqs.userMemory().programs[static_cast<std::size_t>(slot)]));
  }
  const std::optional<Bytes> cache = readWholeFile(session.banks().cacheFile(UserBank)).value;
  ASSERT_TRUE(cache);
  // The cache holds the programs back to back, 408 bytes each, so slot 127 runs from 408 * 127 =
  // 51816 up to 52224.
  EXPECT_EQ(Bytes(cache->begin() + 408 * 127, cache->begin() + 408 * 128), vqs.userMemory().programs[127]);
}

TEST_F(VirtualQsSessionTest, AllBanksInARowThenTheWindowCloses) {
  session.Receive_Bank(ReceiveAllBanks, UserBank);
  EXPECT_EQ(session.pool().caption(), "Receive Banks (0)");
  session.pool().Start();
  clock.advance(Plenty);
  EXPECT_TRUE(session.pool().PoolComplete);
  EXPECT_FALSE(state.Windows.BankReceiveOpen);
  // The last mix and the last effects slot were filled in the same run, so every part of the
  // all-banks receive finished before the window closed.
  EXPECT_EQ(session.banks().BankMixes(99, UserBank), vqs.userMemory().mixes[99]);
  EXPECT_EQ(session.banks().BankEffects(127, UserBank), vqs.userMemory().effects[127]);
  // One finish event for the whole run, not one per part.
  EXPECT_EQ(ui.count(CoreEvent::PoolFinished), 1u);
}

TEST_F(VirtualQsSessionTest, PresetBankIsNumberedByArrival) {
  session.Receive_Bank(ReceivePrograms, Bank(2));
  session.pool().Start();
  clock.advance(Plenty);
  EXPECT_TRUE(session.pool().PoolComplete);
  const Bytes& first = session.banks().BankPrograms(0, Bank(2));
  const Bytes& last = session.banks().BankPrograms(127, Bank(2));
  ASSERT_EQ(first.size(), ProgramDumpLength);
  // Byte 5 set to 0x02 marks an edit-buffer reply. Such a reply names no slot, so each reply is
  // stored at the next slot in arrival order.
  EXPECT_EQ(first[5], 0x02);  // edit-buffer replies: they carry no program number
  EXPECT_NE(first, last);
  // The index reads 0 once the bank is complete.
  EXPECT_EQ(session.pool().PoolIndex, 0);
}

TEST_F(VirtualQsSessionTest, CurrentMixWithItsProgramsAndEffects) {
  // In mix mode with the loader open, the current-mix receive starts on its own: no Start button,
  // only the clock drives it.
  state.EditMode = QsMode::Mix;
  state.Windows.MixLoaderOpen = true;
  session.Receive_Bank(ReceiveCurrentMix, UserBank);
  EXPECT_FALSE(session.pool().startVisible());
  clock.advance(Plenty);
  EXPECT_TRUE(session.pool().PoolComplete);
  EXPECT_EQ(state.MixBuffer.size(), MixDumpLength);
  // One program per mix channel, each a whole program dump.
  for (const Bytes& program : state.ProgramBuffer) {
    EXPECT_EQ(program.size(), ProgramDumpLength);
  }
  EXPECT_EQ(state.EffectsBuffer.size(), EffectsDumpLength);
  EXPECT_EQ(session.pool().mixLoaderStatus(), " Mix, Programs and Effect Received!");
  EXPECT_EQ(ui.count(CoreEvent::EffectsCacheCleared), 1u);
}

// ---- Against a scripted device.

class PoolScript : public ScriptedSessionTest {
 protected:
  // Scripts one user-program request together with the reply the device sends back for it.
  void expectUserProgram(int n, const Bytes& reply) { device.expect(userProgramRequest(n), {reply}); }
};

TEST_F(PoolScript, UserBankStoresByByteSevenAndPacesEachRequest) {
  // 30 ms between user-program requests. The second request is due 30 ms after the first reply, so
  // at 29 ms the device has still seen only one.
  state.TransferInterval[TransferUserPrograms] = 30;
  session.Receive_Bank(ReceivePrograms, UserBank);
  device.expect(userProgramRequest(0), {programDump(0x00, 0)});
  session.pool().Start();
  clock.runDue();
  EXPECT_EQ(session.pool().PoolIndex, 1);
  EXPECT_EQ(session.pool().status(), "Received User Program : 1");
  // The reply names program 5: the pool stores it there and goes on from 6.
  device.expect(userProgramRequest(1), {programDump(0x00, 5)});
  clock.advance(Milliseconds{29});
  EXPECT_EQ(device.received.size(), 1u);
  clock.advance(Milliseconds{1});
  clock.runDue();
  EXPECT_EQ(session.pool().PoolIndex, 6);
  // Slot 1 stays Requested because the answer to its request went to slot 5 instead.
  EXPECT_EQ(session.pool().itemStatus()[5], ItemStatus::Received);
  EXPECT_EQ(session.pool().itemStatus()[1], ItemStatus::Requested);
  session.pool().Close();
}

TEST_F(PoolScript, IncompleteUserProgramAsksAboutByteSevenAndRetriesOnOk) {
  session.Receive_Bank(ReceivePrograms, UserBank);
  // One byte short: the pool asks whether to try again and shows the bytes that did arrive.
  device.expect(userProgramRequest(0), {shortened(programDump(0x00, 0), 1)});
  session.pool().Start();
  clock.runDue();
  ASSERT_EQ(ui.questions.size(), 1u);
  EXPECT_EQ(ui.questions[0], "Program No. 0 received incomplete - Try again?");
  ASSERT_EQ(ui.byteDumps.size(), 1u);
  EXPECT_EQ(ui.byteDumps[0], shortened(programDump(0x00, 0), 1));
  // The repeat request is scripted before the clock moves on, since the retry goes out after the
  // next interval.
  device.expect(userProgramRequest(0), {programDump(0x00, 0)});
  clock.advance(Milliseconds{20});
  clock.runDue();
  EXPECT_EQ(session.pool().PoolIndex, 1);
  session.pool().Close();
}

TEST_F(PoolScript, CancelOnAnIncompleteItemKeepsWhatArrivedApart) {
  const Bytes before = session.banks().BankPrograms(0, UserBank);
  session.Receive_Bank(ReceivePrograms, UserBank);
  // Byte 200 set to 0x44 marks this program so it can be recognised inside the partial result.
  device.expect(userProgramRequest(0), {programDump(0x00, 0, 0x44)});
  session.pool().Start();
  clock.runDue();
  device.expect(userProgramRequest(1), {shortened(programDump(0x00, 1), 3)});
  // false answers the try-again question with cancel.
  ui.answers.push_back(false);
  clock.advance(Milliseconds{20});
  clock.runDue();
  EXPECT_FALSE(state.Link.ReceiveToPool);
  EXPECT_FALSE(session.pool().PoolComplete);
  EXPECT_FALSE(state.Windows.BankReceiveOpen);
  ASSERT_TRUE(session.pool().partialResult());
  EXPECT_EQ(session.pool().partialResult()->receivedCount(), 1u);
  EXPECT_EQ(session.pool().partialResult()->items[0][200], 0x44);
  // Nothing of a cancelled receive reaches the bank table; the one program that arrived lives only
  // in partialResult.
  EXPECT_EQ(session.banks().BankPrograms(0, UserBank), before);
}

// A fragment too short to hold byte 7 names the item that was asked for instead of reading past its end.
TEST_F(PoolScript, FragmentShorterThanSevenBytesNamesTheRequestedItem) {
  session.Receive_Bank(ReceiveMixes, UserBank);
  device.expect(mixRequest(0), {mixDump(0)});
  session.pool().Start();
  clock.runDue();
  // Six bytes, too few to reach byte 7. The question must name mix 1, the mix that was requested.
  device.expect(mixRequest(1), {Bytes{0xF0, 0x00, 0x00, 0x0E, 0x0E, 0xF7}});
  ui.answers.push_back(false);
  clock.advance(Milliseconds{10});
  clock.runDue();
  ASSERT_EQ(ui.questions.size(), 1u);
  EXPECT_EQ(ui.questions[0], "Mix No. 1 received incomplete - Try again?");
}

// An instrument that answers with another number leaves items out; the bank still completes. What arrived goes
// into the tables and the cache, the slots that got nothing keep what they held, broken items included.
TEST_F(PoolScript, ItemsThatNeverCameKeepTheirSlotsAndTheRestIsStored) {
  (void)session.banks().Open_BankCache(UserBank);
  const Bytes before1 = session.banks().BankMixes(1, UserBank);
  const Bytes before2 = session.banks().BankMixes(2, UserBank);
  ASSERT_EQ(before1.size(), MixDumpLength);
  session.Receive_Bank(ReceiveMixes, UserBank);
  device.expect(mixRequest(0), {mixDump(0, 0x41)});
  session.pool().Start();
  clock.runDue();
  Bytes broken = mixDump(2, 0x43);
  broken[120] = 0x80;  // a status byte inside the data
  // The request for mix 1 gets two replies: the broken one naming 2 and a whole one naming 99.
  // Slot 99 is filled, slots 1 and 2 keep their old bytes, and the pool then reports complete.
  device.expect(mixRequest(1), {broken, mixDump(99, 0x42)});
  clock.advance(Milliseconds{10});
  clock.runDue();
  ASSERT_TRUE(session.pool().PoolComplete);
  EXPECT_EQ(session.banks().BankMixes(0, UserBank), mixDump(0, 0x41));
  EXPECT_EQ(session.banks().BankMixes(99, UserBank), mixDump(99, 0x42));
  EXPECT_EQ(session.banks().BankMixes(1, UserBank), before1);
  EXPECT_EQ(session.banks().BankMixes(2, UserBank), before2);
  const std::optional<Bytes> cache = readWholeFile(session.banks().cacheFile(UserBank)).value;
  ASSERT_TRUE(cache);
  // 52224 is 128 programs of 408 bytes, and the mixes begin 10624 bytes after that, at 62848. At
  // 166 bytes each, mix 99 spans 62848 + 16434 up to 62848 + 16600.
  const std::size_t mixesAt = 52224 + 10624;
  EXPECT_EQ(Bytes(cache->begin() + mixesAt + 166 * 99, cache->begin() + mixesAt + 166 * 100), mixDump(99, 0x42));
}

TEST_F(PoolScript, OtherBankUsesBankSelectProgramChangeAndEditRequests) {
  // Channel 2 gives the bank select status 0xB2 and the program change status 0xC2.
  state.GlobalChannel = 2;
  state.TransferInterval[TransferOtherPrograms] = 50;
  session.Receive_Bank(ReceiveEffects, Bank(5));
  // A non-user bank is reached by controller 0 set to the bank number 5 and a program change. The
  // effects are then asked for from the edit buffer.
  device.expect({0xB2, 0x00, 0x05});
  device.expect({0xC2, 0x00});
  device.expect(editEffectsRequest(QsMode::Program), {effectsDump(0x08, 0, 0x01)});
  session.pool().Start();
  // Bank select and program change go out at once, but the edit request waits until 150 ms. At 149
  // ms the device has only the first two.
  clock.advance(Milliseconds{149});
  EXPECT_EQ(device.received.size(), 2u);
  clock.advance(Milliseconds{1});
  clock.runDue();
  EXPECT_EQ(session.pool().status(), "Received FX: 1");
  device.expect({0xC2, 0x01});
  device.expect(editEffectsRequest(QsMode::Program), {shortened(effectsDump(0x08, 0), 2)});
  ui.answers.push_back(true);
  // Each later item again needs the 150 ms wait before its edit request, on top of 10 ms.
  clock.advance(Milliseconds{10 + 150});
  clock.runDue();
  EXPECT_EQ(ui.questions.back(), "Effect No. 1 received incomplete - Try again?");
  // Unlike the user-bank case, no bytes are shown for an incomplete item of another bank.
  EXPECT_TRUE(ui.byteDumps.empty());
  device.expect({0xC2, 0x01});
  device.expect(editEffectsRequest(QsMode::Program), {effectsDump(0x08, 0, 0x02)});
  clock.advance(Milliseconds{10 + 150});
  clock.runDue();
  EXPECT_EQ(session.pool().PoolIndex, 2);
  session.pool().Close();
}

TEST_F(PoolScript, OffLineStartOffersToGoOnLine) {
  state.Link.OnLineState = LinkState::OffLine;
  session.Receive_Bank(ReceivePrograms, UserBank);
  device.expect(userProgramRequest(0));
  session.pool().Start();
  // The question comes before any request; the recorded answer leaves the link on-line afterwards.
  EXPECT_EQ(ui.questions.at(0), std::string("Patchwright set to OFF-LINE Mode") + NEWLINE + "Set it to ON-LINE?");
  EXPECT_FALSE(state.offLine());
  session.pool().Close();
}

TEST_F(PoolScript, CurrentMixRoutesByOpcodeAndCountsChannelZeroAsOne) {
  state.EditMode = QsMode::Mix;
  // The request is scripted before the receive opens, because the current mix is asked for at
  // once.
  device.expect(mixRequest(100), {mixDump(100)});
  session.Receive_Bank(ReceiveCurrentMix, UserBank);
  clock.advance(Milliseconds{10});
  clock.runDue();
  // The status counts channels from 1, so channel 0 is shown as Chn 1.
  EXPECT_EQ(session.pool().status(), " Receiving Program Chn 1...");
  EXPECT_EQ(ui.count(CoreEvent::MixLoaded), 1u);
  device.expect(editProgramRequest(1), {programDump(0x02, 0, 0x55)});
  clock.advance(Milliseconds{10});
  clock.runDue();
  // The program for the first channel lands in ProgramBuffer[0].
  EXPECT_EQ(state.ProgramBuffer[0][200], 0x55);
  EXPECT_EQ(session.pool().status(), " Receiving Program Chn. 2...");
  // A global dump in between is no part of it.
  device.send(DefaultGlobalDump());
  clock.runDue();
  // The global dump moved nothing: the pool still waits for channel 2's program.
  EXPECT_EQ(session.pool().PoolIndex, 2);
  device.expect(editProgramRequest(2), {shortened(programDump(0x02, 2), 5)});
  ui.answers.push_back(false);
  clock.advance(Milliseconds{10});
  clock.runDue();
  // The question names the program by its number 2, while the status counts channels from 1.
  EXPECT_EQ(ui.questions.back(), "Program 2 data received incomplete - Try again?");
  EXPECT_FALSE(state.Link.ReceiveToPool);
}

TEST_F(PoolScript, TimeOutAsksAgainUpToTheSetNumberOfTimes) {
  // 500 ms per try and two repeats: three requests in all within the 3 s below, then the pool
  // stops asking.
  session.pool().Set_RequestTimeout(Milliseconds{500}, 2);
  session.Receive_Bank(ReceivePrograms, UserBank);
  device.expect(userProgramRequest(0));
  device.expect(userProgramRequest(0));
  device.expect(userProgramRequest(0));
  session.pool().Start();
  clock.advance(Milliseconds{3000});
  EXPECT_EQ(device.received.size(), 3u);
  EXPECT_EQ(session.pool().timeoutRetriesUsed(), 2);
  session.pool().Close();
}

TEST_F(PoolScript, WithoutATimeOutThePoolWaits) {
  session.Receive_Bank(ReceivePrograms, UserBank);
  device.expect(userProgramRequest(0));
  session.pool().Start();
  // Without Set_RequestTimeout, a minute of silence brings no repeat and the pool stays receiving
  // until it is closed.
  clock.advance(Milliseconds{60000});
  EXPECT_EQ(device.received.size(), 1u);
  EXPECT_TRUE(state.Link.ReceiveToPool);
  session.pool().Close();
  EXPECT_FALSE(state.Link.ReceiveToPool);
  EXPECT_EQ(session.pool().PoolKind, PoolIdle);
}

TEST_F(PoolScript, IntervalsBelowTheirMinimumAreRaisedWhenTheWindowOpens) {
  // The first three intervals and the last are raised to 20, 50, 10 and 10. The fourth, at 30, is
  // kept.
  state.TransferInterval = {5, 5, 5, 30, 1};
  session.Receive_Bank(ReceiveMixes, UserBank);
  EXPECT_EQ(state.TransferInterval, (std::array<int, 5>{20, 50, 10, 30, 10}));
  session.pool().Set_IntervalSlider(3);
  EXPECT_EQ(state.TransferInterval[TransferMixes], 30);
  EXPECT_EQ(session.pool().intervalTooltip(), "Interval for Mix Banks");
  // Default_Interval puts the slider at 1.
  session.pool().Default_Interval();
  EXPECT_EQ(session.pool().intervalSlider(), 1);
  session.pool().Close();
}

}  // namespace
}  // namespace pw::test
