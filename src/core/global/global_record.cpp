/*
 * Decodes a global dump into a GlobalRecord by reading each field row's bits from the data after
 * the frame. It also writes single field codes back into a stored dump and formats the main
 * window's status indicator from the decoded record.
 */
#include "core/global/global_record.h"

#include <algorithm>

#include "core/sysex/catalogue.h"
#include "core/sysex/codec.h"

namespace pw {

namespace {

// 23 seven-bit characters cover bits 0..160, enough for field 19, which ends at bit 159.
constexpr std::size_t GlobalDataChars = 23;

ByteView dataOf(ByteView dump) {
  // A dump no longer than its frame gives an empty view, so every field decodes from an empty data
  // view.
  if (dump.size() <= FrameLength) return {};
  // The data is cut to 23 characters, or to whatever follows the frame when the dump is shorter.
  return dump.subspan(FrameLength, std::min(GlobalDataChars, dump.size() - FrameLength));
}

}  // namespace

GlobalRecord Decode_Global(ByteView dump) {
  GlobalRecord g;
  const ByteView data = dataOf(dump);
  for (const FieldRow& f : GlobalFields())
    g[f.number] = static_cast<std::int16_t>(f.fromCode(Get_DataField(data, f.bit, f.width)));
  return g;
}

bool Put_GlobalField(Bytes& dump, int field, int value) {
  const FieldRow* f = globalField(field);
  if (!f) return false;
  // The number of characters up to the one holding the field's last bit. For field 19: (152 + 8 -
  // 1) / 7 + 1 = 23.
  const std::size_t chars = static_cast<std::size_t>(f->bit + f->width - 1) / 7 + 1;
  if (dump.size() < FrameLength + chars) return false;
  const auto first = dump.begin() + static_cast<std::ptrdiff_t>(FrameLength);
  // The field is edited in a copy of just those characters, then copied back, so later dump bytes
  // are untouched.
  Bytes data(first, first + static_cast<std::ptrdiff_t>(chars));
  Put_DataField(data, f->bit, f->width, 0, f->toCode(value));
  std::copy(data.begin(), data.end(), first);
  return true;
}

std::string Global_StatusText(const GlobalRecord& g) {
  // Only a value of exactly 1 counts as GM on; any other value shows GM-OFF.
  std::string text = g[GlobalParam::GeneralMidi] == 1 ? " GM-ON " : " GM-OFF ";
  const int mps = g[GlobalParam::ProgramSelect];
  if (mps == 0) return text + "MPS-OFF";
  if (mps == 1) return text + "MPS-ON";
  // Values from 2 up show a channel one lower, so 5 gives "MPS-Ch4".
  return text + "MPS-Ch" + std::to_string(mps - 1);
}

}  // namespace pw
