/*
 * Gives a key-number field note-name texts and lays out its value menu as one submenu per octave
 * of twelve keys, starting at the octave that holds the field's minimum, clamped to key 0.
 */
#include "gui/widgets/note_name_label.h"

#include <QMenu>

namespace pw::gui {

namespace {

constexpr int KeysPerOctave = 12;
constexpr int LowestOctave = -2;  // key 0 is C -2

}  // namespace

NoteNameLabel::NoteNameLabel(const ControlContext& context, const FieldRow& row, FieldSetter setter, QWidget* parent)
    : ListLabel(context, row, std::move(setter), parent) {
  fill(value());  // the base filled with its own text before this class's texts were there
}

QString NoteNameLabel::ownText(int value) const { return noteNameText(value); }

void NoteNameLabel::buildList(QMenu& menu) {
  const int first = std::max(row().min, 0);
  // octaveStart is rounded down to a multiple of twelve: with min 40, first is 40 and the loop
  // starts at 36, labelled Octave 1 (36 / 12 + -2).
  for (int octaveStart = first - first % KeysPerOctave; octaveStart <= row().max; octaveStart += KeysPerOctave) {
    QMenu* octave = menu.addMenu(tr("Octave %1").arg(octaveStart / KeysPerOctave + LowestOctave));
    // The first submenu starts at first rather than at its octave's C, and the last one stops at
    // max.
    for (int key = std::max(octaveStart, first); key < octaveStart + KeysPerOctave && key <= row().max; ++key) {
      addEntry(*octave, key);
    }
    // Highlights the submenu that holds the current value.
    if (value() >= octaveStart && value() < octaveStart + KeysPerOctave) menu.setActiveAction(octave->menuAction());
  }
}

}  // namespace pw::gui
