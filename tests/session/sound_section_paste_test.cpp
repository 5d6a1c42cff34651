// A section of one Sound pasted onto another against the virtual instrument: one queued edit per field lands in
// the instrument's edit buffer, the rest of the Sound stays, drum kits take no part, and undo puts it back.
#include "core/program/program_record.h"
#include "core/program/sound_sections.h"
#include "session_fixture.h"

namespace pw::test {
namespace {

// Long enough for any queued edit or requested dump to finish its exchange with the virtual
// instrument.
constexpr Milliseconds Plenty{5000};

class SoundSectionPaste : public VirtualQsSessionTest {
 protected:
  void SetUp() override {
    session.Receive_Current(DumpKind::Program);
    clock.advance(Plenty);
    ASSERT_EQ(state.ProgramBuffer[0].size(), ProgramDumpLength);
  }

  // Does not advance the clock, so callers wait with Plenty first if edits are still queued.
  ProgramRecord instrument() const {
    ProgramRecord record;
    EXPECT_TRUE(Unpack_Program(vqs.programEditBuffer(ProgramModeBuffer), record));
    return record;
  }

  // Gives Sound `sound` values the other Sounds do not have in every field of the section.
  void markSection(const SoundSection& section, int sound) {
    state.CurrentSound = sound;
    for (int field = section.firstField; field <= section.lastField; ++field) {
      const FieldRow& row = SoundField(field);
      // Gives a value that depends on the field number. For example, field 18 with min 0 and max
      // 127 has a span of 128, so 18 % 128 = 18, 18 / 2 = 9, and 0 + 9 + 1 = 10.
      session.Send_SoundParam(field, row.min + (field % (row.max - row.min + 1)) / 2 + 1);
    }
    // Lets the marking edits reach the instrument. Clearing the history then leaves the paste as
    // the only undo step.
    clock.advance(Plenty);
    session.undoHistory().Clear();
  }

  // Counts messages that arrived at the instrument from log index `since` onward and have the
  // shape of a parameter edit: 11 bytes long, with 0x10 at index 5.
  std::size_t editsReceived(std::size_t since) const {
    std::size_t edits = 0;
    for (std::size_t i = since; i < vqs.log().size(); ++i) {
      const VirtualQsLogEntry& entry = vqs.log()[i];
      if (entry.direction == VirtualQsLogEntry::Direction::In && entry.message.size() == 11 &&
          entry.message[5] == 0x10) {
        ++edits;
      }
    }
    return edits;
  }
};

TEST_F(SoundSectionPaste, EverySectionLandsFieldByFieldAndLeavesTheRest) {
  for (const SoundSection& section : SoundSections) {
    SCOPED_TRACE(std::string(section.name));
    // Sound 1 is marked again on each pass, and `before` is re-read. Earlier sections already
    // pasted onto Sound 0 therefore count as its current values.
    markSection(section, 1);
    const ProgramRecord before = instrument();
    const std::size_t since = vqs.log().size();
    session.Paste_SoundSection(section, 1, 0);
    clock.advance(Plenty);
    // Exactly one edit per field of the section, not a whole program dump.
    EXPECT_EQ(editsReceived(since), static_cast<std::size_t>(section.fieldCount()));
    const ProgramRecord after = instrument();
    // Both the instrument's buffer and the session's own record must agree, field by field, with
    // the section taken from Sound 1 and the rest left as Sound 0 had it.
    for (int field = 1; field < SoundFieldCount; ++field) {
      const int expected = section.holds(field) ? before.sound(1, field) : before.sound(0, field);
      EXPECT_EQ(after.sound(0, field), expected) << "field " << field;
      EXPECT_EQ(session.program().sound(0, field), expected) << "field " << field;
    }
  }
}

TEST_F(SoundSectionPaste, OneUndoPutsTheWholeSectionBackAndRedoAgain) {
  markSection(sound_sections::PitchEnvelope, 1);
  const ProgramRecord before = instrument();
  session.Paste_SoundSection(sound_sections::PitchEnvelope, 1, 0);
  clock.advance(Plenty);
  EXPECT_EQ(session.undoHistory().undoText(), "Paste PITCH ENV");
  ASSERT_TRUE(session.Undo());
  clock.advance(Plenty);
  // The whole section was one step, so one Undo leaves nothing more to undo.
  EXPECT_FALSE(session.undoHistory().canUndo());
  for (int field = 76; field <= 86; ++field) EXPECT_EQ(instrument().sound(0, field), before.sound(0, field));
  ASSERT_TRUE(session.Redo());
  clock.advance(Plenty);
  for (int field = 76; field <= 86; ++field) EXPECT_EQ(instrument().sound(0, field), before.sound(1, field));
}

TEST_F(SoundSectionPaste, ADrumKitNeitherGivesNorTakes) {
  state.CurrentSound = 2;
  session.Send_SoundMode(1);
  clock.advance(Plenty);
  const ProgramRecord before = instrument();
  const std::size_t since = vqs.log().size();
  // Sound 2 is the drum kit here. The first paste takes from it and the second gives to it; both
  // must send no edit and change no Sound parameter.
  session.Paste_SoundSection(sound_sections::Filter, 2, 0);
  session.Paste_SoundSection(sound_sections::Filter, 0, 2);
  clock.advance(Plenty);
  EXPECT_EQ(editsReceived(since), 0u);
  EXPECT_EQ(instrument().SoundParams, before.SoundParams);
}

}  // namespace
}  // namespace pw::test
