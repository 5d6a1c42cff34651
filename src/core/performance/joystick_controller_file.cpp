/*
 * Reads and writes the joystick controller list. Reading splits the file's bytes into lines and
 * lays them over a copy of the built-in list. Writing joins the entries back into lines and
 * replaces the file in one step. A successful read always returns exactly as many entries as the
 * built-in list.
 */
#include "core/performance/joystick_controller_file.h"

#include "core/dm/ini_lines.h"
#include "core/performance/controller_names.h"
#include "core/util/atomic_file.h"

namespace pw {

namespace {

// Far more than a hundred short lines: anything larger is not this file.
constexpr std::size_t LargestFile = 64 * 1024;

}  // namespace

std::vector<std::string> controllerListFromText(ByteView text) {
  // Starting from the built-in copy means a file of 5 lines replaces entries 0..4 and keeps 5..99
  // as built in. An empty file gives the built-in list unchanged.
  std::vector<std::string> list = builtInControllerList();
  const IniLines lines = splitIniLines(text);
  // Both bounds are needed: a short file stops the loop early, and lines beyond the list's size
  // are dropped.
  for (std::size_t i = 0; i < lines.lines.size() && i < list.size(); ++i) {
    list[i] = lines.lines[i];
  }
  return list;
}

FileRead<std::vector<std::string>> readJoystickControllers(const std::filesystem::path& path) {
  FileRead<Bytes> bytes = readWholeFile(path, LargestFile);
  // A refused read passes its reason on and yields no list at all.
  if (!bytes) return FileRead<std::vector<std::string>>::refused(bytes.reason);
  return FileRead<std::vector<std::string>>::accepted(controllerListFromText(*bytes));
}

Bytes joystickControllerText(const std::vector<std::string>& list) { return joinIniLines(list); }

FileStatus writeJoystickControllers(const std::filesystem::path& path, const std::vector<std::string>& list) {
  return writeFileAtomically(path, joystickControllerText(list));
}

}  // namespace pw
