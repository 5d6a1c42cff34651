/*
 * Carries out the main window's current-item commands on the session for a program, mix or
 * effects. Several are plain forwards to Session; the rest read AppState's buffers, where a buffer
 * counts as loaded only at the full dump length, and currentItem packs the editor's program or mix
 * record back into dump bytes. Save and transmit use that packed item, load goes through the
 * single-item file dialog, and the status line reports what was loaded or transmitted by kind and
 * name.
 */
#include "gui/shell/current_item_commands.h"

#include "core/files/item_file.h"
#include "core/mix/mix_record.h"
#include "core/program/program_name.h"
#include "core/program/program_record.h"
#include "session/file_flows/save_flows.h"

namespace pw::gui {

namespace {

// Any dump kind other than Mix and Effects is filed as a program.
ItemKind itemKindOf(DumpKind kind) {
  switch (kind) {
    case DumpKind::Mix: return ItemKind::Mix;
    case DumpKind::Effects: return ItemKind::Effects;
    default: return ItemKind::Program;
  }
}

// The program buffer is the current channel's; the mix and the effects have one buffer each.
const Bytes& bufferOf(const Session& session, DumpKind kind) {
  const AppState& s = session.state();
  switch (kind) {
    case DumpKind::Mix: return s.MixBuffer;
    case DumpKind::Effects: return s.EffectsBuffer;
    default: return s.ProgramBuffer[static_cast<std::size_t>(s.CurrentChannel)];
  }
}

const char* noDataText(DumpKind kind) {
  switch (kind) {
    case DumpKind::Mix: return "No MIX data to save!";
    case DumpKind::Effects: return "No FX data to save!";
    default: return "No PROGRAM data to save!";
  }
}

// Drops trailing spaces only: "Piano   " becomes "Piano", and an all-space name becomes empty.
std::string trimmedName(std::string name) {
  while (!name.empty() && name.back() == ' ') {
    name.pop_back();
  }
  return name;
}

// What a load or transmit did, for the status line: it replaces whatever the line said before, an error too.
std::string doneText(const Bytes& item, const std::string& done) {
  // The item's length picks its kind; any length that matches neither a program nor a mix dump is
  // reported as FX.
  switch (item.size()) {
    case ProgramDumpLength: return " Program " + done + ": " + trimmedName(Program_Name(item));
    case MixDumpLength: return " Mix " + done + ": " + trimmedName(Mix_Name(item));
    default: return " FX " + done;
  }
}

}  // namespace

bool hasCompleteItem(const Session& session, DumpKind kind) {
  // Loaded means the buffer holds exactly a full dump of that kind; a partial or empty buffer does
  // not count.
  return bufferOf(session, kind).size() == dumpLength(kind);
}

Bytes currentItem(const Session& session, DumpKind kind) {
  if (!hasCompleteItem(session, kind)) {
    return {};
  }
  switch (kind) {
    // Programs and mixes are packed from the editor's records (the program with the current
    // model), so live edits are in the bytes; effects are the buffer as it stands.
    case DumpKind::Program: return Pack_Program(session.program(), session.state().QsModel);
    case DumpKind::Mix: return Pack_Mix(session.mix());
    default: return bufferOf(session, kind);
  }
}

void Receive_Current(Session& session, DumpKind kind) { session.Receive_Current(kind); }

void Save_Current(Session& session, DumpKind kind) {
  AppState& s = session.state();
  // OFF-LINE nothing can be asked of the instrument, and the mix is never asked for, so these save
  // what the editor holds now.
  if (s.offLine() || kind == DumpKind::Mix) {
    const Bytes item = currentItem(session, kind);
    if (item.empty()) {
      // Nothing loaded: an empty record packed would make a file that is not what the user has.
      session.ui().Show_Message(noDataText(kind));
      return;
    }
    (void)Save_ItemFile(session.ui(), itemKindOf(kind), item);
    return;
  }
  if (kind == DumpKind::Program) {
    // The flag tells the receive path to save the dump when it arrives; the request is for the
    // current channel's edit program.
    s.SaveProgramOnReceive = true;
    session.Request_Dump(RequestEditProgram, s.CurrentChannel);
  } else {
    s.SaveEffectsOnReceive = true;
    session.Request_Dump(RequestEditEffects);
  }
}

void Initialize_Current(Session& session, DumpKind kind) { session.Initialize(kind); }

void Copy_Current(Session& session, DumpKind kind) { session.Copy_Current(kind); }

void Paste_Current(Session& session, DumpKind kind) { session.Paste_FromClipboard(kind); }

void Transmit_Current(Session& session, DumpKind kind) {
  Bytes item = currentItem(session, kind);
  if (item.empty()) {
    return;
  }
  // The edits made OFF-LINE live in the record; what goes out is what the editor shows.
  AppState& s = session.state();
  Bytes& buffer = kind == DumpKind::Program ? s.ProgramBuffer[static_cast<std::size_t>(s.CurrentChannel)]
                  : kind == DumpKind::Mix   ? s.MixBuffer
                                            : s.EffectsBuffer;
  // Only the bytes after the first FrameLength are copied, so the buffer keeps its own frame while
  // its body takes the editor's edits; the buffer is complete here, since currentItem returns
  // bytes only when it is.
  std::copy(item.begin() + FrameLength, item.end(), buffer.begin() + FrameLength);
  session.Send_AsEditBuffer(buffer);
  // The status line reports the transmit only ON-LINE with the QS output port open.
  if (!s.offLine() && session.link().IsOpen(PortRole::QsOutput)) {
    session.status(doneText(buffer, "transmitted to QS"));
  }
}

void Load_SingleItem(Session& session, DumpKind kind) {
  const ItemKind item = itemKindOf(kind);
  for (;;) {
    const std::optional<std::filesystem::path> path = session.ui().Choose_File(itemFileDialog("Load", item));
    if (!path) {
      return;
    }
    const FileRead<Bytes> read = Load_ItemFile(item, *path);
    if (read) {
      // The busy state covers only the load into the edit buffer.
      session.ui().Set_Busy(true);
      session.Load_IntoEditBuffer(*read.value);
      session.ui().Set_Busy(false);
      // For example a program named "Piano  " loaded from piano.prg reads " Program loaded from
      // piano.prg: Piano".
      session.status(doneText(*read.value, "loaded from " + path->filename().string()));
      return;
    }
    // A file of another kind or length: the dialog comes again, and the status line says why.
    session.status(" " + read.reason);
  }
}

std::string copyCaption(const Session& session, DumpKind kind) {
  std::string name;
  if (kind == DumpKind::Mix) {
    name = session.state().MixName;
  } else {
    // Any kind but the mix takes the current channel's program name.
    name = session.state().ProgramNames[static_cast<std::size_t>(session.state().CurrentChannel)];
  }
  return "&Copy:  " + trimmedName(name);
}

std::string pasteCaption(Session& session, DumpKind kind) {
  return "&Paste " + trimmedName(session.clipboards().of(kind).newestName);
}

}  // namespace pw::gui
