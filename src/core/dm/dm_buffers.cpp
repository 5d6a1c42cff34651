/*
 * Holds and edits the drum module's program and setup dumps in DmBuffers. DM_Receive replaces a
 * buffer whole with any message that classifyDmMessage accepts. The value accessors find a byte
 * through the field table's offset and stride. The send functions write the checksum into the held
 * bytes and then return a copy. Every accessor first checks that the field's message is held at
 * its exact length, so reads and edits do nothing on an empty buffer. Sending changes the held
 * buffer, so later reads see the new checksum.
 */
#include "core/dm/dm_buffers.h"

#include <algorithm>

#include "core/dm/dm_messages.h"

namespace pw {

namespace {

// Any message kind other than Program selects the setup buffer.
Bytes& bufferOf(DmBuffers& b, DmMessage m) { return m == DmMessage::Program ? b.DmProgramDump : b.DmSetupDump; }
const Bytes& bufferOf(const DmBuffers& b, DmMessage m) {
  return m == DmMessage::Program ? b.DmProgramDump : b.DmSetupDump;
}
bool holds(const DmBuffers& b, DmMessage m) { return m == DmMessage::Program ? b.hasProgram() : b.hasSetup(); }

// The byte of one instance of a field, when its message is held and the instance exists.
std::optional<std::size_t> offsetIn(const DmBuffers& b, const DmField& f, int instance) {
  // A negative instance or one at or past the field's count is refused here, so dmOffset only ever
  // sees instances inside the field.
  if (instance < 0 || instance >= f.count || !holds(b, f.message)) return std::nullopt;
  return dmOffset(f, instance);
}

// holds() has already proved the exact length, so writeDmChecksum always finds room for the span
// (341 < 343, 67 < 69). The checksum lands in the stored buffer before the copy is returned.
std::optional<Bytes> forSend(DmBuffers& b, DmMessage m, const DmChecksumSpan& span) {
  if (!holds(b, m)) return std::nullopt;
  Bytes& held = bufferOf(b, m);
  writeDmChecksum(held, span);
  return held;
}

}  // namespace

std::optional<DmMessage> DM_Receive(DmBuffers& buffers, ByteView message) {
  auto kind = classifyDmMessage(message);
  // A message that is not accepted leaves both buffers untouched and returns nothing.
  if (kind) bufferOf(buffers, *kind).assign(message.begin(), message.end());
  return kind;
}

std::optional<int> dmValue(const DmBuffers& buffers, DmParam param, int instance) {
  const DmField& f = dmField(param);
  auto at = offsetIn(buffers, f, instance);
  if (!at) return std::nullopt;
  return bufferOf(buffers, f.message)[*at];
}

std::optional<int> dmNote(const DmBuffers& buffers, DmParam param, int instance) {
  auto v = dmValue(buffers, param, instance);
  if (!v) return std::nullopt;
  // Example: a trigger note stored as 24 reads as note 60 through the note offset 36.
  return *v + dmField(param).noteOffset;
}

bool setDmValue(DmBuffers& buffers, DmParam param, int instance, int value) {
  const DmField& f = dmField(param);
  auto at = offsetIn(buffers, f, instance);
  if (!at) return false;
  // Clamping keeps the stored byte within the control's range: setting gain to 150 stores 99, and
  // setting it to -5 stores 0.
  bufferOf(buffers, f.message)[*at] = static_cast<Byte>(std::clamp(value, f.min, f.max));
  return true;
}

std::optional<std::string> dmDrumsetName(const DmBuffers& buffers) {
  if (!buffers.hasProgram()) return std::nullopt;
  // The 14 bytes from offset 7 are returned with their padding, untrimmed.
  return textOf(ByteView(buffers.DmProgramDump).subspan(DmNameOffset, DmNameLength));
}

bool setDmDrumsetName(DmBuffers& buffers, std::string_view name) {
  if (!buffers.hasProgram()) return false;
  std::string text(name.substr(0, DmNameLength));
  text.resize(DmNameLength, ' ');
  for (char& c : text)
    if (static_cast<unsigned char>(c) > 0x7F) c = '?';
  std::copy(text.begin(), text.end(), buffers.DmProgramDump.begin() + DmNameOffset);
  return true;
}

std::optional<Bytes> dmProgramForSend(DmBuffers& buffers) {
  return forSend(buffers, DmMessage::Program, DmProgramChecksum);
}

std::optional<Bytes> dmSetupForSend(DmBuffers& buffers) { return forSend(buffers, DmMessage::Setup, DmSetupChecksum); }

}  // namespace pw
