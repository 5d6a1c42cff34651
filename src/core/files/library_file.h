#pragma once
// Reading library files into a library window's items: programs (.qlp, or a program bank or dump-all file), mixes
// (.qlm, or a mix bank or dump-all file), effects (.lfx records, or an effects bank or dump-all file made into
// records) and sounds (.qls). Each reader returns the items in file order with their display names; the window
// fills its grid from them.

#include <filesystem>
#include <string>
#include <vector>

#include "core/sysex/catalogue.h"
#include "core/util/bytes.h"
#include "core/util/file_status.h"

namespace pw {

struct LibraryContents {
  std::vector<Bytes> items;        // programs 408, mixes 166, effects records 168, sound records 240
  std::vector<std::string> names;  // one per item: program or mix name; description followed by a blank
  std::string status;              // the library window's status text after the read
  std::string dropped;             // what was left out at the end of the file, and why; empty when nothing was
};

// The library windows' kinds, in the order of their list files.
enum class LibraryKind { Programs, Mixes, Effects, Sounds };

// The library that keeps files of a kind of dump: programs for programs (and anything else), mixes, effects.
LibraryKind libraryKindOf(DumpKind kind);

// Whether a library window takes a file at all (its name or its length), as its Add command decides.
[[nodiscard]] bool acceptsLibraryFile(LibraryKind kind, const std::filesystem::path& name, std::size_t length);

// The readers, from bytes (`name` is the file's name or path, used for the kind and in texts) or from disk. A file
// the window does not take, or a record that is not its kind's message with another record after it, is refused
// with the reason; nothing is returned then. A last record that is cut off or damaged is left out: the records
// before it are returned, and `dropped` says what was left out (a file of which nothing is left is refused).
FileRead<LibraryContents> readProgramLibrary(ByteView bytes, const std::filesystem::path& name);
FileRead<LibraryContents> readMixLibrary(ByteView bytes, const std::filesystem::path& name);
FileRead<LibraryContents> readEffectsLibrary(ByteView bytes, const std::filesystem::path& name);
FileRead<LibraryContents> readSoundLibrary(ByteView bytes, const std::filesystem::path& name);
FileRead<LibraryContents> readLibrary(LibraryKind kind, ByteView bytes, const std::filesystem::path& name);

FileRead<LibraryContents> Load_ProgramLibraryFile(const std::filesystem::path& path);
FileRead<LibraryContents> Load_MixLibraryFile(const std::filesystem::path& path);
FileRead<LibraryContents> Load_EffectsLibraryFile(const std::filesystem::path& path);
FileRead<LibraryContents> Load_SoundLibraryFile(const std::filesystem::path& path);
FileRead<LibraryContents> Load_LibraryFile(LibraryKind kind, const std::filesystem::path& path);

// Texts of the program and mix library windows' status line.
inline constexpr std::string_view NoProgramsLoadedStatus = " NO PROGRAMS LOADED";

// A record's description as a display name: the text with zero bytes read as blanks, followed by a blank.
[[nodiscard]] std::string descriptionName(ByteView description);

}  // namespace pw
