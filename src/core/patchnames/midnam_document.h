#pragma once
// A MIDI Name Document (".midnam") of the instrument's program banks, so that sequencers which read that format
// list the programs by name and select them with the instrument's bank select (controller 0) and program change.

#include <string>
#include <string_view>
#include <vector>

#include "core/patchnames/export_names.h"

namespace pw {

struct MidnamInput {
  std::string model;                 // the Model element, for example the model's menu caption
  std::vector<NamedBank> banks;      // one PatchBank each, in this order
  std::string nameSet = "Programs";  // the channel name set all 16 channels use
};

// The whole document, UTF-8, lines ended by LF. Names are exported with exportName and XML-escaped.
std::string Build_MidnamDocument(const MidnamInput& input);

// `text` with &, <, >, " and ' written as entities, fit for element content and attribute values alike.
std::string xmlEscaped(std::string_view text);

}  // namespace pw
