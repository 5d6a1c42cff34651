/*
 * Tests how an effects dump's packed bit stream decodes into parameters, how parameter writes go
 * back into it, and how field forms and edit addresses depend on the configuration and on each
 * block's type. Dumps start from the default dump switched to a configuration. They are then
 * edited either through Put_EffectsParam, which follows the layout, or through putRaw, which
 * writes codes straight into the bits. putRaw lets the decoder meet contents the layout itself
 * would not write. Bit numbers count from the first packed character, seven bytes into the
 * message.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/effects/effects_record.h"
#include "core/sysex/catalogue.h"
#include "core/sysex/edit_message.h"

namespace pw {
namespace {

// Offset of the packed characters within the dump message.
constexpr std::size_t DataStart = 7;

// A view of just the packed characters, so Get_DataField bit numbers match the layout's.
ByteView dataOf(const Bytes& dump) { return ByteView(dump.data() + DataStart, EffectsPackedChars); }

// Writes a raw code into the dump's bit stream, bypassing the layout.
void putRaw(Bytes& dump, int start, int width, int code) {
  // The packed part is copied out, edited and copied back over the same bytes, so the rest of the
  // message keeps its bytes.
  Bytes data(dump.begin() + DataStart, dump.begin() + DataStart + EffectsPackedChars);
  Put_DataField(data, start, width, 0, code);
  std::copy(data.begin(), data.end(), dump.begin() + DataStart);
}

// The default dump with its configuration parameter set to config. The write is checked, but the
// dump is returned either way.
Bytes dumpOfConfig(int config) {
  Bytes dump = DefaultEffectsDump();
  EXPECT_TRUE(Put_EffectsParam(dump, config, EffectsConfigParam, config));
  return dump;
}

TEST(EffectsRecord, DefaultDumpIsConfigurationOneWithEveryValueCentred) {
  const Bytes& dump = DefaultEffectsDump();
  const EffectsRecord r = Decode_Effects(dump);
  EXPECT_EQ(r.configuration(), 0);
  for (int p = 0; p < EffectsParamCount; ++p) EXPECT_EQ(r.Params[p], 0) << "parameter " << p;
  // The +99 fields hold 99, so they decode to 0 too.
  EXPECT_EQ(Get_DataField(dataOf(dump), 108, 8), 99);  // Send 1 delay input
  EXPECT_EQ(Get_DataField(dataOf(dump), 480, 8), 99);  // modulation level 1
  // With true the name carries the " FX" prefix; with false only the number and name.
  EXPECT_EQ(Effects_ConfigName(dump, true), " FX #1 1 Reverb");
  EXPECT_EQ(Effects_ConfigName(dump, false), " #1 1 Reverb");
}

TEST(EffectsRecord, ConfigurationNamesAndConfigurationsAboveFour) {
  // Indexed by configuration, 0 to 4.
  const char* titles[] = {" FX #1 1 Reverb", " FX #2 2 Reverbs", " FX #3 Lezlie and Reverb", " FX #4 Reverb and EQ",
                          " FX #5 Overdrive and Lezlie"};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(Effects_ConfigName(dumpOfConfig(c), true), titles[c]);

  // A fixed seed gives the same random fill on every run.
  std::mt19937 rng(9);
  Bytes dump = DefaultEffectsDump();
  // Every packed character gets a random 7-bit value before the 4-bit field at bit 70 is set to 5.
  for (std::size_t i = DataStart; i < DataStart + EffectsPackedChars; ++i) dump[i] = static_cast<Byte>(rng() & 0x7F);
  putRaw(dump, 70, 4, 5);
  const EffectsRecord r = Decode_Effects(dump);
  // Configuration 5 has no layout. Every other parameter decodes to 0 whatever its bits hold, the
  // name is configuration #1's, and both a write and an address for parameter 12 are refused.
  EXPECT_EQ(r.configuration(), 5);
  for (int p = 0; p < EffectsParamCount; ++p) {
    if (p != EffectsConfigParam) {
      EXPECT_EQ(r.Params[p], 0) << "parameter " << p;
    }
  }
  EXPECT_EQ(Effects_ConfigName(dump, true), " FX #1 1 Reverb");
  EXPECT_FALSE(Put_EffectsParam(dump, 5, 12, 1));
  EXPECT_FALSE(effectsAddress(5, 12));

  // The name reads message byte 17 and nothing after it.
  const Bytes three = dumpOfConfig(3);
  // The first 18 bytes, ending at message byte 17.
  const Bytes head(three.begin(), three.begin() + 18);
  EXPECT_EQ(Effects_ConfigName(head, false), " #4 Reverb and EQ");
}

// The right delay fields 21, 22 and 24 are decoded only when the 2-bit delay type at bit 106 is 1.
// Types 0 and 2 leave them 0 even with their bits set.
TEST(EffectsRecord, RightDelayExistsOnlyForStereoDelay) {
  for (int type = 0; type < 3; ++type) {
    Bytes dump = dumpOfConfig(0);
    putRaw(dump, 127, 6, 33);  // right delay tens
    putRaw(dump, 133, 4, 7);   // right delay units
    putRaw(dump, 144, 7, 64);  // right feedback
    putRaw(dump, 106, 2, type);
    const EffectsRecord r = Decode_Effects(dump);
    const bool stereo = type == 1;
    EXPECT_EQ(r.Params[17], type);
    EXPECT_EQ(r.Params[21], stereo ? 33 : 0) << type;
    EXPECT_EQ(r.Params[22], stereo ? 7 : 0) << type;
    EXPECT_EQ(r.Params[24], stereo ? 64 : 0) << type;
  }
}

// For pitch type 4, parameter 12 reads 8 bits at bit 77 and subtracts 99. Code 0 gives -99; 57 in
// the low seven bits with bit 84 set gives 57 + 128 - 99 = 86. For type 0, the same bits split
// into speed 57 and shape 1.
TEST(EffectsRecord, PitchDetuneReadsEightBitsWithTheOffset) {
  Bytes dump = dumpOfConfig(0);
  putRaw(dump, 77, 8, 0);
  putRaw(dump, 74, 3, 4);
  EXPECT_EQ(Decode_Effects(dump).Params[12], -99);

  putRaw(dump, 77, 7, 57);
  putRaw(dump, 84, 1, 1);
  EffectsRecord detune = Decode_Effects(dump);
  EXPECT_EQ(detune.Params[12], 57 + 128 - 99);
  EXPECT_EQ(detune.Params[13], 0);  // no shape for a detune

  putRaw(dump, 74, 3, 0);
  EffectsRecord chorus = Decode_Effects(dump);
  EXPECT_EQ(chorus.Params[12], 57);
  EXPECT_EQ(chorus.Params[13], 1);

  // Types 6 and 7 leave the whole pitch block empty.
  putRaw(dump, 74, 3, 6);
  const EffectsRecord none = Decode_Effects(dump);
  for (int p = 12; p <= 16; ++p) EXPECT_EQ(none.Params[p], 0) << p;
}

// A delay type of 3 names no delay: every field of that block stays 0, the delay input included, and a write to
// one of them finds no place.
TEST(EffectsRecord, DelayTypeThreeLeavesTheWholeDelayBlockEmpty) {
  // Configuration, type parameter, first bit of its 2-bit type, and the block's first and last
  // parameter.
  struct Block {
    int config, typeParam, typeBit, firstParam, lastParam;
  };
  const Block blocks[] = {
      {0, 17, 106, 18, 25}, {0, 47, 278, 48, 55}, {2, 47, 278, 48, 55}, {3, 17, 106, 18, 25}, {3, 47, 278, 48, 55}};
  for (const Block& b : blocks) {
    SCOPED_TRACE("configuration " + std::to_string(b.config) + " type parameter " + std::to_string(b.typeParam));
    Bytes dump = dumpOfConfig(b.config);
    // Every bit of the block after its type set.
    for (int k = b.typeBit + 2; k < b.typeBit + 2 + 52; ++k) putRaw(dump, k, 1, 1);
    // Types 0 to 2 decode the all-ones bits, so the delay input comes out nonzero; type 3 decodes
    // the whole block as 0.
    for (int type = 0; type <= 3; ++type) {
      putRaw(dump, b.typeBit, 2, type);
      const EffectsRecord r = Decode_Effects(dump);
      EXPECT_EQ(r.Params[b.typeParam], type);
      EXPECT_EQ(r.Params[b.firstParam] != 0, type != 3) << "delay input, type " << type;
      if (type == 3)
        for (int p = b.firstParam; p <= b.lastParam; ++p) EXPECT_EQ(r.Params[p], 0) << "parameter " << p;
    }
    // The loop leaves type 3 set, so a write to the delay input is refused and the dump stays byte
    // for byte the same. The row exists for type 0 only.
    const Bytes before = dump;
    EXPECT_FALSE(Put_EffectsParam(dump, b.config, b.firstParam, 10));
    EXPECT_EQ(dump, before);
    EXPECT_FALSE(effectsRow(b.config, b.firstParam, 3));
    EXPECT_TRUE(effectsRow(b.config, b.firstParam, 0));
  }
}

// One parameter's width, range and coding follow the block type. Parameter 12 is 7-bit 0..99 for
// chorus but 8-bit excess -99..99 for detune. Parameter 19 counts tens of milliseconds, so a
// maximum of 79 means 799 ms.
TEST(EffectsLayout, ARowTakesTheFormOfItsBlockType) {
  const struct {
    int config, param, type, width, min, max;
    FieldCoding coding;
  } cases[] = {
      {0, 12, 0, 7, 0, 99, FieldCoding::Plain},     // chorus speed
      {0, 12, 4, 8, -99, 99, FieldCoding::Excess},  // detune
      {0, 12, 5, 7, 0, 60, FieldCoding::Plain},     // resonator tune
      {0, 19, 0, 7, 0, 79, FieldCoding::MsTens},    // mono delay up to 799 ms
      {0, 19, 2, 7, 0, 39, FieldCoding::MsTens},    // ping-pong up to 399 ms
      {4, 15, 2, 6, 0, 60, FieldCoding::Plain},     // configuration 5's resonator tune
      {2, 14, 0, 7, -6, 6, FieldCoding::TwosComplement},
  };
  for (const auto& c : cases) {
    const std::optional<FieldRow> row = effectsRow(c.config, c.param, c.type);
    ASSERT_TRUE(row) << c.config << "/" << c.param << "/" << c.type;
    EXPECT_EQ(row->number, c.param);
    EXPECT_EQ(row->width, c.width) << c.config << "/" << c.param << "/" << c.type;
    EXPECT_EQ(row->min, c.min) << c.config << "/" << c.param << "/" << c.type;
    EXPECT_EQ(row->max, c.max) << c.config << "/" << c.param << "/" << c.type;
    EXPECT_EQ(row->coding, c.coding) << c.config << "/" << c.param << "/" << c.type;
  }
  EXPECT_FALSE(effectsRow(0, 12, 6));  // a pitch type of 6 has no block
  EXPECT_FALSE(effectsRow(1, 56, 0));  // not a parameter of configuration 2
  EXPECT_FALSE(effectsRow(7, 12, 0));  // no such configuration
  // Shape labels also follow the type: type 3 starts with NOR, type 0 with SIN.
  EXPECT_EQ(effectsRow(0, 13, 3)->labels.texts[0], "NOR");
  EXPECT_EQ(effectsRow(0, 13, 0)->labels.texts[0], "SIN");
}

// In configuration 2, code 122 decodes to -6 and code 6 to 6, and writing -6 stores 122. toCode
// and fromCode invert each other over -6..6.
TEST(EffectsRecord, LezlieHornIsSevenBitTwosComplement) {
  Bytes dump = dumpOfConfig(2);
  putRaw(dump, 85, 7, 122);
  EXPECT_EQ(Decode_Effects(dump).Params[14], -6);
  putRaw(dump, 85, 7, 6);
  EXPECT_EQ(Decode_Effects(dump).Params[14], 6);
  ASSERT_TRUE(Put_EffectsParam(dump, 2, 14, -6));
  EXPECT_EQ(Get_DataField(dataOf(dump), 85, 7), 122);
  const FieldRow horn = *effectsRow(2, 14, 0);
  for (int v = -6; v <= 6; ++v) EXPECT_EQ(horn.fromCode(horn.toCode(v)), v);
}

// Modulation's six fields start at bit 312 in configuration 1 and at bit 470 in the others. Levels
// 84 and 87 are stored plus 99, so code 141 reads 42 and code 0 reads -99.
TEST(EffectsRecord, ModulationSitsLowerInConfigurationTwoReverbs) {
  for (const int config : {0, 1, 2, 3, 4}) {
    const int base = config == 1 ? 312 : 470;
    Bytes dump = dumpOfConfig(config);
    putRaw(dump, base, 4, 7);
    putRaw(dump, base + 4, 6, 20);
    putRaw(dump, base + 10, 8, 99 + 42);
    putRaw(dump, base + 18, 4, 10);
    putRaw(dump, base + 22, 6, 3);
    putRaw(dump, base + 28, 8, 99 - 99);
    const EffectsRecord r = Decode_Effects(dump);
    EXPECT_EQ(r.Params[82], 7) << config;
    EXPECT_EQ(r.Params[83], 20) << config;
    EXPECT_EQ(r.Params[84], 42) << config;
    EXPECT_EQ(r.Params[85], 10) << config;
    EXPECT_EQ(r.Params[86], 3) << config;
    EXPECT_EQ(r.Params[87], -99) << config;
  }
}

// In configuration 4, parameters 26 and 56 share bits, so writing 77 to 56 also reads 77 from 26.
// Parameter 23 decodes to 0 and its write is refused, yet it still has an edit address.
TEST(EffectsRecord, OverdriveAndLezlieShareTheirMixBitsAndHaveNoStoredSpeed) {
  Bytes dump = dumpOfConfig(4);
  ASSERT_TRUE(Put_EffectsParam(dump, 4, 56, 77));
  const EffectsRecord r = Decode_Effects(dump);
  EXPECT_EQ(r.Params[26], 77);
  EXPECT_EQ(r.Params[56], 77);
  EXPECT_EQ(r.Params[23], 0);
  EXPECT_FALSE(Put_EffectsParam(dump, 4, 23, 1));
  EXPECT_EQ(effectsAddress(4, 23), (EffectsAddress{.function = 0, .bus = 0, .page = 3, .pot = 1}));
}

// Every parameter with a stored position, in every configuration and for every block type it exists for,
// comes back from the dump as written, and nothing but its own bits changes.
TEST(EffectsRecord, EveryStoredParameterRoundTripsThroughTheDump) {
  // A fixed seed keeps the random values the same on every run.
  std::mt19937 rng(21);
  int checked = 0;
  for (int config = 0; config < EffectsConfigCount; ++config) {
    for (const EffectsField& f : effectsLayout(config)) {
      if (!f.stored) continue;
      // Untyped fields are tried only as type 0. Typed fields are tried for each type 0..15 in
      // which they exist.
      for (int type = 0; type < 16; ++type) {
        if (f.typeParam == 0 ? type > 0 : !effectsFieldPresent(f, type)) continue;
        const FieldRow form = effectsRow(f, type);
        const int lo = form.min;
        const int hi = form.max;
        // Trial 0 uses the minimum, trial 1 the maximum, and trials 2 and 3 random values in
        // range.
        for (int trial = 0; trial < 4; ++trial) {
          const int value = trial == 0 ? lo : trial == 1 ? hi : std::uniform_int_distribution<int>(lo, hi)(rng);
          Bytes dump = dumpOfConfig(config);
          // The block type goes in first, since it decides whether and where the field is stored.
          if (f.typeParam) {
            ASSERT_TRUE(Put_EffectsParam(dump, config, f.typeParam, type));
          }
          const Bytes before = dump;
          ASSERT_TRUE(Put_EffectsParam(dump, config, form.number, value)) << config << "/" << form.number;

          const EffectsRecord r = Decode_Effects(dump);
          ASSERT_EQ(r.Params[form.number], value)
              << "configuration " << config << " parameter " << form.number << " type " << type;
          EXPECT_EQ(r.configuration(), config);
          // Each packed character carries 7 bits. Every bit outside the field's own span must
          // match the dump from before the write.
          for (int k = 0; k < static_cast<int>(EffectsPackedChars) * 7; ++k) {
            if (k >= form.bit && k < form.bit + form.width) continue;
            ASSERT_EQ(Get_DataField(dataOf(dump), k, 1), Get_DataField(dataOf(before), k, 1))
                << "configuration " << config << " parameter " << form.number << " touched bit " << k;
          }
          ++checked;
        }
      }
    }
  }
  // Fails if the filters above let too few combinations through.
  EXPECT_GT(checked, 1000);
}

// No two fields of a configuration share a bit while both exist, except the two mixes of configuration 4
// whose owner is not settled; and every field lies past the uninterpreted bits 0..69 and inside the dump.
TEST(EffectsLayout, FieldsOfAConfigurationNeverOverlap) {
  // Marks the bits a field occupies for a type. An unstored field, or a type the field is absent
  // for, marks none.
  auto bitsOf = [](const EffectsField& f, int type) {
    std::vector<bool> bits(EffectsPackedChars * 7, false);
    if (!f.stored || !effectsFieldPresent(f, type)) return bits;
    const FieldRow row = effectsRow(f, type);
    for (int k = row.bit; k < row.bit + row.width; ++k) bits[static_cast<std::size_t>(k)] = true;
    return bits;
  };
  for (int config = 0; config < EffectsConfigCount; ++config) {
    const auto layout = effectsLayout(config);
    for (const EffectsField& f : layout) {
      if (!f.stored) continue;
      // Bits 70..73 hold the configuration code, so fields begin at 74 or later and must end by
      // bit 506.
      EXPECT_GE(f.row.bit, 74) << config << "/" << f.row.number;
      EXPECT_LE(f.row.bit + f.row.width, 506) << config << "/" << f.row.number;
    }
    for (std::size_t i = 0; i < layout.size(); ++i) {
      for (std::size_t j = i + 1; j < layout.size(); ++j) {
        const EffectsField& a = layout[i];
        const EffectsField& b = layout[j];
        // The two shared mixes, 26 and 56, are excepted.
        if (config == 4 && a.row.number == 26 && b.row.number == 56) continue;
        // Fields typed by the same parameter are compared only at equal types, since two types of
        // one block never exist together.
        for (int ta = 0; ta < 8; ++ta) {
          for (int tb = 0; tb < 8; ++tb) {
            if (a.typeParam && a.typeParam == b.typeParam && ta != tb) continue;
            const auto x = bitsOf(a, ta), y = bitsOf(b, tb);
            for (std::size_t k = 0; k < x.size(); ++k) {
              ASSERT_FALSE(x[k] && y[k]) << "configuration " << config << ": parameters " << a.row.number << " and "
                                         << b.row.number << " share bit " << k;
            }
          }
        }
      }
    }
  }
}

// With mono delay set, writes to 21 and to 56 are refused and leave the dump unchanged. A write of
// 250 to 35 is kept and clamped to 99.
TEST(EffectsRecord, WritesForAnAbsentBlockTypeChangeNothing) {
  Bytes dump = dumpOfConfig(0);
  ASSERT_TRUE(Put_EffectsParam(dump, 0, 17, 0));  // mono delay
  const Bytes before = dump;
  EXPECT_FALSE(Put_EffectsParam(dump, 0, 21, 12));
  EXPECT_FALSE(Put_EffectsParam(dump, 0, 56, 1));
  EXPECT_EQ(dump, before);
  // Out-of-range values are clamped to the field.
  ASSERT_TRUE(Put_EffectsParam(dump, 0, 35, 250));
  EXPECT_EQ(Decode_Effects(dump).Params[35], 99);
}

// 57 splits into 5 tens and 7 units, and 1199 into 119 and 9; Join inverts the split. The two edit
// messages differ only in the byte before the value.
TEST(EffectsRecord, TimesAreSentAsTensThenUnits) {
  EXPECT_EQ(Split_EffectsTime(57), (SplitTime{5, 7}));
  EXPECT_EQ(Split_EffectsTime(1199), (SplitTime{119, 9}));
  EXPECT_EQ(Join_EffectsTime(5, 7), 57);

  const auto tens = effectsAddress(0, 19);
  const auto units = effectsAddress(0, 20);
  ASSERT_TRUE(tens && units);
  EXPECT_EQ(Build_EditMessage(effectsEditAddress(*tens), 5),
            (Bytes{0xF0, 0, 0, 0x0E, 0x0E, 0x10, 0x64, 0x01, 0x02, 5, 0xF7}));
  EXPECT_EQ(Build_EditMessage(effectsEditAddress(*units), 7),
            (Bytes{0xF0, 0, 0, 0x0E, 0x0E, 0x10, 0x64, 0x01, 0x04, 7, 0xF7}));
  // A Send 3 address carries its bus in the sound bits.
  EXPECT_EQ(effectsEditAddress(*effectsAddress(0, 68)).sound, 2);
}

// A parameter with no edit address in a configuration gives nothing, even 17 in configuration 2,
// which decodes. Parameter 62 has page 0 in configuration 3 but page 2 in configuration 4.
TEST(EffectsRecord, AddressesMissingWhereTheConfigurationHasNone) {
  EXPECT_FALSE(effectsAddress(0, 56));
  EXPECT_FALSE(effectsAddress(0, 88));
  EXPECT_FALSE(effectsAddress(2, 17));  // decoded, never sent
  EXPECT_FALSE(effectsAddress(3, 70));
  EXPECT_FALSE(effectsAddress(1, 50));
  EXPECT_EQ(effectsAddress(3, 62), (EffectsAddress{.function = 6, .bus = 0, .page = 0, .pot = 0}));
  EXPECT_EQ(effectsAddress(4, 62), (EffectsAddress{.function = 6, .bus = 0, .page = 2, .pot = 0}));
}

// Shape names follow the pitch type, 11 for the first pitch block and 61 for Send 3's. Modulation
// lists differ by configuration, and parameter 35 has no names.
TEST(EffectsLists, ShapesFollowTheBlockTypeAndDestinationsTheConfiguration) {
  EffectsRecord r;
  r.Params[11] = 2;  // Mono Flange
  EXPECT_EQ(effectsValueNames(0, 13, r)[1], "INV");
  r.Params[11] = 1;  // Stereo Chorus
  EXPECT_EQ(effectsValueNames(0, 13, r)[1], "SQR");
  r.Params[61] = 1;  // Send 3 Mono Flange
  EXPECT_EQ(effectsValueNames(0, 63, r)[0], "NOR");
  EXPECT_EQ(effectsValueNames(1, 18, r)[0], "SIN");

  // List lengths of parameter 83, indexed by configuration.
  const std::size_t lengths[] = {37, 21, 37, 37, 23};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(effectsValueNames(c, 83, r).size(), lengths[c]) << c;
  EXPECT_EQ(effectsValueNames(2, 86, r)[1], "P1 MOTOR");
  EXPECT_EQ(effectsValueNames(2, 86, r)[33], "REV LOW DEC");
  EXPECT_EQ(effectsValueNames(0, 86, r)[33], "REV LO DEC");
  EXPECT_EQ(effectsValueNames(4, 21, r).back(), "REVERB IN");
  EXPECT_TRUE(effectsValueNames(0, 35, r).empty());
}

}  // namespace
}  // namespace pw
