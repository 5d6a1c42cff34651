#pragma once
// How the core speaks to the user. The window application implements it with dialogs and the main window's
// status bar; tests implement a recording fake; the command line a plain-text one. Nothing in the core opens a
// window itself.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/util/bytes.h"
#include "midi/input_hold.h"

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
  ClipboardChanged,     // an item clipboard took a new entry
  ChannelSelected,      // CurrentChannel is another mix channel
  MidiDevicesChanged,   // a MIDI device came or went: the MIDI setup lists are new
};

class UserInterface {
 public:
  virtual ~UserInterface() = default;

  // The boxes and dialogs, each opened inside an InputHold on the link the session lends (Hold_InputOf): whoever
  // asks and whoever draws the box, MIDI input waits until it closes, and no received message is lost or handled
  // twice around it.
  // Modal information box ("QS Patchwright", one OK button, beeps).
  void Show_Message(const std::string& text) {
    const InputHold hold(heldLink_);
    openMessageBox(text);
  }
  // Modal question, Cancel (false) and OK (true).
  bool Ask_OkCancel(const std::string& text) {
    const InputHold hold(heldLink_);
    return openQuestion(text);
  }
  // The second question box (OK default, then Cancel).
  bool A_MESSBOX(const std::string& text) {
    const InputHold hold(heldLink_);
    return openMessBox(text);
  }
  // The first-run model box: returns 0..4.
  int Choose_Model() {
    const InputHold hold(heldLink_);
    return openModelBox();
  }
  // A file dialog; nullopt when cancelled.
  std::optional<std::filesystem::path> Choose_File(const FileDialogRequest& request) {
    const InputHold hold(heldLink_);
    return openFileDialog(request);
  }
  // The link whose input the boxes hold back (nullptr: none, as before the session exists).
  void Hold_InputOf(MidiLink* link) { heldLink_ = link; }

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

 protected:
  // What each kind of user interface shows; called only inside the hold above.
  virtual void openMessageBox(const std::string& text) = 0;
  virtual bool openQuestion(const std::string& text) = 0;
  virtual bool openMessBox(const std::string& text) { return openQuestion(text); }
  virtual int openModelBox() = 0;
  virtual std::optional<std::filesystem::path> openFileDialog(const FileDialogRequest& request) = 0;

 private:
  MidiLink* heldLink_ = nullptr;
};

}  // namespace pw
