/*
 * Tests how a mix is packed into its dump and decoded back. Pack_Mix writes a MixRecord as a dump
 * whose data, read by Unpack_MixBytes, is MixRawBytes raw bytes: ten mix-wide bytes with the
 * program-channel flag, effect channel and name codes, then eight per channel. Decode_Mix and
 * Decode_MixFields read them back. rawBytesByFormula spells that layout out byte by byte so the
 * packing table can be checked against it, and random round trips show every field survives.
 * Further tests cover renaming in place, copying a bank channel to the clipboard, channel defaults
 * and send order, and live-edit addresses.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/mix/mix_channel.h"
#include "core/mix/mix_record.h"
#include "core/sysex/catalogue.h"
#include "core/sysex/edit_message.h"
#include "core/sysex/field_text.h"

namespace pw {
namespace {

// Index of the first data character; the bytes before it are framing that packing copies
// unchanged.
constexpr std::size_t DataStart = 7;

// The bits a full pack writes as 0 whatever the message held: 75..79 and bit 63 of every channel record.
bool isSpareBit(int k) {
  if (k >= 75 && k <= 79) return true;
  return k >= MixChannelsStartBit && (k - MixChannelsStartBit) % MixChannelBits == MixChannelBits - 1;
}

MixRecord randomMix(std::mt19937& rng) {
  // Draws inclusively from lo to hi.
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  MixRecord m;
  m.FxProgramChannel = pick(0, 1);
  m.FxChannel = pick(0, 15);
  for (int k = 0; k < MixNameLength; ++k) {
    // Codes 0..95 map to characters by adding 32, the same mapping the name tests use.
    m.NameCodes[k] = pick(0, 95);
    m.Name[k] = static_cast<char>(m.NameCodes[k] + 32);
  }
  for (int c = 0; c < MixChannelCount; ++c)
    for (const FieldRow& f : MixChannelFields()) m.Channels[c][f.number] = static_cast<int16_t>(pick(f.min, f.max));
  return m;
}

// The raw bytes of a mix written out byte by byte, the way the instrument's documentation gives them.
Bytes rawBytesByFormula(const MixRecord& m) {
  Bytes b(MixRawBytes, 0);
  const auto& c = m.NameCodes;
  // Byte 0 holds FxProgramChannel in bit 0, FxChannel in bits 1–4, and the low three bits of name
  // code 0 from bit 5; c[0] / 8 carries its other four bits into byte 1. Each name code takes 7
  // bits, so the name fills stream bits 5 to 74, and bits 75 to 79 of byte 9 are spare.
  const int wide[10] = {m.FxProgramChannel + 2 * m.FxChannel + 32 * c[0],
                        c[0] / 8 + 16 * c[1],
                        c[1] / 16 + 8 * c[2],
                        c[2] / 32 + 4 * c[3],
                        c[3] / 64 + 2 * c[4],
                        c[5] + 128 * c[6],
                        c[6] / 2 + 64 * c[7],
                        c[7] / 4 + 32 * c[8],
                        c[8] / 8 + 16 * c[9],
                        c[9] / 16};
  // The mask keeps the low byte of each sum; the high bits that fall off are the ones the next
  // byte's division carries.
  for (int i = 0; i < 10; ++i) b[i] = static_cast<Byte>(wide[i] & 0xFF);
  for (int ch = 0; ch < MixChannelCount; ++ch) {
    const MixChannelRow& r = m.Channels[ch];
    using namespace MixParam;
    // Per channel: Program fills bits 0–6, Bank starts at bit 7 and continues in byte 1, and
    // Octave and Semitone are stored plus 2 and plus 12 so their codes are never negative. The
    // seven switches end at bit 6 of byte 7, leaving bit 7 (channel bit 63) spare.
    const int bytes[8] = {r[Program] + 128 * r[MixParam::Bank],
                          r[MixParam::Bank] / 2 + 8 * r[Enable] + 16 * r[Volume],
                          r[Volume] / 16 + 8 * r[Pan] + 64 * r[Output],
                          r[FxLevel] + 128 * r[FxBus],
                          r[FxBus] / 2 + 4 * (r[Octave] + 2) + 32 * (r[Semitone] + 12),
                          (r[Semitone] + 12) / 8 + 4 * r[KeyLow],
                          r[KeyLow] / 64 + 2 * r[KeyHigh],
                          r[MidiIn] + 2 * r[MidiOut] + 4 * r[Group] + 8 * r[Wheels] + 16 * r[Aftertouch] +
                              32 * r[Sustain] + 64 * r[Controllers]};
    for (int i = 0; i < 8; ++i) b[10 + 8 * ch + i] = static_cast<Byte>(bytes[i] & 0xFF);
  }
  return b;
}

TEST(MixRecord, DefaultDumpPacksBackToItsOwnBitsExceptSpares) {
  const Bytes& original = DefaultMixDump();
  MixRecord m;
  Decode_Mix(original, m);
  const Bytes packed = Pack_Mix(m);

  ASSERT_EQ(packed.size(), MixDumpLength);
  EXPECT_TRUE(std::equal(original.begin(), original.begin() + DataStart, packed.begin()));
  EXPECT_EQ(packed.back(), 0xF7);
  for (std::size_t i = DataStart; i + 1 < packed.size(); ++i) ASSERT_LT(packed[i], 0x80) << i;

  // Get_DataField reads stream bits out of the packed 7-bit characters, so the raw streams are
  // compared bit by bit, with spare bits expected to come out 0.
  const ByteView a(original.data() + DataStart, MixPackedChars);
  const ByteView b(packed.data() + DataStart, MixPackedChars);
  for (int k = 0; k < static_cast<int>(MixRawBytes) * 8; ++k) {
    const int expected = isSpareBit(k) ? 0 : Get_DataField(a, k, 1);
    EXPECT_EQ(Get_DataField(b, k, 1), expected) << "stream bit " << k;
  }
}

TEST(MixRecord, RandomMixesSurvivePackAndDecode) {
  std::mt19937 rng(11);
  for (int i = 0; i < 200; ++i) {
    const MixRecord m = randomMix(rng);
    MixRecord back;
    Decode_Mix(Pack_Mix(m), back);
    EXPECT_EQ(back.FxProgramChannel, m.FxProgramChannel);
    EXPECT_EQ(back.FxChannel, m.FxChannel);
    EXPECT_EQ(back.Name, m.Name);
    EXPECT_EQ(back.NameCodes, m.NameCodes);
    for (int c = 0; c < MixChannelCount; ++c) ASSERT_EQ(back.Channels[c], m.Channels[c]) << "channel " << c;
  }
}

// Pack then unpack must equal the hand formula. The second half feeds fully random raw bytes to
// Decode_MixFields and checks each field with the / and % that undo the packing sums.
TEST(MixRecord, TableAgreesWithTheByteFormulas) {
  std::mt19937 rng(5);
  for (int i = 0; i < 200; ++i) {
    const MixRecord m = randomMix(rng);
    ASSERT_EQ(Unpack_MixBytes(Pack_Mix(m)), rawBytesByFormula(m));
  }
  // And the decode formulas, on any raw bytes at all.
  for (int i = 0; i < 200; ++i) {
    Bytes raw(MixRawBytes);
    for (auto& x : raw) x = static_cast<Byte>(rng());
    MixRecord m;
    Decode_MixFields(raw, m);
    EXPECT_EQ(m.FxProgramChannel, raw[0] % 2);
    EXPECT_EQ(m.FxChannel, (raw[0] % 32) / 2);
    for (int ch = 0; ch < MixChannelCount; ++ch) {
      const Byte* b = &raw[10 + 8 * ch];
      const MixChannelRow& r = m.Channels[ch];
      using namespace MixParam;
      EXPECT_EQ(r[Program], b[0] % 128);
      EXPECT_EQ(r[MixParam::Bank], b[0] / 128 + 2 * (b[1] % 8));
      EXPECT_EQ(r[Enable], (b[1] % 16) / 8);
      EXPECT_EQ(r[Volume], b[1] / 16 + 16 * (b[2] % 8));
      EXPECT_EQ(r[Pan], (b[2] % 64) / 8);
      EXPECT_EQ(r[Output], b[2] / 64);
      EXPECT_EQ(r[FxLevel], b[3] % 128);
      EXPECT_EQ(r[FxBus], b[3] / 128 + 2 * (b[4] % 4));
      // For example, b[4] = 96 and b[5] = 1 give Octave (96 % 32) / 4 − 2 = −2 and Semitone 3 + 8
      // − 12 = −1.
      EXPECT_EQ(r[Octave], (b[4] % 32) / 4 - 2);
      EXPECT_EQ(r[Semitone], b[4] / 32 + 8 * (b[5] % 4) - 12);
      EXPECT_EQ(r[KeyLow], b[5] / 4 + 64 * (b[6] % 2));
      EXPECT_EQ(r[KeyHigh], b[6] / 2);
      // MidiIn and the six parameters after it have consecutive indices that match bits 0–6 of the
      // channel's last byte.
      for (int bit = 0; bit < 7; ++bit) EXPECT_EQ(r[MidiIn + bit], (b[7] >> bit) & 1);
    }
  }
}

TEST(MixRecord, SignedFieldsStoreTheirExcessCodes) {
  struct Case {
    int octave, semitone, octaveCode, semitoneCode;
  };
  // Octave −2..2 is stored as codes 0..4 and Semitone −12..12 as codes 0..24. Offsets 34 and 37
  // are bits 2 and 5 of the channel's fifth byte.
  for (const Case& c : {Case{-2, -12, 0, 0}, Case{2, 12, 4, 24}, Case{0, 0, 2, 12}}) {
    MixRecord m;
    m.Channels[3][MixParam::Octave] = static_cast<int16_t>(c.octave);
    m.Channels[3][MixParam::Semitone] = static_cast<int16_t>(c.semitone);
    const Bytes raw = Unpack_MixBytes(Pack_Mix(m));
    const int base = MixChannelsStartBit + 3 * MixChannelBits;
    EXPECT_EQ(Get_Field(raw, base + 34, 3), c.octaveCode);
    EXPECT_EQ(Get_Field(raw, base + 37, 5), c.semitoneCode);
  }
}

// FxLevel 100 lies above the plain 0–99 values yet survives the round trip and shows as "PR".
TEST(MixRecord, ProgramsOwnFxLevelSurvivesAndShowsAsPR) {
  MixRecord m;
  m.Channels[7][MixParam::FxLevel] = 100;
  MixRecord back;
  Decode_Mix(Pack_Mix(m), back);
  EXPECT_EQ(back.Channels[7][MixParam::FxLevel], 100);
  EXPECT_EQ(fieldValueText(*mixChannelField(MixParam::FxLevel), 100), "PR");
  EXPECT_EQ(fieldValueText(*mixChannelField(MixParam::FxLevel), 99), "99");
}

// Codes 96 and 127 pack as 95, which Mix_Name returns as character 127 (95 + 32); code 33 comes
// back as 'A'.
TEST(MixRecord, NameCodesAboveTheCharacterSetPackAs95) {
  MixRecord m;
  m.NameCodes = {96, 127, 0, 33, 95, 0, 0, 0, 0, 0};
  const Bytes dump = Pack_Mix(m);
  const std::string name = Mix_Name(dump);
  EXPECT_EQ(static_cast<unsigned char>(name[0]), 127);
  EXPECT_EQ(static_cast<unsigned char>(name[1]), 127);
  EXPECT_EQ(name[3], 'A');
}

// The name ends at stream bit 74, inside the 12 × 7 = 84 bits of twelve characters, so a dump cut
// after them still yields the full name.
TEST(MixRecord, NameIsReadFromTheFirstTwelveDataCharactersOnly) {
  MixRecord m;
  const std::string text = "Mix~Name_!";
  for (int k = 0; k < MixNameLength; ++k) m.NameCodes[k] = text[k] - 32;
  Bytes dump = Pack_Mix(m);
  EXPECT_EQ(Mix_Name(dump), text);
  dump.resize(DataStart + 12);
  EXPECT_EQ(Mix_Name(dump), text);
}

TEST(MixRecord, RenameChangesOnlyTheNameBits) {
  // Renaming pads or cuts to ten characters. It changes only data characters 0–15 and, within
  // them, only stream bits 5–74, leaving the program-channel flag and effect channel in bits 0–4
  // as they were.
  for (const std::string_view given : {std::string_view("Short"), std::string_view("A Much Longer Name")}) {
    Bytes dump = DefaultMixDump();
    const Bytes before = dump;
    ASSERT_TRUE(Rename_Mix(given, dump));

    std::string expected(given.substr(0, 10));
    expected.resize(10, ' ');
    EXPECT_EQ(Mix_Name(dump), expected);

    // Only the 16 characters after the frame may differ, and within them only stream bits 5..74.
    for (std::size_t i = 0; i < dump.size(); ++i) {
      if (i < DataStart || i >= DataStart + 16) {
        ASSERT_EQ(dump[i], before[i]) << i;
      }
    }
    const ByteView a(before.data() + DataStart, 16), b(dump.data() + DataStart, 16);
    for (int k = 0; k < 16 * 7; ++k) {
      if (k < 5 || k > 74) {
        ASSERT_EQ(Get_DataField(a, k, 1), Get_DataField(b, k, 1)) << "bit " << k;
      }
    }

    MixRecord was, now;
    Decode_Mix(before, was);
    Decode_Mix(dump, now);
    EXPECT_EQ(now.Channels[0], was.Channels[0]);
    EXPECT_EQ(now.FxChannel, was.FxChannel);
    EXPECT_EQ(now.FxProgramChannel, was.FxProgramChannel);
  }
  // A ten-byte dump is refused and left unchanged.
  Bytes tooShort(10, 0);
  EXPECT_FALSE(Rename_Mix("X", tooShort));
  EXPECT_EQ(tooShort, Bytes(10, 0));
}

TEST(MixChannel, InitialValuesAreTheFactoryChannel) {
  using namespace MixParam;
  const MixChannelRow r = Init_MixChannelValues();
  const std::pair<int, int> expected[] = {{MixParam::Bank, 1},   {Program, 0},    {Enable, 0},  {Volume, 99},    {Pan, 3},
                                          {Output, 3}, {FxLevel, 0},    {FxBus, 4},   {Octave, 0},     {Semitone, 0},
                                          {KeyLow, 0}, {KeyHigh, 127},  {MidiIn, 1},  {MidiOut, 0},    {Group, 0},
                                          {Wheels, 1}, {Aftertouch, 1}, {Sustain, 1}, {Controllers, 1}};
  for (const auto& [param, value] : expected) EXPECT_EQ(r[param], value) << param;
}

// Bank is sent first, then Program, then the rest in parameter order: sends[i].param equals 13 +
// i, ending at Controllers.
TEST(MixChannel, SendsBankBeforeProgramThenTheRestInOrder) {
  MixChannelRow r = Init_MixChannelValues();
  const auto sends = MixChannelSends(r);
  EXPECT_EQ(sends[0], (MixParamValue{MixParam::Bank, 1}));
  EXPECT_EQ(sends[1], (MixParamValue{MixParam::Program, 0}));
  for (int i = 2; i < MixParamCount; ++i) EXPECT_EQ(sends[i].param, 13 + i);
  EXPECT_EQ(sends[MixParamCount - 1], (MixParamValue{MixParam::Controllers, 1}));
}

TEST(MixChannel, CopyingFromABankMixFillsOnlyTheClipboard) {
  std::mt19937 rng(3);
  const MixRecord bankMix = randomMix(rng);
  const Bytes dump = Pack_Mix(bankMix);

  MixRecord current = randomMix(rng);
  const MixRecord untouched = current;
  // Copying channel 9 from a bank dump fills only the clipboard row and sets
  // ClipboardHoldsChannel. A dump one byte short is refused and leaves the flag false.
  ASSERT_TRUE(Copy_BankMixChannel(dump, 9, current));
  EXPECT_TRUE(current.ClipboardHoldsChannel);
  EXPECT_EQ(current.Channels[MixChannelClipboard], bankMix.Channels[9]);
  for (int c = 0; c < MixChannelCount; ++c) EXPECT_EQ(current.Channels[c], untouched.Channels[c]);

  MixRecord fresh;
  Bytes cut(dump.begin(), dump.end() - 1);
  EXPECT_FALSE(Copy_BankMixChannel(cut, 0, fresh));
  EXPECT_FALSE(fresh.ClipboardHoldsChannel);
}

TEST(MixChannel, LiveEditOfANegativeOctaveCarriesTheSignBit) {
  const auto address = mixEditAddress(MixParam::Octave, 5);
  ASSERT_TRUE(address);
  // The expected bytes fix how a negative value is carried in the live-edit message.
  EXPECT_EQ(Build_EditMessage(*address, -2), (Bytes{0xF0, 0, 0, 0x0E, 0x0E, 0x10, 0x23, 0x00, 0x29, 0x7E, 0xF7}));
  EXPECT_FALSE(mixEditAddress(12, 0));
  EXPECT_FALSE(mixEditAddress(32, 0));
}

}  // namespace
}  // namespace pw
