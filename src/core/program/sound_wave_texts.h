#pragma once
// What each Sound of a stored program plays, in the few characters a bank or library grid has for it.

#include <array>
#include <string>

#include "core/models/model_tables.h"
#include "core/program/program_record.h"
#include "core/util/bytes.h"

namespace pw {

// The wave name of Sounds 1..4 from the model's tables, or " DRUM" for a drum-kit Sound; four empty texts when
// the message is not a complete program.
std::array<std::string, SoundCount> Sound_WaveTexts(ByteView program, const ModelTables& tables);

}  // namespace pw
