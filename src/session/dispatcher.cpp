// The single-message dispatcher: every complete SysEx from the QS input while no bank receive runs. A dump is
// taken only at the exact length of its kind; the routing flags set by whoever asked decide what else happens,
// and each is cleared once its dump has arrived.
#include "core/files/item_file.h"
#include "session/file_flows/save_flows.h"
#include "session/session.h"

namespace pw {

// Each dump is taken only at its exact length. A dump of another length changes nothing and leaves
// its routing flags set for the next dump. LastReceived is cleared after every message, whether
// recognised or not.
void Session::Dispatch_Received(Bytes message) {
  const std::optional<Byte> opcode = opcodeOf(message);
  const std::size_t length = message.size();
  AppState& s = state_;
  if (opcode) {
    switch (static_cast<Opcode>(*opcode)) {
      case Opcode::EditProgramDump:
        if (length == ProgramDumpLength) {
          // The buffers and the record are updated before the save and write steps run.
          currentProgramBuffer() = message;
          s.LastProgram = message;
          Load_Program();
          if (s.SaveProgramOnReceive) {
            saveOnReceive(DumpKind::Program, message);
          }
          if (s.WriteProgramOnReceive) {
            finishProgramWrite();
          }
          s.SaveProgramOnReceive = false;
          s.WriteProgramOnReceive = false;
        }
        break;
      // User and edit effects dumps are handled alike: both become the current effects and also
      // the edited copy that Current_Item returns.
      case Opcode::UserEffectsDump:
      case Opcode::EditEffectsDump:
        if (length == EffectsDumpLength) {
          s.EffectsBuffer = message;
          effectsEdited_ = message;
          if (s.Windows.EffectsEditorOpen) {
            Load_Effects();
          }
          if (s.SaveEffectsOnReceive) {
            saveOnReceive(DumpKind::Effects, message);
          }
          if (s.CopyEffectsOnReceive) {
            copyEffectsReceived();
          }
          if (s.WriteEffectsOnReceive) {
            finishEffectsWrite();
          }
          // The library hook is optional; the flag is cleared even when no hook is set.
          if (s.LibraryAddEffectsOnReceive && hooks_.LibraryAddEffects) {
            hooks_.LibraryAddEffects(message);
          }
          // All four effects flags are cleared together, so each request is served by exactly one
          // dump.
          s.LibraryAddEffectsOnReceive = false;
          s.WriteEffectsOnReceive = false;
          s.SaveEffectsOnReceive = false;
          s.CopyEffectsOnReceive = false;
        }
        break;
      case Opcode::GlobalDump:
        if (length == GlobalDumpLength) {
          // The global dump only fills the buffer and is decoded; no routing flag applies to it.
          s.GlobalBuffer = message;
          Decode_Global();
        }
        break;
      case Opcode::MixDump:
        if (length == MixDumpLength) {
          s.MixBuffer = message;
          s.LastMix = message;
          Load_Mix();
          if (s.SaveMixOnReceive) {
            saveOnReceive(DumpKind::Mix, message);
          }
          if (s.WriteMixOnReceive) {
            finishMixWrite();
          }
          s.SaveMixOnReceive = false;
          s.WriteMixOnReceive = false;
        }
        break;
      default:
        // Any other opcode is ignored, except 0x7F, which is passed to Show_DeviceIdentity.
        if (*opcode == 0x7F) {
          Show_DeviceIdentity(message);
        }
        break;
    }
  }
  s.Link.LastReceived.clear();
}

// Maps the dump kind to its file kind; a failed save is not checked here.
void Session::saveOnReceive(DumpKind kind, const Bytes& dump) {
  const ItemKind item = kind == DumpKind::Program ? ItemKind::Program
                        : kind == DumpKind::Mix   ? ItemKind::Mix
                                                  : ItemKind::Effects;
  (void)Save_ItemFile(ui_, item, dump);
}

}  // namespace pw
