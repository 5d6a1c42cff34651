/*
 * Looks up rows of the DM field table and maps the editor's channel labels and note rows onto it.
 */
#include "core/dm/dm_tables.h"

#include <stdexcept>

namespace pw {

// Channel bytes count from 0 and labels count from 1, so channel 0 gives "Channel 1".
std::string dmChannelLabel(int channel) { return "Channel " + std::to_string(channel + 1); }

const DmField& dmField(DmParam param) {
  // A linear search over the nine rows; a param that no row carries throws logic_error.
  for (const auto& f : DmFields)
    if (f.param == param) return f;
  throw std::logic_error("DM field missing from its table");
}

std::span<const DmField> dmSetupFields() {
  // The table lists the program's notes first and then the setup rows in column order.
  static_assert(DmFields[4].param == DmParam::Gain && DmFields[8].param == DmParam::Decay);
  return std::span<const DmField>(DmFields).subspan(4, 5);
}

std::size_t dmOffset(const DmField& field, int instance) {
  // Example: curve instance 3 sits at 19 + 3 * 4 = 31.
  return field.offset + static_cast<std::size_t>(instance) * field.stride;
}

DmValueRef dmNoteRow(int row) {
  // Rows 1..12 map to trigger instances 0..11. Row 0 gives instance -1, which the buffer accessors
  // then refuse.
  if (row == 13) return {DmParam::FootswitchClosingNote, 0};
  if (row == 14) return {DmParam::FootswitchHeldNote, 0};
  return {DmParam::TriggerNote, row - 1};
}

}  // namespace pw
