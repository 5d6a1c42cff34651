/*
 * Runs the mix loader's unit (a mix, sixteen programs and effects) through the session's buffers.
 * A unit comes in from a file (readUnitFile, takeUnitFile, Load_MixWithPrograms) or from a receive
 * (Start_Receive, Receive_Finished). Refresh_Destinations then derives each row's include flag and
 * user slot from the decoded mix. Build_MixWithPrograms writes the fields back into the mix and
 * packs the unit used by Save, Transmit_MixWithPrograms and Write_MixWithPrograms. Take_Snapshot
 * keeps the buffers on Open and after each transmit, write or completed receive. Only a file load
 * can set restorePending_, and Exit then puts the snapshot back.
 */
#include "session/mix_loader.h"

#include <algorithm>

#include "core/files/item_file.h"
#include "core/mix/mix_record.h"
#include "core/program/program_name.h"
#include "core/program/value_lists.h"
#include "core/util/atomic_file.h"
#include "session/file_flows/file_dialogs.h"
#include "session/file_flows/save_flows.h"
#include "session/session.h"

namespace pw {

namespace {

std::string slotText(int slot) { return std::string(ThreeDigitNumbers()[static_cast<std::size_t>(slot & 0x7F)]); }

// The unit's parts by name, for the status line and the file's refusal.
std::string fileLabel(const std::filesystem::path& path) { return path.filename().string(); }

}  // namespace

MixLoader::MixLoader(Session& session) : session_(session) {}

// The window's own line is used when Status is set; otherwise the text goes to the session's
// status line.
void MixLoader::status(const std::string& text) {
  if (Status) {
    Status(text);
  } else {
    session_.status(text);
  }
}

// The buffers are kept first and any pending restore is cleared, so an Exit straight after opening
// changes nothing. The mix slot is clamped into 0..MixSlots-1, and the name and effect channel are
// read from the decoded mix.
void MixLoader::Open() {
  Take_Snapshot();
  restorePending_ = false;
  const AppState& state = session_.state();
  mixSlot = std::clamp(state.MixNumber, 0, static_cast<int>(MixSlots) - 1);
  name = session_.mix().Name;
  fxChannel = session_.mix().FxChannel;
  session_.state().Windows.MixLoaderOpen = true;
}

// Copies the mix, each of the sixteen program buffers and the effects buffer. A part that is empty
// now stays empty in the snapshot, and Restore_Snapshot then leaves that buffer alone.
void MixLoader::Take_Snapshot() {
  const AppState& state = session_.state();
  LoaderSnapshot kept{.mix = state.MixBuffer, .programs = {}, .effects = state.EffectsBuffer};
  for (std::size_t c = 0; c < kept.programs.size(); ++c) kept.programs[c] = state.ProgramBuffer[c];
  snapshot_ = std::move(kept);
}

// A snapshot with a mix means the buffers can be put back: a unit loaded from a file has not reached the instrument.
bool MixLoader::snapshotHoldsMix() const { return snapshot_ && snapshot_->mix.size() == MixDumpLength; }

void MixLoader::Restore_Snapshot() {
  if (!snapshot_) return;
  AppState& state = session_.state();
  // A part the snapshot did not hold (not yet received when it was taken) keeps what the buffer has now, rather
  // than leaving the editor with nothing.
  if (!snapshot_->mix.empty()) state.MixBuffer = snapshot_->mix;
  for (std::size_t c = 0; c < snapshot_->programs.size(); ++c) {
    if (snapshot_->programs[c].empty()) continue;
    state.ProgramBuffer[c] = snapshot_->programs[c];
    state.ProgramNames[c] = Program_Name(state.ProgramBuffer[c]);
  }
  if (!snapshot_->effects.empty()) state.EffectsBuffer = snapshot_->effects;
  // Load_Mix runs only for a full-length mix and Load_Program only for full-length programs.
  // Load_Program takes no channel, so each channel is made current in turn and the user's channel
  // is put back afterwards.
  session_.ui().Set_Busy(true);
  if (state.MixBuffer.size() == MixDumpLength) session_.Load_Mix();
  const int current = state.CurrentChannel;
  for (int c = 0; c < Rows; ++c) {
    state.CurrentChannel = c;
    if (state.ProgramBuffer[static_cast<std::size_t>(c)].size() == ProgramDumpLength) session_.Load_Program();
  }
  state.CurrentChannel = current;
  session_.ui().Set_Busy(false);
  // Names are announced once, after all sixteen channels, and clearing the flag keeps a second
  // Exit from restoring again.
  session_.notify(CoreEvent::ProgramNamesChanged);
  restorePending_ = false;
}

void MixLoader::Exit() {
  if (restorePending_) Restore_Snapshot();
  session_.state().Windows.MixLoaderOpen = false;
}

// Only the mix is decoded here (Load_Mix). Programs and effects are copied into their buffers
// without being loaded, and a missing part leaves its buffer untouched. The name and effect
// channel are read after the decode so they show the unit's mix, and unitReady_ then offers save,
// transmit and write.
void MixLoader::Load_MixWithPrograms(const PartialMixWithPrograms& unit) {
  AppState& state = session_.state();
  session_.ui().Set_Busy(true);
  state.MixBuffer = unit.mix;
  session_.Load_Mix();
  for (std::size_t c = 0; c < unit.programs.size(); ++c) {
    if (!unit.programs[c]) continue;
    state.ProgramBuffer[c] = *unit.programs[c];
    state.ProgramNames[c] = Program_Name(*unit.programs[c]);
  }
  if (unit.effects) state.EffectsBuffer = *unit.effects;
  session_.ui().Set_Busy(false);
  fxChannel = session_.mix().FxChannel;
  name = session_.mix().Name;
  session_.notify(CoreEvent::ProgramNamesChanged);
  status(" Mix, Programs and Effect Loaded!");
  unitReady_ = true;
}

// A read failure is passed on with its reason. Otherwise the bytes are salvaged, labelled with the
// file name for the message about missing parts.
FileRead<PartialMixWithPrograms> MixLoader::readUnitFile(const std::filesystem::path& path) const {
  const FileRead<Bytes> bytes = readWholeFile(path);
  if (!bytes) return FileRead<PartialMixWithPrograms>::refused(bytes.reason);
  return Salvage_MixWithPrograms(*bytes, fileLabel(path));
}

void MixLoader::takeUnitFile(const PartialMixWithPrograms& unit, const std::filesystem::path& path) {
  // A restore is armed only when the snapshot holds a full mix, since only then can the buffers be
  // put back. The destinations are rebuilt from the new mix, and a partial unit is loaded anyway
  // before its missing parts are told.
  restorePending_ = snapshotHoldsMix();
  Load_MixWithPrograms(unit);
  Refresh_Destinations();
  if (!unit.complete()) session_.ui().Show_Message(unit.missingText(fileLabel(path)));
}

bool MixLoader::Load_File(std::filesystem::path path) {
  const std::string text = path.string();
  // A leading double quote drops the first and last characters; e.g. "song.mix" with its quotes
  // becomes song.mix.
  if (text.size() >= 2 && text.front() == '"') path = text.substr(1, text.size() - 2);
  const FileRead<PartialMixWithPrograms> unit = readUnitFile(path);
  if (!unit) {
    status("");
    return false;
  }
  takeUnitFile(*unit, path);
  return true;
}

bool MixLoader::Load_WithDialog() {
  // A refused file shows its reason on the status line and the dialog opens again. Only a cancel
  // (empty status, false) or an accepted file ends the loop.
  for (;;) {
    const std::optional<std::filesystem::path> path =
        session_.ui().Choose_File(itemFileDialog("Load", ItemKind::MixWithPrograms));
    if (!path) {
      status("");
      return false;
    }
    const FileRead<PartialMixWithPrograms> unit = readUnitFile(*path);
    if (unit) {
      takeUnitFile(*unit, *path);
      return true;
    }
    status(" " + unit.reason);
  }
}

Bytes MixLoader::Build_MixWithPrograms() {
  AppState& state = session_.state();
  MixRecord& mix = session_.mix();
  // The fields are written into the mix only when the buffer holds a full mix. Otherwise the
  // buffers go into the unit as they are, and the length checks in transmit and write decide what
  // happens to it.
  if (state.MixBuffer.size() == MixDumpLength) {
    std::string shown = name;
    // resize both cuts and pads with blanks: with a ten-character length, "Strings" gains three
    // blanks and "Grand Piano Mix" becomes "Grand Pian".
    shown.resize(MixNameLength, ' ');
    mix.Name = shown;
    for (int k = 0; k < MixNameLength; ++k)
      mix.NameCodes[static_cast<std::size_t>(k)] = mixNameCode(shown[static_cast<std::size_t>(k)]);
    // -1 (nothing chosen) or any other out-of-range value becomes channel 0, and that is written
    // back to the field.
    if (fxChannel < 0 || fxChannel >= Rows) fxChannel = 0;
    mix.FxChannel = fxChannel;
    for (int c = 0; c < Rows; ++c) {
      const LoaderRow& row = rows[static_cast<std::size_t>(c)];
      // Only included channels are re-pointed: the program number to the chosen destination and
      // the bank to the user bank. Other channels keep their bank and program.
      if (!row.include) continue;
      mix.Channels[static_cast<std::size_t>(c)][MixParam::Program] = static_cast<std::int16_t>(row.destination);
      mix.Channels[static_cast<std::size_t>(c)][MixParam::Bank] = static_cast<std::int16_t>(UserBank.number());
    }
    state.MixBuffer = Pack_Mix(mix);
  }
  // Every program buffer goes into the unit, whether its row is included or not.
  MixWithPrograms unit{.mix = state.MixBuffer, .programs = {}, .effects = state.EffectsBuffer};
  for (std::size_t c = 0; c < unit.programs.size(); ++c) unit.programs[c] = state.ProgramBuffer[c];
  return pw::Build_MixWithPrograms(unit);
}

bool MixLoader::Save() {
  const Bytes unit = Build_MixWithPrograms();
  // True only when the dialog ended in a saved file.
  return Save_ItemFile(session_.ui(), ItemKind::MixWithPrograms, unit).saved();
}

// Pairs are tried in order with i < j, so if rows 1, 4 and 8 share a slot the answer is (1, 4),
// shown to the user as Channel 2 and Channel 5.
std::optional<std::pair<int, int>> MixLoader::sameDestination() const {
  for (int i = 0; i < Rows; ++i) {
    for (int j = i + 1; j < Rows; ++j) {
      const LoaderRow& a = rows[static_cast<std::size_t>(i)];
      const LoaderRow& b = rows[static_cast<std::size_t>(j)];
      if (a.include && b.include && a.destination == b.destination) return std::pair{i, j};
    }
  }
  return std::nullopt;
}

bool MixLoader::Check_Destinations() {
  const std::optional<std::pair<int, int>> same = sameDestination();
  if (!same) return true;
  session_.ui().Show_Message("The Same destination selected for Channel " + std::to_string(same->first + 1) +
                             " and Channel " + std::to_string(same->second + 1) + NEWLINE + " Please Change it!");
  return false;
}

bool MixLoader::Transmit_MixWithPrograms() {
  // A shared destination or a unit of the wrong length stops everything before any message is
  // sent.
  if (!Check_Destinations()) return false;
  const Bytes unit = Build_MixWithPrograms();
  if (unit.size() != MixWithProgramsLength) {
    session_.ui().Show_Message(incompleteUnitText(unit.size()));
    return false;
  }
  AppState& state = session_.state();
  const int current = state.CurrentChannel;
  // All sixteen programs go out, included or not, each while its channel is current; the mix
  // follows, then the effects.
  for (int c = 0; c < Rows; ++c) {
    state.CurrentChannel = c;
    status(" Sending Program Channel " + std::to_string(c + 1));
    session_.Send_AsEditBuffer(state.ProgramBuffer[static_cast<std::size_t>(c)]);
  }
  state.CurrentChannel = current;
  status(" Sending Mix");
  session_.Send_AsEditBuffer(state.MixBuffer);
  status(" Sending Effect...");
  session_.Send_AsEditBuffer(state.EffectsBuffer);
  status("");
  // What was sent is now on the instrument, so it becomes the snapshot and no restore is left
  // pending.
  Take_Snapshot();
  restorePending_ = false;
  return true;
}

bool MixLoader::Write_MixWithPrograms() {
  if (!Check_Destinations()) return false;
  const Bytes unit = Build_MixWithPrograms();
  if (unit.size() != MixWithProgramsLength) {
    session_.ui().Show_Message(incompleteUnitText(unit.size()));
    return false;
  }
  AppState& state = session_.state();
  const int current = state.CurrentChannel;
  // Only included channels are written, each to its destination slot. The mix then goes to
  // mixSlot, and the effects go to the destination of the effect channel's row, clamped into
  // 0..15.
  for (int c = 0; c < Rows; ++c) {
    const LoaderRow& row = rows[static_cast<std::size_t>(c)];
    if (!row.include) continue;
    state.CurrentChannel = c;
    status(" Writing Program Channel " + std::to_string(c + 1));
    session_.Write_ToSlot(state.ProgramBuffer[static_cast<std::size_t>(c)], row.destination);
  }
  state.CurrentChannel = current;
  status(" Writing Mix To QS");
  session_.Write_ToSlot(state.MixBuffer, mixSlot);
  status(" Writing Effect...");
  const int fx = std::clamp(fxChannel, 0, Rows - 1);
  session_.Write_ToSlot(state.EffectsBuffer, rows[static_cast<std::size_t>(fx)].destination);
  status("");
  // As after a transmit, the written unit becomes the snapshot and leaving no longer takes it
  // back.
  Take_Snapshot();
  restorePending_ = false;
  return true;
}

// e.g. a channel whose bank is the user bank and whose program is 12 is included with destination
// 12. A channel from any other bank is left out, though its destination is still clamped from its
// program.
void MixLoader::Refresh_Destinations() {
  const MixRecord& mix = session_.mix();
  for (int c = 0; c < Rows; ++c) {
    const MixChannelRow& channel = mix.Channels[static_cast<std::size_t>(c)];
    LoaderRow& row = rows[static_cast<std::size_t>(c)];
    row.include = channel[MixParam::Bank] == UserBank.number();
    row.destination = std::clamp(static_cast<int>(channel[MixParam::Program]), 0, static_cast<int>(ProgramSlots) - 1);
  }
}

void MixLoader::Set_Destination(int row, int slot) {
  if (row < 0 || row >= Rows) return;
  rows[static_cast<std::size_t>(row)].destination = std::clamp(slot, 0, static_cast<int>(ProgramSlots) - 1);
}

// e.g. first 10 with included rows 0, 3 and 5 gives them 10, 11 and 12; excluded rows keep theirs
// and use up no number. Numbers past ProgramSlots - 1 are clamped to it, so several rows can share
// the last slot, which Check_Destinations then refuses.
void MixLoader::Spread_Destinations(int first) {
  int next = first;
  for (LoaderRow& row : rows) {
    if (row.include) row.destination = std::clamp(next++, 0, static_cast<int>(ProgramSlots) - 1);
  }
}

// The name comes from the user bank's program names at that slot.
std::string MixLoader::destinationText(int row) const {
  const int slot = rows[static_cast<std::size_t>(row)].destination;
  return slotText(slot) + "  " + session_.banks().BankProgramNames(slot, UserBank);
}

std::string MixLoader::rowStatus(int row) const {
  // Empty for a row out of range or not included.
  if (row < 0 || row >= Rows || !rows[static_cast<std::size_t>(row)].include) return {};
  return " " + session_.state().ProgramNames[static_cast<std::size_t>(row)] + " >>>>>> " + destinationText(row) + " " +
         " - program location. ";
}

std::string MixLoader::originText(int row) const {
  // The bank and program come from the mix's channel, not from the loader's row; the program is
  // masked to seven bits for the name lookup.
  const MixChannelRow& channel = session_.mix().Channels[static_cast<std::size_t>(row)];
  const Bank bank{channel[MixParam::Bank]};
  const int program = channel[MixParam::Program];
  return " Channel: " + std::to_string(row + 1) + " - original Program Location: " + session_.models().bankLabel(bank) +
         ":" + slotText(program) + "  " + session_.banks().BankProgramNames(program & 0x7F, bank);
}

void MixLoader::Start_Receive() {
  // The flag is set before the request so that Receive_Finished accepts the result.
  receiving_ = true;
  session_.Receive_Bank(99, UserBank);
}

void MixLoader::Receive_Finished() {
  // Ignored unless this loader started the receive, and an incomplete pool just clears the status.
  // A complete one came from the instrument, so the snapshot is retaken with nothing pending and
  // the destinations are rebuilt.
  if (!receiving_) return;
  receiving_ = false;
  if (!session_.pool().PoolComplete) {
    status("");
    return;
  }
  restorePending_ = false;
  fxChannel = session_.mix().FxChannel;
  name = session_.mix().Name;
  Take_Snapshot();
  Refresh_Destinations();
  unitReady_ = true;
}

}  // namespace pw
