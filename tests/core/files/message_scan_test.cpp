/*
 * Checks that scanMessages splits a byte buffer into the QS messages it holds and names what the
 * whole file is. For each message it reports an offset, length, opcode, dump kind, number, name
 * and a truncated flag. A scan either succeeds or carries a refusal text that starts with an
 * offset and a reason, and a refused scan never has a file kind. The file name passed in takes
 * part in the verdict: the same bytes can read as a bank or as a library, depending on the
 * extension.
 */
#include <gtest/gtest.h>

#include "core/files/dump_all.h"
#include "core/files/message_scan.h"
#include "files_test_support.h"

namespace pw {
namespace {

using test::effectsRecord;
using test::joined;
using test::soundRecord;

// Builds the bytes of a dump-all file: a program bank, an effects bank, a mix bank and one global
// dump, in that order. That makes 128 + 128 + 100 + 1 messages, as the case table below expects.
Bytes ourDumpAll() {
  return joined({joined(test::bankOf(DumpKind::Program)), joined(test::bankOf(DumpKind::Effects)),
                 joined(test::bankOf(DumpKind::Mix)), DefaultGlobalDump()});
}

TEST(MessageScan, TellsWholeFilesByTheirMessages) {
  const Bytes program = test::namedProgram("Grand", 5);
  std::vector<Bytes> unit{test::namedMix("Band")};
  for (int c = 0; c < 16; ++c)
    unit.push_back(test::namedProgram("Ch" + std::to_string(c), static_cast<Byte>(c + 1), 0x02));
  unit.push_back(DefaultEffectsDump());
  std::vector<Bytes> lfx;
  for (int i = 0; i < 10; ++i) lfx.push_back(effectsRecord("Hall " + std::to_string(i), static_cast<Byte>(i)));
  // Each case gives the bytes, a file name, the message count and the file kind. The 128-program
  // bank reads as ProgramBank with no name but as ProgramLibrary under "x.qlp". 130 programs read
  // as a library even with no name. The mix unit counts 1 mix + 16 programs + 1 effects dump = 18
  // messages. Dump requests mixed with a program give three messages but no file kind at all.
  struct Case {
    const char* name;
    Bytes bytes;
    const char* fileName;
    std::size_t messages;
    std::optional<FileKind> kind;
  } cases[] = {
      {"single program", program, "x.syx", 1, FileKind::SingleProgram},
      {"program bank", joined(test::bankOf(DumpKind::Program)), "", 128, FileKind::ProgramBank},
      {"program bank as library", joined(test::bankOf(DumpKind::Program)), "x.qlp", 128, FileKind::ProgramLibrary},
      {"130 programs", joined(test::programList(130)), "", 130, FileKind::ProgramLibrary},
      {"mix bank", joined(test::bankOf(DumpKind::Mix)), "", 100, FileKind::MixBank},
      {"effects bank", joined(test::bankOf(DumpKind::Effects)), "", 128, FileKind::EffectsBank},
      {"global", DefaultGlobalDump(), "", 1, FileKind::GlobalData},
      {"mix with programs", joined(unit), "x.qmp", 18, FileKind::MixWithPrograms},
      {"dump-all", ourDumpAll(), "x._qs", 128 + 128 + 100 + 1, FileKind::DumpAll},
      {"effects library by name", joined(lfx), "x.lfx", 10, FileKind::EffectsLibrary},
      {"effects library by content", joined(lfx), "", 10, FileKind::EffectsLibrary},
      {"sound library", joined({soundRecord("Pad", 0), soundRecord("Kit", 1)}), "x.qls", 2, FileKind::SoundLibrary},
      {"requests and a program", joined({mixRequest(3), globalRequest(), program}), "", 3, std::nullopt},
  };
  for (const auto& c : cases) {
    // The file name is empty in most cases, so the kind there comes from the content alone.
    MessageScan scan = scanMessages(c.bytes, c.fileName);
    EXPECT_TRUE(scan.ok()) << c.name << ": " << scan.refusal;
    EXPECT_FALSE(scan.anyTruncated()) << c.name;
    EXPECT_EQ(scan.messages.size(), c.messages) << c.name;
    EXPECT_EQ(scan.fileKind, c.kind) << c.name;
  }
}

// Checks the fields one scan reports for a mix of dumps and one dump request.
TEST(MessageScan, ReportsOffsetOpcodeNumberAndName) {
  const Bytes bytes = joined({test::namedProgram("Grand", 5), test::namedMix("Band", 7), mixRequest(100),
                              DefaultGlobalDump(), test::markedEffects(1, 9, 0x08)});
  MessageScan scan = scanMessages(bytes);
  ASSERT_TRUE(scan.ok()) << scan.refusal;
  ASSERT_EQ(scan.messages.size(), 5u);
  const auto& m = scan.messages;
  EXPECT_EQ(m[0].offset, 0u);
  EXPECT_EQ(m[0].kind, DumpKind::Program);
  EXPECT_EQ(m[0].number, 5);
  EXPECT_EQ(m[0].name, "Grand     ");
  // The program dump takes 408 bytes, so the mix that follows starts at offset 408. The request
  // found at 574 shows that the mix dump takes 574 - 408 = 166 bytes.
  EXPECT_EQ(m[1].offset, 408u);
  EXPECT_EQ(m[1].opcode, 0x0E);
  EXPECT_EQ(m[1].name, "Band      ");
  EXPECT_EQ(m[2].offset, 574u);
  // A dump request has an opcode and a number but no dump kind.
  EXPECT_EQ(m[2].kind, std::nullopt);
  EXPECT_EQ(m[2].number, 100);
  EXPECT_EQ(opcodeName(*m[2].opcode), "mix dump request");
  EXPECT_EQ(m[3].kind, DumpKind::Global);
  // The global dump carries no number.
  EXPECT_EQ(m[3].number, std::nullopt);
  EXPECT_EQ(m[4].opcode, 0x08);
  EXPECT_EQ(m[4].number, 9);
}

TEST(MessageScan, EffectsLibraryRecordsAreNamedByTheirDescriptions) {
  std::vector<Bytes> records;
  for (int i = 0; i < 10; ++i) records.push_back(effectsRecord("Room " + std::to_string(i), static_cast<Byte>(i)));
  // Descriptions padded with zero bytes read as blanks.
  std::fill(records[3].begin() + 6, records[3].begin() + EffectsDescriptionLength, Byte{0});
  // The ".lfx" name selects record parsing, in which each message is named by the description in
  // front of it.
  MessageScan scan = scanMessages(joined(records), "fx.lfx");
  ASSERT_TRUE(scan.ok()) << scan.refusal;
  ASSERT_EQ(scan.messages.size(), 10u);
  // Each record spans 168 bytes, and its message starts after an 85-byte description. So record
  // 2's message sits at 2 * 168 + 85 = 421.
  EXPECT_EQ(scan.messages[2].offset, 2 * 168u + 85u);
  EXPECT_EQ(scan.messages[2].name.substr(0, 7), "Room 2 ");
  // Zero bytes after "Room 3" come back as spaces, so the name is still the full 85 characters.
  EXPECT_EQ(scan.messages[3].name, "Room 3" + std::string(79, ' '));
}

TEST(MessageScan, FlagsMessagesCutOffByTheEndOrByTheNextMessage) {
  const Bytes program = test::namedProgram("Cut", 1);
  const Bytes mix = test::namedMix("Whole", 2);
  {
    // A program cut to 200 bytes and followed at once by a mix: the program is flagged truncated
    // with length 200, and the mix is still found whole at offset 200.
    MessageScan scan = scanMessages(joined({Bytes(program.begin(), program.begin() + 200), mix}));
    ASSERT_TRUE(scan.ok()) << scan.refusal;
    ASSERT_EQ(scan.messages.size(), 2u);
    EXPECT_TRUE(scan.messages[0].truncated);
    EXPECT_EQ(scan.messages[0].length, 200u);
    EXPECT_FALSE(scan.messages[1].truncated);
    EXPECT_EQ(scan.messages[1].offset, 200u);
    // Any truncated message leaves the file without a kind, though the scan itself succeeds.
    EXPECT_EQ(scan.fileKind, std::nullopt);
  }
  {
    // Here the cut program is the last message, so it ends with the buffer rather than at a
    // following message.
    MessageScan scan = scanMessages(joined({mix, Bytes(program.begin(), program.begin() + 100)}));
    ASSERT_EQ(scan.messages.size(), 2u);
    EXPECT_TRUE(scan.messages[1].truncated);
    EXPECT_TRUE(scan.anyTruncated());
  }
  {
    Bytes early(program.begin(), program.begin() + 300);
    // 300 bytes plus this F7 make a 301-byte message. It ends properly but is shorter than a whole
    // program dump, so it still counts as truncated.
    early.push_back(0xF7);  // ends early
    MessageScan scan = scanMessages(joined({early, mix}));
    ASSERT_TRUE(scan.ok()) << scan.refusal;
    EXPECT_TRUE(scan.messages[0].truncated);
    EXPECT_EQ(scan.messages[0].length, 301u);
  }
}

// Each refusal names the offset of the offending byte and a reason; bytes are printed in hex, so
// the letter 'h' of "hello world" shows as 68.
TEST(MessageScan, RefusesGarbageWithOffsetAndReason) {
  const Bytes program = test::namedProgram("P", 1);
  Bytes noEnd = program;
  // Overwrites the last byte of the 408-byte program dump, so the refusal points at offset 407 and
  // names where that dump began.
  noEnd[407] = 0x00;
  Bytes statusInside = program;
  // 0x90 has its high bit set, so it reads as a status byte inside the dump body and is refused at
  // offset 50.
  statusInside[50] = 0x90;
  struct Case {
    const char* name;
    Bytes bytes;
    const char* fileName;
    const char* refusal;
  } cases[] = {
      {"empty", {}, "", "the file is empty"},
      {"text", bytesOf("hello world"), "", "offset 0: byte 68 does not start a QS message"},
      {"junk after a program", joined({program, Bytes{0x41, 0x42}}), "", "offset 408: byte 41 does not start"},
      {"other maker's sysex", Bytes{0xF0, 0x43, 0x10, 0x4C, 0xF7}, "", "offset 0: a SysEx message that is not a QS"},
      {"unknown opcode", Bytes{0xF0, 0x00, 0x00, 0x0E, 0x0E, 0x33, 0xF7}, "", "offset 0: opcode 33 is no QS message"},
      {"no F7 at its end", noEnd, "", "offset 407: the user program dump that starts at offset 0 does not end with F7"},
      {"status byte inside", statusInside, "", "offset 50: byte 90 inside the user program dump"},
      {"lfx holding a program", joined({Bytes(85, ' '), program}), "a.lfx",
       "record 0 at offset 0: holds a user program dump"},
      {"lfx cut in the text", Bytes(40, ' '), "a.lfx", "record 0 at offset 0: the file ends inside the description"},
      {"qls with a bad mode", Bytes(240, 0x07), "a.qls", "record 0 at offset 0: the sound text starts with 07"},
  };
  for (const auto& c : cases) {
    MessageScan scan = scanMessages(c.bytes, c.fileName);
    EXPECT_FALSE(scan.ok()) << c.name;
    EXPECT_NE(scan.refusal.find(c.refusal), std::string::npos) << c.name << ": " << scan.refusal;
    // No refused scan may claim a file kind.
    EXPECT_EQ(scan.fileKind, std::nullopt) << c.name;
  }
}

}  // namespace
}  // namespace pw
