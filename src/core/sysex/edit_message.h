#pragma once
// The 11-byte parameter-edit message that addresses one parameter the way the instrument's front panel does.

#include <optional>

#include "core/util/bytes.h"

namespace pw {

// The mode an edit message addresses, as the front panel's mode keys do. Not the instrument's Program/Mix mode
// (QsMode), which numbers Program 0.
enum class PanelMode : int { Global = 0, Mix = 1, Program = 2, Effects = 3 };

// Where a parameter lives on the front panel. `sound` carries the effects bus for effects parameters.
struct EditAddress {
  PanelMode mode = PanelMode::Program;
  int function = 0;  // 0..31
  int sound = 0;     // 0..3
  int page = 0;      // 0..31
  int pot = 0;       // 0..3
  int channel = 0;   // 0..15
  bool operator==(const EditAddress&) const = default;
};

// The function / page / pot of a table row, without the mode, sound and channel the caller supplies.
struct PanelAddress {
  int function = 0;
  int page = 0;
  int pot = 0;
  bool operator==(const PanelAddress&) const = default;
};

// F0 00 00 0E 0E 10, mode*32+function, sound*32+page, channel*8+pot*2+sign, low 7 bits, F7.
// The value is an 8-bit two's-complement number, -128..127.
Bytes Build_EditMessage(const EditAddress& address, int value);

// The inverse, for the virtual instrument and for logs: the address and signed value of an edit message.
struct DecodedEdit {
  EditAddress address;
  int value = 0;
};
std::optional<DecodedEdit> Decode_EditMessage(ByteView message);

}  // namespace pw
