// Whole items between the session and the instrument: sending into the edit buffers, writing into user slots,
// the item clipboards, and loads into an edit buffer that can be undone.
#include "core/mix/mix_record.h"
#include "core/program/program_name.h"
#include "core/program/value_lists.h"
#include "session/session.h"

namespace pw {

namespace {

// Cuts or pads with spaces to exactly length characters: "Hall" at 6 becomes "Hall  ".
std::string padded(std::string text, std::size_t length) {
  text.resize(length, ' ');
  return text;
}

// Left-pads with zeros to at least three digits and never cuts: 7 gives "007", 1234 stays "1234".
std::string threeDigits(int slot) {
  std::string text = std::to_string(slot);
  return std::string(text.size() < 3 ? 3 - text.size() : 0, '0') + text;
}

// Slot 7 and name "Piano" give "Saved in QS: UB-007  Piano".
std::string savedInQsText(int slot, const std::string& name) {
  return "Saved in QS: UB-" + threeDigits(slot) + "  " + name;
}

// Reloads a written item with its origin pointing at the user slot, so the reload keeps it in the bank tables and
// the cache, then gives the item its previous origin back.
template <typename Reload>
void reloadAsWritten(Bank& bank, int& number, int slot, bool& storeAfterWrite, Reload reload) {
  // Bank and number are saved and put back around the reload, but storeAfterWrite stays true
  // afterwards.
  const Bank savedBank = bank;
  const int savedNumber = number;
  bank = UserBank;
  number = slot;
  storeAfterWrite = true;
  reload();
  bank = savedBank;
  number = savedNumber;
}

}  // namespace

// Picks the target from the dump's length and readdresses the caller's buffer in place, so the
// buffer keeps the edit-buffer address afterwards. In Mix mode a program goes to address
// CurrentChannel + 1 (channel 0 becomes 1), otherwise to 0. Effects go to the number of EditMode.
// A length that matches no dump kind sends nothing.
void Session::Send_AsEditBuffer(Bytes& dump) {
  switch (dump.size()) {
    case ProgramDumpLength:
      if (state_.mixMode()) {
        dump =
            readdress(dump, static_cast<Byte>(Opcode::EditProgramDump), static_cast<Byte>(state_.CurrentChannel + 1));
        state_.ChannelMark[static_cast<std::size_t>(state_.CurrentChannel)] = "ed";
        notify(CoreEvent::MixChannelEdited);
      } else {
        dump = readdress(dump, static_cast<Byte>(Opcode::EditProgramDump), 0);
      }
      break;
    case MixDumpLength: dump = readdress(dump, static_cast<Byte>(Opcode::MixDump), MixEditBufferNumber); break;
    case EffectsDumpLength:
      dump = readdress(dump, static_cast<Byte>(Opcode::EditEffectsDump), static_cast<Byte>(state_.EditMode));
      break;
    default: return;
  }
  sendSysEx(dump);
}

// The slot is narrowed to one Byte for the address. A program dump is readdressed in place and
// copied into the current channel's buffer. A mix or effects dump is stored in its buffer
// unchanged, and only a readdressed copy is sent. In each case the reload into the user slot runs
// before the send, and the address checks skip the copy when the caller passed that very buffer.
void Session::Write_ToSlot(Bytes& dump, int slot) {
  const Byte number = static_cast<Byte>(slot);
  switch (dump.size()) {
    case ProgramDumpLength: {
      const std::size_t channel = static_cast<std::size_t>(state_.CurrentChannel);
      dump = readdress(dump, static_cast<Byte>(Opcode::UserProgramDump), number);
      Bytes& buffer = state_.ProgramBuffer[channel];
      if (&buffer != &dump) buffer = dump;
      reloadAsWritten(state_.ChannelBank[channel], state_.ChannelProgramNumber[channel], slot, state_.StoreAfterWrite,
                      [this] { Load_Program(); });
      if (state_.mixMode()) {
        state_.ChannelMark[channel] = "UB";
        notify(CoreEvent::MixChannelEdited);
      }
      sendSysEx(dump);
      break;
    }
    case MixDumpLength: {
      if (&state_.MixBuffer != &dump) state_.MixBuffer = dump;
      const Bytes message = readdress(state_.MixBuffer, static_cast<Byte>(Opcode::MixDump), number);
      reloadAsWritten(state_.MixBank, state_.MixNumber, slot, state_.StoreAfterWrite, [this] { Load_Mix(); });
      sendSysEx(message);
      break;
    }
    case EffectsDumpLength: {
      if (&state_.EffectsBuffer != &dump) state_.EffectsBuffer = dump;
      const Bytes message = readdress(state_.EffectsBuffer, static_cast<Byte>(Opcode::UserEffectsDump), number);
      // The bank tables keep the effects under the slot they were written to, whoever asked for the write.
      reloadAsWritten(state_.EffectsBank, state_.EffectsNumber, slot, state_.StoreAfterWrite,
                      [this] { Load_Effects(); });
      sendSysEx(message);
      break;
    }
    default: return;
  }
  // What was written replaces whatever the status line said before, an error too.
  if (state_.offLine()) {
    // Off line, the status line keeps its previous text.
    return;
  }
  // A length that is neither program nor mix can only be effects here, which has no name and shows
  // "FX".
  status(savedInQsText(slot, dump.size() == ProgramDumpLength ? Program_Name(dump)
                             : dump.size() == MixDumpLength   ? Mix_Name(dump)
                                                              : std::string("FX")));
}

// Refuses Global, and any dump whose size differs from the kind's length, with a message and
// false. New entries go to the front of items and names alike, so both stay in step and the newest
// is first; emptyFirst drops the older ones.
bool Session::Copy_ToClipboard(DumpKind kind, const Bytes& dump, const std::string& name, bool emptyFirst) {
  if (dump.size() != dumpLength(kind) || kind == DumpKind::Global) {
    ui_.Show_Message(kind == DumpKind::Program ? "No PROGRAM data to copy!"
                     : kind == DumpKind::Mix   ? "No MIX data to copy!"
                                               : "No FX data to copy!");
    return false;
  }
  ItemClipboard& clipboard = clipboards_.of(kind);
  if (emptyFirst) {
    clipboard.clear();
  }
  std::string shownName;
  // Effects keep a fixed-width description: the name is cut or padded to
  // EffectsClipboardTextLength, and only its first EffectsClipboardNameLength characters are shown
  // and reported.
  if (kind == DumpKind::Effects) {
    const std::string description =
        padded(name.substr(0, std::min(name.size(), EffectsClipboardTextLength)), EffectsClipboardTextLength);
    clipboard.names.push_front(description);
    shownName = description.substr(0, EffectsClipboardNameLength);
  } else {
    shownName = kind == DumpKind::Program ? Program_Name(dump) : Mix_Name(dump);
    clipboard.names.push_front(shownName);
  }
  clipboard.items.push_front(dump);
  clipboard.newestName = shownName;
  clipboard.hasEntry = true;
  notify(CoreEvent::ClipboardChanged);
  status((kind == DumpKind::Effects ? " Copied FX: " : " Copied: ") + shownName);
  return true;
}

// Numbers outside 0 to EffectsSlots-1 are ignored; otherwise CopyEffectsOnReceive is set before
// the request goes out.
void Session::Copy_UserEffects(int number) {
  if (number < 0 || number >= static_cast<int>(EffectsSlots)) {
    return;
  }
  state_.CopyEffectsOnReceive = true;
  Request_Dump(RequestUserEffects, number);
}

// Sends the received effects to the edit buffer, then copies them into an emptied effects
// clipboard with an empty name, which padding turns into a blank description. The effects editor
// reloads only if it is open.
void Session::copyEffectsReceived() {
  Send_AsEditBuffer(state_.EffectsBuffer);
  Copy_ToClipboard(DumpKind::Effects, state_.EffectsBuffer, {}, true);
  state_.LastAnswer = 0;
  if (state_.Windows.EffectsEditorOpen) {
    Load_Effects();
  }
}

// Does nothing without a clipboard entry. The current item is taken before the buffer is
// overwritten, and the channel is fixed now, so the undo step puts back what was there on this
// channel. Effects also update effectsEdited_, and the effects editor reloads only when open,
// whereas program and mix always reload.
void Session::Paste_FromClipboard(DumpKind kind) {
  ItemClipboard& clipboard = clipboards_.of(kind);
  if (!clipboard.hasEntry || clipboard.newest() == nullptr) {
    return;
  }
  const Bytes before = Current_Item(kind);
  const int channel = state_.CurrentChannel;
  switch (kind) {
    case DumpKind::Program:
      currentProgramBuffer() = *clipboard.newest();
      Send_AsEditBuffer(currentProgramBuffer());
      Load_Program();
      status("Pasted to buffer: " + clipboard.newestName);
      recordBufferStep("Paste Program", kind, channel, before, currentProgramBuffer());
      break;
    case DumpKind::Mix:
      state_.MixBuffer = *clipboard.newest();
      Send_AsEditBuffer(state_.MixBuffer);
      Load_Mix();
      status("Pasted to buffer: " + clipboard.newestName);
      recordBufferStep("Paste Mix", kind, channel, before, state_.MixBuffer);
      break;
    case DumpKind::Effects:
      state_.EffectsBuffer = *clipboard.newest();
      effectsEdited_ = state_.EffectsBuffer;
      Send_AsEditBuffer(state_.EffectsBuffer);
      if (state_.Windows.EffectsEditorOpen) {
        Load_Effects();
      }
      status("Pasted to FX buffer: " + clipboard.newestName);
      recordBufferStep("Paste FX", kind, channel, before, state_.EffectsBuffer);
      break;
    default: break;
  }
}

// Copies the newest clipboard entry into the kind's buffer and writes it to the slot; a negative
// slot or a kind without a buffer does nothing. The status is then set from the clipboard name,
// and no undo step is recorded here.
void Session::PasteWrite_FromClipboard(DumpKind kind, int slot) {
  ItemClipboard& clipboard = clipboards_.of(kind);
  if (!clipboard.hasEntry || clipboard.newest() == nullptr || slot < 0) {
    return;
  }
  Bytes* buffer = bufferOf(kind);
  if (buffer == nullptr) {
    return;
  }
  *buffer = *clipboard.newest();
  Write_ToSlot(*buffer, slot);
  status(savedInQsText(slot, clipboard.newestName));
}

// The kind comes from the dump's length alone, and any other length is ignored. The after value is
// read back with Current_Item once the buffer is restored.
void Session::Load_IntoEditBuffer(const Bytes& dump) {
  const std::optional<DumpKind> kind = dump.size() == ProgramDumpLength   ? std::optional(DumpKind::Program)
                                       : dump.size() == MixDumpLength     ? std::optional(DumpKind::Mix)
                                       : dump.size() == EffectsDumpLength ? std::optional(DumpKind::Effects)
                                                                          : std::nullopt;
  if (!kind) {
    return;
  }
  const Bytes before = Current_Item(*kind);
  restoreBuffer(*kind, state_.CurrentChannel, dump);
  const char* text = *kind == DumpKind::Program ? "Load Program" : *kind == DumpKind::Mix ? "Load Mix" : "Load FX";
  recordBufferStep(text, *kind, state_.CurrentChannel, before, Current_Item(*kind));
}

// Global is never initialised. Restores the kind's default dump and records it as one undo step,
// like a load.
void Session::Initialize(DumpKind kind) {
  if (kind == DumpKind::Global) {
    return;
  }
  ui_.Set_Busy(true);
  const Bytes before = Current_Item(kind);
  restoreBuffer(kind, state_.CurrentChannel, defaultDump(kind));
  ui_.Set_Busy(false);
  status(kind == DumpKind::Program ? " Program Initialized"
         : kind == DumpKind::Mix   ? " Mix Initialized"
                                   : " FX Initialized");
  const char* text = kind == DumpKind::Program ? "Initialize Program"
                     : kind == DumpKind::Mix   ? "Initialize Mix"
                                               : "Initialize FX";
  recordBufferStep(text, kind, state_.CurrentChannel, before, Current_Item(kind));
}

// ---- Undo of whole items.

void Session::restoreBuffer(DumpKind kind, int channel, const Bytes& dump) {
  // Mix and effects ignore channel. A program for another valid channel switches CurrentChannel
  // for the duration, so currentProgramBuffer and the send address that channel, then switches
  // back without Load_Program. An out-of-range channel changes nothing.
  switch (kind) {
    case DumpKind::Program: {
      if (channel == state_.CurrentChannel) {
        currentProgramBuffer() = dump;
        Send_AsEditBuffer(currentProgramBuffer());
        Load_Program();
      } else if (channel >= 0 && channel < ChannelCount) {
        // Another channel's program is not in the record: the instrument and the buffer take it.
        const int saved = state_.CurrentChannel;
        state_.CurrentChannel = channel;
        currentProgramBuffer() = dump;
        Send_AsEditBuffer(currentProgramBuffer());
        state_.CurrentChannel = saved;
      }
      break;
    }
    case DumpKind::Mix:
      state_.MixBuffer = dump;
      Send_AsEditBuffer(state_.MixBuffer);
      Load_Mix();
      break;
    case DumpKind::Effects:
      state_.EffectsBuffer = dump;
      Send_AsEditBuffer(state_.EffectsBuffer);
      Load_Effects();
      break;
    default: break;
  }
}

void Session::recordBufferStep(const std::string& text, DumpKind kind, int channel, Bytes before, Bytes after) {
  // Nothing is recorded while suppressed or when either snapshot is empty, and the empty merge key
  // keeps each such step separate.
  if (undoSuppressed_ > 0 || before.empty() || after.empty()) {
    return;
  }
  undo_.Record(
      UndoStep{.text = text,
               .mergeKey = {},
               .undo = [this, kind, channel, before = std::move(before)] { restoreBuffer(kind, channel, before); },
               .redo = [this, kind, channel, after = std::move(after)] { restoreBuffer(kind, channel, after); }});
}

}  // namespace pw
