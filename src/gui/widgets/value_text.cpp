/*
 * Wraps the core's key-name and field-text functions, turning their UTF-8 results into QStrings
 * through qText.
 */
#include "gui/widgets/value_text.h"

#include "core/sysex/field_text.h"
#include "core/sysex/note_name.h"
#include "gui/widgets/qt_text.h"

namespace pw::gui {

QString noteNameText(int key) { return qText(keyText(key)); }

// The pw:: qualifier reaches the core function rather than calling this same-named one again.
QString fieldValueText(const FieldRow& row, int value) { return qText(pw::fieldValueText(row, value)); }

}  // namespace pw::gui
