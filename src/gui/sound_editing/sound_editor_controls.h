#pragma once
// The controls of the sound editor, section by section: which field each one edits, how it is shown, its caption
// and its cell in the section's grid. Names are "fld_" and the field number ("fld_18"), so a control is found by
// the field it sends.

#include <QString>
#include <vector>

#include "core/program/sound_sections.h"
#include "gui/widgets/field_form.h"

namespace pw::gui {

struct SoundEditorSection {
  SoundSection fields;  // what the section's paste copies
  QString title;        // the section's caption
  QString name;         // objectName of its frame
  std::vector<ControlSpec> controls;
};

// The objectName of the control that edits a Sound field.
QString soundControlName(int field);

// The row an editor's control of a Sound field works with: the field's row, with the envelope delays stopping at 99.
FieldRow soundEditorRow(int field);

// The sections of the window, in their order on the screen.
std::vector<SoundEditorSection> soundEditorSections();

// The three envelopes: their first field (attack), as the thumbnails draw them.
struct EnvelopeFields {
  int attack = 0;
  int decay = 0;
  int sustain = 0;
  int release = 0;
  int delay = 0;
  int sustainDecay = 0;
};
constexpr EnvelopeFields envelopeFields(int attackField) {
  return {.attack = attackField,
          .decay = attackField + 1,
          .sustain = attackField + 2,
          .release = attackField + 3,
          .delay = attackField + 4,
          .sustainDecay = attackField + 5};
}

}  // namespace pw::gui
