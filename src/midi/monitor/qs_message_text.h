#pragma once
// The one-line meaning of the QS SysEx messages: dumps with their number and name, requests, mode select, and
// parameter edits read back through the records' field tables.

#include <string>

#include "core/util/bytes.h"
#include "midi/monitor/message_description.h"

namespace pw {

// `message` carries the QS header. The kind is QsDump, QsRequest, QsEdit or OtherSysEx (an opcode the catalogue
// does not know).
MessageDescription qsMessageDescription(ByteView message, const EditContext& context);
MessageKind qsMessageKind(ByteView message);

// "edit: Sound 2 Filter Frq = 64"; `message` is an 11-byte edit message.
std::string editMessageText(ByteView message, const EditContext& context);

}  // namespace pw
