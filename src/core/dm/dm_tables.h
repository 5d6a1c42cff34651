#pragma once
// The bytes of the DM4/DM5 drum module's messages that the DM editor knows, one row per value. Everything else in
// the module's messages is passed through exactly as received. Offsets count from the message's F0 at 0.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "core/util/bytes.h"

namespace pw {

inline constexpr std::size_t DmProgramDumpLength = 343;
inline constexpr std::size_t DmSetupDumpLength = 69;
inline constexpr std::size_t DmRequestLength = 8;
inline constexpr std::size_t DmTextMessageLength = 40;
inline constexpr std::size_t DmHeaderLength = 7;  // held exactly as received, never examined
inline constexpr int DmTriggerCount = 12;
inline constexpr int DmChannelCount = 16;

// Every message to the module starts F0 00 00 0E, then the model byte and the channel.
inline constexpr std::array<Byte, 4> DmManufacturerPrefix{0xF0, 0x00, 0x00, 0x0E};

// The model list of the DM editor. Two entries share a model byte: the module answers to either.
struct DmModel {
  std::string_view label{};
  Byte modelByte = 0;
};
inline constexpr std::array<DmModel, 3> DmModels{{
    {.label = "DM 4 ", .modelByte = 6},
    {.label = "DM 5", .modelByte = 19},
    {.label = "DM PRO", .modelByte = 19},
}};
inline constexpr int DmDefaultModelIndex = 1;  // "DM 5"

// "Channel 1" .. "Channel 16": the "Global Chn." list, index = channel byte.
std::string dmChannelLabel(int channel);

enum class DmRequestKind : Byte {
  ProgramBuffer = 0x41,  // "Get Program Buffer"
  Setup = 0x45,          // "Get Setup from DM"
};

inline constexpr Byte DmTextOpcode = 0x04;
inline constexpr std::size_t DmTextLength = 32;
inline constexpr std::string_view DmGreeting = "QS Patchwright";

// A checksummed run: the sum of bytes first..last modulo 128 sits at checksumAt; the closing F7 follows it.
struct DmChecksumSpan {
  std::size_t first = 0;
  std::size_t last = 0;
  std::size_t checksumAt = 0;
};
inline constexpr DmChecksumSpan DmProgramChecksum{.first = 7, .last = 340, .checksumAt = 341};
inline constexpr DmChecksumSpan DmSetupChecksum{.first = 7, .last = 66, .checksumAt = 67};

// The drumset name: 14 characters, padded with spaces.
inline constexpr std::size_t DmNameOffset = 7;
inline constexpr std::size_t DmNameLength = 14;

enum class DmMessage { Program, Setup };

enum class DmParam {
  RootNote,
  FootswitchClosingNote,
  FootswitchHeldNote,
  TriggerNote,
  Gain,
  Curve,
  CrossTalk,
  NoiseFloor,
  Decay,
};

// One value of a DM message, or one per trigger when `count` is 12. Instance i (0-based) lives at
// offset + i * stride. `min`..`max` is the range of the editor's control; the shown note is byte + noteOffset.
struct DmField {
  DmParam param{};
  DmMessage message{};
  std::string_view name{};     // plain name for logs and the command line
  std::string_view heading{};  // the editor's caption or column heading
  std::string_view tooltip{};
  std::string_view control{};  // the editor's control name
  std::size_t offset = 0;
  std::size_t stride = 0;
  int count = 1;
  int min = 0;
  int max = 0;
  int noteOffset = 0;
};

inline constexpr std::array<DmField, 9> DmFields{{
    {.param = DmParam::RootNote,
     .message = DmMessage::Program,
     .name = "root note",
     .heading = " Root Note:",
     .control = "RootN",
     .offset = 21,
     .max = 67},
    {.param = DmParam::FootswitchClosingNote,
     .message = DmMessage::Program,
     .name = "footswitch closing note",
     .heading = " FootSw Closing:",
     .tooltip = "Note Ass",
     .control = "SSNote",
     .offset = 22,
     .max = 60,
     .noteOffset = 36},
    {.param = DmParam::FootswitchHeldNote,
     .message = DmMessage::Program,
     .name = "footswitch held note",
     .heading = " FootSw Held:",
     .tooltip = "Note Ass",
     .control = "SSNote",
     .offset = 23,
     .max = 60,
     .noteOffset = 36},
    {.param = DmParam::TriggerNote,
     .message = DmMessage::Program,
     .name = "trigger note",
     .tooltip = "Note Ass",
     .control = "SSNote",
     .offset = 24,
     .stride = 1,
     .count = DmTriggerCount,
     .max = 60,
     .noteOffset = 36},
    {.param = DmParam::Gain,
     .message = DmMessage::Setup,
     .name = "gain",
     .heading = "Gain",
     .tooltip = "Gain",
     .control = "TRgain",
     .offset = 7,
     .stride = 1,
     .count = DmTriggerCount,
     .max = 99},
    {.param = DmParam::Curve,
     .message = DmMessage::Setup,
     .name = "curve",
     .heading = "Curve",
     .tooltip = "Curve",
     .control = "TRvc",
     .offset = 19,
     .stride = 4,
     .count = DmTriggerCount,
     .max = 7},
    {.param = DmParam::CrossTalk,
     .message = DmMessage::Setup,
     .name = "cross talk",
     .heading = "CrossT",
     .tooltip = "Cross Talk",
     .control = "TRct",
     .offset = 20,
     .stride = 4,
     .count = DmTriggerCount,
     .max = 99},
    {.param = DmParam::NoiseFloor,
     .message = DmMessage::Setup,
     .name = "noise floor",
     .heading = "Noise",
     .tooltip = "Noice Floor",
     .control = "TRnf",
     .offset = 21,
     .stride = 4,
     .count = DmTriggerCount,
     .max = 99},
    {.param = DmParam::Decay,
     .message = DmMessage::Setup,
     .name = "decay",
     .heading = "Decay",
     .tooltip = "Decay",
     .control = "TRdc",
     .offset = 22,
     .stride = 4,
     .count = DmTriggerCount,
     .max = 99},
}};

const DmField& dmField(DmParam param);
// The five per-trigger setup rows in the editor's column order: gain, curve, cross talk, noise floor, decay.
std::span<const DmField> dmSetupFields();
// Byte offset of one instance (0-based) of a field; instance 0 for single values.
std::size_t dmOffset(const DmField& field, int instance);

// The editor's note rows: rows 1..12 are the trigger inputs, 13 and 14 the two footswitch notes.
inline constexpr int DmNoteRowCount = 14;
struct DmValueRef {
  DmParam param{};
  int instance = 0;
};
DmValueRef dmNoteRow(int row);

}  // namespace pw
