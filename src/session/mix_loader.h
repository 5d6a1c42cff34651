#pragma once
// The Mix Loader's work: a mix, the sixteen programs of its channels and its effects handled as one unit (the
// 6777-byte mix with programs). It loads a unit from a file (a cut-off file or one that lacks programs gives what it
// holds and says what is missing), builds it for saving, transmits it into the edit buffers, writes the mix, the
// chosen programs and the effects into user slots, and keeps a snapshot of the buffers so that a unit loaded from
// a file and neither transmitted nor written can be taken back on leaving.
//
// The unit lives in the session's buffers (MixBuffer, ProgramBuffer 0..15, EffectsBuffer); this object holds the
// loader's own choices: per channel whether its program is written and to which user slot, the mix name, the mix's
// effect channel and the user mix slot.

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/files/mix_with_programs.h"
#include "core/util/bytes.h"

namespace pw {

class Session;

struct LoaderRow {
  bool include = false;  // "Include Program when dumping"
  int destination = 0;   // user program slot 0..127
};

struct LoaderSnapshot {
  Bytes mix;
  std::array<Bytes, 16> programs;
  Bytes effects;
};

class MixLoader {
 public:
  static constexpr int Rows = 16;

  explicit MixLoader(Session& session);

  // Where the loader's status texts go: the window's own status line when it sets one, else the main status line.
  std::function<void(const std::string& text)> Status;

  std::array<LoaderRow, Rows> rows{};
  std::string name;    // MixCap: cut or padded to ten characters when the unit is built
  int fxChannel = -1;  // fschan: -1 while nothing is chosen (the build takes channel 1)
  int mixSlot = 0;     // Combo1: the user mix slot a write goes to

  // True once a unit was loaded or received: save, transmit and write are offered.
  bool unitReady() const { return unitReady_; }
  bool restorePending() const { return restorePending_; }
  const std::optional<LoaderSnapshot>& snapshot() const { return snapshot_; }

  // Opening the loader: the buffers are kept so that they can be put back, and the fields show the current mix.
  void Open();
  void Take_Snapshot();
  // The snapshot back into the buffers, the mix and the sixteen programs loaded into their editors again.
  void Restore_Snapshot();
  // Exit: a unit loaded from a file and neither transmitted nor written is taken back.
  void Exit();

  // The unit into the buffers: the mix is decoded (nothing is sent), the programs go to their channels and their
  // names to the channel list; missing parts leave their buffers as they were. Then the destinations are reset.
  void Load_MixWithPrograms(const PartialMixWithPrograms& unit);
  // PRE_LOAD_ALL: a file named on the command line or dropped. A path in double quotes loses them. What the file
  // lacks is told; a file that is no mix with programs at all is refused (false, status emptied).
  bool Load_File(std::filesystem::path path);
  // The menu's load: the open dialog until a file is taken or it is cancelled.
  bool Load_WithDialog();

  // The unit as saved, transmitted and written: the name and effect channel from the fields, every included
  // channel re-pointed to its destination in the user bank, the mix packed.
  Bytes Build_MixWithPrograms();
  bool Save();

  // Two included channels with the same destination: the first pair found (channels 0..15), if any.
  std::optional<std::pair<int, int>> sameDestination() const;
  // Tells the user about a shared destination; false when there is one.
  bool Check_Destinations();
  bool Transmit_MixWithPrograms();
  bool Write_MixWithPrograms();

  // RESET: exactly the channels whose program comes from the user bank are included, each with its own program
  // number as destination.
  void Refresh_Destinations();
  void Set_Destination(int row, int slot);
  // VScroll1: the included rows, in order, get the consecutive destinations first, first + 1, ...
  void Spread_Destinations(int first);

  // The text of a destination (" 007  Name") and of the status line for a row.
  std::string destinationText(int row) const;
  std::string rowStatus(int row) const;
  // Where channel `row`'s program came from.
  std::string originText(int row) const;

  // A current-mix receive into the loader, and what follows when the receive pool has finished.
  void Start_Receive();
  bool receiving() const { return receiving_; }
  void Receive_Finished();

 private:
  bool snapshotHoldsMix() const;
  FileRead<PartialMixWithPrograms> readUnitFile(const std::filesystem::path& path) const;
  void takeUnitFile(const PartialMixWithPrograms& unit, const std::filesystem::path& path);
  void status(const std::string& text);

  Session& session_;
  std::optional<LoaderSnapshot> snapshot_;
  bool restorePending_ = false;
  bool unitReady_ = false;
  bool receiving_ = false;
};

}  // namespace pw
