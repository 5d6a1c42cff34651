#pragma once
// What a MIDI message means, in one line for the MIDI monitor: the kind it belongs to (for filtering) and a text
// such as "note on C 3, velocity 100, channel 1", "program dump 12 'TrueStereo'" or
// "edit: Sound 2 Filter Frq = 64". QS messages are read through the message catalogue and the records' field
// tables, exactly as the editor builds them and the instrument reads them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/util/bytes.h"

namespace pw {

enum class MessageKind : std::uint8_t {
  Note,           // note on and off, key pressure
  Controller,     // control change, channel mode messages included
  ProgramChange,  // program change
  PitchBend,      // pitch bend
  Aftertouch,     // channel pressure
  System,         // system common and real-time messages
  QsDump,         // a program, effects, mix or global dump
  QsRequest,      // a dump request or mode select
  QsEdit,         // a live parameter edit
  Universal,      // universal SysEx: the device inquiry and its reply, ...
  OtherSysEx,     // any other SysEx, and QS messages the catalogue does not know
};

inline constexpr std::array<MessageKind, 11> AllMessageKinds{
    MessageKind::Note,       MessageKind::Controller, MessageKind::ProgramChange, MessageKind::PitchBend,
    MessageKind::Aftertouch, MessageKind::System,     MessageKind::QsDump,        MessageKind::QsRequest,
    MessageKind::QsEdit,     MessageKind::Universal,  MessageKind::OtherSysEx};

// "note", "controller", "program change", ...
std::string_view kindName(MessageKind kind);

// What an edit means depends on the instrument's state as the editor sees it: a Sound that is a drum kit reads
// most program edits as drum fields, and an effects edit names a parameter of the current configuration.
struct EditContext {
  std::array<bool, 4> drumKit{};  // per Sound of the current program
  int effectsConfig = -1;         // the current effects configuration 0..4, -1 when not known
  bool operator==(const EditContext&) const = default;
};

// The kind alone, without building the text.
MessageKind Classify_Message(ByteView message);

struct MessageDescription {
  MessageKind kind = MessageKind::OtherSysEx;
  std::string text;
};
MessageDescription Describe_Message(ByteView message, const EditContext& context = {});

}  // namespace pw
