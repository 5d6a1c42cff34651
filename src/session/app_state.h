#pragma once
// The process-wide state every window reads: mode, channels, the buffers of the current items and where they came
// from, the routing of the next received dump, pacing, port choices and the open windows. The session owns one
// AppState; the part the MIDI link works with (ON-LINE switch, port choices, LastReceived, ReceiveToPool, routing
// of external-keyboard notes) lives in `Link` and is lent to MidiLink.

#include <array>
#include <filesystem>
#include <string>

#include "core/sysex/catalogue.h"
#include "core/util/bytes.h"
#include "midi/midi_link_state.h"
#include "session/fill_guard.h"

namespace pw {

inline constexpr int ChannelCount = 16;
inline constexpr const char* NEWLINE = "\r\n";  // joins the lines of every multi-line message

// Indices of TransferInterval: the pacing states of the bank receive window.
enum TransferState : int {
  TransferUserPrograms = 0,   // user program bank
  TransferOtherPrograms = 1,  // preset and card program banks
  TransferMixes = 2,
  TransferEffects = 3,
  TransferMixPrograms = 4,  // between the programs of a mix; not kept in the settings file
};
inline constexpr int TransferStateCount = 5;
// Lowest pacing of each state in milliseconds, and what the window's default panel sets.
inline constexpr std::array<int, TransferStateCount> TransferIntervalMinimum{20, 50, 10, 10, 10};

// The troubleshooting window's states.
enum TroubleStates : int {
  TroubleIdle = 0,
  TroubleCommunicationCheck = -1,
  TroubleEnableInput = 1,
  TroubleProgramChangeCheck = 2,  // also the offer to enable the QS output
  TroubleSelectInput = 3,
  TroubleSelectOutput = 4,
  TroubleGeneralMidi = 11,
  TroubleProgramSelect = 12,
  TroubleTransmitChannel = 13,
};

// Where the reply to a device inquiry is shown.
enum class InquiryTarget { Setup, Global };

// Windows that other parts of the program hide, refresh or route data to while they are loaded.
struct WindowFlags {
  bool MidiSetupOpen = false;
  bool TroubleshootingOpen = false;
  bool GlobalSettingsOpen = false;
  bool EffectsEditorOpen = false;
  bool MixWindowOpen = false;
  bool MixLoaderOpen = false;
  bool ProgramBankWindowOpen = false;
  bool MixBankWindowOpen = false;
  bool EffectsBankWindowOpen = false;
  bool BankReceiveOpen = false;
  bool BankTransmitOpen = false;
  bool SendQueueOpen = false;
  bool ProgramWriteOpen = false;
  bool MixWriteOpen = false;
  bool EffectsWriteOpen = false;
  bool ProgramMixerOpen = false;
  bool GeneticsOpen = false;
  std::array<bool, 4> SoundWindowOpen{};  // the sound editor of each Sound
  // The drum editor's four windows, the wave select and the sample names windows.
  bool DrumMasterOpen = false;
  bool DrumWindowOpen = false;
  bool DrumGangOpen = false;
  bool DrumVoiceOpen = false;
  bool WaveSelectOpen = false;
  bool SampleNamesOpen = false;
  // The dump-all manager, the bank organiser and the patch view.
  bool DumpAllOpen = false;
  bool OrganizerOpen = false;
  bool PatchViewOpen = false;
};

struct AppState {
  MidiLinkState Link;  // OnLineState, port choices, PlayChannel, ZoneWindowOpen, ReceiveToPool, LastReceived ...

  QsMode EditMode = QsMode::Program;
  bool ModeChosen = false;  // a mode switch has happened since start-up
  int QsModel = 0;          // 0..4
  int CurrentChannel = 0;   // 0..15; 0 in Program mode; index into ProgramBuffer
  int CurrentSound = 0;     // 0..3: the Sound that parameter edits address
  int CurrentDrum = 0;      // 0..9: the drum that drum edits address
  int GlobalChannel = 0;    // 0..15: bank selects, program changes and controllers go out on it
  bool EditorHandlesProgramSelect = true;

  std::array<Bytes, ChannelCount> ProgramBuffer{};  // entry 0 is the Program-mode buffer
  std::array<Bank, ChannelCount> ChannelBank{};
  std::array<int, ChannelCount> ChannelProgramNumber{};
  Bytes MixBuffer;
  Bank MixBank;
  int MixNumber = 0;
  Bytes EffectsBuffer;
  Bank EffectsBank;
  int EffectsNumber = 0;
  Bytes GlobalBuffer;
  // The program and mix loaded last from a single-item file or received: what the libraries' Add Current offers.
  Bytes LastProgram;
  Bytes LastMix;

  // Routing of the next received dump; set by whoever asks, cleared by the dispatcher.
  bool SaveProgramOnReceive = false;
  bool SaveMixOnReceive = false;
  bool SaveEffectsOnReceive = false;
  bool WriteProgramOnReceive = false;
  bool WriteMixOnReceive = false;
  bool WriteEffectsOnReceive = false;
  bool CopyEffectsOnReceive = false;
  bool LibraryAddEffectsOnReceive = false;
  bool SaveGlobalsOnReceive = false;
  // Set by the write path just before it reloads an item it wrote, so the reload keeps it in the bank tables.
  bool StoreAfterWrite = false;

  int LastAnswer = 0;  // answer of the last question (1 OK, 0 Cancel)
  // Held (FillGuard) while controls are filled from a record, by the session and the windows alike, so that
  // filling sends nothing.
  FillState Fill;
  bool filling() const { return Fill.active(); }

  int PianoChannel = 0;
  int PianoVelocity = 100;
  int KeyboardBaseNote = 60;
  std::array<int, 2> JoystickController{0, 0};
  std::array<int, TransferStateCount> TransferInterval{20, 50, 10, 10, 10};
  std::filesystem::path StartDirectory;
  std::string ScriptDirectory;

  // The main window's name lists: one program name per channel (entry 0 in Program mode) and the mix name.
  std::array<std::string, ChannelCount> ProgramNames{};
  std::string MixName = "Not Loaded";
  // The mix window's bank label override per channel: "ed" after an edit, "UB" after a write, empty otherwise.
  std::array<std::string, ChannelCount> ChannelMark{};

  int TroubleState = TroubleIdle;
  InquiryTarget DeviceInquiryTarget = InquiryTarget::Setup;
  bool QueueParamSends = false;
  // The configuration the effects editor shows, -1 for none: only then are effects edits sent.
  int EffectsShownConfig = -1;

  WindowFlags Windows;

  bool offLine() const { return Link.offLine(); }
  bool mixMode() const { return EditMode == QsMode::Mix; }
};

}  // namespace pw
