#pragma once
// The session: the one place where the instrument's protocol lives. It owns the application state, the decoded
// records, the clipboards and the bank tables, and runs every request, live edit, transfer, write, bank receive and
// check. Windows only call its operations and read its state; it tells them what changed through
// UserInterface::Notify. Timers come from the injected Scheduler, messages go through the MidiLink it owns, and
// the user is asked through the UserInterface, so everything here runs headless and under test.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/effects/effects_record.h"
#include "core/files/bank_tables.h"
#include "core/files/library_list.h"
#include "core/global/global_record.h"
#include "core/mix/mix_record.h"
#include "core/models/model_tables.h"
#include "core/program/drum_tone.h"
#include "core/program/program_diff.h"
#include "core/program/program_record.h"
#include "core/program/sound_clipboard.h"
#include "core/program/sound_sections.h"
#include "core/settings/settings_file.h"
#include "core/sysex/edit_message.h"
#include "core/util/file_store.h"
#include "core/util/scheduler.h"
#include "midi/midi_link.h"
#include "midi/port_service.h"
#include "session/app_state.h"
#include "session/bank_transmit.h"
#include "session/clipboards.h"
#include "session/communication_check.h"
#include "session/dm_session.h"
#include "session/note_source.h"
#include "session/receive_pool.h"
#include "session/request_kinds.h"
#include "session/send_queue.h"
#include "session/undo_history.h"
#include "session/user_interface.h"

namespace pw {

// Where the session keeps and finds its files.
struct SessionPaths {
  std::filesystem::path settingsFile;  // patchwright.ini
  std::filesystem::path dataFolder;    // bank caches, name files
  std::filesystem::path factoryData;   // the project's data/ folder (model name tables)
};

// Which bank slot changed last, for the bank windows' Refresh_Bank (BankChanged).
struct BankChange {
  DumpKind kind = DumpKind::Program;
  Bank bank;
  int slot = -1;  // -1: the whole bank
  std::string name;
};

// Window-side work that needs data from the session (each may be left empty).
struct SessionHooks {
  std::function<void(const Bytes& effects)> LibraryAddEffects;  // add received effects to the effects library
  std::function<void(const Bytes& global)> SaveGlobals;         // SaveG of the global settings window
  // A library window that is loaded holds its list of files and writes it when it closes, so a file added from
  // outside goes to the window itself: nullopt when the kind's window is not loaded, else whether its list now
  // holds the file.
  std::function<std::optional<bool>(LibraryKind kind, const std::filesystem::path& path)> AddToLoadedLibrary;
};

class Session final : public PoolSession, public CheckSession, public TransmitSession {
 public:
  static constexpr Milliseconds WriteStepInterval{100};  // the program write window's two steps in Mix mode

  // The files the session keeps for itself (settings, bank caches, library lists) go to `files`: the disk unless
  // a caller keeps them elsewhere.
  Session(PortService& ports, Scheduler& scheduler, UserInterface& ui, SessionPaths paths,
          FileStore& files = diskFiles());
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // ---- What the session owns and refers to.
  AppState& state() { return state_; }
  const AppState& state() const { return state_; }
  MidiLink& link() { return link_; }
  Scheduler& scheduler() { return scheduler_; }
  UserInterface& ui() { return ui_; }
  const SessionPaths& paths() const { return paths_; }
  ModelTables& models() { return models_; }
  const ModelTables& models() const { return models_; }
  BankTables& banks() { return banks_; }
  ProgramRecord& program() { return program_; }
  const ProgramRecord& program() const { return program_; }
  MixRecord& mix() { return mix_; }
  const MixRecord& mix() const { return mix_; }
  EffectsRecord& effects() { return effects_; }
  const EffectsRecord& effects() const { return effects_; }
  GlobalRecord& global() { return global_; }
  const GlobalRecord& global() const { return global_; }
  SoundClipboard& soundClipboard() { return soundClipboard_; }
  Clipboards& clipboards() { return clipboards_; }
  SendQueue& sendQueue() { return sendQueue_; }
  UndoHistory& undoHistory() { return undo_; }
  ReceivePool& pool() { return pool_; }
  CommunicationCheck& troubleshooting() { return trouble_; }
  BankTransmit& bankTransmit() { return transmit_; }
  SessionHooks& hooks() { return hooks_; }
  const BankChange& lastBankChange() const { return lastBankChange_; }
  const std::string& setupCaption() const { return setupCaption_; }
  const std::string& globalCaption() const { return globalCaption_; }

  // ---- Start-up, settings, model, mode, ON-LINE.
  // Settings file to state (nullopt: the file is missing or empty, the first run) and back.
  bool Read_Settings();
  // A settings, bank-cache or library-list file that cannot be written is told to the user with its reason; the
  // run goes on with what it holds, and the previous file stays as it was.
  void Write_Settings() override;
  // The bank's cache read once per run (a missing one is made from the default messages).
  void Open_BankCache(Bank bank);
  // A library window's list of files (see Read_LibraryList) and its replacement.
  std::vector<std::string> Read_LibraryList(LibraryKind kind) const;
  void Write_LibraryList(LibraryKind kind, const std::vector<std::string>& list);
  Settings currentSettings() const;
  void applySettings(const Settings& settings);
  // Loads the model's name tables and the preset names; the main caption is "Patchwright (" + menu caption + ")".
  bool Apply_Model();
  std::string mainCaption() const;
  // The QS Model menu: a different model is stored and the user told to restart (true: the program ends now).
  bool Change_Model(int model);
  void Switch_Mode(QsMode mode) override;
  // Mix mode: another channel becomes the current one; its origin is taken from the mix and its program asked for.
  void Select_Channel(int channel);
  void Toggle_OnLine();
  void Set_OnLine(bool onLine) override;
  // Initialize (the main window's, for program, mix or effects) and the exit step.
  void Initialize(DumpKind kind);
  void Shutdown();
  // The MIDI setup window's "Start" (tick both QS enable boxes, reopen the ports, write the settings, ask the
  // device who it is) and "Stop".
  void MidiSetup_Start() override;
  void MidiSetup_Stop();
  // A QS port's device has gone: the status line says so and a bank receive that needs it ends.
  void Port_Lost(PortRole role, const std::string& device);
  // What the meaning of an edit depends on: the Sounds that are drum kits, the effects configuration shown.
  EditContext editContext() const;

  // ---- Requests and receive dispatch.
  void Request_Dump(RequestKind kind, int number = 0, bool toPool = false) override;
  void Send_BankSelect(Bank bank) override;
  void Send_ProgramChange(int program) override;
  void Send_ModeSelect();
  void Dispatch_Received(Bytes message) override;
  // Asks the user with the question box; the answer goes to LastAnswer.
  bool Ask(const std::string& text) override;

  // ---- Live parameter edits. Each stores the value, marks the program edited where it says so, writes its status
  // text, records an undo step and sends the edit (or queues it).
  void Send_GlobalParam(int field, int value);
  // The same edit made by the program itself (mode switch, troubleshooting): not an undo step.
  void sendGlobalParamWithoutUndo(int field, int value) override;
  void Send_SoundParam(int field, int value);
  void Send_WaveGroup(int value);
  void Send_SoundMode(int mode);
  void Send_SoundEnable(int channel, int sound, int value);
  void Send_DrumParam(int field, int value);  // field 17 selects the drum (value 0..9)
  void Select_Drum(int drum);                 // CurrentDrum and the drum-select edit
  void Send_ProgramName(std::string_view name);
  void Send_MixParam(int channel, int field, int value);
  void Send_MixEffectsChannel(int pot, int value);  // pot 1 FX Prg Channel, pot 3 the effects channel
  void Send_MixName(std::string_view name);
  void Send_EffectsParam(const EffectsAddress& address, int value);
  void Send_EffectsConfig(int configuration);
  void Set_EffectParam(int param, int value);
  void Set_EffectsTime(int tensParam, int unitsParam, int milliseconds);  // tens, then units
  // One field of any Sound field number 0..120, routed to the operation of its row.
  void Send_SoundField(int field, int value);
  // Several Sound fields that one move of the user changes together (a stage synced over all Sounds, an
  // envelope's master slider, a drawn generator curve): each is stored and sent, and together they are one undo
  // step. Calls with the same non-empty `mergeKey` and no seal between (one drag) stay that step, which undoes to
  // the values every touched field had before the first call.
  struct SoundFieldValue {
    int sound = 0;
    int field = 0;
    int value = 0;
  };
  void Send_SoundFields(const std::vector<SoundFieldValue>& edits, const std::string& text,
                        const std::string& mergeKey = {});

  void Begin_Queue();
  void End_Queue();
  void Send_Queue(std::function<void()> done = {});
  const Bytes& LastSysExSent() const { return link_.LastSysExSent(); }

  bool Undo();
  bool Redo();
  void Seal_Undo() { undo_.Seal(); }

  // ---- Compare: the instrument plays (and the windows show) the program as it was last received or loaded, or as
  // edited; switching back and forth loses neither. An edit made while comparing switches back first.
  bool canCompare() const;
  bool comparing() const { return compareEdited_.has_value(); }
  // Switches to the other program; false when there is nothing to compare with.
  bool Toggle_Compare();
  // The fields in which the edited program differs from the one last received or loaded.
  std::vector<ProgramFieldChange> Compare_Differences() const;
  // The two programs the differences are between (before: as received or loaded, after: as edited).
  ProgramRecord compareReference() const;
  ProgramRecord compareEdited() const;

  // ---- Records: loading the current items, keeping written items in the bank tables.
  void Load_Program();
  void Store_BankProgram(Bank bank, int number, const std::string& name);
  void Load_Mix();
  void Store_UserMix(Bank bank, int number, const std::string& name);
  void Load_Effects();
  void Store_UserEffects(Bank bank, int number);
  void Decode_Global();
  // The global settings window: activation asks the device for its global data; "Save Global Settings" also
  // saves the answer, if it comes before the next tick of the window's 500 ms timer.
  static constexpr Milliseconds GlobalsSaveWindow{500};
  void Activate_GlobalSettings();
  void Save_GlobalSettings();
  // "Load Global Settings": a 31-byte file is taken as global data from the instrument (shown, not sent).
  void Load_GlobalSettings();
  // The transmit channel chosen in the global settings window; a new one is kept in the settings file.
  void Set_GlobalChannel(int channel);
  void Copy_Sound(int sound);
  bool Copy_BankSound(ByteView dump, int sound);
  void Paste_Sound(int sound);
  bool Paste_SoundText(std::string_view text, int sound);
  void Init_Sound(int sound);
  // Copies a section's fields from one normal Sound to another as queued edits, one step of undo.
  void Paste_SoundSection(const SoundSection& section, int fromSound, int toSound);
  // Pastes the sound clipboard's entry into `sound`; with nothing to paste it beeps and writes " !".
  bool Paste_SoundClipboard(int sound);
  // Copies the normal fields of Sound `from` into CurrentSound (both normal Sounds), sent as a queue of edits.
  void Paste_SoundFrom(int from);
  void Copy_MixChannel(int channel);
  bool Copy_BankMixChannel(ByteView bankMix, int channel);
  void Send_MixChannel(int channel);
  void Init_MixChannel(int channel);
  // The main window's channel names from the mix: each channel's program name as the bank tables hold it.
  void Name_MixChannels();

  // ---- The main window's commands on the current program, mix or effects.
  // The item as the editor shows it, live edits packed in; empty while none is loaded.
  Bytes Current_Item(DumpKind kind) const;
  bool Has_CurrentItem(DumpKind kind) const;
  void Receive_Current(DumpKind kind);
  // OFF-LINE (and always for the mix) the current item is saved at once; ON-LINE the program and effects are
  // first asked from the instrument and saved when they arrive.
  void Save_Current(DumpKind kind);
  // Sends the current item into the instrument's edit buffer.
  void Transmit_Current(DumpKind kind);
  // Puts the current item on its clipboard; ON-LINE the effects are asked from the instrument first.
  void Copy_Current(DumpKind kind);
  // "Copy Effect": the effects of user program `number` from the device become the edit buffer and the clipboard.
  void Copy_UserEffects(int number);
  // A single-item file of the kind into the edit buffer, asked for until one of that kind is chosen.
  void Load_SingleItem(DumpKind kind);

  // ---- Transfers and clipboards.
  void Send_AsEditBuffer(Bytes& dump);
  void Write_ToSlot(Bytes& dump, int slot);
  bool Copy_ToClipboard(DumpKind kind, const Bytes& dump, const std::string& name, bool emptyFirst);
  void Paste_FromClipboard(DumpKind kind);
  void PasteWrite_FromClipboard(DumpKind kind, int slot);
  // Puts a dump into its buffer, sends it as the edit buffer and loads it (files, libraries, bank windows).
  void Load_IntoEditBuffer(const Bytes& dump);

  // ---- The three write windows.
  int ProgramWrite_InitialSlot() const;
  void ProgramWrite_Rename(std::string_view name);
  void ProgramWrite_Ok(int slot, std::string_view name);
  void MixWrite_Rename(std::string_view name);
  void MixWrite_Ok(int slot, std::string_view name);
  void EffectsWrite_Ok(int slot);
  void Write_Cancel(DumpKind kind);
  int pendingWriteSlot(DumpKind kind) const;

  // ---- Bank receive and transmit (the pool and the transmit window do the work).
  void Receive_Bank(int what, Bank bank) { pool_.Receive_Bank(what, bank); }
  bool Transmit_Bank(int what, Bank bank, const BankSlots* dumpAll = nullptr) {
    return transmit_.Transmit_Bank(what, bank, dumpAll);
  }

  // ---- Drum tones (the drum editor's drum menu) and the names of card and user wave groups.
  DrumClipboard& drumClipboard() { return drumClipboard_; }
  // The current drum of CurrentSound into the drum clipboard.
  void Copy_Drum();
  // The clipboard into the current drum: the drum-select edit, then the tone fields as one queued run and one undo
  // step; false with nothing to paste or when CurrentSound is no drum kit.
  bool Paste_Drum();
  // The tone fields of the current drum to 0, sent as Paste_Drum sends them.
  bool Init_Drum();
  // Replaces a card or user group's names (`drums`: a drum group) and writes its name file; false when the group
  // keeps no file or the file could not be written (the user is told why; the previous file stays).
  bool Save_SampleNames(bool drums, int group, const std::vector<std::string>& names);

  // ---- Notes the user plays.
  // A note of the mouse piano or the computer keyboard; velocity 0 is its Note Off (80 with velocity 0).
  void Play_Note(NoteSource source, int channel, int note, int velocity);
  // Controller 123 on each of the sixteen channels, OFF-LINE too. Quitting, a model change and closing the ports
  // send it first, so no note is left sounding.
  void All_NotesOff();

  // ---- Controllers the user moves (channel mixer, controller panel, joystick window) and the DM drum-module
  // editor's side of the session.
  void Send_Controller(Delivery delivery, int channel, int controller, int value);
  void Send_ChannelPressure(int channel, int value);
  void Send_PitchBend(int channel, int value);
  // The joystick window's controller list from "joycnt.ini"; an unreadable file is written anew from the built-in
  // list, which is then used.
  std::vector<std::string> Joystick_ControllerList();
  DmSession& dm();

  // ---- Device inquiry.
  void Send_DeviceInquiry(InquiryTarget target);
  void Show_DeviceIdentity(const Bytes& reply);

  // ---- Helpers the cooperating parts share.
  void notify(CoreEvent event) { ui_.Notify(event); }
  void status(const std::string& text) { ui_.Set_Status(text); }
  void bankChanged(DumpKind kind, Bank bank, int slot, std::string name) override;
  Bytes& currentProgramBuffer() { return state_.ProgramBuffer[static_cast<std::size_t>(state_.CurrentChannel)]; }
  void sendSysEx(ByteView message) { link_.SendSysEx(message); }
  void sendShort(const ShortMessage& message) { link_.SendShort(message); }
  // Sends an edit now, or appends it to the queue while one is being collected.
  void sendEdit(const Bytes& message, bool queueable);

 private:
  void wireIntake();
  void markEdited(int channel);
  // The edits with their whole address given, so undo reaches the Sound, drum and channel it changed.
  void editSound(int channel, int sound, int field, int value);
  void editWaveGroup(int channel, int sound, int value);
  void editSoundMode(int channel, int sound, int mode);
  void editSoundEnable(int channel, int sound, int value, bool record);
  void editDrum(int channel, int sound, int drum, int field, int value);
  void editProgramName(int channel, int sound, std::string_view name);
  void editMixParam(int channel, int field, int value, bool record);
  void editMixEffectsChannel(int channel, int pot, int value);
  void sendMixRow(int channel, const MixChannelRow& row, const std::string& text);
  void afterSoundPaste(const std::string& text, Bytes before);
  void sendSoundSection(int channel, int sound, int firstField, const std::vector<std::int16_t>& values,
                        const std::string& text);
  void showProgram(const ProgramRecord& shown, bool send);
  void leaveCompare();
  void closeWriteWindow(DumpKind kind);
  void finishProgramWrite();
  void finishMixWrite();
  void finishEffectsWrite();
  void copyEffectsReceived();
  std::optional<std::filesystem::path> chooseGlobalsFile(FileDialogRequest::Verb verb);
  void saveOnReceive(DumpKind kind, const Bytes& dump);
  Bytes* bufferOf(DumpKind kind);  // the buffer of the current program, the mix or the effects
  void recordValueStep(std::string text, std::string key, std::function<void()> undo, std::function<void()> redo);
  void recordBufferStep(const std::string& text, DumpKind kind, int channel, Bytes before, Bytes after);
  void restoreBuffer(DumpKind kind, int channel, const Bytes& dump);
  void sendDrumTone(int channel, int sound, int drum, const std::array<std::int16_t, DrumToneSendOrder.size()>& values,
                    const std::string& text);
  struct SoundFieldGroup;
  void sendSoundFieldValues(int channel, const std::map<std::pair<int, int>, std::int16_t>& values);

  PortService& ports_;
  Scheduler& scheduler_;
  UserInterface& ui_;
  SessionPaths paths_;
  FileStore& files_;
  AppState state_;
  MidiLink link_;
  ModelTables models_;
  BankTables banks_;
  ProgramRecord program_;
  MixRecord mix_;
  EffectsRecord effects_;
  Bytes effectsEdited_;  // EffectsBuffer with the live edits made since it was loaded
  GlobalRecord global_;
  SoundClipboard soundClipboard_;
  DrumClipboard drumClipboard_;
  Clipboards clipboards_;
  SendQueue sendQueue_;
  UndoHistory undo_;
  Settings settingsAsRead_;  // the settings file as last read, so untouched text survives a rewrite
  SessionHooks hooks_;
  BankChange lastBankChange_;
  std::string setupCaption_;
  std::string globalCaption_;
  int programWriteSlot_ = -1;
  int mixWriteSlot_ = -1;
  int effectsWriteSlot_ = -1;
  int writeSteps_ = 0;
  int undoSuppressed_ = 0;                      // inside a compound step: its parts are not steps of their own
  Bytes compareReference_;                      // the program as last received or loaded
  std::optional<ProgramRecord> compareEdited_;  // while comparing: the program as edited
  bool keepCompareReference_ = false;           // a reload that is an edit, not a new program
  SingleTimer writeTimer_;
  SingleTimer globalsSaveTimer_;
  ReceivePool pool_;
  CommunicationCheck trouble_;
  BankTransmit transmit_;
  std::unique_ptr<DmSession> dm_;                     // made when the DM editor first needs it
  std::shared_ptr<SoundFieldGroup> soundFieldGroup_;  // the fields of the newest Send_SoundFields step
};

}  // namespace pw
