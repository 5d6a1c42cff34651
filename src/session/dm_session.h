#pragma once
// The DM4/DM5 drum-module editor's side of the session: the two messages held from the module, the editor's own
// MIDI output and input to the module, the requests and sends, the ".dms" file commands and the "DMedit.ini"
// settings. Messages to the module go out on the DM output whether or not the program is OFF-LINE: the module is
// not the instrument the switch is about. The module's replies arrive on the DM input or, while the DM editor is
// the active window, through the program's external-controller input (MidiLink hands them here).

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/bytes.h"

#include "core/dm/dm_buffers.h"
#include "core/dm/dm_settings_file.h"
#include "core/dm/dm_tables.h"
#include "core/dm/drum_pads.h"
#include "midi/port_service.h"

namespace pw {

class MidiLink;
class UserInterface;

class DmSession {
 public:
  // Tags of the two ports in the messages about them.
  static constexpr std::string_view OutputTag = "Midi Out - Drum Machine";
  static constexpr std::string_view InputTag = "Midi In Drum Machine - QS Sysex";

  DmSession(PortService& ports, MidiLink& link, UserInterface& ui, std::filesystem::path dataFolder);
  ~DmSession();  // closes the DM ports and stops taking messages from the external-controller input
  DmSession(const DmSession&) = delete;
  DmSession& operator=(const DmSession&) = delete;

  DmBuffers& buffers() { return buffers_; }
  const DmBuffers& buffers() const { return buffers_; }
  const DmEditorSettings& settings() const { return settings_; }
  std::filesystem::path settingsPath() const;

  // A message from the module replaced one of the two held messages.
  std::function<void(DmMessage)> Received;

  // ---- Ports. The output list is headed by the system's default port; the input list holds the input devices.
  void Fill_DeviceLists();
  const std::vector<std::string>& OutputDevices() const { return outputs_; }
  const std::vector<std::string>& InputDevices() const { return inputs_; }
  // Closes the DM output and opens it on the entry; an open output is greeted with the text message.
  void Choose_Output(int entry);
  // Closes the DM input and, unless replies come through the external-controller input, opens it on the entry.
  void Choose_Input(int entry);
  // The check box "PATCHWRIGHT ": replies through the external-controller input (the DM input closes) or through
  // the DM input (opened on the chosen entry).
  void Use_ExternalInput(bool use);
  void Set_Model(int index);
  void Set_Channel(int channel);
  bool OutputOpen() const { return output_ != nullptr; }
  bool InputOpen() const { return input_ != nullptr; }
  void Close_Ports();

  // ---- Messages.
  void Request(DmRequestKind kind);
  // The held message with its checksum written in; false (nothing sent) while it is not held.
  bool Send_Program();
  bool Send_Setup();
  // One SysEx message from the module: a program buffer or a setup replaces its buffer; anything else is ignored.
  void Receive(ByteView message);
  // Edits of the held messages; false, storing nothing, while the message is not held.
  bool Set_Value(DmParam param, int instance, int value);
  bool Set_DrumsetName(std::string_view name);

  // ---- Files.
  // "Open DM Settimgs": asks for a file until one of 412 bytes is chosen or the dialog is cancelled.
  void Open_File();
  // "Save DM Settimgs": both messages, 412 bytes, or the "Data Incomplete" message.
  void Save_File();
  // The drum calibration window's pads: "DrumKit.ini" read when it opens and written when it closes (false: the
  // file was missing or refused and the pads are as they were), and its two menu commands with a chosen file.
  bool Read_DrumKit(DrumPads& pads);
  void Write_DrumKit(const DrumPads& pads);
  bool Load_DrumKeys(DrumPads& pads);
  void Save_DrumKeys(const DrumPads& pads);
  // "DMedit.ini": applied when the DM editor opens (the device lists are read again and the ports it names are
  // chosen; without a file the defaults hold and no port is open), written when it closes.
  void Read_Settings();
  void Write_Settings();

 private:
  void openOutput(int entry);
  void closeOutput();
  void openInput(int entry);
  void closeInput();
  void send(ByteView message);
  void cannotSet(std::string_view tag);
  void portError(std::string_view tag, const std::string& text);
  Byte modelByte() const;
  // Runs a dialog with the DM input's messages held back until it closes, as the other inputs are.
  template <class Dialog>
  auto holdingInput(Dialog dialog);
  void takeHeld();

  PortService& ports_;
  MidiLink& link_;
  UserInterface& ui_;
  std::filesystem::path dataFolder_;
  DmBuffers buffers_;
  DmEditorSettings settings_;
  std::vector<std::string> outputs_;
  std::vector<std::string> inputs_;
  std::unique_ptr<MidiOutputPort> output_;
  std::unique_ptr<MidiInputPort> input_;
  int holds_ = 0;
  std::vector<Bytes> held_;  // arrived on the DM input while a dialog was open
};

}  // namespace pw
