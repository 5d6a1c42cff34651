// The sections a paste copies between Sounds: runs of fields that do not overlap, each field sent on its own by a
// parameter edit, so a paste sends exactly one edit per field.
#include <gtest/gtest.h>

#include <set>

#include "core/program/sound_fields.h"
#include "core/program/sound_sections.h"

namespace pw {
namespace {

TEST(SoundSections, AreRunsOfSentFieldsThatDoNotOverlap) {
  std::set<int> seen;
  for (const SoundSection& section : SoundSections) {
    SCOPED_TRACE(std::string(section.name));
    EXPECT_LE(section.firstField, section.lastField);
    EXPECT_GT(section.firstField, WaveField);
    EXPECT_LT(section.lastField, SoundEnableField);
    for (int field = section.firstField; field <= section.lastField; ++field) {
      EXPECT_TRUE(seen.insert(field).second) << "field " << field << " is in two sections";
      EXPECT_TRUE(sentBySoundParam(SoundField(field))) << "field " << field;
    }
  }
}

TEST(SoundSections, CountTheFieldsThePasteSends) {
  EXPECT_EQ(sound_sections::PitchEnvelope.fieldCount(), 11);
  EXPECT_EQ(sound_sections::AmpEnvelope.fieldCount(), 10);
  EXPECT_EQ(sound_sections::Modulation.fieldCount(), 24);
  EXPECT_EQ(sound_sections::Generator.fieldCount(), 12);
  EXPECT_TRUE(sound_sections::AmpRange.holds(27));
  EXPECT_FALSE(sound_sections::AmpRange.holds(28));
}

}  // namespace
}  // namespace pw
