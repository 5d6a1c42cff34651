/*
 * Checks that reading a program's name straight from a packed message agrees with full decoding,
 * and that renaming a message in place changes only the name. Program_Name reads the name out of a
 * dump, Decode_ProgName fills a record's codes and text, and Rename_Program writes a new name into
 * an existing dump. Seeded random programs cover every model flag, and real captures, when
 * present, must survive a rename to their own name.
 */
#include "core/program/program_name.h"

#include <gtest/gtest.h>

#include "core/program/program_record.h"
#include "program_test_support.h"
#include "support/test_paths.h"

namespace pw {
namespace {

// The name takes the stream bits from bit 8 on, 7 bits for each character.
bool isNameBit(int streamBit) { return streamBit >= 8 && streamBit < 8 + 7 * ProgramNameLength; }

TEST(ProgramName, ReadStraightFromTheMessageAgreesWithTheUnpack) {
  std::mt19937 rng(3);
  for (int i = 0; i < 50; ++i) {
    const ProgramRecord record = test::randomProgram(rng);
    const Bytes dump = Pack_Program(record, 0);
    // The name read directly must match the text of the codes that were packed.
    EXPECT_EQ(Program_Name(dump), nameFromCodes(record.NameCodes));
    ProgramRecord decoded;
    Decode_ProgName(dump, decoded);
    EXPECT_EQ(decoded.NameCodes, record.NameCodes);
    EXPECT_EQ(decoded.ProgramName, nameFromCodes(record.NameCodes));
  }
}

TEST(ProgramName, RenameChangesOnlyTheNameBits) {
  std::mt19937 rng(8);
  const struct {
    std::string_view given, stored;
  } cases[] = {
      {"PIANO", "PIANO     "}, {"Much Too Long Name", "Much Too L"}, {"", "          "}, {"~_!?", "~_!?      "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.given));
    ProgramRecord record = test::randomProgram(rng);
    // A random model from 0 to 4 checks the rename under each flag setting.
    const Bytes before = Pack_Program(record, static_cast<int>(rng() % 5));
    Bytes dump = before;
    // Bits 78-79 and Sound 1's first bits must survive whatever they hold.
    dump[ProgramDataOffset + 11] |= 0x7E;
    const Bytes original = dump;
    Rename_Program(c.given, dump);
    EXPECT_EQ(Program_Name(dump), c.stored);
    const ByteView was = ByteView(original).subspan(ProgramDataOffset);
    const ByteView now = ByteView(dump).subspan(ProgramDataOffset);
    // Walks 7 stream bits for each data byte and skips only the name's bits.
    for (int bit = 0; bit < 7 * ProgramDataBytes; ++bit) {
      if (isNameBit(bit)) continue;
      ASSERT_EQ(Get_DataField(now, bit, 1), Get_DataField(was, bit, 1)) << "stream bit " << bit;
    }
    // The frame before the data must be unchanged, and so must everything from byte 23 on.
    EXPECT_TRUE(std::equal(original.begin(), original.begin() + ProgramDataOffset, dump.begin()));
    EXPECT_TRUE(std::equal(original.begin() + 23, original.end(), dump.begin() + 23));
  }
}

TEST(ProgramName, RenameKeepsCodesInsideTheCharacterSet) {
  Bytes dump = Pack_Program(ProgramRecord{}, 0);
  // A tab is stored as a space, 0x7F is kept, and the byte above 0x7F is stored as 0x7F.
  Rename_Program("A\tB\x7F\xC3", dump);
  EXPECT_EQ(Program_Name(dump), std::string("A B\x7F\x7F     "));
}

TEST(ProgramName, RealCapturesKeepTheirNameOnARenameToItself) {
  const auto captures = test::realProgramCaptures();
  if (captures.empty()) GTEST_SKIP() << "no real captures beside the project";
  for (const auto& path : captures) {
    const Bytes dump = test::readFileBytes(path);
    Bytes renamed = dump;
    // Renaming a capture to its own name must leave it byte for byte the same.
    Rename_Program(Program_Name(dump), renamed);
    EXPECT_EQ(renamed, dump) << path.filename();
  }
}

}  // namespace
}  // namespace pw
