#pragma once
// The joystick window's controller list file "joycnt.ini" (kept in the user's data folder; the caller passes the
// path): one entry a line, each a controller number, a colon and a name. The file's entries replace, in order, the
// entries of the built-in list; lines past the hundredth are not used.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/bytes.h"
#include "core/util/file_status.h"

namespace pw {

inline constexpr std::string_view JoystickControllerFileName = "joycnt.ini";

// The built-in list with the file's lines put over its first entries.
[[nodiscard]] std::vector<std::string> controllerListFromText(ByteView text);
FileRead<std::vector<std::string>> readJoystickControllers(const std::filesystem::path& path);

// The list as the file holds it: each entry followed by CR LF.
[[nodiscard]] Bytes joystickControllerText(const std::vector<std::string>& list);
// Replaces the file atomically.
FileStatus writeJoystickControllers(const std::filesystem::path& path, const std::vector<std::string>& list);

}  // namespace pw
