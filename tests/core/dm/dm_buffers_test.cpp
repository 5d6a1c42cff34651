/*
 * Checks the DM field table, the program buffer and trigger setup that DmBuffers holds, and the
 * edits and send copies built on them. The table tests pin each field to its byte and range. The
 * DM_Receive tests decide which messages are kept. The value, name and checksum tests run on
 * buffers that DM_Receive filled from the made-up dumps.
 */
#include <gtest/gtest.h>

#include "core/dm/dm_buffers.h"
#include "core/dm/dm_messages.h"
#include "dm_test_messages.h"

namespace pw {
namespace {

// Byte positions as the module's documentation counts them (from 1) for each value the editor knows.
TEST(DmFields, SitAtTheDocumentedBytes) {
  // Note and gain positions step one byte per trigger. Curve, CrossTalk, NoiseFloor and Decay sit
  // interleaved, four bytes per trigger: Curve 1 is at 20 and CrossTalk 1 at 21, so CrossTalk 2 is
  // at 25 and Curve 12 at 20 + 11 * 4 = 64.
  struct Case {
    DmParam param;
    int trigger;  // 1-based; 1 for single values
    std::size_t byteFrom1;
    DmMessage message;
    int max;
  } cases[] = {
      {DmParam::RootNote, 1, 22, DmMessage::Program, 67},
      {DmParam::FootswitchClosingNote, 1, 23, DmMessage::Program, 60},
      {DmParam::FootswitchHeldNote, 1, 24, DmMessage::Program, 60},
      {DmParam::TriggerNote, 1, 25, DmMessage::Program, 60},
      {DmParam::TriggerNote, 12, 36, DmMessage::Program, 60},
      {DmParam::Gain, 1, 8, DmMessage::Setup, 99},
      {DmParam::Gain, 12, 19, DmMessage::Setup, 99},
      {DmParam::Curve, 1, 20, DmMessage::Setup, 7},
      {DmParam::Curve, 12, 64, DmMessage::Setup, 7},
      {DmParam::CrossTalk, 2, 25, DmMessage::Setup, 99},
      {DmParam::NoiseFloor, 3, 30, DmMessage::Setup, 99},
      {DmParam::Decay, 12, 67, DmMessage::Setup, 99},
  };
  for (const auto& c : cases) {
    const DmField& f = dmField(c.param);
    SCOPED_TRACE(std::string(f.name) + " of trigger " + std::to_string(c.trigger));
    // dmOffset takes a 0-based instance and returns a 0-based index, so both sides shift by one:
    // trigger 12 of TriggerNote is instance 11 at index 35, which is byte 36.
    EXPECT_EQ(dmOffset(f, c.trigger - 1) + 1, c.byteFrom1);
    EXPECT_EQ(f.message, c.message);
    EXPECT_EQ(f.min, 0);
    EXPECT_EQ(f.max, c.max);
  }
}

TEST(DmFields, CoverEachSetupByteBetweenHeaderAndChecksumExactlyOnce) {
  // One counter per setup byte: summing dmOffset over every instance of every field shows a gap as
  // 0 and an overlap as 2 or more.
  std::vector<int> uses(DmSetupDumpLength, 0);
  for (const auto& f : dmSetupFields())
    for (int t = 0; t < f.count; ++t) ++uses[dmOffset(f, t)];
  for (std::size_t i = 0; i < uses.size(); ++i) {
    // Only the bytes from the first to the last checksummed one must be used, once each; the
    // header, the checksum byte and the closing F7 must stay at 0.
    const bool data = i >= DmSetupChecksum.first && i <= DmSetupChecksum.last;
    EXPECT_EQ(uses[i], data ? 1 : 0) << "setup byte " << i + 1;
  }
  std::vector<std::string_view> headings;
  for (const auto& f : dmSetupFields()) headings.push_back(f.heading);
  EXPECT_EQ(headings, (std::vector<std::string_view>{"Gain", "Curve", "CrossT", "Noise", "Decay"}));
}

// Editor rows count from 1. Rows 1 to 12 are trigger notes with instances 0 to 11, row 13 is the
// closing footswitch and row 14 the held one.
TEST(DmFields, EditorRowsMapToTriggersThenFootswitches) {
  EXPECT_EQ(dmNoteRow(1).param, DmParam::TriggerNote);
  EXPECT_EQ(dmNoteRow(1).instance, 0);
  EXPECT_EQ(dmNoteRow(12).instance, 11);
  EXPECT_EQ(dmNoteRow(13).param, DmParam::FootswitchClosingNote);
  EXPECT_EQ(dmNoteRow(14).param, DmParam::FootswitchHeldNote);
  EXPECT_EQ(dmField(DmParam::FootswitchClosingNote).heading, " FootSw Closing:");
  EXPECT_EQ(dmField(DmParam::FootswitchHeldNote).heading, " FootSw Held:");
}

TEST(DmReceive, TakesEachDumpByLengthAndIgnoresAnythingElse) {
  DmBuffers b;
  EXPECT_FALSE(b.hasProgram());
  // 100 bytes of 0x10 have no F0 and match no dump length, so nothing is taken.
  EXPECT_FALSE(DM_Receive(b, Bytes(100, 0x10)));
  EXPECT_EQ(DM_Receive(b, test::dmProgram()), DmMessage::Program);
  EXPECT_EQ(b.DmProgramDump, test::dmProgram());
  EXPECT_FALSE(b.complete());
  EXPECT_EQ(DM_Receive(b, test::dmSetup()), DmMessage::Setup);
  EXPECT_TRUE(b.complete());

  // A message of another length changes nothing that is held.
  const DmBuffers before = b;
  // These lengths sit next to the valid ones: 68 and 70 around the 69-byte setup, 342 and 344
  // around the 343-byte program, and 412, a setup and program joined. Each is framed with F0 and
  // F7, so only its length can refuse it.
  for (std::size_t n : {std::size_t{0}, std::size_t{6}, std::size_t{68}, std::size_t{70}, std::size_t{342},
                        std::size_t{344}, std::size_t{412}}) {
    Bytes m(n, 0x01);
    if (n) {
      m.front() = 0xF0;
      m.back() = 0xF7;
    }
    EXPECT_FALSE(DM_Receive(b, m)) << n;
  }
  EXPECT_EQ(b.DmProgramDump, before.DmProgramDump);
  EXPECT_EQ(b.DmSetupDump, before.DmSetupDump);
}

TEST(DmBuffers, ValuesReadAndWriteTheirBytesWithinTheControlRanges) {
  DmBuffers b;
  DM_Receive(b, test::dmProgram(0));
  DM_Receive(b, test::dmSetup(0));
  // set is the value passed in and stored is what reads back after setDmValue clamps it to the
  // field's min..max: 68 becomes the root note's 67, -5 becomes 0 and a Curve of 9 becomes 7.
  struct Case {
    DmParam param;
    int instance;
    int set;
    int stored;
  } cases[] = {
      {DmParam::RootNote, 0, 67, 67},   {DmParam::RootNote, 0, 68, 67},    {DmParam::TriggerNote, 11, 61, 60},
      {DmParam::TriggerNote, 0, -5, 0}, {DmParam::Curve, 4, 9, 7},         {DmParam::Gain, 11, 99, 99},
      {DmParam::Decay, 11, 42, 42},     {DmParam::NoiseFloor, 6, 100, 99},
  };
  for (const auto& c : cases) {
    const DmField& f = dmField(c.param);
    EXPECT_TRUE(setDmValue(b, c.param, c.instance, c.set));
    EXPECT_EQ(dmValue(b, c.param, c.instance), c.stored) << f.name;
    const Bytes& held = f.message == DmMessage::Program ? b.DmProgramDump : b.DmSetupDump;
    // The clamped value lands in whichever message owns the field, at the index the field table
    // gives.
    EXPECT_EQ(held[dmOffset(f, c.instance)], c.stored) << f.name;
  }
  // Gain has instances 0 to 11, so 12 and -1 are refused; RootNote is single, so instance 1 yields
  // no value.
  EXPECT_FALSE(setDmValue(b, DmParam::Gain, 12, 1));
  EXPECT_FALSE(setDmValue(b, DmParam::Gain, -1, 1));
  EXPECT_FALSE(dmValue(b, DmParam::RootNote, 1));

  // Notes show the stored byte plus 36, the root note the byte itself.
  setDmValue(b, DmParam::TriggerNote, 0, 0);
  EXPECT_EQ(dmNote(b, DmParam::TriggerNote, 0), 36);
  setDmValue(b, DmParam::FootswitchHeldNote, 0, 60);
  EXPECT_EQ(dmNote(b, DmParam::FootswitchHeldNote), 96);
  EXPECT_EQ(dmNote(b, DmParam::RootNote), 67);
}

TEST(DmBuffers, ReceivedValuesAreShownUncheckedAndOtherBytesPassThrough) {
  DmBuffers b;
  Bytes program = test::dmProgram();
  program[24] = 0x7F;  // trigger 1 out of the editor's range
  DM_Receive(b, program);
  // The received 0x7F lies outside 0..60 yet reads back as it is; only setDmValue clamps.
  EXPECT_EQ(dmValue(b, DmParam::TriggerNote, 0), 0x7F);
  setDmValue(b, DmParam::TriggerNote, 1, 10);
  // Setting trigger 2 writes only index 25, so every other byte, the out-of-range one included,
  // stays as received.
  for (std::size_t i = 0; i < program.size(); ++i) {
    if (i == 25) continue;
    EXPECT_EQ(b.DmProgramDump[i], program[i]) << "byte " << i + 1;
  }
}

TEST(DmBuffers, EditsBeforeAMessageIsHeldAreNotStored) {
  DmBuffers b;
  EXPECT_FALSE(setDmValue(b, DmParam::RootNote, 0, 10));
  EXPECT_FALSE(setDmValue(b, DmParam::Gain, 0, 10));
  EXPECT_FALSE(setDmDrumsetName(b, "Rock"));
  EXPECT_FALSE(dmDrumsetName(b));
  EXPECT_TRUE(b.DmProgramDump.empty());
  EXPECT_TRUE(b.DmSetupDump.empty());
  EXPECT_FALSE(dmProgramForSend(b));
  EXPECT_FALSE(dmSetupForSend(b));
  // A setup alone does not make the program editable.
  DM_Receive(b, test::dmSetup());
  // Program fields still refuse while setup fields such as Gain now take edits, because each field
  // edits only its own message.
  EXPECT_FALSE(setDmValue(b, DmParam::RootNote, 0, 10));
  EXPECT_TRUE(setDmValue(b, DmParam::Gain, 0, 10));
}

TEST(DmBuffers, DrumsetNameIsPaddedToFourteenCharacters) {
  struct Case {
    std::string typed;
    std::string stored;
  } cases[] = {
      {"Funky", "Funky         "},          {"", "              "},
      {"Exactly 14 chr", "Exactly 14 chr"}, {"Much longer than fourteen", "Much longer th"},
      {"Caf\xE9", "Caf?          "},
  };
  DmBuffers b;
  DM_Receive(b, test::dmProgram());
  // Names are padded with blanks or cut to 14 characters, and the non-ASCII 0xE9 is stored as '?'.
  // They fill bytes 8 to 21, so index 6 (the last header byte) and index 21 (the root note) must
  // not move.
  for (const auto& c : cases) {
    ASSERT_TRUE(setDmDrumsetName(b, c.typed));
    EXPECT_EQ(dmDrumsetName(b), c.stored);
    EXPECT_EQ(textOf(ByteView(b.DmProgramDump).subspan(7, 14)), c.stored);
    EXPECT_EQ(b.DmProgramDump[6], test::dmProgram()[6]);
    EXPECT_EQ(b.DmProgramDump[21], test::dmProgram()[21]);
  }
}

TEST(DmBuffers, SendingWritesTheChecksumAndKeepsTheHeaderAsReceived) {
  DmBuffers b;
  Bytes program = test::dmProgram(1);
  program[4] = 0x06;
  program[6] = 0x5A;
  program[341] = 0x33;  // stale checksum from the module
  DM_Receive(b, program);
  DM_Receive(b, test::dmSetup(99));

  auto sent = dmProgramForSend(b);
  ASSERT_TRUE(sent);
  // The first seven bytes go out as received, including the changed model byte at index 4 and the
  // tag at 6. Only index 341 is rewritten, to 334 ones mod 128 = 78.
  EXPECT_TRUE(std::equal(sent->begin(), sent->begin() + 7, program.begin()));
  EXPECT_EQ((*sent)[341], 78);
  EXPECT_EQ(b.DmProgramDump, *sent);  // written into the held message too

  // An edit changes the next checksum: one more in the sum.
  setDmValue(b, DmParam::RootNote, 0, 2);
  EXPECT_EQ((*dmProgramForSend(b))[341], 79);

  auto setup = dmSetupForSend(b);
  ASSERT_TRUE(setup);
  // The setup checksum covers the 12 gains and the 48 interleaved values, 60 bytes of 99: 5940 mod
  // 128 = 52.
  EXPECT_EQ((*setup)[67], 52);
  setDmValue(b, DmParam::Decay, 11, 0);  // 99 fewer: 52 - 99 = -47 = 81 (mod 128)
  EXPECT_EQ((*dmSetupForSend(b))[67], 81);
}

}  // namespace
}  // namespace pw
