/*
 * Checks the Sound clipboard. Sound_To_Text lays out a record's clipboard slot as fixed-length
 * text with one byte per value, and Decode_SoundText reads it back. Pastes copy the clipboard slot
 * into a Sound, Init_SoundIntoRecord resets a Sound to its rows' initial values, and Copy_Sound or
 * Copy_BankSound fill a SoundClipboard entry from a record or a packed program. Values are stored
 * modulo 256, so a negative value comes out as 256 minus its size. Refused text must leave the
 * record unchanged.
 */
#include "core/program/sound_clipboard.h"

#include <gtest/gtest.h>

#include "core/program/program_record.h"
#include "core/program/sound_text.h"
#include "program_test_support.h"

namespace pw {
namespace {

// Positions count from 1, so at(text, 1) is text[0].
unsigned char at(const std::string& text, int position) {  // positions count from 1
  return static_cast<unsigned char>(text[static_cast<std::size_t>(position - 1)]);
}

TEST(SoundText, NormalSoundLayoutAndRoundTrip) {
  std::mt19937 rng(51);
  for (int i = 0; i < 30; ++i) {
    ProgramRecord record;
    test::randomSound(rng, record, ClipboardSlot, false);
    // -1 checks the negative encoding: (-1 + 256) % 256 = 255, at position 10.
    record.sound(ClipboardSlot, 9) = -1;
    const std::string text = Sound_To_Text(record);
    ASSERT_EQ(text.size(), SoundTextLength);
    // Field f sits at position f + 1.
    for (int f = 0; f < SoundFieldCount; ++f)
      EXPECT_EQ(at(text, f + 1), (record.sound(ClipboardSlot, f) + 256) % 256) << "field " << f;
    EXPECT_EQ(at(text, 10), 255);
    // Positions 122 to 159 are blank padding, and position 160 holds Sound Enable.
    for (int p = 122; p <= 159; ++p) EXPECT_EQ(at(text, p), ' ');
    EXPECT_EQ(at(text, 160), record.sound(ClipboardSlot, SoundEnableField));

    ProgramRecord decoded;
    ASSERT_TRUE(Decode_SoundText(text, decoded));
    EXPECT_EQ(decoded.SoundParams[ClipboardSlot], record.SoundParams[ClipboardSlot]);
  }
}

TEST(SoundText, DrumKitLayoutAndRoundTrip) {
  std::mt19937 rng(52);
  ProgramRecord record;
  test::randomSound(rng, record, ClipboardSlot, true);
  record.drum(7, ClipboardSlot, 9) = -48;
  const std::string text = Sound_To_Text(record);
  ASSERT_EQ(text.size(), SoundTextLength);
  // Position 1 holds the mode, 1 for a drum kit.
  EXPECT_EQ(at(text, 1), 1);
  for (int d = 0; d < DrumCount; ++d)
    for (int f = FirstDrumField; f <= LastDrumField; ++f)
      EXPECT_EQ(at(text, 2 + 15 * d + f - FirstDrumField), (record.drum(d, ClipboardSlot, f) + 256) % 256);
  // -48 is stored as 256 - 48 = 208.
  EXPECT_EQ(at(text, 2 + 15 * 7 + 7), 256 - 48);
  // For a drum kit the blank padding is only positions 152 to 159.
  for (int p = 152; p <= 159; ++p) EXPECT_EQ(at(text, p), ' ');
  EXPECT_EQ(at(text, 160), record.sound(ClipboardSlot, SoundEnableField));

  ProgramRecord decoded;
  ASSERT_TRUE(Decode_SoundText(text, decoded));
  EXPECT_TRUE(decoded.isDrumKit(ClipboardSlot));
  for (int d = 0; d < DrumCount; ++d)
    EXPECT_EQ(decoded.DrumParams[d][ClipboardSlot], record.DrumParams[d][ClipboardSlot]);
  EXPECT_EQ(decoded.sound(ClipboardSlot, SoundEnableField), record.sound(ClipboardSlot, SoundEnableField));
}

TEST(SoundText, RefusedTextsChangeNothing) {
  ProgramRecord record;
  record.sound(ClipboardSlot, 3) = 42;
  std::string modeTwo(SoundTextLength, ' ');
  modeTwo[0] = 2;
  // Refused texts: 159 bytes, 161 bytes, and a full-length text whose mode byte is 2.
  for (const std::string& text : {std::string(159, '\0'), std::string(161, '\0'), modeTwo}) {
    // The last argument is the target Sound, here slot 0.
    EXPECT_FALSE(Paste_SoundTextIntoRecord(text, record, 0));
    EXPECT_EQ(record.sound(ClipboardSlot, 3), 42);
  }
}

TEST(PasteSound, NormalSoundIntoADrumKitMakesItNormal) {
  std::mt19937 rng(53);
  ProgramRecord record;
  test::randomSound(rng, record, 2, true);
  test::randomSound(rng, record, ClipboardSlot, false);
  Paste_SoundIntoRecord(record, 2);
  EXPECT_FALSE(record.isDrumKit(2));
  // Every Sound field is copied, and the target is no longer a drum kit.
  EXPECT_EQ(record.SoundParams[2], record.SoundParams[ClipboardSlot]);
}

TEST(PasteSound, DrumKitKeepsTheTargetsSoundEnable) {
  std::mt19937 rng(54);
  ProgramRecord record;
  test::randomSound(rng, record, 1, false);
  // The target's Sound Enable is 0 and the clipboard's is 1, so the result shows whose value is
  // kept.
  record.sound(1, SoundEnableField) = 0;
  test::randomSound(rng, record, ClipboardSlot, true);
  record.sound(ClipboardSlot, SoundEnableField) = 1;
  Paste_SoundIntoRecord(record, 1);
  EXPECT_TRUE(record.isDrumKit(1));
  // The drum kit paste keeps the target's Sound Enable and copies only the drums.
  EXPECT_EQ(record.sound(1, SoundEnableField), 0);
  for (int d = 0; d < DrumCount; ++d) EXPECT_EQ(record.DrumParams[d][1], record.DrumParams[d][ClipboardSlot]);
}

TEST(InitSound, GivesTheInitialValuesInTheTargetsMode) {
  std::mt19937 rng(55);
  ProgramRecord record;
  test::randomSound(rng, record, 0, false);
  test::randomSound(rng, record, 3, true);
  record.sound(3, SoundEnableField) = 0;

  Init_SoundIntoRecord(record, 0);
  EXPECT_FALSE(record.isDrumKit(0));
  for (const FieldRow& row : SoundFieldTable().subspan(1)) EXPECT_EQ(record.sound(0, row.number), row.initial);
  // Three sample initial values: field 1 is 9, field 29 is 127 and field 119 is 100.
  EXPECT_EQ(record.sound(0, 1), 9);
  EXPECT_EQ(record.sound(0, 29), 127);
  EXPECT_EQ(record.sound(0, 119), 100);

  Init_SoundIntoRecord(record, 3);
  EXPECT_TRUE(record.isDrumKit(3));
  // The reset keeps the drum-kit mode and Sound Enable 0, and resets only the drums.
  EXPECT_EQ(record.sound(3, SoundEnableField), 0);
  for (int d = 0; d < DrumCount; ++d)
    for (const FieldRow& row : DrumFieldTable()) EXPECT_EQ(record.drum(d, 3, row.number), row.initial);
}

TEST(CopySound, EntryDescriptionAndCaption) {
  // Wave groups of 4 and 8 waves and no drum lists, so wave 5 of group 1 is named "W1.5" and the
  // group "G1".
  const ModelTables tables = test::handMadeTables({4, 8}, {});
  std::mt19937 rng(56);
  ProgramRecord record;
  test::randomSound(rng, record, 2, false);
  record.sound(2, WaveGroupField) = 1;
  record.sound(2, WaveField) = 5;
  test::randomSound(rng, record, 3, true);
  SoundClipboard clipboard;
  // Before any copy, the caption carries no Sound description.
  EXPECT_EQ(clipboard.pasteCaption(), "&Paste Sound");

  Copy_Sound(record, 2, tables, clipboard);
  EXPECT_TRUE(clipboard.copied);
  ASSERT_TRUE(clipboard.entry.has_value());
  ASSERT_EQ(clipboard.entry->size(), SoundClipboardEntryLength);
  // The description is the wave name and then the group name in brackets, padded with spaces: 9
  // characters plus 71 spaces.
  EXPECT_EQ(clipboard.entry->substr(0, SoundDescriptionLength), "W1.5 (G1)" + std::string(71, ' '));
  // The caption keeps the first 15 characters of the description ("W1.5 (G1)" and six spaces)
  // followed by "...".
  EXPECT_EQ(clipboard.pasteCaption(), "&Paste Sound W1.5 (G1)      ...");
  // The copy also puts the Sound into the record's clipboard slot.
  EXPECT_EQ(record.SoundParams[ClipboardSlot], record.SoundParams[2]);

  // The entry's text pastes the same Sound elsewhere.
  ProgramRecord other;
  // The entry's text is pasted into Sound 0 of a fresh record.
  ASSERT_TRUE(Paste_SoundTextIntoRecord(clipboard.soundText(), other, 0));
  EXPECT_EQ(other.SoundParams[0], record.SoundParams[2]);

  Copy_Sound(record, 3, tables, clipboard);
  // A drum kit's description starts with "DRUM KIT ".
  EXPECT_EQ(clipboard.entry->substr(0, 9), "DRUM KIT ");
}

TEST(CopySound, FromAStoredProgram) {
  const ModelTables tables = test::handMadeTables({4, 8}, {});
  std::mt19937 rng(57);
  for (int s = 0; s < SoundCount; ++s) {
    ProgramRecord stored = test::randomProgram(rng);
    const Bytes dump = Pack_Program(stored, 0);
    ProgramRecord record;
    SoundClipboard clipboard;
    // Unpacks the stored program and copies its Sound s into the clipboard slot and the entry.
    ASSERT_TRUE(Copy_BankSound(dump, s, record, tables, clipboard));
    ASSERT_TRUE(clipboard.entry.has_value());
    EXPECT_EQ(record.sound(ClipboardSlot, ModeField), stored.sound(s, ModeField));
    if (stored.isDrumKit(s)) {
      for (int d = 0; d < DrumCount; ++d) EXPECT_EQ(record.DrumParams[d][ClipboardSlot], stored.DrumParams[d][s]);
    } else {
      EXPECT_EQ(record.SoundParams[ClipboardSlot], stored.SoundParams[s]);
    }
    // A message cut to 407 bytes is refused.
    EXPECT_FALSE(Copy_BankSound(ByteView(dump).first(407), s, record, tables, clipboard));
  }
}

}  // namespace
}  // namespace pw
