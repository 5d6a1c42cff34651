/*
 * Checks the DM message helpers: the 7-bit checksum and where it is written, building and parsing
 * requests, and the model and channel lists. It also checks the greeting text message, and how
 * received dumps are classified and described by length and SysEx frame.
 */
#include <gtest/gtest.h>

#include "core/dm/dm_buffers.h"
#include "core/dm/dm_messages.h"
#include "dm_test_messages.h"

namespace pw {
namespace {

// Sums wrap at 128: 0x7F + 0x01 gives 0, 0x40 + 0x40 + 0x05 = 133 gives 5, and an empty span gives
// 0.
TEST(DmChecksum, IsTheSumOfTheBytesModulo128) {
  struct Case {
    Bytes bytes;
    Byte sum;
  } cases[] = {
      {{}, 0},
      {{0x7F}, 0x7F},
      {{0x7F, 0x01}, 0x00},
      {{0x40, 0x40, 0x05}, 0x05},
      {Bytes(334, 1), 78},  // the 334 checksummed bytes of a program buffer, each 1
      {Bytes(60, 99), 52},  // the 60 checksummed bytes of a trigger setup, each 99: 5940 = 46 * 128 + 52
  };
  for (const auto& c : cases) EXPECT_EQ(DM_Checksum(c.bytes), c.sum) << hexSpaced(c.bytes);
}

TEST(DmChecksum, CoversTheDataBetweenHeaderAndChecksumOnly) {
  struct Case {
    const char* name;
    Bytes message;
    DmChecksumSpan span;
    Byte expected;
  } cases[] = {
      {"program of ones", test::dmProgram(1), DmProgramChecksum, 78},
      {"setup of 99s", test::dmSetup(99), DmSetupChecksum, 52},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Header bytes and a stale checksum do not count.
    c.message[4] = 0x06;
    c.message[c.span.checksumAt] = 0x55;
    writeDmChecksum(c.message, c.span);
    EXPECT_EQ(c.message[c.span.checksumAt], c.expected);
    EXPECT_EQ(c.message.back(), 0xF7);
    EXPECT_EQ(c.span.checksumAt, c.message.size() - 2);
  }
  // A 3-byte message cannot hold the setup span, and writeDmChecksum leaves it unchanged.
  Bytes tooShort{0xF0, 1, 2};
  writeDmChecksum(tooShort, DmSetupChecksum);
  EXPECT_EQ(tooShort, (Bytes{0xF0, 1, 2}));
}

// A request is F0 00 00 0E, then the model byte, the channel 0..15, 0x41 for a program buffer or
// 0x45 for a setup, and F7. DmModels index 0 gives model 0x06; indexes 1 and 2 both give 0x13
// (19).
TEST(DmMessages, RequestsAreBuiltAndParsedByteForByte) {
  struct Case {
    DmRequestKind kind;
    int modelIndex;
    int channel;
    Bytes bytes;
  } cases[] = {
      {DmRequestKind::ProgramBuffer, 0, 0, {0xF0, 0x00, 0x00, 0x0E, 0x06, 0x00, 0x41, 0xF7}},
      {DmRequestKind::ProgramBuffer, 1, 9, {0xF0, 0x00, 0x00, 0x0E, 0x13, 0x09, 0x41, 0xF7}},
      {DmRequestKind::Setup, 2, 15, {0xF0, 0x00, 0x00, 0x0E, 0x13, 0x0F, 0x45, 0xF7}},
      {DmRequestKind::Setup, 0, 3, {0xF0, 0x00, 0x00, 0x0E, 0x06, 0x03, 0x45, 0xF7}},
  };
  for (const auto& c : cases) {
    const Byte model = DmModels[static_cast<std::size_t>(c.modelIndex)].modelByte;
    Bytes built = dmRequest(c.kind, model, c.channel);
    EXPECT_EQ(built, c.bytes);
    auto parsed = parseDmRequest(built);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, (DmRequest{c.kind, model, c.channel}));
  }
}

TEST(DmMessages, ParseRequestRefusesWhatIsNotARequest) {
  const Bytes good = dmRequest(DmRequestKind::Setup, 19, 0);
  auto changed = [&](std::size_t at, Byte to) {
    Bytes m = good;
    m[at] = to;
    return m;
  };
  // Each copy breaks one rule: the start byte, byte 3 of the header, channel 16, the unknown kind
  // 0x42, a missing closing F7, a model byte with the top bit set, or a length of seven.
  for (const Bytes& m : {changed(0, 0xF1), changed(3, 0x0F), changed(5, 16), changed(6, 0x42), changed(7, 0x00),
                         changed(4, 0x80), Bytes(good.begin(), good.end() - 1)})
    EXPECT_FALSE(parseDmRequest(m)) << hexSpaced(m);
}

TEST(DmMessages, ModelListSendsSixForDm4And19ForDm5AndDmPro) {
  ASSERT_EQ(DmModels.size(), 3u);
  EXPECT_EQ(DmModels[0].label, "DM 4 ");
  EXPECT_EQ(DmModels[0].modelByte, 6);
  EXPECT_EQ(DmModels[1].label, "DM 5");
  EXPECT_EQ(DmModels[2].label, "DM PRO");
  EXPECT_EQ(DmModels[1].modelByte, 19);
  EXPECT_EQ(DmModels[2].modelByte, 19);
  // DmDefaultModelIndex points at DM 5, and channel labels count from 1.
  EXPECT_EQ(DmModels[DmDefaultModelIndex].label, "DM 5");
  EXPECT_EQ(dmChannelLabel(0), "Channel 1");
  EXPECT_EQ(dmChannelLabel(15), "Channel 16");
}

TEST(DmMessages, TextMessageGreetsThroughThe32CharacterField) {
  Bytes m = dmTextMessage(6, 2);
  ASSERT_EQ(m.size(), DmTextMessageLength);
  // The header carries the model 6 and channel 2 passed in, with kind 0x04; the text is padded
  // with blanks to fill its 32 bytes.
  EXPECT_EQ(Bytes(m.begin(), m.begin() + 7), (Bytes{0xF0, 0x00, 0x00, 0x0E, 0x06, 0x02, 0x04}));
  EXPECT_EQ(textOf(ByteView(m).subspan(7, 32)), "QS Patchwright                  ");
  EXPECT_EQ(m.back(), 0xF7);
}

TEST(DmMessages, MessagesAreClassifiedByExactLengthAndSysExFrame) {
  struct Case {
    const char* name;
    Bytes bytes;
    std::optional<DmMessage> kind;
  } cases[] = {
      {"program buffer", test::dmProgram(), DmMessage::Program},
      {"trigger setup", test::dmSetup(), DmMessage::Setup},
      {"one byte short",
       [] {
         Bytes b = test::dmSetup();
         b.pop_back();
         return b;
       }(),
       std::nullopt},
      {"one byte long", concat({test::dmProgram(), Bytes{0xF7}}), std::nullopt},
      {"request", dmRequest(DmRequestKind::Setup, 19, 0), std::nullopt},
      {"empty", {}, std::nullopt},
      {"no F0",
       [] {
         Bytes b = test::dmSetup();
         b[0] = 0x00;
         return b;
       }(),
       std::nullopt},
      {"no F7",
       [] {
         Bytes b = test::dmProgram();
         b.back() = 0x00;
         return b;
       }(),
       std::nullopt},
      {"status byte inside",
       [] {
         Bytes b = test::dmProgram();
         b[200] = 0x90;
         return b;
       }(),
       std::nullopt},
  };
  // A message is classified only if it has exactly the program or setup length, starts with F0,
  // ends with F7 and holds no byte of 0x80 or above in between; the 8-byte request is neither
  // kind.
  for (const auto& c : cases) EXPECT_EQ(classifyDmMessage(c.bytes), c.kind) << c.name;
}

TEST(DmMessages, FaultTextsSayWhatIsWrong) {
  EXPECT_EQ(dmMessageFault(test::dmSetup(), DmMessage::Setup, "x"), "");
  // A wrong kind is reported by length. A byte of C3 at index 9 is named as byte 10, counting from
  // 1.
  EXPECT_EQ(dmMessageFault(test::dmSetup(), DmMessage::Program, "x"), "x: a DM program buffer has 343 bytes, not 69");
  Bytes b = test::dmSetup();
  b[9] = 0xC3;
  EXPECT_EQ(dmMessageFault(b, DmMessage::Setup, "x"),
            "x: byte 10 of the DM trigger setup is C3, not a 7-bit data byte");
}

}  // namespace
}  // namespace pw
