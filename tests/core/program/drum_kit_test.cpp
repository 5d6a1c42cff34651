/*
 * Checks how packed program records store drum-kit Sounds. Each drum entry's eight bytes follow
 * fixed bit formulas, tuning is stored offset by 48, and unused bits are dropped on unpack and
 * zeroed on pack. A single drum Sound between normal ones also round-trips. Random programs use
 * fixed seeds, so every run checks the same records.
 */
#include <gtest/gtest.h>

#include "core/program/program_record.h"
#include "program_test_support.h"

namespace pw {
namespace {

ProgramRecord drumKitProgram(std::mt19937& rng) {
  ProgramRecord record = test::randomProgram(rng);
  // Passes true for the odd Sounds, the ones the byte formula test reads as drum kits.
  for (int s = 0; s < SoundCount; ++s) test::randomSound(rng, record, s, s % 2 == 1);
  return record;
}

Bytes recordBytesOf(const Bytes& dump) {
  // Takes the packed payload of a dump and unpacks it into raw record bytes, the form in which
  // fields are read bit by bit.
  return Unpack_SysData(ByteView(dump).subspan(ProgramDataOffset, ProgramDataBytes));
}

// Does the reverse of recordBytesOf: it repacks altered record bytes between the fixed header and
// the 0xF7 end byte so that Unpack_Program can read them.
Bytes messageOf(const Bytes& recordBytes) {
  Bytes message{0xF0, 0x00, 0x00, 0x0E, 0x0E, 0x02, 0x00};
  append(message, Pack_SysData(recordBytes));
  message.push_back(0xF7);
  return message;
}

TEST(DrumKit, RecordBytesFollowTheByteFormulas) {
  std::mt19937 rng(17);
  for (int i = 0; i < 40; ++i) {
    const ProgramRecord record = drumKitProgram(rng);
    const Bytes bytes = recordBytesOf(Pack_Program(record, 0));
    for (int s = 1; s < SoundCount; s += 2) {
      for (int d = 0; d < DrumCount; ++d) {
        auto f = [&](int field) { return static_cast<int>(record.drum(d, s, field)); };
        const int t = f(9) + 48;
        // Fields are packed low bits first and spill into the next byte. For field 3 = 90, byte 0
        // gets 16 * 90 % 256 = 160, its low four bits, and byte 1 gets 90 / 16 = 5.
        const int expected[8] = {f(2) + 16 * f(3),
                                 f(3) / 16 + 8 * f(4),
                                 f(5) + 8 * f(6) + 32 * f(7),
                                 f(7) / 8 + 8 * f(8) + 32 * t,
                                 t / 8 + 16 * f(10) + 128 * f(11),
                                 f(11) / 2 + 2 * f(12) + 32 * f(13),
                                 f(13) / 8 + 16 * f(14),
                                 f(14) / 16 + 8 * f(15) + 32 * f(16)};
        // Sound s starts at byte 11 + 85 * s and each drum entry adds 8. For example, Sound 3 drum
        // 2 starts at 11 + 255 + 16 = 282.
        const std::size_t first = static_cast<std::size_t>(11 + 85 * s + 8 * d);
        for (int b = 0; b < 8; ++b)
          ASSERT_EQ(bytes[first + b], expected[b] % 256) << "Sound " << s << " drum " << d << " byte " << b;
      }
    }
  }
}

TEST(DrumKit, TuningExtremesStoreCodes0And96) {
  // Tuning -48 maps to 0, 0 to 48 and 48 to 96, all within the seven bits read below.
  const struct { int tuning, code; } cases[] = {{-48, 0}, {48, 96}, {0, 48}};
  for (const auto& c : cases) {
    ProgramRecord record;
    record.sound(2, ModeField) = 1;
    record.drum(4, 2, 9) = static_cast<std::int16_t>(c.tuning);
    const Bytes bytes = recordBytesOf(Pack_Program(record, 0));
    // Byte 3's 32 * t term puts the tuning at bit 3 * 8 + 5 = 29 of the drum entry, seven bits
    // wide.
    EXPECT_EQ(Get_Field(bytes, soundStartBit(2) + drumStartBit(4) + 29, 7), c.code);
    ProgramRecord decoded;
    ASSERT_TRUE(Unpack_Program(Pack_Program(record, 0), decoded));
    EXPECT_EQ(decoded.drum(4, 2, 9), c.tuning);
  }
}

TEST(DrumKit, UnusedBitsAreIgnoredOnUnpackAndClearedOnPack) {
  std::mt19937 rng(23);
  const ProgramRecord record = drumKitProgram(rng);
  const Bytes clean = Pack_Program(record, 0);
  Bytes bytes = recordBytesOf(clean);
  const int start = soundStartBit(1);
  // Sets bits that the drum layout leaves unused: bits 1 to 7 and 649 to 679 of Sound 1, and bit
  // 63 of each drum entry.
  for (int bit = 1; bit <= 7; ++bit) Put_Field(bytes, start + bit, 1, 0, 1);
  for (int bit = 649; bit <= 679; ++bit) Put_Field(bytes, start + bit, 1, 0, 1);
  for (int d = 0; d < DrumCount; ++d) Put_Field(bytes, start + drumStartBit(d) + 63, 1, 0, 1);
  const Bytes dirty = messageOf(bytes);
  // Confirms the set bits really changed the dump, so the round trip below proves something.
  ASSERT_NE(dirty, clean);

  ProgramRecord decoded;
  ASSERT_TRUE(Unpack_Program(dirty, decoded));
  for (int d = 0; d < DrumCount; ++d) EXPECT_EQ(decoded.DrumParams[d][1], record.DrumParams[d][1]);
  EXPECT_EQ(decoded.sound(1, SoundEnableField), record.sound(1, SoundEnableField));
  // Repacking the decoded record must give the clean dump, so those bits come back as zero.
  EXPECT_EQ(Pack_Program(decoded, 0), clean);
}

TEST(DrumKit, ASoundBetweenNormalOnesUsesTheDrumLayout) {
  std::mt19937 rng(29);
  ProgramRecord record = test::randomProgram(rng);
  // Only Sound 1 is a drum kit, so Sounds 0, 2 and 3 must still decode with the normal layout
  // around it.
  for (int s = 0; s < SoundCount; ++s) test::randomSound(rng, record, s, s == 1);
  const Bytes dump = Pack_Program(record, 0);
  ProgramRecord decoded;
  ASSERT_TRUE(Unpack_Program(dump, decoded));
  EXPECT_TRUE(decoded.isDrumKit(1));
  for (int s : {0, 2, 3}) EXPECT_EQ(decoded.SoundParams[s], record.SoundParams[s]);
  for (int d = 0; d < DrumCount; ++d) EXPECT_EQ(decoded.DrumParams[d][1], record.DrumParams[d][1]);
  EXPECT_EQ(Pack_Program(decoded, 0), dump);
}

}  // namespace
}  // namespace pw
