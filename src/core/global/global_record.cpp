#include "core/global/global_record.h"

#include <algorithm>

#include "core/sysex/catalogue.h"
#include "core/sysex/codec.h"

namespace pw {

namespace {

constexpr std::size_t GlobalDataChars = 23;

// Field n is the whole record byte n.
BitField fieldBits(int field) { return {.start = 8 * field, .width = 8}; }

ByteView dataOf(ByteView dump) {
  if (dump.size() <= FrameLength) return {};
  return dump.subspan(FrameLength, std::min(GlobalDataChars, dump.size() - FrameLength));
}

}  // namespace

GlobalRecord Decode_Global(ByteView dump) {
  GlobalRecord g;
  const ByteView data = dataOf(dump);
  for (const GlobalField& f : GlobalFields()) {
    const BitField bits = fieldBits(f.field);
    g[f.field] = static_cast<std::int16_t>(Decode_GlobalField(f.field, Get_DataField(data, bits.start, bits.width)));
  }
  return g;
}

bool Put_GlobalField(Bytes& dump, int field, int value) {
  if (!globalField(field)) return false;
  const BitField bits = fieldBits(field);
  const std::size_t chars = static_cast<std::size_t>(bits.start + bits.width - 1) / 7 + 1;
  if (dump.size() < FrameLength + chars) return false;
  const auto first = dump.begin() + static_cast<std::ptrdiff_t>(FrameLength);
  Bytes data(first, first + static_cast<std::ptrdiff_t>(chars));
  Put_DataField(data, bits.start, bits.width, 0, Encode_GlobalField(field, value));
  std::copy(data.begin(), data.end(), first);
  return true;
}

std::string Global_StatusText(const GlobalRecord& g) {
  std::string text = g[GlobalParam::GeneralMidi] == 1 ? " GM-ON " : " GM-OFF ";
  const int mps = g[GlobalParam::ProgramSelect];
  if (mps == 0) return text + "MPS-OFF";
  if (mps == 1) return text + "MPS-ON";
  return text + "MPS-Ch" + std::to_string(mps - 1);
}

}  // namespace pw
