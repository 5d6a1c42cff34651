// Whole messages out of the pieces a port driver delivers, and the splitting that produces such pieces.
#include <gtest/gtest.h>

#include "core/sysex/catalogue.h"
#include "midi/sysex_reassembler.h"

namespace pw::test {
namespace {

// One case holds the pieces fed in order and the whole messages expected out of them, in the order
// feed returns them.
struct PiecesCase {
  const char* name;
  std::vector<Bytes> pieces;
  std::vector<Bytes> messages;
};

class ReassemblerTest : public ::testing::TestWithParam<PiecesCase> {};

TEST_P(ReassemblerTest, PiecesBecomeWholeMessages) {
  SysExReassembler reassembler;
  std::vector<Bytes> out;
  for (const Bytes& piece : GetParam().pieces) {
    // feed returns only the messages that this piece completes, so one piece can yield none, one
    // or several.
    for (Bytes& message : reassembler.feed(piece)) {
      out.push_back(std::move(message));
    }
  }
  EXPECT_EQ(out, GetParam().messages);
}

// Real-time bytes such as 0xF8 and 0xFE come out alone at once, ahead of the SysEx they interrupt.
// A status byte or a new 0xF0 ends an unfinished SysEx and emits it without 0xF7. Data bytes or
// 0xF7 with no open SysEx are dropped.
INSTANTIATE_TEST_SUITE_P(
    Pieces, ReassemblerTest,
    ::testing::Values(
        PiecesCase{"WholeSysEx", {{0xF0, 1, 2, 0xF7}}, {{0xF0, 1, 2, 0xF7}}},
        PiecesCase{"ThreePieces", {{0xF0, 1}, {2, 3}, {4, 0xF7}}, {{0xF0, 1, 2, 3, 4, 0xF7}}},
        PiecesCase{"EndAloneInLastPiece", {{0xF0, 1, 2}, {0xF7}}, {{0xF0, 1, 2, 0xF7}}},
        PiecesCase{"ShortMessages", {{0x90, 60, 100}, {0xC1, 5}, {0xFE}}, {{0x90, 60, 100}, {0xC1, 5}, {0xFE}}},
        PiecesCase{"ContinuationWithoutStartIsDropped", {{1, 2, 3, 0xF7}, {0x90, 1, 2}}, {{0x90, 1, 2}}},
        PiecesCase{"RealTimeInsideSysExComesOutAtOnce", {{0xF0, 1}, {0xF8}, {2, 0xF7}}, {{0xF8}, {0xF0, 1, 2, 0xF7}}},
        PiecesCase{"RealTimeByteInTheMiddleOfAPiece", {{0xF0, 1, 0xFE, 2, 0xF7}}, {{0xFE}, {0xF0, 1, 2, 0xF7}}},
        PiecesCase{"StatusCutsAnUnfinishedSysExShort", {{0xF0, 1, 2}, {0x90, 60, 1}}, {{0xF0, 1, 2}, {0x90, 60, 1}}},
        PiecesCase{
            "NewStartCutsAnUnfinishedSysExShort", {{0xF0, 1, 2}, {0xF0, 3, 0xF7}}, {{0xF0, 1, 2}, {0xF0, 3, 0xF7}}},
        PiecesCase{"TwoMessagesInOnePiece",
                   {{0xF0, 1, 0xF7, 0xB0, 7, 64, 0xF0, 2, 0xF7}},
                   {{0xF0, 1, 0xF7}, {0xB0, 7, 64}, {0xF0, 2, 0xF7}}},
        PiecesCase{"StrayEndIsDropped", {{0xF7}, {0xF0, 0xF7}}, {{0xF0, 0xF7}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Piece sizes run from one byte to more than the whole dump. Three copies go through one
// reassembler, so each copy must close before the next one starts.
TEST(SysExSplitTest, SplitPiecesReassembleToTheSameMessagesForEveryPieceSize) {
  const Bytes dump = DefaultProgramDump();
  for (const std::size_t size : {1u, 2u, 7u, 100u, 407u, 408u, 5000u}) {
    SysExReassembler reassembler;
    std::vector<Bytes> out;
    for (int copy = 0; copy < 3; ++copy) {
      const auto pieces = splitMessage(dump, size);
      // The piece count is the dump size divided by the piece size, rounded up: a 10-byte message
      // cut at 7 gives (10 + 6) / 7 = 2 pieces.
      EXPECT_EQ(pieces.size(), (dump.size() + size - 1) / size);
      for (const ByteView piece : pieces) {
        EXPECT_LE(piece.size(), size);
        for (Bytes& message : reassembler.feed(piece)) {
          out.push_back(std::move(message));
        }
      }
    }
    EXPECT_EQ(out, (std::vector<Bytes>{dump, dump, dump})) << "piece size " << size;
    // No half message is left over once the third copy ends.
    EXPECT_FALSE(reassembler.assembling());
  }
}

TEST(SysExSplitTest, AnEndlessSysExIsThrownAwayInsteadOfGrowingForever) {
  SysExReassembler reassembler;
  // With the start byte buffered, MaxMessageLength filler bytes make the message too long, so it
  // is discarded without output. The following 0x22, 0xF7 then has no open start and is dropped as
  // well.
  reassembler.feed(Bytes{0xF0});
  const Bytes filler(SysExReassembler::MaxMessageLength, 0x11);
  EXPECT_TRUE(reassembler.feed(filler).empty());
  EXPECT_FALSE(reassembler.assembling());
  EXPECT_TRUE(reassembler.feed(Bytes{0x22, 0xF7}).empty());
}

}  // namespace
}  // namespace pw::test
