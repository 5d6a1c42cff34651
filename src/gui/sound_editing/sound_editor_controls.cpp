/*
 * Describes the sound editor's sections as data: which Sound field each control edits, its widget
 * kind, caption and grid cell, with fields given as offsets from the section's first field. Small
 * builders (slider, dragged, listed, toggled) fix the kind, arrows and caption place, and all of
 * them go through control(), which names the control from its field number and takes its limits
 * from soundEditorRow. soundEditorSections returns the sections in screen order, and the window's
 * row breaks count on that order.
 */
#include "gui/sound_editing/sound_editor_controls.h"

#include "core/program/sound_fields.h"

namespace pw::gui {

namespace {

using sound_sections::AmpEnvelope;
using sound_sections::AmpLfo;
using sound_sections::AmpRange;
using sound_sections::Filter;
using sound_sections::FilterEnvelope;
using sound_sections::FilterLfo;
using sound_sections::Generator;
using sound_sections::Pitch;
using sound_sections::PitchEnvelope;
using sound_sections::PitchLfo;

}  // namespace

// The envelope delays hold 100 in the record, but the editors' arrows and sliders stop at 99, as the instrument's
// own panel does.
FieldRow soundEditorRow(int field) {
  // The row starts as the record's own definition of the field; only the three envelope delays are
  // narrowed.
  FieldRow row = SoundField(field);
  // envelopeFields puts each delay at its section's first field plus 4, so each test matches the
  // delay of one envelope.
  if (field == envelopeFields(PitchEnvelope.firstField).delay ||
      field == envelopeFields(FilterEnvelope.firstField).delay ||
      field == envelopeFields(AmpEnvelope.firstField).delay) {
    row.max = 99;
  }
  return row;
}

namespace {

// Every control is built here, so its name ("fld_" plus the field) and its row with limits always
// come from the same field number.
ControlSpec control(ControlKind kind, int field, const QString& caption, GridPlace place, Arrows arrows = Arrows::None,
                    CaptionPlace captionPlace = CaptionPlace::Above) {
  return {.kind = kind,
          .name = soundControlName(field),
          .row = soundEditorRow(field),
          .caption = caption,
          .arrows = arrows,
          .place = place,
          .captionPlace = captionPlace};
}

// A vertical slider starts at grid row 0 and spans rowSpan rows down, leaving the section's other
// controls to a column on its right.
ControlSpec slider(int field, const QString& caption, int column, int rowSpan) {
  return control(ControlKind::VerticalSlider, field, caption, {.row = 0, .column = column, .rowSpan = rowSpan},
                 Arrows::Shown);
}

ControlSpec dragged(int field, const QString& caption, int row, int column) {
  return control(ControlKind::DragLabel, field, caption, {.row = row, .column = column}, Arrows::Shown,
                 CaptionPlace::Left);
}

// List labels and toggle pictures get no arrows; only sliders and drag labels show them.
ControlSpec listed(int field, const QString& caption, int row, int column) {
  return control(ControlKind::ListLabel, field, caption, {.row = row, .column = column}, Arrows::None,
                 CaptionPlace::Left);
}

ControlSpec toggled(int field, const QString& caption, int row, int column) {
  return control(ControlKind::TogglePicture, field, caption, {.row = row, .column = column}, Arrows::None,
                 CaptionPlace::Left);
}

SoundEditorSection pitch() {
  // SmT and DeT are sliders in columns 0 and 1 spanning five rows; the other five controls fill
  // rows 0 to 4 of column 2 in field order.
  const int f = Pitch.firstField;
  return {Pitch,
          QStringLiteral("PITCH "),
          QStringLiteral("PitchFrame"),
          {slider(f, QStringLiteral("SmT"), 0, 5), slider(f + 1, QStringLiteral("DeT"), 1, 5),
           listed(f + 2, QStringLiteral("Detune"), 0, 2), dragged(f + 3, QStringLiteral("Mod Wh Dp"), 1, 2),
           dragged(f + 4, QStringLiteral("AfterT Mod"), 2, 2), dragged(f + 5, QStringLiteral("LFO Mod"), 3, 2),
           dragged(f + 6, QStringLiteral("Env Mod"), 4, 2)}};
}

SoundEditorSection filter() {
  // The list order is not field order here: Key Track is field f+1 but is placed after the
  // velocity slider, which is f+2.
  const int f = Filter.firstField;
  return {Filter,
          QStringLiteral("FILTER"),
          QStringLiteral("FilterFrame"),
          {slider(f, QStringLiteral("Frq"), 0, 5), slider(f + 2, QStringLiteral("Vel"), 1, 5),
           toggled(f + 1, QStringLiteral("Key Track"), 0, 2), dragged(f + 3, QStringLiteral("Mod Wh"), 1, 2),
           dragged(f + 4, QStringLiteral("AfterT Mod"), 2, 2), dragged(f + 5, QStringLiteral("LFO Mod"), 3, 2),
           dragged(f + 6, QStringLiteral("Env Mod"), 4, 2)}};
}

SoundEditorSection ampRange() {
  // Row 1 of column 0 is left empty; the window puts its velocity-curve picture in that cell.
  const int f = AmpRange.firstField;
  return {AmpRange,
          QStringLiteral("AMP RANGE"),
          QStringLiteral("AmpFrame"),
          {listed(f, QStringLiteral("Vel Curve"), 0, 0), dragged(f + 1, QStringLiteral("AfterT Mod"), 2, 0),
           dragged(f + 2, QStringLiteral("LFO Mod"), 3, 0)}};
}

SoundEditorSection lfo(const SoundSection& section, const QString& title, const QString& name) {
  // The level, field f+4, is a slider spanning six rows in column 0, while rows 0 to 5 of column 1
  // take fields f, f+1, f+2, f+3, f+5 and f+6.
  const int f = section.firstField;
  return {section,
          title,
          name,
          {slider(f + 4, QStringLiteral("Lev"), 0, 6), listed(f, QStringLiteral("Wave Shape"), 0, 1),
           dragged(f + 1, QStringLiteral("Speed"), 1, 1), dragged(f + 2, QStringLiteral("Delay"), 2, 1),
           listed(f + 3, QStringLiteral("Trigger"), 3, 1), dragged(f + 5, QStringLiteral("Mod Wh"), 4, 1),
           dragged(f + 6, QStringLiteral("AfterT Mod"), 5, 1)}};
}

SoundEditorSection envelope(const SoundSection& section, const QString& title, const QString& name) {
  const EnvelopeFields e = envelopeFields(section.firstField);
  // The five stage times are horizontal sliders across columns 0 to 2 of rows 0 to 4, beside the
  // Sus and Lev sliders in columns 3 and 4.
  const auto time = [](int field, const QString& caption, int row) {
    return control(ControlKind::HorizontalSlider, field, caption, {.row = row, .column = 0, .columnSpan = 3},
                   Arrows::Shown, CaptionPlace::Left);
  };
  // After the six stage fields come trigger (first field + 6), Time Trk and Sus Ped (+7, +8) and
  // level (+9); for an envelope whose attack is field 40 that gives 46, 47, 48 and 49.
  const int trigger = e.sustainDecay + 1;
  const int level = trigger + 3;
  SoundEditorSection built{
      section,
      title,
      name,
      {time(e.delay, QStringLiteral("DL"), 0), time(e.attack, QStringLiteral("AT"), 1),
       time(e.decay, QStringLiteral("DT"), 2), time(e.sustainDecay, QStringLiteral("SD"), 3),
       time(e.release, QStringLiteral("RT"), 4), slider(e.sustain, QStringLiteral("Sus"), 3, 5),
       slider(level, QStringLiteral("Lev"), 4, 5), listed(trigger, QStringLiteral("Trigger"), 5, 0),
       toggled(trigger + 1, QStringLiteral("Time Trk"), 5, 1), toggled(trigger + 2, QStringLiteral("Sus Ped"), 5, 2)}};
  // Only an envelope whose section holds a field past its level gets a velocity control, placed in
  // row 5, column 3, after the three controls in columns 0 to 2.
  if (section.holds(level + 1)) built.controls.push_back(dragged(level + 1, QStringLiteral("Vel"), 5, 3));
  return built;
}

SoundEditorSection generator() {
  // The input list is the section's only form control; the window adds the tracking generator bars
  // in row 1.
  return {Generator,
          QStringLiteral("GENERATOR"),
          QStringLiteral("GeneratorFrame"),
          {listed(Generator.firstField, QStringLiteral("Input"), 0, 0)}};
}

}  // namespace

// The window looks controls up through this same function, so a control is found by the field it
// sends.
QString soundControlName(int field) { return QStringLiteral("fld_%1").arg(field); }

// Built afresh on each call; the window calls it both to build and to find a section's paste
// fields by name. Four first-row sections, three LFOs and three envelopes give the window its rows
// of 4, 3 and 3.
std::vector<SoundEditorSection> soundEditorSections() {
  return {pitch(),
          filter(),
          ampRange(),
          generator(),
          lfo(PitchLfo, QStringLiteral("LFO PITCH"), QStringLiteral("PitchLfoFrame")),
          lfo(FilterLfo, QStringLiteral("LFO FILTER"), QStringLiteral("FilterLfoFrame")),
          lfo(AmpLfo, QStringLiteral("LFO AMP"), QStringLiteral("AmpLfoFrame")),
          envelope(PitchEnvelope, QStringLiteral("PITCH ENVELOPE"), QStringLiteral("PitchEnvFrame")),
          envelope(FilterEnvelope, QStringLiteral("FILTER ENVELOPE"), QStringLiteral("FilterEnvFrame")),
          envelope(AmpEnvelope, QStringLiteral("AMP  ENVELOPE"), QStringLiteral("AmpEnvFrame"))};
}

}  // namespace pw::gui
