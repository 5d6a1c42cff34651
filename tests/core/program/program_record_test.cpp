/*
 * Checks the packing and unpacking of whole program messages. Pack_Program builds a full dump from
 * a ProgramRecord for a given model, Unpack_Program fills a record from a dump and reports whether
 * it could, and Get_DataField reads bit fields out of the data section. Real captures and random
 * programs must pack back byte for byte, and the frame and flag bits follow the model. Name codes
 * out of range and short input must be handled as the tests expect. expectSameProgram counts as
 * equal only what a dump actually carries.
 */
#include "core/program/program_record.h"

#include <gtest/gtest.h>

#include "core/program/program_name.h"
#include "core/sysex/catalogue.h"
#include "program_test_support.h"
#include "support/test_paths.h"

namespace pw {
namespace {

using test::randomIn;
using test::randomProgram;
using test::readFileBytes;

// The data section starts at ProgramDataOffset and is ProgramDataBytes long, so the frame is left
// out.
ByteView dataOf(const Bytes& dump) { return ByteView(dump).subspan(ProgramDataOffset, ProgramDataBytes); }

// What a dump carries: the name, each Sound's mode and either its normal fields and spare bits or its drums and
// Sound Enable. Values a Sound's other mode leaves behind are not part of it.
void expectSameProgram(const ProgramRecord& a, const ProgramRecord& b) {
  EXPECT_EQ(a.NameCodes, b.NameCodes);
  EXPECT_EQ(a.ProgramName, b.ProgramName);
  for (int s = 0; s < SoundCount; ++s) {
    // The mode is asserted because it decides which branch below applies; after it, a's mode is
    // also b's.
    ASSERT_EQ(a.sound(s, ModeField), b.sound(s, ModeField)) << "Sound " << s;
    EXPECT_EQ(a.sound(s, SoundEnableField), b.sound(s, SoundEnableField)) << "Sound " << s;
    if (a.isDrumKit(s)) {
      for (int d = 0; d < DrumCount; ++d)
        for (int f = FirstDrumField; f <= LastDrumField; ++f)
          EXPECT_EQ(a.drum(d, s, f), b.drum(d, s, f)) << "Sound " << s << " drum " << d << " field " << f;
    } else {
      EXPECT_EQ(a.SoundParams[s], b.SoundParams[s]) << "Sound " << s;
      EXPECT_EQ(a.SpareBits[s], b.SpareBits[s]) << "Sound " << s;
    }
  }
}

TEST(ProgramRecord, RealCapturesPackBackByteForByte) {
  const auto captures = test::realProgramCaptures();
  if (captures.empty()) GTEST_SKIP() << "no real captures beside the project";
  for (const auto& path : captures) {
    SCOPED_TRACE(path.filename().string());
    const Bytes dump = readFileBytes(path);
    ASSERT_EQ(dump.size(), ProgramDumpLength);
    ProgramRecord record;
    ASSERT_TRUE(Unpack_Program(dump, record));
    EXPECT_EQ(record.ProgramName, Program_Name(dump));
    // The captures come from a model-flag-1 instrument, so model 0 rebuilds them exactly.
    EXPECT_EQ(Pack_Program(record, 0), dump);
  }
}

TEST(ProgramRecord, RandomProgramsRoundTripOnEveryModel) {
  std::mt19937 rng(11);
  for (int i = 0; i < 200; ++i) {
    const ProgramRecord original = randomProgram(rng);
    // Cycles through every model, 40 programs each.
    const int model = i % ModelCount;
    const Bytes dump = Pack_Program(original, model);
    ASSERT_EQ(dump.size(), ProgramDumpLength);
    ProgramRecord decoded;
    ASSERT_TRUE(Unpack_Program(dump, decoded));
    expectSameProgram(original, decoded);
    // Packing the decoded record again must give the same bytes, so nothing is lost on the second
    // pass.
    EXPECT_EQ(Pack_Program(decoded, model), dump);
  }
}

TEST(ProgramRecord, EveryKeyModeSurvives) {
  std::mt19937 rng(5);
  for (int keyMode = 0; keyMode <= 3; ++keyMode) {
    ProgramRecord record = randomProgram(rng);
    for (int s = 0; s < SoundCount; ++s) {
      // Every Sound is made normal, so its key mode field is carried by the dump.
      test::randomSound(rng, record, s, false);
      record.sound(s, KeyModeField) = static_cast<std::int16_t>(keyMode);
    }
    ProgramRecord decoded;
    ASSERT_TRUE(Unpack_Program(Pack_Program(record, 0), decoded));
    for (int s = 0; s < SoundCount; ++s) EXPECT_EQ(decoded.sound(s, KeyModeField), keyMode);
  }
}

TEST(ProgramRecord, FrameAndFlagBitsFollowTheModel) {
  const struct {
    int model;
    int flag;
  } cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 0}, {4, 0}};
  ProgramRecord record;
  for (const auto& c : cases) {
    const Bytes dump = Pack_Program(record, c.model);
    // The first seven bytes are the same for every model.
    EXPECT_EQ(Bytes(dump.begin(), dump.begin() + 7), (Bytes{0xF0, 0x00, 0x00, 0x0E, 0x0E, 0x02, 0x00}));
    EXPECT_EQ(dump.back(), 0xF7);
    EXPECT_EQ(Get_DataField(dataOf(dump), ModelFlagField.start, 1), c.flag) << "model " << c.model;
    EXPECT_EQ(Get_DataField(dataOf(dump), ReservedFlagField.start, 1), 0);
    // The 8 stream bits before the name are always zero.
    EXPECT_EQ(Get_DataField(dataOf(dump), 0, 8), 0);
  }
}

TEST(ProgramRecord, NameCodesAboveTheCharacterSetAreStoredAs95) {
  ProgramRecord record;
  // 200 is out of range for a name code; it comes back as 95, which the name text shows as 0x7F.
  record.NameCodes.fill(33);  // 'A'
  record.NameCodes[3] = 200;
  ProgramRecord decoded;
  ASSERT_TRUE(Unpack_Program(Pack_Program(record, 0), decoded));
  EXPECT_EQ(decoded.NameCodes[3], 95);
  EXPECT_EQ(decoded.ProgramName, std::string("AAA\x7F") + "AAAAAA");
}

TEST(ProgramRecord, SpareBitsStayApartFromTheLastFields) {
  // Field 119 takes values up to 127, Sound Enable takes 0 or 1, and the spare value takes 4 bits
  // (0 to 15); each combination must come back unmixed.
  const struct { int field119, field120, spare; } cases[] = {{0, 0, 15}, {100, 1, 0}, {127, 1, 9}, {0, 1, 6}};
  for (const auto& c : cases) {
    ProgramRecord record;
    record.sound(1, 119) = static_cast<std::int16_t>(c.field119);
    record.sound(1, SoundEnableField) = static_cast<std::int16_t>(c.field120);
    record.SpareBits[1] = static_cast<std::int16_t>(c.spare);
    const Bytes dump = Pack_Program(record, 0);
    // The spare bits are read at SpareBitsField.start past Sound 1's first bit.
    EXPECT_EQ(Get_DataField(dataOf(dump), soundStartBit(1) + SpareBitsField.start, 4), c.spare);
    ProgramRecord decoded;
    ASSERT_TRUE(Unpack_Program(dump, decoded));
    EXPECT_EQ(decoded.sound(1, 119), c.field119);
    EXPECT_EQ(decoded.sound(1, SoundEnableField), c.field120);
    EXPECT_EQ(decoded.SpareBits[1], c.spare);
  }
}

TEST(ProgramRecord, OnlyAFullMessageIsUnpacked) {
  ProgramRecord record;
  // The fill marks the record, so a failed unpack that wrote anything would show.
  record.NameCodes.fill(7);
  Bytes dump = Pack_Program(ProgramRecord{}, 0);
  // One byte short of a full message.
  dump.pop_back();
  EXPECT_FALSE(Unpack_Program(dump, record));
  EXPECT_FALSE(Unpack_Program(Bytes{}, record));
  // A refused message leaves the record as it was.
  EXPECT_EQ(record.NameCodes[0], 7);
}

TEST(ProgramRecord, UnpackLeavesTheClipboardSlotAlone) {
  std::mt19937 rng(2);
  ProgramRecord record;
  // The clipboard slot holds a random drum kit, which the unpack must not overwrite.
  test::randomSound(rng, record, ClipboardSlot, true);
  const ProgramRecord before = record;
  ASSERT_TRUE(Unpack_Program(Pack_Program(randomProgram(rng), 0), record));
  EXPECT_EQ(record.SoundParams[ClipboardSlot], before.SoundParams[ClipboardSlot]);
  for (int d = 0; d < DrumCount; ++d)
    EXPECT_EQ(record.DrumParams[d][ClipboardSlot], before.DrumParams[d][ClipboardSlot]);
}

TEST(ProgramRecord, DefaultProgramIsFourInitialSounds) {
  ProgramRecord record;
  ASSERT_TRUE(Unpack_Program(DefaultProgramDump(), record));
  // The default program's name is all underscores.
  EXPECT_EQ(record.ProgramName, "__________");
  for (int s = 0; s < SoundCount; ++s) {
    EXPECT_FALSE(record.isDrumKit(s));
    // Skips the table's first row; the drum-kit check above covers the mode.
    for (const FieldRow& row : SoundFieldTable().subspan(1))
      EXPECT_EQ(record.sound(s, row.number), row.initial) << "Sound " << s << " field " << row.number;
  }
  // It carries the user-program frame; its data is what a model-0 pack of it gives.
  const Bytes packed = Pack_Program(record, 0);
  // Only the data section is compared, from ProgramDataOffset to the end.
  EXPECT_TRUE(
      std::equal(packed.begin() + ProgramDataOffset, packed.end(), DefaultProgramDump().begin() + ProgramDataOffset));
}

}  // namespace
}  // namespace pw
