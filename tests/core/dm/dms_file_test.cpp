/*
 * Checks the .dms file of a DM kit, which is the held setup followed by the program, 69 + 343 =
 * 412 bytes. DM_LoadFile reads back what writeDmsFile wrote, unchanged. Malformed or missing files
 * are refused with a reason that names the file, and the buffers stay as they were. A failed or
 * incomplete save leaves the disk as it was.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "core/dm/dms_file.h"
#include "core/util/atomic_file.h"
#include "dm_test_messages.h"
#include "support/test_paths.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

DmBuffers heldPair() {
  DmBuffers b;
  DM_Receive(b, test::dmProgram());
  DM_Receive(b, test::dmSetup());
  return b;
}

// ASSERT_TRUE needs a void function; a failed write ends only this helper, and the test goes on.
void writeBytes(const fs::path& p, ByteView bytes) { ASSERT_TRUE(writeFileAtomically(p, bytes)); }

TEST(DmsFile, IsTheSetupFollowedByTheProgramExactlyAsHeld) {
  DmBuffers b = heldPair();
  setDmDrumsetName(b, "Jazz");
  auto bytes = dmsFileBytes(b);
  ASSERT_TRUE(bytes);
  ASSERT_EQ(bytes->size(), 412u);
  EXPECT_EQ(Bytes(bytes->begin(), bytes->begin() + 69), b.DmSetupDump);
  EXPECT_EQ(Bytes(bytes->begin() + 69, bytes->end()), b.DmProgramDump);
}

TEST(DmsFile, RoundTripsThroughDiskByteForByte) {
  const fs::path dir = test::freshTempDir("dms");
  DmBuffers b = heldPair();
  setDmValue(b, DmParam::Curve, 3, 5);
  setDmDrumsetName(b, "Round trip");
  // Stale checksums are part of what is held and come back as they were.
  b.DmProgramDump[341] = 0x11;
  const fs::path file = dir / "kit.dms";
  ASSERT_TRUE(writeDmsFile(file, b));
  // The disk holds exactly dmsFileBytes, including the stale 0x11 at index 341, so saving does not
  // recompute the checksum.
  EXPECT_EQ(readWholeFile(file).value, dmsFileBytes(b));

  DmBuffers loaded;
  EXPECT_TRUE(DM_LoadFile(loaded, file));
  EXPECT_EQ(loaded.DmProgramDump, b.DmProgramDump);
  EXPECT_EQ(loaded.DmSetupDump, b.DmSetupDump);
  EXPECT_EQ(dmDrumsetName(loaded), "Round trip    ");

  // The ".syx" extension makes no difference.
  fs::copy_file(file, dir / "kit.syx");
  DmBuffers again;
  EXPECT_TRUE(DM_LoadFile(again, dir / "kit.syx"));
  EXPECT_EQ(again.DmProgramDump, b.DmProgramDump);
}

TEST(DmsFile, MalformedFilesAreRefusedWithTheirReasonAndChangeNothing) {
  const fs::path dir = test::freshTempDir("dms-bad");
  const Bytes good = *dmsFileBytes(heldPair());
  auto with = [&](std::size_t at, Byte b) {
    Bytes m = good;
    m[at] = b;
    return m;
  };
  // In the joined file the program starts at index 69, so index 169 is byte 101 of the program and
  // index 10 is byte 11 of the setup. The program-first file fails at index 68, where program data
  // stands instead of the setup's F7.
  struct Case {
    const char* name;
    Bytes bytes;
    const char* reasonPart;
  } cases[] = {
      {"empty", {}, "it has 0 bytes, such a file has 412"},
      {"411 bytes", Bytes(good.begin(), good.end() - 1), "it has 411 bytes"},
      {"413 bytes", concat({good, Bytes{0xF7}}), "longer than 412 bytes"},
      {"a program alone", test::dmProgram(), "it has 343 bytes"},
      {"program before setup", concat({test::dmProgram(), test::dmSetup()}), "does not end with F7"},
      {"text garbage", Bytes(412, 'x'), "does not start with F0"},
      {"setup without F7", with(68, 0x00), "DM trigger setup does not end with F7"},
      {"program without F0", with(69, 0x00), "DM program buffer does not start with F0"},
      {"status byte in the program", with(69 + 100, 0xF8), "byte 101 of the DM program buffer is F8"},
      {"status byte in the setup", with(10, 0x80), "byte 11 of the DM trigger setup is 80"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = dir / "bad.dms";
    writeBytes(file, c.bytes);
    DmBuffers b;
    // The buffers already hold a setup, so the test can see that a refused file replaces nothing.
    DM_Receive(b, test::dmSetup(7));
    const DmBuffers before = b;
    const std::string reason = DM_LoadFile(b, file).reason;
    EXPECT_NE(reason.find(c.reasonPart), std::string::npos) << reason;
    EXPECT_NE(reason.find(file.string()), std::string::npos) << reason;
    EXPECT_EQ(b.DmSetupDump, before.DmSetupDump);
    EXPECT_EQ(b.DmProgramDump, before.DmProgramDump);
  }
  DmBuffers b;
  // A missing file gives a read reason and fills nothing.
  EXPECT_NE(DM_LoadFile(b, dir / "missing.dms").reason.find("cannot read"), std::string::npos);
  EXPECT_TRUE(b.DmSetupDump.empty());
}

TEST(DmsFile, SavingWithAMessageMissingWritesNothing) {
  const fs::path dir = test::freshTempDir("dms-incomplete");
  DmBuffers b;
  DM_Receive(b, test::dmSetup());
  const FileStatus r = writeDmsFile(dir / "x.dms", b);
  EXPECT_FALSE(r);
  EXPECT_EQ(r.reason, "Data Incomplete - Get Program and Setup from DM!");
  // The setup alone is not enough: the save is refused and no file is created.
  EXPECT_FALSE(fs::exists(dir / "x.dms"));
}

TEST(DmsFile, AFailedWriteLeavesThePreviousFileIntact) {
  const fs::path dir = test::freshTempDir("dms-fail");
  const fs::path file = dir / "kit.dms";
  DmBuffers first = heldPair();
  ASSERT_TRUE(writeDmsFile(file, first));
  DmBuffers second = first;
  setDmDrumsetName(second, "Replacement");
  // ScopedWriteFault makes each step of the atomic write fail with EIO in turn.
  for (WriteStep step : {WriteStep::CreateTemporary, WriteStep::Write, WriteStep::Flush, WriteStep::Rename}) {
    const ScopedWriteFault fault(step, EIO);
    EXPECT_FALSE(writeDmsFile(file, second));
  }
  EXPECT_EQ(readWholeFile(file).value, dmsFileBytes(first));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // no temporary left
}

}  // namespace
}  // namespace pw
