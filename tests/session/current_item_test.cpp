// The main window's commands on the current item, against the virtual instrument: what goes out and what is saved
// is what the editor shows, edits made OFF-LINE included, for programs, mixes and effects alike; single-item files
// and received items become LastProgram and LastMix; choosing a mix channel.
#include "core/effects/effects_record.h"
#include "core/files/item_file.h"
#include "core/mix/mix_fields.h"
#include "core/mix/mix_record.h"
#include "core/program/program_name.h"
#include "core/util/atomic_file.h"
#include "session_fixture.h"

namespace pw::test {
namespace {

// A plain field of the configuration that the effects editor can change, and a value other than `now` for it.
struct EffectsEdit {
  // -1 means no suitable field exists in the layout; the tests check for this with ASSERT_GE
  // before using the result.
  int param = -1;
  int value = 0;
};
// Returns the first field in layout order that is stored, has an address, uses Plain coding, has a
// non-empty range, is not the configuration parameter and has typeParam 0. The value is max unless
// the current value already equals max, in which case it is min: with min 0 and max 99, current 99
// gives 0 and current 50 gives 99. Since max > min, the value always differs from the current one.
EffectsEdit plainEffectsEdit(int config, const EffectsRecord& now) {
  for (const EffectsField& f : effectsLayout(config)) {
    const FieldRow& row = f.row;
    if (f.typeParam == 0 && f.stored && row.address && row.coding == FieldCoding::Plain && row.max > row.min &&
        row.number != EffectsConfigParam) {
      // Params is indexed by the field's row number.
      const int current = now.Params[static_cast<std::size_t>(row.number)];
      return {row.number, current == row.max ? row.min : row.max};
    }
  }
  return {};
}

class CurrentItem : public VirtualQsSessionTest {
 protected:
  void SetUp() override {
    state.Windows.EffectsEditorOpen = true;  // the editor shows the effects, so its edits are live
    // The 200 ms wait lets the effects reply arrive, so every test starts with effects loaded.
    session.Receive_Current(DumpKind::Effects);
    clock.advance(Milliseconds{200});
    ASSERT_TRUE(session.Has_CurrentItem(DumpKind::Effects));
  }

  // Edits the effects OFF-LINE (the configuration and one field) and comes back ON-LINE.
  EffectsEdit editEffectsOffLine() {
    // OFF-LINE, the configuration and the field change only the session's copy, and nothing is
    // sent to the instrument.
    session.Set_OnLine(false);
    session.Send_EffectsConfig(2);
    // The field is chosen after the configuration change, so it comes from the layout of
    // configuration 2 and is checked against the current edited values.
    const EffectsEdit edit = plainEffectsEdit(2, Decode_Effects(session.Current_Item(DumpKind::Effects)));
    session.Set_EffectParam(edit.param, edit.value);
    session.Set_OnLine(true);
    return edit;
  }

  // This is the instrument's Program-mode effects edit buffer, which the transmit tests read back.
  const Bytes& instrumentEffects() { return vqs.effectsEditBuffer(QsMode::Program); }
};

TEST_F(CurrentItem, EffectsEditedOffLineAreTransmitted) {
  const EffectsEdit edit = editEffectsOffLine();
  ASSERT_GE(edit.param, 0);
  EXPECT_NE(effectsConfigOf(instrumentEffects()), 2);  // nothing went out OFF-LINE
  session.Transmit_Current(DumpKind::Effects);
  clock.advance(Milliseconds{100});
  const EffectsRecord sent = Decode_Effects(instrumentEffects());
  EXPECT_EQ(sent.configuration(), 2);
  EXPECT_EQ(sent.Params[static_cast<std::size_t>(edit.param)], edit.value);
  // The session's own EffectsBuffer holds the full dump that was sent, so its record matches what
  // the instrument received.
  EXPECT_EQ(state.EffectsBuffer.size(), EffectsDumpLength);
  EXPECT_EQ(Decode_Effects(state.EffectsBuffer), sent);
}

TEST_F(CurrentItem, EffectsEditedOffLineAreSaved) {
  const std::filesystem::path file = world.folder / "edited.qfx";
  // chosenFile answers the save dialog.
  ui.chosenFile = file;
  session.Set_OnLine(false);
  session.Send_EffectsConfig(2);
  const EffectsEdit edit = plainEffectsEdit(2, Decode_Effects(session.Current_Item(DumpKind::Effects)));
  session.Set_EffectParam(edit.param, edit.value);
  // The save happens while still OFF-LINE, so the file can hold the edits only if saving takes the
  // editor's data.
  session.Save_Current(DumpKind::Effects);
  const FileRead<Bytes> saved = readWholeFile(file);
  ASSERT_TRUE(saved);
  const EffectsRecord record = Decode_Effects(*saved);
  EXPECT_EQ(record.configuration(), 2);
  EXPECT_EQ(record.Params[static_cast<std::size_t>(edit.param)], edit.value);
}

TEST_F(CurrentItem, CopyFxOffLineCopiesTheEditedEffectsAtOnce) {
  session.Set_OnLine(false);
  session.Send_EffectsConfig(3);
  session.Copy_Current(DumpKind::Effects);
  ASSERT_TRUE(session.clipboards().EffectsClipboard.hasEntry);
  EXPECT_EQ(effectsConfigOf(*session.clipboards().EffectsClipboard.newest()), 3);
  EXPECT_FALSE(state.CopyEffectsOnReceive);  // no later arrival is copied behind the user's back
  // Exactly one ClipboardChanged event is raised for the copy.
  EXPECT_EQ(ui.count(CoreEvent::ClipboardChanged), 1u);
}

TEST_F(CurrentItem, CopyFxOnLineTakesTheInstrumentsEffects) {
  session.Copy_Current(DumpKind::Effects);
  // ON-LINE, the copy first asks the instrument, so the clipboard stays empty until the reply
  // arrives after the clock runs.
  EXPECT_FALSE(session.clipboards().EffectsClipboard.hasEntry);
  clock.advance(Milliseconds{200});
  ASSERT_TRUE(session.clipboards().EffectsClipboard.hasEntry);
  EXPECT_EQ(Decode_Effects(*session.clipboards().EffectsClipboard.newest()), Decode_Effects(instrumentEffects()));
}

TEST_F(CurrentItem, ProgramAndMixEditsAreSavedAndTransmittedAsTheEditorShowsThem) {
  session.Switch_Mode(QsMode::Mix);
  // The program is received in Mix mode, and the 300 ms wait lets both the mix and the program
  // arrive.
  session.Receive_Current(DumpKind::Program);
  clock.advance(Milliseconds{300});
  session.Set_OnLine(false);
  // Both names are changed OFF-LINE, so they exist only in the editor until they are transmitted.
  session.Send_ProgramName("PRG EDIT");
  session.Send_MixName("MIX EDIT");
  struct Case {
    DumpKind kind;
    const char* file;
  };
  for (const Case c : {Case{DumpKind::Program, "edited.qsp"}, Case{DumpKind::Mix, "edited.qsm"}}) {
    const Bytes shown = session.Current_Item(c.kind);
    ASSERT_FALSE(shown.empty());
    ui.chosenFile = world.folder / c.file;
    session.Save_Current(c.kind);
    // The file must hold exactly the bytes the editor shows for that kind.
    EXPECT_EQ(readWholeFile(world.folder / c.file).value, shown) << c.file;
  }
  session.Set_OnLine(true);
  session.Transmit_Current(DumpKind::Program);
  session.Transmit_Current(DumpKind::Mix);
  clock.advance(Milliseconds{100});
  // Only the bytes from FrameLength onward are compared.
  const auto body = [](const Bytes& dump) { return Bytes(dump.begin() + FrameLength, dump.end()); };
  EXPECT_EQ(body(vqs.programEditBuffer(1)), body(session.Current_Item(DumpKind::Program)));
  EXPECT_EQ(body(vqs.mixEditBuffer()), body(session.Current_Item(DumpKind::Mix)));
  // The name is stored padded with spaces to ten characters.
  EXPECT_EQ(Mix_Name(vqs.mixEditBuffer()), "MIX EDIT  ");
}

TEST_F(CurrentItem, NothingLoadedIsNotSaved) {
  // With no mix loaded, saving only shows the message and opens no dialog.
  session.Save_Current(DumpKind::Mix);
  EXPECT_EQ(ui.messages.back(), "No MIX data to save!");
  EXPECT_TRUE(ui.dialogs.empty());
}

TEST_F(CurrentItem, ASingleItemFileBecomesLastProgramOrLastMix) {
  struct Case {
    DumpKind kind;
    Bytes item;
    Bytes AppState::*last;
  };
  Bytes program = DefaultProgramDump();
  // Changing one byte of each default dump makes the loaded item distinguishable from a default
  // one.
  program[100] = 0x05;
  Bytes mix = DefaultMixDump();
  mix[40] = 0x07;
  // `last` is a member pointer to the AppState field each kind is expected to fill.
  const Case cases[] = {{DumpKind::Program, program, &AppState::LastProgram}, {DumpKind::Mix, mix, &AppState::LastMix}};
  for (const Case& c : cases) {
    const std::filesystem::path file = world.folder / (c.kind == DumpKind::Program ? "one.qsp" : "one.qsm");
    ASSERT_TRUE(Write_WholeFile(file, c.item));
    ui.chosenFile = file;
    session.Load_SingleItem(c.kind);
    EXPECT_EQ(state.*c.last, c.item);
  }
  // Effects are offered by neither.
  EXPECT_EQ(state.LastProgram, program);
  EXPECT_EQ(state.LastMix, mix);
}

TEST_F(CurrentItem, AFileOfAnotherKindAsksAgainAndChangesNothing) {
  const std::filesystem::path wrong = world.folder / "mix.qsm";
  ASSERT_TRUE(Write_WholeFile(wrong, DefaultMixDump()));
  int asked = 0;
  // whileOpen runs each time a dialog opens, and clearing chosenFile on the second run cancels
  // that dialog.
  ui.whileOpen = [&] {
    if (++asked == 2) ui.chosenFile.reset();  // the user gives up at the second dialog
  };
  ui.chosenFile = wrong;
  session.Load_SingleItem(DumpKind::Program);
  // A mix file offered for a program reopens the dialog once, leaves LastProgram empty and puts a
  // message in the status line.
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(state.LastProgram.empty());
  EXPECT_FALSE(ui.lastStatus().empty());
}

TEST_F(CurrentItem, ReceivedProgramsAndMixesBecomeLastProgramAndLastMix) {
  session.Receive_Current(DumpKind::Program);
  session.Switch_Mode(QsMode::Mix);
  clock.advance(Milliseconds{300});
  EXPECT_EQ(state.LastProgram.size(), ProgramDumpLength);
  // A received mix is stored as LastMix byte for byte.
  EXPECT_EQ(state.LastMix, state.MixBuffer);
}

TEST_F(CurrentItem, ChoosingAMixChannelTakesItsOriginAndAsksForItsProgram) {
  session.Switch_Mode(QsMode::Mix);
  clock.advance(Milliseconds{300});
  ui.events.clear();
  // In Mix mode, choosing channel 4 copies that channel's program number and bank from the mix,
  // raises one ChannelSelected event, and requests the program. That program is in
  // ProgramBuffer[4] after 200 ms.
  session.Select_Channel(4);
  EXPECT_EQ(state.CurrentChannel, 4);
  const MixChannelRow& row = session.mix().Channels[4];
  EXPECT_EQ(state.ChannelProgramNumber[4], row[MixParam::Program]);
  EXPECT_EQ(state.ChannelBank[4], row.bank());
  EXPECT_EQ(ui.count(CoreEvent::ChannelSelected), 1u);
  clock.advance(Milliseconds{200});
  EXPECT_EQ(state.ProgramBuffer[4].size(), ProgramDumpLength);
  // In Program mode there are no channels to choose.
  session.Switch_Mode(QsMode::Program);
  session.Select_Channel(3);
  // The choice is ignored in Program mode, and the current channel stays 0.
  EXPECT_EQ(state.CurrentChannel, 0);
}

}  // namespace
}  // namespace pw::test
