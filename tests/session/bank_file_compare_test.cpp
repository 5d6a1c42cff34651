// The instrument's bank against a bank file, and the chosen slots of the file sent into the user bank.
#include "session/bank_file_compare.h"

#include "core/mix/mix_record.h"
#include "core/program/program_name.h"
#include "core/util/atomic_file.h"
#include "session_fixture.h"
#include "virtualqs/user_memory.h"

namespace pw::test {
namespace {

// Two dumps count as the same when their sizes match and every byte from the eighth on is equal.
// The first seven bytes are left out of the comparison.
bool sameData(const Bytes& a, const Bytes& b) {
  return a.size() == b.size() && std::equal(a.begin() + 7, a.end(), b.begin() + 7);
}

class BankFileCompareTest : public VirtualQsSessionTest {
 protected:
  // The file written here is the instrument's program bank with slots 3, 7 and 9 renamed, stored
  // as dumps back to back. A comparison therefore finds exactly those three slots differing.
  void SetUp() override {
    // The tables hold the user bank as the instrument holds it, as after a receive.
    const UserMemory memory = vqs.userMemory();
    // original keeps the memory as it was before any send, which is the expected content of every
    // slot that is not sent.
    original = memory;
    ASSERT_TRUE(session.banks().storeBlock(DumpKind::Program, UserBank, memory.programs));
    ASSERT_TRUE(session.banks().storeBlock(DumpKind::Mix, UserBank, memory.mixes));
    fileItems.assign(memory.programs.begin(), memory.programs.end());
    for (const int slot : {3, 7, 9})
      Rename_Program("File " + std::to_string(slot), fileItems[static_cast<std::size_t>(slot)]);
    bankFile = world.folder / "edited.qbp";
    Bytes bytes;
    for (const Bytes& item : fileItems) append(bytes, item);
    ASSERT_TRUE(writeFileAtomically(bankFile, bytes));
  }

  // Returns the slot numbers whose comparison differs, in the order compare.slots() lists them.
  std::vector<int> differing() const {
    std::vector<int> out;
    for (const SlotComparison& s : compare.slots())
      if (s.differs()) out.push_back(s.slot);
    return out;
  }

  UserMemory original;
  std::vector<Bytes> fileItems;
  std::filesystem::path bankFile;
  BankFileCompare compare{session};
};

TEST_F(BankFileCompareTest, OnlyTheChosenSlotsAreSentAndKept) {
  ui.chosenFile = bankFile;
  // Choose_AndCompare takes its file from ui.chosenFile.
  ASSERT_TRUE(compare.Choose_AndCompare(DumpKind::Program, UserBank));
  ASSERT_EQ(differing(), (std::vector<int>{3, 7, 9}));
  EXPECT_EQ(compare.slots()[3].verdict, SlotVerdict::Renamed);
  ASSERT_TRUE(compare.Can_Send());

  // Send_Chosen returns how many slots it sent. The clock advance lets the sends reach the virtual
  // instrument before its memory is read.
  EXPECT_EQ(compare.Send_Chosen({3, 7}), 2);
  clock.advance(Milliseconds{1000});
  const UserMemory now = vqs.userMemory();
  for (int slot = 0; slot < UserPrograms; ++slot) {
    const auto s = static_cast<std::size_t>(slot);
    // Only slots 3 and 7 take the file's data. Every other slot keeps what it held, slot 9
    // included.
    const Bytes& expected = slot == 3 || slot == 7 ? fileItems[s] : original.programs[s];
    EXPECT_TRUE(sameData(now.programs[s], expected)) << "slot " << slot;
  }
  // The tables take the sent name too, padded to ten characters, and afterwards only slot 9 still
  // differs.
  EXPECT_EQ(session.banks().BankProgramNames(7, UserBank), "File 7    ");
  EXPECT_EQ(differing(), std::vector<int>{9});
}

// Mixes and effects go the same way into their own user slots.
TEST_F(BankFileCompareTest, MixesAndEffectsAreSentIntoTheirUserSlots) {
  // SetUp stored only programs and mixes, so the effects bank must be put into the tables before
  // it can be compared.
  ASSERT_TRUE(session.banks().storeBlock(DumpKind::Effects, UserBank, original.effects));
  // Each case pairs a kind with its original items and with a function that picks the same kind
  // out of the instrument's memory.
  const struct {
    DumpKind kind;
    std::span<const Bytes> items;
    std::span<const Bytes> (*memory)(const UserMemory&);
  } cases[] = {
      {DumpKind::Mix, original.mixes, [](const UserMemory& m) { return std::span<const Bytes>(m.mixes); }},
      {DumpKind::Effects, original.effects, [](const UserMemory& m) { return std::span<const Bytes>(m.effects); }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    std::vector<Bytes> items(c.items.begin(), c.items.end());
    for (const int slot : {3, 7}) {
      Bytes& item = items[static_cast<std::size_t>(slot)];
      if (c.kind == DumpKind::Mix) ASSERT_TRUE(Rename_Mix("File " + std::to_string(slot), item));
      // Effects are not renamed here. Flipping the low bit of byte 10 makes the item differ, and
      // sameData sees the change because byte 10 lies past the first seven bytes.
      if (c.kind == DumpKind::Effects) item[10] ^= 0x01;
    }
    Bytes bytes;
    for (const Bytes& item : items) append(bytes, item);
    const auto path = world.folder / "edited.bank";
    ASSERT_TRUE(writeFileAtomically(path, bytes));
    // Compare_WithFile takes the path directly, without the file dialog.
    ASSERT_TRUE(compare.Compare_WithFile(c.kind, UserBank, path));
    ASSERT_EQ(differing(), (std::vector<int>{3, 7}));
    EXPECT_EQ(compare.Send_Chosen({7}), 1);
    clock.advance(Milliseconds{1000});
    const std::span<const Bytes> now = c.memory(vqs.userMemory());
    EXPECT_TRUE(sameData(now[7], items[7]));
    // Slot 3 differed but was not chosen, so the instrument keeps its original item.
    EXPECT_TRUE(sameData(now[3], c.items[3]));
    EXPECT_EQ(differing(), std::vector<int>{3});
  }
}

// There are two refusals: the user bank while off line, and bank 1 while on line. In both,
// Can_Send is false and Send_Chosen sends nothing.
TEST_F(BankFileCompareTest, NothingIsSentOffLineOrIntoAnotherBank) {
  const struct {
    Bank bank;
    bool offLine;
  } cases[] = {{UserBank, true}, {Bank(1), false}};
  for (const auto& c : cases) {
    ASSERT_TRUE(compare.Compare_WithFile(DumpKind::Program, c.bank, bankFile));
    // The link state changes after the comparison, so Can_Send has to check it at the time it is
    // called.
    state.Link.OnLineState = c.offLine ? LinkState::OffLine : LinkState::OnLine;
    EXPECT_FALSE(compare.Can_Send());
    EXPECT_EQ(compare.Send_Chosen({3}), 0);
  }
  clock.advance(Milliseconds{1000});
  // Even after the clock has run, slot 3 in the instrument is unchanged.
  EXPECT_TRUE(sameData(vqs.userMemory().programs[3], original.programs[3]));
}

TEST_F(BankFileCompareTest, ARefusedFileIsNamedAndChangesNothing) {
  // A failed comparison keeps the previous file and its result, and shows exactly one message,
  // which names the refused path.
  ASSERT_TRUE(compare.Compare_WithFile(DumpKind::Program, UserBank, bankFile));
  const auto mixFile = world.folder / "mixes.qbm";  // a whole mix bank: no program bank
  Bytes mixes;
  for (const Bytes& item : original.mixes) append(mixes, item);
  ASSERT_TRUE(writeFileAtomically(mixFile, mixes));
  EXPECT_FALSE(compare.Compare_WithFile(DumpKind::Program, UserBank, mixFile));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].find(mixFile.string()), std::string::npos);
  EXPECT_EQ(compare.file(), bankFile);
  EXPECT_EQ(differing(), (std::vector<int>{3, 7, 9}));
}

}  // namespace
}  // namespace pw::test
