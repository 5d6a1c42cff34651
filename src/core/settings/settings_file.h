#pragma once
// The settings file: the port choices, channels, bank-receive pacing and the device model that one run hands to
// the next. Eighteen lines of text, each ended by CR LF; line 0 is the "[Patchwright]" heading.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/bytes.h"
#include "core/util/file_status.h"
#include "core/util/file_store.h"

namespace pw {

struct Settings {
  int ExternalInDevice = 0;                     // line 1
  int MidiInQsDevice = 0;                       // line 2
  int MidiOutQsDevice = 0;                      // line 3: 0 the system's default port, n output n-1
  int PianoChannel = 0;                         // line 4
  std::array<int, 2> JoystickController{0, 0};  // lines 5, 6
  std::string ExternalInEnabled = "false";      // lines 7..9: "True" / "False", any case
  std::string MidiInQsEnabled = "false";
  std::string MidiOutQsEnabled = "false";
  int GlobalChannel = 0;                                // line 10
  std::array<int, 4> TransferInterval{20, 50, 10, 10};  // lines 11..14: user, preset/card programs, mixes, effects
  std::string QsModel = "0";                            // line 15, kept as written; see model()
  bool EditorHandlesProgramSelect = true;               // line 16, stored inverted: 0 means true
  std::string ScriptDirectory;                          // line 17

  // The model as a number, by the same rule as every numeric line.
  int model() const;

  bool operator==(const Settings&) const = default;
};

// "True" in any case.
bool isTrueFlag(std::string_view text);
// "True" or "False", as the file writes a flag.
std::string flagText(bool value);

// The leading decimal number of a line, rounded to the nearest integer with ties to even ("2.5" gives 2, "3.5"
// gives 4); text that does not begin with a number gives 0.
int settingsNumber(std::string_view text);

// Settings from the bytes of a settings file (only the first 1000 bytes count). Lines are ended by CR; a last line
// without its CR is lost, and lines missing from the file keep their start values.
[[nodiscard]] Settings parseSettings(ByteView fileBytes);
// The whole file as written.
[[nodiscard]] std::string settingsText(const Settings& settings);

// nullopt when the file is missing or empty: the first run, when the caller asks for the model. A file that
// exists but cannot be read gives the start values.
[[nodiscard]] std::optional<Settings> Read_Settings(const std::filesystem::path& file,
                                                    const FileStore& files = diskFiles());
// Replaces the file as a whole; on failure the previous file stays as it was and the reason names it.
FileStatus Write_Settings(const std::filesystem::path& file, const Settings& settings, FileStore& files = diskFiles());

}  // namespace pw
