#pragma once
// The loads that ask the user: the open dialog, shown again while the chosen file is not of the kind asked for.

#include <filesystem>
#include <optional>

#include "core/files/file_kinds.h"
#include "core/util/bytes.h"
#include "session/user_interface.h"

namespace pw {

struct ChosenItem {
  Bytes item;
  std::filesystem::path path;
};

// Asks for a single-item file of `kind` until one of that kind is chosen (its bytes and where they came from) or
// the dialog is cancelled (nullopt). Each refused file's reason goes to the status line before the dialog comes
// again.
std::optional<ChosenItem> Choose_ItemFile(UserInterface& ui, ItemKind kind);

}  // namespace pw
