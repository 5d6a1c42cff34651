#pragma once
// How a control shows a field's value: the row's fixed texts, note names, the computed forms of the drum fields, or
// the number. Names that depend on the device model or the global data (waves, wave groups, drum waves, modulation
// sources) are the window's to supply (ValueTexts); without them such a value shows as its number.

#include <QString>
#include <functional>
#include <optional>

#include "core/sysex/field_row.h"

namespace pw::gui {

// A window's own texts: model-dependent names, or a form the window shows differently ("PR" for 100). nullopt
// leaves the value to the kit's own text.
using ValueTexts = std::function<std::optional<QString>(const FieldRow& row, int value)>;

// The kit's own text of a value.
QString fieldValueText(const FieldRow& row, int value);

// The note name of a key number as the system shows it ("C -2" .. "G 8"); the number for a value off the keyboard.
QString noteNameText(int key);

}  // namespace pw::gui
