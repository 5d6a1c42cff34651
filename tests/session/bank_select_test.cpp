// The bank select windows' rules: tabs per model, picking a slot (bank select, program change and the delayed
// request, behind the 500 ms guard), the Mix-mode channel edits, rename only OFF-LINE, bank files dropped and
// refused, the effects labels.
#include <fstream>

#include "core/effects/effects_record.h"
#include "core/files/bank_file.h"
#include "core/mix/mix_record.h"
#include "core/program/program_name.h"
#include "session/bank_select.h"
#include "session_fixture.h"

namespace pw::test {
namespace {

// ---- Tabs.

struct TabCase {
  // name labels the instantiated test and model picks the instrument model. count is the expected
  // number of tabs, and fifth is the caption of tabs[4].
  const char* name;
  DumpKind kind;
  int model;
  std::size_t count;
  const char* fifth;
};

class BankTabs : public ::testing::TestWithParam<TabCase> {};

// For every model, the tab at index n selects Bank(n), the first tab reads "User Bn" and the sixth
// carries the card bank tooltip. Only the count and the fifth caption change from case to case.
TEST_P(BankTabs, EachModelHasItsTabs) {
  const TabCase& c = GetParam();
  const std::vector<BankTab> tabs = bankTabs(c.kind, c.model);
  ASSERT_EQ(tabs.size(), c.count);
  EXPECT_EQ(tabs[4].caption, c.fifth);
  for (std::size_t index = 0; index < tabs.size(); ++index) EXPECT_EQ(tabs[index].bank, Bank(int(index)));
  EXPECT_EQ(tabs[0].caption, "User Bn");
  EXPECT_EQ(tabs[5].toolTip, "Card Bank 1- Click to Display");
}

// Model 0, and the effects window on model 2, get 21 tabs, and the other windows get 13. The fifth
// tab reads "Gen Midi" or "Preset 4" depending on the model.
INSTANTIATE_TEST_SUITE_P(Models, BankTabs,
                         ::testing::Values(TabCase{"quadrasynth", DumpKind::Program, 0, 21, "Gen Midi"},
                                           TabCase{"qs6", DumpKind::Program, 2, 13, "Gen Midi"},
                                           TabCase{"qs7", DumpKind::Mix, 3, 13, "Preset 4"},
                                           TabCase{"qs8", DumpKind::Program, 4, 13, "Preset 4"},
                                           TabCase{"effects_on_qs6", DumpKind::Effects, 2, 21, "Gen Midi"}),
                         [](const auto& info) { return std::string(info.param.name); });

// On model 0 the card tabs run from index 5 to 20, sixteen tabs with captions per card, A1 at 5
// and B8 at 20. Tab 9 carries no tooltip.
TEST(BankTabsText, CardTabsOfTheProgramWindowCountPerCard) {
  const std::vector<BankTab> tabs = bankTabs(DumpKind::Program, 0);
  EXPECT_EQ(tabs[5].caption, "Card A1");
  EXPECT_EQ(tabs[20].caption, "Card B8");
  EXPECT_EQ(tabs[9].toolTip, "");
}

// The label is the configuration's name. Once the configuration parameter is set to 5, the label
// shows the number as " - 5 -", and an empty dump gives an empty label.
TEST(EffectsSlotLabel, NamesTheConfigurationOrShowsItsNumber) {
  Bytes effects = DefaultEffectsDump();
  EXPECT_EQ(effectsSlotLabel(effects), Effects_ConfigName(effects, false));
  ASSERT_TRUE(Put_EffectsParam(effects, effectsConfigOf(effects), EffectsConfigParam, 5));
  EXPECT_EQ(effectsSlotLabel(effects), " - 5 -");
  EXPECT_EQ(effectsSlotLabel({}), "");
}

// ---- Selecting.

class BankSelectScripted : public ScriptedSessionTest {
 protected:
  // Both windows work on the same session and state.
  BankSelect programs{session, DumpKind::Program};
  BankSelect mixes{session, DumpKind::Mix};
};

// GlobalChannel 2 goes into the low nibble of each status byte: 0xB2 sets controller 0 to bank 2,
// then 0xC2 selects program 5. The edit program request goes out only once ReceiveDelay has
// passed, and channel 0 then records Bank(2) and program 5.
TEST_F(BankSelectScripted, SlotFiveOfPresetTwoSendsBankSelectProgramChangeThenTheRequest) {
  state.GlobalChannel = 2;
  device.expect({0xB2, 0x00, 0x02});
  device.expect({0xC2, 0x05});
  EXPECT_TRUE(programs.Select_Slot(Bank(2), 5));
  EXPECT_EQ(device.received.size(), 2u);  // the request waits for the instrument to change programs
  device.expect(editProgramRequest(0));
  clock.advance(BankSelect::ReceiveDelay);
  EXPECT_TRUE(device.done());
  EXPECT_EQ(state.ChannelBank[0], Bank(2));
  EXPECT_EQ(state.ChannelProgramNumber[0], 5);
}

// A second selection 50 ms later returns false and sends nothing, yet selectedSlot already shows
// 8. The guard lasts until 500 ms: at 50 + 449 = 499 it still runs, and one more millisecond ends
// it. Only then does selecting 8 send bank select, program change and request.
TEST_F(BankSelectScripted, ASecondSelectionWithinTheGuardSendsNothing) {
  device.expect({0xB0, 0x00, 0x01});
  device.expect({0xC0, 0x07});
  EXPECT_TRUE(programs.Select_Slot(Bank(1), 7));
  clock.advance(Milliseconds{50});
  EXPECT_FALSE(programs.Select_Slot(Bank(1), 8));
  EXPECT_EQ(programs.selectedSlot(), 8);
  // The first selection's request still goes out: the instrument plays that program.
  device.expect(editProgramRequest(0));
  clock.advance(Milliseconds{449});
  EXPECT_TRUE(programs.guardRunning());
  clock.advance(Milliseconds{1});
  EXPECT_FALSE(programs.guardRunning());
  device.expect({0xB0, 0x00, 0x01});
  device.expect({0xC0, 0x08});
  device.expect(editProgramRequest(0));
  EXPECT_TRUE(programs.Select_Slot(Bank(1), 8));
}

// requested is the mix number that the request asks for.
struct MixRequestCase {
  const char* name;
  int bank;
  int slot;
  Byte requested;
};

class MixSelection : public BankSelectScripted, public ::testing::WithParamInterface<MixRequestCase> {};

TEST_P(MixSelection, AsksForTheUserMixOrTheEditBuffer) {
  const MixRequestCase& c = GetParam();
  device.expect({0xB0, 0x00, static_cast<Byte>(c.bank)});
  device.expect({0xC0, static_cast<Byte>(c.slot)});
  device.expect(mixRequest(c.requested));
  EXPECT_TRUE(mixes.Select_Slot(Bank(c.bank), c.slot));
  EXPECT_EQ(state.MixBank, Bank(c.bank));
  EXPECT_EQ(state.MixNumber, c.slot);
}

// The user bank asks for the selected mix, 7 for slot 7. Preset bank 3 asks for 100 instead of the
// slot.
INSTANTIATE_TEST_SUITE_P(Banks, MixSelection,
                         ::testing::Values(MixRequestCase{"user", 0, 7, 7}, MixRequestCase{"preset", 3, 7, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

// Showing a program tab sends a bank select for it, sets channel 0's bank and loads that bank's
// cache. Passing false only shows the tab, and no message is expected for it.
TEST_F(BankSelectScripted, AProgramTabSetsTheChannelsBankWithABankSelect) {
  device.expect({0xB0, 0x00, 0x03});
  programs.Show_Bank(Bank(3));
  EXPECT_EQ(state.ChannelBank[0], Bank(3));
  EXPECT_EQ(programs.shownBank(), Bank(3));
  EXPECT_TRUE(session.banks().BankCacheLoaded(Bank(3)));
  programs.Show_Bank(Bank(4), false);  // only shown
}

// On a preset bank, rename is refused with one beep and the status " !", and nothing is asked.
TEST_F(BankSelectScripted, RenameIsRefusedOnAPresetBank) {
  programs.Show_Bank(Bank(1), false);
  EXPECT_FALSE(programs.Begin_Rename(3));
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_EQ(ui.lastStatus(), " !");
  EXPECT_TRUE(ui.questions.empty());
}

class BankSelectVirtual : public VirtualQsSessionTest {
 protected:
  BankSelect programs{session, DumpKind::Program};
  BankSelect mixes{session, DumpKind::Mix};
};

// In Mix mode the selection is written as the bank and program of the current channel, 4, in the
// mix edit buffer. The log scan over messages going into the instrument checks that none carries a
// program change status, 0xC0 to 0xCF.
TEST_F(BankSelectVirtual, InMixModeTheChannelTakesBankAndProgramAsEditsWithoutProgramChange) {
  state.EditMode = QsMode::Mix;
  state.CurrentChannel = 4;
  const std::size_t before = vqs.log().size();
  EXPECT_TRUE(programs.Select_Slot(UserBank, 12));
  // The advance lets any delayed sends finish before the log is read.
  clock.advance(Milliseconds{1000});
  for (std::size_t index = before; index < vqs.log().size(); ++index) {
    const VirtualQsLogEntry& entry = vqs.log()[index];
    if (entry.direction != VirtualQsLogEntry::Direction::In) continue;
    EXPECT_NE(entry.message.front() & 0xF0, 0xC0) << "a program change went out";
  }
  MixRecord mix;
  Decode_Mix(vqs.mixEditBuffer(), mix);
  EXPECT_EQ(mix.Channels[4][MixParam::Bank], 0);
  EXPECT_EQ(mix.Channels[4][MixParam::Program], 12);
}

// On line, Begin_Rename asks to go off line first. Answering no refuses the rename and stays on
// line; answering yes switches to off line and allows it. The committed name, padded to ten
// characters, reaches the name table, the bank's dump and program buffer 0.
TEST_F(BankSelectVirtual, OnLineRenameAsksToGoOffLineFirstAndCancelLeavesEverything) {
  programs.Show_Bank(UserBank, false);
  ui.answers = {false};
  EXPECT_FALSE(programs.Begin_Rename(0));
  ASSERT_EQ(ui.questions.size(), 1u);
  EXPECT_EQ(ui.questions[0],
            std::string("Renaming Programs in this window can be done only in OFF-LINE mode. You can send modified "
                        "bank data later to QS.") +
                NEWLINE + "Switch to OFF-LINE mode now?");
  EXPECT_FALSE(state.offLine());

  ui.answers = {true};
  EXPECT_TRUE(programs.Begin_Rename(0));
  EXPECT_TRUE(state.offLine());
  programs.Commit_Rename(0, "Fresh");
  EXPECT_EQ(session.banks().BankProgramNames(0, UserBank), "Fresh     ");
  EXPECT_EQ(Program_Name(session.banks().BankPrograms(0, UserBank)), "Fresh     ");
  EXPECT_EQ(Program_Name(state.ProgramBuffer[0]), "Fresh     ");
  // The bank cache keeps it for the next run.
  BankTables again(world.folder);
  ASSERT_TRUE(again.Open_BankCache(UserBank).ok());
  EXPECT_EQ(again.BankProgramNames(0, UserBank), "Fresh     ");
}

// 128 renamed programs, each readdressed to its slot, make up a bank file. A second file holds
// only its first 1000 bytes.
TEST_F(BankSelectVirtual, ADroppedBankFileFillsTheChannelsBankAndOtherLengthsAreIgnored) {
  std::vector<Bytes> bank(ProgramsPerBank);
  Bytes file;
  for (int slot = 0; slot < ProgramsPerBank; ++slot) {
    Bytes program = readdress(DefaultProgramDump(), 0x00, static_cast<Byte>(slot));
    Rename_Program("Drop " + std::to_string(slot), program);
    append(file, program);
  }
  const auto path = world.folder / "dropped.qbp";
  // The temporary stream is closed at the end of the statement, so the file is complete before it
  // is read.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
  const auto wrong = world.folder / "wrong.qbp";
  std::ofstream(wrong, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), 1000);

  state.ChannelBank[0] = Bank(5);
  // A file of the wrong length is ignored without any message.
  EXPECT_FALSE(programs.Load_DroppedFile(wrong));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(programs.Load_DroppedFile(path));
  // The bank goes into channel 0's bank, 5, and the status names the file it came from.
  EXPECT_EQ(session.banks().BankProgramNames(127, Bank(5)), "Drop 127  ");
  EXPECT_EQ(ui.lastStatus(), path.string() + " Loaded Program Bank from - ");

  // Into a preset bank nothing goes, and the reason is shown.
  state.ChannelBank[0] = Bank(2);
  const std::string presetName = session.banks().BankProgramNames(0, Bank(2));
  EXPECT_FALSE(programs.Load_DroppedFile(path));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0], PresetBankRefusal);
  EXPECT_EQ(session.banks().BankProgramNames(0, Bank(2)), presetName);
}

// The file comes from ui.chosenFile. It is refused with one message naming it, and the user bank's
// program 0 stays as it was read before the load.
TEST_F(BankSelectVirtual, ADamagedBankFileIsRefusedWithItsNameAndChangesNothing) {
  Bytes file;
  for (int slot = 0; slot < ProgramsPerBank; ++slot) append(file, DefaultProgramDump());
  file[408 * 3 + 100] = 0x90;  // a data byte with the top bit set: not a complete dump
  const auto path = world.folder / "damaged.qbp";
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
  state.ChannelBank[0] = UserBank;
  (void)session.banks().Open_BankCache(UserBank);
  const Bytes before = session.banks().BankPrograms(0, UserBank);
  ui.chosenFile = path;
  ui.onQuestion = {};
  EXPECT_FALSE(programs.Load_BankFile(BankKind::Programs));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].find("damaged.qbp"), std::string::npos) << ui.messages[0];
  EXPECT_EQ(session.banks().BankPrograms(0, UserBank), before);
}

}  // namespace
}  // namespace pw::test
