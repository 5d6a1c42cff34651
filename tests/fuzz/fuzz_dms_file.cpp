// The .dms reader and the DM message intake must survive any bytes; what they accept must come back unchanged:
// an accepted .dms file writes back byte for byte, a taken message is held exactly, a parsed request rebuilds
// itself. The line-file readers get the same bytes and must read back what they write.

#include "core/dm/dm_messages.h"
#include "core/dm/dm_settings_file.h"
#include "core/dm/dms_file.h"
#include "core/dm/drum_kit_file.h"
#include "harness.h"

namespace {

using pw::fuzz::check;

void dmsFile(pw::ByteView in) {
  const pw::FileRead<pw::DmsContents> parsed = pw::parseDmsFile(in);
  check(parsed.value.has_value() == parsed.reason.empty());
  if (!parsed) return;
  pw::DmBuffers buffers;
  check(pw::DM_Receive(buffers, parsed->setup) == pw::DmMessage::Setup);
  check(pw::DM_Receive(buffers, parsed->program) == pw::DmMessage::Program);
  auto again = pw::dmsFileBytes(buffers);
  check(again && std::equal(again->begin(), again->end(), in.begin(), in.end()));
}

void dmMessage(pw::ByteView in) {
  pw::DmBuffers buffers;
  if (auto kind = pw::DM_Receive(buffers, in)) {
    const pw::Bytes& held = *kind == pw::DmMessage::Program ? buffers.DmProgramDump : buffers.DmSetupDump;
    check(std::equal(held.begin(), held.end(), in.begin(), in.end()));
    // Every edit the window can make keeps the message one the reader takes.
    for (const auto& f : pw::DmFields)
      for (int i = 0; i < f.count; ++i) pw::setDmValue(buffers, f.param, i, in.size() > 9 ? in[9] * 3 - 100 : 0);
    pw::setDmDrumsetName(buffers, pw::textOf(in.first(std::min<std::size_t>(in.size(), 20))));
    pw::dmProgramForSend(buffers);
    pw::dmSetupForSend(buffers);
    check(pw::classifyDmMessage(held) == kind);
  }
  if (auto request = pw::parseDmRequest(in)) {
    pw::Bytes again = pw::dmRequest(request->kind, request->modelByte, request->channel);
    check(std::equal(again.begin(), again.end(), in.begin(), in.end()));
  }
}

void lineFiles(pw::ByteView in) {
  const pw::IniLines lines = pw::splitIniLines(in);
  const pw::DrumPads pads = pw::drumPadsFromLines(lines);
  check(*pw::parseDrumKit(pw::drumKitText(pads)) == pads);
  const pw::DmEditorSettings settings = pw::dmSettingsFromLines(lines);
  check(*pw::parseDmSettings(pw::dmSettingsText(settings)) == settings);
  // A file is taken whole or not at all: a longer one than its reader holds is refused with the reason.
  const pw::FileRead<pw::DrumPads> kit = pw::parseDrumKit(in);
  check(kit ? *kit == pads : !kit.reason.empty());
  const pw::FileRead<pw::DmEditorSettings> dm = pw::parseDmSettings(in);
  check(dm ? *dm == settings : !dm.reason.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pw::ByteView in(data, size);
  dmsFile(in);
  dmMessage(in);
  lineFiles(in);
  return 0;
}
