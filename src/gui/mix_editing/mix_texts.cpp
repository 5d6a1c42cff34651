/*
 * Turns mix channel values into display text with the channel field table, and builds the program
 * and key range cells from the values they are given.
 */
#include "gui/mix_editing/mix_texts.h"

#include "gui/widgets/qt_text.h"
#include "gui/widgets/value_text.h"

namespace pw::gui {

QString mixCellText(int param, int value) {
  const FieldRow* row = mixChannelField(param);
  // A parameter with no field row is shown as its plain number.
  return row == nullptr ? QString::number(value) : fieldValueText(*row, value);
}

QString mixProgramText(int program, const std::string& name) {
  // The number is padded to three digits: program 7 named "Piano" reads "007 Piano".
  return QStringLiteral("%1 %2").arg(program, 3, 10, QLatin1Char('0')).arg(qText(name));
}

QString mixKeyRangeText(const MixChannelRow& row) {
  return noteNameText(row[MixParam::KeyLow]) + QStringLiteral(" <> ") + noteNameText(row[MixParam::KeyHigh]);
}

std::optional<QString> mixSliderText(const FieldRow& row, int value) {
  // Only FX level at exactly 100 is replaced; nullopt leaves the caller's usual text.
  if (row.number == MixParam::FxLevel && value == 100) return QStringLiteral("PRG");
  return std::nullopt;
}

}  // namespace pw::gui
