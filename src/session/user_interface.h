#pragma once
// How the core speaks to the user. The window application implements it with dialogs and the main window's
// status bar; tests implement a recording fake; the command line a plain-text one. Nothing in the core opens a
// window itself.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/util/bytes.h"

namespace pw {

// A file dialog the core asks for. Filters are (description, pattern) pairs in the order shown.
struct FileDialogRequest {
  enum class Verb { Open, Save } verb = Verb::Open;
  std::string title;
  std::vector<std::pair<std::string, std::string>> filters;
  std::string fileName;           // preset name (save) or start file (open)
  std::filesystem::path folder;   // initial folder; empty for the last one used
  bool confirmOverwrite = false;  // save dialogs that ask before replacing a file
};

// What changed in the core, so open windows can refill themselves from the records.
enum class CoreEvent {
  ProgramLoaded,        // ProgramRecord refilled from ProgramBuffer[CurrentChannel]
  MixLoaded,            // MixRecord refilled from MixBuffer
  EffectsLoaded,        // EffectsRecord refilled from EffectsBuffer
  GlobalDecoded,        // GlobalRecord refilled
  ProgramNamesChanged,  // the main window's program-name list (one per channel in Mix mode)
  BankChanged,          // a bank table changed (see the detail of notifyBank)
  ModeChanged,
  OnLineChanged,
  PoolProgress,      // bank receive progress or status changed
  PoolFinished,      // bank receive completed or cancelled: its window closes
  QueueProgress,     // send-queue progress
  TransmitProgress,  // bank transmit progress
  TroubleshootingChanged,
  DeviceIdentity,       // a device identity reply arrived (caption text in deviceIdentityText)
  MixChannelEdited,     // a mix channel's bank label changed ("ed", "UB")
  WriteFinished,        // a write window's work is done: it closes
  UndoChanged,          // the undo and redo lists changed
  MixLoaderChanged,     // the Mix Loader's status, names or buttons changed (a current-mix receive)
  EffectsCacheCleared,  // the effects editor forgets the values it keeps per configuration
  BankReceiveOpened,    // the bank receive window opens (Session::pool() has its caption and state)
  BankTransmitOpened,   // the bank transmit window opens (Session::bankTransmit() has its lists)
  CaptionChanged,       // the main, MIDI setup or global settings caption changed
};

class UserInterface {
 public:
  virtual ~UserInterface() = default;

  // Modal information box ("QS Patchwright", one OK button, beeps).
  virtual void Show_Message(const std::string& text) = 0;
  // Modal question, Cancel (false) and OK (true). MIDI input is held back while it is open; no received
  // message is lost or handled twice around it.
  virtual bool Ask_OkCancel(const std::string& text) = 0;
  // The second question box (OK default, then Cancel).
  virtual bool A_MESSBOX(const std::string& text) { return Ask_OkCancel(text); }
  // The first-run model box: returns 0..4.
  virtual int Choose_Model() = 0;
  // A file dialog; nullopt when cancelled.
  virtual std::optional<std::filesystem::path> Choose_File(const FileDialogRequest& request) = 0;

  // One-line feedback: stat(2) of the main window, and the device-state indicator stat(1).
  virtual void Set_Status(const std::string& text) = 0;
  virtual void Set_DeviceState(const std::string& text) = 0;
  // The byte-dump window, shown with the given bytes.
  virtual void Show_ByteDump(ByteView bytes) = 0;
  virtual void Beep() {}
  // Hourglass pointer while long work runs.
  virtual void Set_Busy(bool busy) {}

  // Something in the core changed; windows that show it refill.
  virtual void Notify(CoreEvent event) = 0;
};

}  // namespace pw
