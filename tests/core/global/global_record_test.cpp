/*
 * Tests the global settings dump. Decode_Global reads it into fields numbered 1 to
 * GlobalFieldCount, and Put_GlobalField writes one field back into the bytes. The field catalogue
 * gives each field's range, value texts, name and live-edit address. Round trips check that
 * writing the decoded values back reproduces the dump exactly. The status text reports the General
 * MIDI and program-select settings.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/global/global_record.h"
#include "core/sysex/catalogue.h"
#include "core/sysex/edit_message.h"
#include "core/sysex/field_text.h"

namespace pw {
namespace {

TEST(GlobalRecord, DefaultDumpDecodesToTheFactorySettings) {
  const GlobalRecord g = Decode_Global(DefaultGlobalDump());
  const int expected[] = {0, 0, 65, 0, 0, 0, 12, 13, 91, 93, 7, 4, 1, 0, 0, 1, 0, 1, 0};
  // Fields are numbered from 1, so field f is checked against expected[f - 1]; each catalogue
  // row's initial value must also equal the default dump's value.
  for (int f = 1; f <= GlobalFieldCount; ++f) EXPECT_EQ(g[f], expected[f - 1]) << "field " << f;
  EXPECT_EQ(Global_StatusText(g), " GM-OFF MPS-ON");
  for (const FieldRow& row : GlobalFields()) EXPECT_EQ(row.initial, g[row.number]) << "field " << row.number;
}

TEST(GlobalRecord, SignedFieldsTurnNegativeAtTheirOwnThreshold) {
  struct Case {
    int field, code, value;
  };
  // Each signed field turns negative above its own threshold by subtracting 256. Field 1 reads 12
  // as 12, but 13 as -243 and 244 as -12. Field 2 turns above 99, so 100 gives -156 and 157 gives
  // -99. Fields 3 and 13 stay unsigned.
  const Case cases[] = {{1, 244, -12},  {1, 12, 12},   {1, 13, -243}, {2, 157, -99}, {2, 99, 99},
                        {2, 100, -156}, {5, 244, -12}, {5, 12, 12},   {3, 244, 244}, {13, 17, 17}};
  for (const Case& c : cases) {
    Bytes dump = DefaultGlobalDump();
    ASSERT_TRUE(Put_GlobalField(dump, c.field, c.code));
    EXPECT_EQ(Decode_Global(dump)[c.field], c.value) << "field " << c.field << " code " << c.code;
    // fromCode on the catalogue row must agree with decoding the whole dump.
    EXPECT_EQ(globalField(c.field)->fromCode(c.code), c.value);
  }
}

TEST(GlobalRecord, WritingAFieldBackChangesOnlyThatField) {
  for (int f = 1; f <= GlobalFieldCount; ++f) {
    const FieldRow& row = *globalField(f);
    // Each field's min and max are written in turn. The decoded record may differ from the
    // original only in that field, the length must stay GlobalDumpLength and the last byte must
    // stay 0xF7.
    for (const int value : {row.min, row.max}) {
      Bytes dump = DefaultGlobalDump();
      GlobalRecord expected = Decode_Global(dump);
      ASSERT_TRUE(Put_GlobalField(dump, f, value));
      expected[f] = static_cast<std::int16_t>(value);
      EXPECT_EQ(Decode_Global(dump), expected) << "field " << f << " value " << value;
      EXPECT_EQ(dump.size(), GlobalDumpLength);
      EXPECT_EQ(dump.back(), 0xF7);
    }
  }
  // A 20-byte dump is too short for field 19, and 0 is not a field number; both writes are
  // refused.
  Bytes shortDump(20, 0);
  EXPECT_FALSE(Put_GlobalField(shortDump, 19, 1));
  EXPECT_FALSE(Put_GlobalField(shortDump, 0, 1));
}

// Random global data: writing every decoded value back gives the very same bytes, unused bits included.
TEST(GlobalRecord, RandomGlobalDataSurvivesDecodeAndWriteBack) {
  std::mt19937 rng(31);
  for (int round = 0; round < 200; ++round) {
    Bytes dump = DefaultGlobalDump();
    // Only the bytes from index 7 up to the one before the last are randomised, each below 0x80.
    // Writing every decoded value back must reproduce them, so Put_GlobalField keeps bits that no
    // field owns.
    for (std::size_t i = 7; i + 1 < dump.size(); ++i) dump[i] = static_cast<Byte>(rng() & 0x7F);
    const GlobalRecord decoded = Decode_Global(dump);
    Bytes rewritten = dump;
    for (int f = 1; f <= GlobalFieldCount; ++f) ASSERT_TRUE(Put_GlobalField(rewritten, f, decoded[f]));
    ASSERT_EQ(rewritten, dump) << "round " << round;
  }
}

TEST(GlobalRecord, StatusIndicatorNamesGeneralMidiAndProgramSelect) {
  GlobalRecord g;
  g[GlobalParam::GeneralMidi] = 1;
  g[GlobalParam::ProgramSelect] = 4;
  // ProgramSelect 4 shows as Ch3 and 0 as OFF; GeneralMidi 2 shows as OFF, like any value other
  // than 1.
  EXPECT_EQ(Global_StatusText(g), " GM-ON MPS-Ch3");
  g[GlobalParam::GeneralMidi] = 2;
  g[GlobalParam::ProgramSelect] = 0;
  EXPECT_EQ(Global_StatusText(g), " GM-OFF MPS-OFF");
}

TEST(GlobalFields, ValueLabels) {
  struct Case {
    int field, value;
    const char* text;
  };
  // Field 13 shows 0 as OFF, 1 as ON and any n from 2 up as channel n − 1. Field 16 shows n as Ch
  // n. Field 17 is ON only at 1. Field 19 is OFF at 0 and THRU at any other value. Field 1 prints
  // the plain signed number.
  const Case cases[] = {{13, 0, "OFF"},    {13, 1, "ON"},   {13, 2, "Ch 1"}, {13, 17, "Ch 16"}, {16, 0, "OFF"},
                        {16, 16, "Ch 16"}, {17, 1, "ON"},   {17, 0, "OFF"},  {17, 5, "OFF"},    {19, 0, "OFF"},
                        {19, 1, "THRU"},   {19, 7, "THRU"}, {1, -12, "-12"}};
  for (const Case& c : cases)
    EXPECT_EQ(fieldValueText(*globalField(c.field), c.value), c.text) << c.field << "/" << c.value;
}

TEST(GlobalFields, AddressesOfTheSettingsWindow) {
  // Fields 14, 15 and 18 have no live-edit address.
  for (const int unsent : {14, 15, 18}) EXPECT_FALSE(globalEditAddress(unsent)) << unsent;
  // Keyboard curve and MIDI out go to the same page and pot.
  EXPECT_EQ(globalEditAddress(4), globalEditAddress(19));
  EXPECT_EQ(Build_EditMessage(*globalEditAddress(2), -99), (Bytes{0xF0, 0, 0, 0x0E, 0x0E, 0x10, 0, 0, 0x07, 29, 0xF7}));
  EXPECT_EQ(globalEditAddress(13),
            (EditAddress{.mode = PanelMode::Global, .function = 0, .sound = 0, .page = 5, .pot = 0, .channel = 0}));
  // Catalogue names keep their leading and trailing spaces.
  EXPECT_EQ(globalField(7)->name, " Controller A");
  EXPECT_EQ(globalField(17)->name, " General Midi ");
}

}  // namespace
}  // namespace pw
