#pragma once
// How the mix windows write a channel's values: the field texts of the mix table ("PR" at an effect level of 100
// in the mix window, "PRG" on the sliders), the program cell and the key range.

#include <QString>
#include <optional>

#include "core/mix/mix_record.h"

namespace pw::gui {

// The text of a channel field in the mix window's table.
QString mixCellText(int param, int value);
// "000 Name": the program number as three digits, a blank and the name.
QString mixProgramText(int program, const std::string& name);
// "C -2 <> G 8": the channel's lowest and highest key.
QString mixKeyRangeText(const MixChannelRow& row);
// The sliders' own form: "PRG" for the program's effect level (100); every other value as the mix table shows it.
std::optional<QString> mixSliderText(const FieldRow& row, int value);

}  // namespace pw::gui
