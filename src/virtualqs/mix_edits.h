#pragma once
// A parameter edit in mix mode applied to the stored mix edit buffer: a channel field on the message's channel,
// one of the two mix-wide effect settings, or a character of the mix name.

#include "core/sysex/edit_message.h"
#include "core/util/bytes.h"
#include "virtualqs/edit_outcome.h"

namespace pw {

struct MixEditOutcome : EditOutcome {
  int param = 0;  // the channel field changed (13..31), 0 for a mix-wide field or the name
};

// Applies one edit to a 166-byte mix dump, keeping its opcode and number; values are brought into the field's range.
MixEditOutcome Apply_MixEdit(Bytes& dump, int channel, const PanelAddress& at, int value);

}  // namespace pw
