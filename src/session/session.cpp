// The session's construction, its wiring to the MIDI link, the question box, settings, model, mode and ON-LINE.
#include "session/session.h"

#include "core/files/item_file.h"
#include "core/models/model_info.h"
#include "core/models/model_loader.h"
#include "core/settings/port_names_file.h"
#include "core/util/text.h"
#include "session/file_failures.h"

namespace pw {

// Members are built in declaration order, not in the order listed here. banks_ reads
// paths_.dataFolder rather than `paths` because `paths` has already been moved into paths_. link_
// binds to state_.Link, which already exists. pool_, trouble_ and transmit_ come last, so every
// member they refer to is already built; they also get *this. The send queue's sender goes
// straight to link_.SendSysEx, so queued messages take the same road as sendSysEx.
Session::Session(PortService& ports, Scheduler& scheduler, UserInterface& ui, SessionPaths paths, FileStore& files)
    : ports_(ports),
      scheduler_(scheduler),
      ui_(ui),
      paths_(std::move(paths)),
      files_(files),
      link_(ports, scheduler, state_.Link),
      banks_(paths_.dataFolder, files),
      sendQueue_(scheduler, [this](const Bytes& message) { link_.SendSysEx(message); }),
      writeTimer_(scheduler),
      globalsSaveTimer_(scheduler),
      pool_(PoolServices{
          .state = state_, .link = link_, .banks = banks_, .ui = ui_, .scheduler = scheduler_, .session = *this}),
      trouble_(CheckServices{
          .state = state_, .link = link_, .global = global_, .ui = ui_, .scheduler = scheduler_, .session = *this}),
      transmit_(TransmitServices{.state = state_, .link = link_, .banks = banks_, .ui = ui_, .session = *this}) {
  // The link's callbacks must be in place before anything can arrive on its ports, so every reply
  // finds its handler.
  wireIntake();
  // The UI is given the link whose input it holds; the destructor hands it nullptr again, so the
  // UI never keeps a pointer past this session.
  ui_.Hold_InputOf(&link_);
  // Undo-history and queue changes only become notifications here; the windows redraw from them.
  undo_.Changed = [this] { notify(CoreEvent::UndoChanged); };
  sendQueue_.Progress = [this] { notify(CoreEvent::QueueProgress); };
}

Session::~Session() { ui_.Hold_InputOf(nullptr); }

// Each callback captures `this`. link_ is a member, so the callbacks die with the session that
// they point to.
void Session::wireIntake() {
  link_.ShowMessage = [this](const std::string& text) { ui_.Show_Message(text); };
  link_.PortLost = [this](PortRole role, const std::string& device) { Port_Lost(role, device); };
  link_.PortReopened = [this](PortRole role, const std::string& device) {
    status(" " + portTag(role) + ": \"" + device + "\" is back and open again");
  };
  link_.DevicesChanged = [this] { notify(CoreEvent::MidiDevicesChanged); };
  // The monitor asks for the edit context each time it needs one, so it sees the drum kits and
  // effects configuration as they stand at that moment, not as they were when it was wired.
  link_.Monitor().EditContextNow = [this] { return editContext(); };
  // Incoming messages go one of three ways: general dispatch, the bank-receive pool, or the
  // identity reply of a device inquiry.
  link_.Intake.dispatchReceived = [this](Bytes message) { Dispatch_Received(std::move(message)); };
  link_.Intake.poolReceive = [this](Bytes message) { pool_.Pool_Receive(std::move(message)); };
  link_.Intake.showDeviceIdentity = [this](const Bytes& reply) { Show_DeviceIdentity(reply); };
}

bool Session::Ask(const std::string& text) {
  // LastAnswer reads 0 while the box is open. Afterwards it is 1 for OK and 0 for Cancel.
  state_.LastAnswer = 0;
  const bool ok = ui_.Ask_OkCancel(text);
  state_.LastAnswer = ok ? 1 : 0;
  return ok;
}

// ---- Settings.

Settings Session::currentSettings() const {
  Settings s;
  const MidiLinkState& link = state_.Link;
  s.ExternalInDevice = link.ExternalInDevice;
  s.MidiInQsDevice = link.MidiInQsDevice;
  s.MidiOutQsDevice = link.MidiOutQsDevice;
  s.PianoChannel = state_.PianoChannel;
  s.JoystickController = state_.JoystickController;
  // A flag the MIDI setup never changed keeps the text it was read with, so a file written before the setup was
  // ever used still says "false".
  const auto flag = [](bool value, const std::string& asRead) {
    // Suppose the file held some text that isTrueFlag reads as false, and the port is still
    // disabled. That same text is written back. Once the port is enabled, flagText(true) replaces
    // it.
    return isTrueFlag(asRead) == value ? asRead : flagText(value);
  };
  s.ExternalInEnabled = flag(link.ExternalInEnabled, settingsAsRead_.ExternalInEnabled);
  s.MidiInQsEnabled = flag(link.MidiInQsEnabled, settingsAsRead_.MidiInQsEnabled);
  s.MidiOutQsEnabled = flag(link.MidiOutQsEnabled, settingsAsRead_.MidiOutQsEnabled);
  s.GlobalChannel = state_.GlobalChannel;
  // The loop runs over the Settings array's size, so state_.TransferInterval must hold at least
  // that many entries.
  for (std::size_t i = 0; i < s.TransferInterval.size(); ++i) {
    s.TransferInterval[i] = state_.TransferInterval[i];
  }
  // The model is written as decimal text; applySettings reads it back through s.model().
  s.QsModel = std::to_string(state_.QsModel);
  s.EditorHandlesProgramSelect = state_.EditorHandlesProgramSelect;
  s.ScriptDirectory = state_.ScriptDirectory;
  return s;
}

void Session::applySettings(const Settings& s) {
  // The settings as read are kept before the state changes, so currentSettings can give back
  // untouched flag text as it was.
  settingsAsRead_ = s;
  MidiLinkState& link = state_.Link;
  link.ExternalInDevice = s.ExternalInDevice;
  link.MidiInQsDevice = s.MidiInQsDevice;
  link.MidiOutQsDevice = s.MidiOutQsDevice;
  link.ExternalInEnabled = isTrueFlag(s.ExternalInEnabled);
  link.MidiInQsEnabled = isTrueFlag(s.MidiInQsEnabled);
  link.MidiOutQsEnabled = isTrueFlag(s.MidiOutQsEnabled);
  state_.PianoChannel = s.PianoChannel;
  state_.JoystickController = s.JoystickController;
  state_.GlobalChannel = s.GlobalChannel;
  for (std::size_t i = 0; i < s.TransferInterval.size(); ++i) {
    state_.TransferInterval[i] = s.TransferInterval[i];
  }
  state_.QsModel = s.model();
  state_.EditorHandlesProgramSelect = s.EditorHandlesProgramSelect;
  state_.ScriptDirectory = s.ScriptDirectory;
}

bool Session::Read_Settings() {
  // Port names are read only when the settings file itself could be read. On a first run they keep
  // whatever the link state already held.
  if (const std::optional<Settings> read = pw::Read_Settings(paths_.settingsFile, files_)) {
    applySettings(*read);
    const PortNames names = Read_PortNames(portNamesFileBeside(paths_.settingsFile), files_);
    state_.Link.ExternalInName = names.ExternalIn;
    state_.Link.MidiInQsName = names.MidiInQs;
    state_.Link.MidiOutQsName = names.MidiOutQs;
    return true;
  }
  // The first run: the start values, the model from the user, and a file at once.
  applySettings(Settings{});
  state_.QsModel = ui_.Choose_Model();
  Write_Settings();
  return false;
}

void Session::Write_Settings() {
  FileStatus written = pw::Write_Settings(paths_.settingsFile, currentSettings(), files_);
  if (written) {
    // The port names beside it; a folder that cannot be written is told once.
    const MidiLinkState& link = state_.Link;
    // Port names are written only after the settings file was written. Either way Tell_FileFailure
    // is called once, with the last status, so the user sees at most one message.
    written = Write_PortNames(
        portNamesFileBeside(paths_.settingsFile),
        {.ExternalIn = link.ExternalInName, .MidiInQs = link.MidiInQsName, .MidiOutQs = link.MidiOutQsName}, files_);
  }
  Tell_FileFailure(ui_, written);
}

void Session::Open_BankCache(Bank bank) { Tell_FileFailure(ui_, banks_.Open_BankCache(bank)); }

std::vector<std::string> Session::Read_LibraryList(LibraryKind kind) const {
  // The list lives in the data folder. The factory data and the model are passed along so the
  // reader can fall back on them.
  return pw::Read_LibraryList(paths_.dataFolder / libraryListFileName(kind), kind, paths_.factoryData, state_.QsModel,
                              files_);
}

void Session::Write_LibraryList(LibraryKind kind, const std::vector<std::string>& list) {
  Tell_FileFailure(ui_, pw::Write_LibraryList(paths_.dataFolder / libraryListFileName(kind), list, files_));
}

// ---- Model.

std::string Session::mainCaption() const {
  const ModelInfo* info = modelInfo(state_.QsModel);
  // With an unknown model the parentheses stay, with nothing between them.
  return std::string("Patchwright (") + (info ? info->menuCaption : "") + ")";
}

bool Session::Apply_Model() {
  std::string whyNot;
  // When loading fails, an empty whyNot means no message is shown. The caption is refreshed in
  // both cases.
  const bool loaded = Load_Model_Tables(state_.QsModel, paths_.factoryData, paths_.dataFolder, models_, &whyNot);
  if (loaded) {
    // Preset names reach the bank tables only from tables that loaded.
    banks_.applyPresetNames(models_);
  } else if (!whyNot.empty()) {
    ui_.Show_Message(whyNot);
  }
  notify(CoreEvent::CaptionChanged);
  return loaded;
}

bool Session::Change_Model(int model) {
  // An unknown model changes nothing.
  if (modelInfo(model) == nullptr) {
    return false;
  }
  // Choosing the same model reloads its tables but returns false, so the program goes on. A
  // different model is only stored in the state; Shutdown's Write_Settings carries it into the
  // settings file.
  if (model == state_.QsModel) {
    Apply_Model();
    return false;
  }
  All_NotesOff();
  state_.QsModel = model;
  ui_.Show_Message(std::string("QS Model Setting has changed.") + NEWLINE + "Please restart Patchwright");
  return true;
}

// ---- Mode and ON-LINE.

void Session::Send_ModeSelect() { sendSysEx(modeSelect(state_.EditMode)); }

void Session::Switch_Mode(QsMode mode) {
  // The state changes and the windows are told before any message goes out, so they react to the
  // new mode first.
  state_.EditMode = mode;
  state_.LastAnswer = 0;
  state_.ModeChosen = true;
  notify(CoreEvent::ModeChanged);  // windows hide or close themselves
  auto sendProgramSelect = [this](int value) { sendGlobalParamWithoutUndo(GlobalParam::ProgramSelect, value); };
  if (state_.mixMode()) {
    Send_ModeSelect();
    if (state_.EditorHandlesProgramSelect) {
      // The program-select value depends on the global channel: channel 0 sends 2. Program mode
      // sends 1 instead.
      sendProgramSelect(state_.GlobalChannel + 2);
    }
    Request_Dump(RequestGlobal);
    // The current channel's origin comes from the mix as it is held now, before the requested mix
    // dump arrives.
    const MixChannelRow& current = mix_.Channels[static_cast<std::size_t>(state_.CurrentChannel)];
    state_.ChannelProgramNumber[static_cast<std::size_t>(state_.CurrentChannel)] = current[MixParam::Program];
    state_.ChannelBank[static_cast<std::size_t>(state_.CurrentChannel)] = current.bank();
    Name_MixChannels();
    link_.CancelDelayedSend();
    Request_Dump(RequestEditMix);
  } else {
    // The channel is reset before the requests, so the program request and the buffers refer to
    // channel 0.
    state_.CurrentChannel = 0;
    Send_ModeSelect();
    if (state_.EditorHandlesProgramSelect) {
      sendProgramSelect(1);
    }
    Request_Dump(RequestGlobal);
    notify(CoreEvent::ProgramNamesChanged);
    // Outside Mix mode, Request_Dump sends the edit-buffer number 0 whatever number is passed.
    Request_Dump(RequestEditProgram, 0);
  }
}

void Session::Name_MixChannels() {
  for (int channel = 0; channel < ChannelCount; ++channel) {
    const MixChannelRow& row = mix_.Channels[static_cast<std::size_t>(channel)];
    const Bank bank = row.bank();
    const int number = row[MixParam::Program];
    std::string name;
    // Only a valid bank and a program 0..ProgramsPerBank-1 are looked up; any other channel gets
    // an empty name.
    if (bank.isValid() && number >= 0 && number < ProgramsPerBank) {
      Open_BankCache(bank);
      name = banks_.BankProgramNames(number, bank);
    }
    state_.ProgramNames[static_cast<std::size_t>(channel)] = withoutTrailingSpaces(name);
  }
  notify(CoreEvent::ProgramNamesChanged);
}

void Session::Select_Channel(int channel) {
  // Calls outside Mix mode, or with a channel outside 0..ChannelCount-1, are ignored.
  if (!state_.mixMode() || channel < 0 || channel >= ChannelCount) {
    return;
  }
  const std::size_t entry = static_cast<std::size_t>(channel);
  state_.CurrentChannel = channel;
  const MixChannelRow& row = mix_.Channels[entry];
  state_.ChannelProgramNumber[entry] = row[MixParam::Program];
  state_.ChannelBank[entry] = row.bank();
  notify(CoreEvent::ChannelSelected);
  Receive_Current(DumpKind::Program);
}

void Session::Set_OnLine(bool onLine) {
  // Example: the link is off-line and onLine is true. !offLine() is false, which differs from
  // true, so the state toggles. A request for the state already held does nothing.
  if (onLine == !state_.offLine()) {
    return;
  }
  Toggle_OnLine();
}

void Session::Toggle_OnLine() {
  state_.Link.OnLineState = state_.offLine() ? LinkState::OnLine : LinkState::OffLine;
  if (state_.offLine()) {
    // Only going off-line shows a message; going on-line just notifies.
    ui_.Show_Message(std::string(" Patchwright set to OFF-LINE mode.") + NEWLINE + "No messages will be sent to QS!");
  }
  notify(CoreEvent::OnLineChanged);
}

void Session::MidiSetup_Start() {
  state_.Link.MidiInQsEnabled = true;
  state_.Link.MidiOutQsEnabled = true;
  // The notes go out before the ports are reopened, so the notes-off messages still reach the
  // ports that played them.
  All_NotesOff();  // the ports close before they open again
  link_.Open_Ports();
  // The settings are written so the two enabled flags set above survive a restart.
  Write_Settings();
  Send_DeviceInquiry(InquiryTarget::Setup);
}

void Session::MidiSetup_Stop() {
  All_NotesOff();
  link_.Close_Ports();
  // Send_DeviceInquiry with the Setup target resets the setup caption to the check text.
  Send_DeviceInquiry(InquiryTarget::Setup);
}

void Session::Port_Lost(PortRole role, const std::string& device) {
  status(" " + portTag(role) + ": \"" + device + "\" has gone");
  // Without the QS ports a bank receive cannot go on.
  if (role != PortRole::ExternalInput) {
    pool_.Stop_PortLost(device);
  }
}

EditContext Session::editContext() const {
  EditContext context;
  for (int sound = 0; sound < SoundCount; ++sound) {
    context.drumKit[static_cast<std::size_t>(sound)] = program_.isDrumKit(sound);
  }
  context.effectsConfig = state_.EffectsShownConfig;
  return context;
}

void Session::Shutdown() {
  // Notes go off before the ports close, while messages can still leave. The settings are written
  // first.
  Write_Settings();
  pool_.Close();
  All_NotesOff();
  link_.Close_Ports();
}

void Session::bankChanged(DumpKind kind, Bank bank, int slot, std::string name) {
  // The change is stored before the notification, so its handlers can read lastBankChange().
  lastBankChange_ = BankChange{.kind = kind, .bank = bank, .slot = slot, .name = std::move(name)};
  notify(CoreEvent::BankChanged);
}

// ---- Device inquiry.

void Session::Send_DeviceInquiry(InquiryTarget target) {
  // The target is stored so the reply, when it comes, is shown in the right caption.
  state_.DeviceInquiryTarget = target;
  if (target == InquiryTarget::Setup) {
    setupCaption_ = " Check MIDI Communication!";
    notify(CoreEvent::CaptionChanged);
  }
  sendSysEx(DeviceInquiry());
}

void Session::Show_DeviceIdentity(const Bytes& reply) {
  const std::optional<std::array<Byte, 4>> version = softwareVersionOf(reply);
  // A reply that yields no version leaves both captions as they were.
  if (!version) {
    return;
  }
  std::string text;
  // The four version bytes are shown as characters, two before the dot and two after: bytes
  // '1','0','4','2' give "10.42".
  text += static_cast<char>((*version)[0]);
  text += static_cast<char>((*version)[1]);
  text += '.';
  text += static_cast<char>((*version)[2]);
  text += static_cast<char>((*version)[3]);
  // The stored inquiry target decides the caption: a Setup inquiry goes to the setup caption,
  // anything else to the global one.
  if (state_.DeviceInquiryTarget == InquiryTarget::Setup) {
    setupCaption_ = " Alesis Rom Software Ver. " + text + " - MIDI OK";
  } else {
    globalCaption_ = " Alesis Rom Software Version " + text;
  }
  notify(CoreEvent::DeviceIdentity);
}

}  // namespace pw
