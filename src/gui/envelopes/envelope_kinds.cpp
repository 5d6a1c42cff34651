/*
 * Supplies the table of the three envelope windows and each stage's caption, help text and field
 * row. The stage field numbers of each kind come from envelopeFields on the first field of its
 * Sound section, in the stage order. envelopeStageRow starts from the Sound editor's row for the
 * field and puts the stage's help in it.
 */
#include "gui/envelopes/envelope_kinds.h"

#include "core/program/sound_sections.h"
#include "gui/shell/window_names.h"
#include "gui/sound_editing/sound_editor_controls.h"

namespace pw::gui {

namespace {

std::array<int, EnvelopeStageCount> stageFields(int attackField) {
  const EnvelopeFields f = envelopeFields(attackField);
  // The order matches envelope_stage, so fields[stage] is the field of that stage.
  return {f.delay, f.attack, f.decay, f.sustain, f.sustainDecay, f.release};
}

constexpr std::array<std::string_view, EnvelopeStageCount> StageHelp{
    "Delay Amount of Time between Key Down and Start of Attack",
    "Attack - Time between Key Dn and when the Envelope Maximum Level is Reached.",
    "Decay Time Between the Maximum Level Reached After Attack and Sustain Level",
    "Sustain Level of The Envelope Till the Release of the Key",
    "Sustain Decay - The Amount of Time That the Envelope will Take During the Sustain Stage to Bring the Level Down "
    "To Zero.",
    "Release Time - the Time the Envelope Takes From the Current Level to Level 0.",
};

}  // namespace

const std::array<EnvelopeKind, 3>& envelopeKinds() {
  // Built once, on the first call, and shared after that.
  static const std::array<EnvelopeKind, 3> kinds{{
      {windows::PitchEnvelope, QStringLiteral("PITCH ENVELOPE"), stageFields(sound_sections::PitchEnvelope.firstField)},
      {windows::FilterEnvelope, QStringLiteral("FILTER ENVELOPE"),
       stageFields(sound_sections::FilterEnvelope.firstField)},
      {windows::AmpEnvelope, QStringLiteral("AMP ENVELOPE"), stageFields(sound_sections::AmpEnvelope.firstField)},
  }};
  return kinds;
}

QString envelopeStageName(int stage) {
  // The & marks each caption's keyboard mnemonic.
  static const std::array<QString, EnvelopeStageCount> names{
      QStringLiteral("&Delay"),         QStringLiteral("&Attack"),        QStringLiteral("D&ecay"),
      QStringLiteral("&Sustain Level"), QStringLiteral("Sustain De&cay"), QStringLiteral("&Release")};
  // stage must be 0..5, because the index is not checked.
  return names[static_cast<std::size_t>(stage)];
}

std::string_view envelopeStageHelp(int stage) { return StageHelp[static_cast<std::size_t>(stage)]; }

FieldRow envelopeStageRow(const EnvelopeKind& kind, int stage) {
  FieldRow row = soundEditorRow(kind.fields[static_cast<std::size_t>(stage)]);
  row.help = envelopeStageHelp(stage);
  return row;
}

}  // namespace pw::gui
