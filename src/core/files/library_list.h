#pragma once
// A library window's list of files: one full path per line, CR LF ended, in the per-user data folder. A window
// with no list yet starts with the factory bank files of the current model.

#include <filesystem>
#include <string>
#include <vector>

#include "core/files/library_file.h"
#include "core/util/file_status.h"
#include "core/util/file_store.h"

namespace pw {

// "qproglib.cfg", "qmixlib.cfg", "qfxlib.cfg", "qsndlib.cfg".
std::string_view libraryListFileName(LibraryKind kind);

// The folder of the model's factory bank files under the installed data folder: "banksq78" for models 0 and 1,
// "banksq6" for model 2, "banksq4" for models 3 and 4.
std::filesystem::path factoryBankFolder(const std::filesystem::path& dataDir, int model);

// The entries of a list file's bytes: its lines split at LF, every CR dropped, empty lines left out.
[[nodiscard]] std::vector<std::string> parseLibraryList(ByteView bytes);
// The list file's bytes: each entry followed by CR LF.
[[nodiscard]] Bytes libraryListText(const std::vector<std::string>& list);

// The list's lines. An empty or unreadable list file gives, for programs, mixes and effects, every "*.syx" file
// of the factory bank folder (sorted by name; none when the folder cannot be read); sounds stay empty.
[[nodiscard]] std::vector<std::string> Read_LibraryList(const std::filesystem::path& listFile, LibraryKind kind,
                                                        const std::filesystem::path& dataDir, int model,
                                                        const FileStore& files = diskFiles());

// Replaces the list file as a whole; a failure keeps the previous list and the reason names the file.
FileStatus Write_LibraryList(const std::filesystem::path& listFile, const std::vector<std::string>& list,
                             FileStore& files = diskFiles());

}  // namespace pw
