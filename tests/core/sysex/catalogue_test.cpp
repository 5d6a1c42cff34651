/*
 * Tests the catalogue of fixed messages: the default dumps, the request messages, channel
 * messages, dump lengths by opcode, readdress, and the building and decoding of live edit
 * messages. The expected bytes are compared whole, so any change to a frame, an opcode or an
 * argument position shows up here.
 */
#include <gtest/gtest.h>

#include "core/sysex/catalogue.h"
#include "core/sysex/edit_message.h"

namespace pw {
namespace {

// Each default dump has its listed length, a QS header, its opcode at index 5, a final 0xF7, and
// counts as complete.
TEST(Catalogue, DefaultDumpsHaveTheirKindsLengthAndFrame) {
  struct Case {
    const Bytes& dump;
    std::size_t length;
    Byte opcode;
  } cases[] = {
      {DefaultProgramDump(), 408, 0x00},
      {DefaultMixDump(), 166, 0x0E},
      {DefaultEffectsDump(), 83, 0x08},
      {DefaultGlobalDump(), 31, 0x0A},
  };
  for (auto& c : cases) {
    EXPECT_EQ(c.dump.size(), c.length);
    EXPECT_TRUE(hasQsHeader(c.dump));
    EXPECT_EQ(c.dump[5], c.opcode);
    EXPECT_EQ(c.dump.back(), 0xF7);
    EXPECT_TRUE(isCompleteDump(c.dump));
    // Every byte between the first and the last must keep its top bit clear, as MIDI system
    // exclusive data bytes require.
    for (std::size_t i = 1; i + 1 < c.dump.size(); ++i) EXPECT_LT(c.dump[i], 0x80) << i;
  }
  // Spot bytes at the line starts of the documented listings.
  EXPECT_EQ(DefaultProgramDump()[6], 0x6D);
  EXPECT_EQ(DefaultProgramDump()[400], 0x49);
  EXPECT_EQ(DefaultMixDump()[6], 0x64);
  EXPECT_EQ(DefaultEffectsDump()[34], 0x63);
  EXPECT_EQ(DefaultGlobalDump()[16], 0x1A);
}

TEST(Catalogue, RequestsAreBuiltByteForByte) {
  // A request is the five header bytes, an opcode, an optional argument and then 0xF7.
  EXPECT_EQ(editProgramRequest(0), (Bytes{0xF0, 0, 0, 0x0E, 0x0E, 0x03, 0x00, 0xF7}));
  EXPECT_EQ(editProgramRequest(16), (Bytes{0xF0, 0, 0, 0x0E, 0x0E, 0x03, 0x10, 0xF7}));
  EXPECT_EQ(userProgramRequest(127), (Bytes{0xF0, 0, 0, 0x0E, 0x0E, 0x01, 0x7F, 0xF7}));
  EXPECT_EQ(userEffectsRequest(5), (Bytes{0xF0, 0, 0, 0x0E, 0x0E, 0x07, 0x05, 0xF7}));
  EXPECT_EQ(editEffectsRequest(QsMode::Mix), (Bytes{0xF0, 0, 0, 0x0E, 0x0E, 0x09, 0x01, 0xF7}));
  // globalRequest carries no argument, so it is one byte shorter than the others.
  EXPECT_EQ(globalRequest(), (Bytes{0xF0, 0, 0, 0x0E, 0x0E, 0x0B, 0xF7}));
  EXPECT_EQ(mixRequest(100), (Bytes{0xF0, 0, 0, 0x0E, 0x0E, 0x0F, 0x64, 0xF7}));
  EXPECT_EQ(modeSelect(QsMode::Mix), (Bytes{0xF0, 0, 0, 0x0E, 0x0E, 0x0D, 0x01, 0xF7}));
  EXPECT_EQ(DeviceInquiry(), (Bytes{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}));
}

TEST(Catalogue, ChannelMessages) {
  // The channel goes in the low four bits of the status byte: channel 2 makes 0xB2 and channel 15
  // makes 0xCF. A program change leaves its third byte 0.
  EXPECT_EQ(bankSelect(2, Bank(4)), (ShortMessage{0xB2, 0x00, 0x04}));
  EXPECT_EQ(programChange(15, 127), (ShortMessage{0xCF, 0x7F, 0x00}));
  EXPECT_EQ(noteOn(0, 60, 100), (ShortMessage{0x90, 60, 100}));
}

TEST(Catalogue, LengthsByOpcode) {
  // Opcodes 0x00, 0x0E, 0x08 and 0x0A match the lengths of the default dumps checked above.
  EXPECT_EQ(lengthOfOpcode(0x00), 408u);
  EXPECT_EQ(lengthOfOpcode(0x02), 408u);
  EXPECT_EQ(lengthOfOpcode(0x06), 83u);
  EXPECT_EQ(lengthOfOpcode(0x08), 83u);
  EXPECT_EQ(lengthOfOpcode(0x0A), 31u);
  EXPECT_EQ(lengthOfOpcode(0x0E), 166u);
  EXPECT_EQ(lengthOfOpcode(0x10), 11u);
  Bytes shortGlobal = DefaultGlobalDump();
  // With one byte removed the global dump has 30 bytes instead of 31, so it is not complete.
  shortGlobal.erase(shortGlobal.begin() + 10);
  EXPECT_FALSE(isCompleteDump(shortGlobal));
}

TEST(Catalogue, ReaddressReplacesTheFrameOnly) {
  // Bytes 5 and 6 take the new values; everything from index 7 on stays as it was.
  Bytes d = readdress(DefaultProgramDump(), 0x02, 0);
  EXPECT_EQ(d[5], 0x02);
  EXPECT_EQ(d[6], 0x00);
  EXPECT_TRUE(std::equal(d.begin() + 7, d.end(), DefaultProgramDump().begin() + 7));
}

TEST(EditMessage, BuildsTheDocumentedExamples) {
  // Pitch LFO Speed (function 9, page 0, pot 1) of Sound 2 on mix channel 5, value 50.
  EditAddress a{PanelMode::Program, 9, 1, 0, 1, 4};
  EXPECT_EQ(Build_EditMessage(a, 50), (Bytes{0xF0, 0, 0, 0x0E, 0x0E, 0x10, 0x49, 0x20, 0x22, 0x32, 0xF7}));
  // A negative value sets bit 0 of byte 9 and sends value + 128.
  Bytes neg = Build_EditMessage({PanelMode::Program, 3, 0, 0, 2, 0}, -1);
  EXPECT_EQ(neg[8] & 1, 1);
  EXPECT_EQ(neg[9], 0x7F);
  // At the extremes the address bytes reach their highest values. -128 sends 0 in byte 9 (since
  // -128 + 128 is 0), and the sign sits in byte 8.
  Bytes min = Build_EditMessage({PanelMode::Effects, 6, 3, 31, 3, 15}, -128);
  EXPECT_EQ(min[6], 0x66);
  EXPECT_EQ(min[7], 0x7F);
  EXPECT_EQ(min[8], 0x7F);
  EXPECT_EQ(min[9], 0x00);
}

TEST(EditMessage, DecodesWhatItBuilds) {
  // Values are taken from both ends of -128..127 and near zero.
  for (int v : {-128, -99, -1, 0, 1, 99, 127}) {
    EditAddress a{PanelMode::Mix, 4, 0, 2, 3, 11};
    auto d = Decode_EditMessage(Build_EditMessage(a, v));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->address, a);
    EXPECT_EQ(d->value, v);
  }
  // A global dump is not an edit message, so decoding it gives nothing.
  EXPECT_FALSE(Decode_EditMessage(DefaultGlobalDump()));
}

TEST(EditMessage, RefusesAddressOrValueBytesWithTheTopBitSet) {
  const Bytes good = Build_EditMessage({PanelMode::Program, 4, 1, 2, 3, 5}, -7);
  // Bytes 6 to 9 carry the address and value; a top bit set in any one of them makes the decode
  // refuse the message.
  for (std::size_t i = 6; i < 10; ++i) {
    Bytes m = good;
    m[i] |= 0x80;
    EXPECT_FALSE(Decode_EditMessage(m)) << "byte " << i;
  }
}

}  // namespace
}  // namespace pw
