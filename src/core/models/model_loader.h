#pragma once
// Filling the name tables of a model: the factory lists of data/models/<set>/ and the user's name files for the
// card and user groups.

#include <filesystem>
#include <string>

#include "core/models/model_tables.h"
#include "core/util/bytes.h"

namespace pw {

// Loads every table of `model` afresh. `factoryDataDir` is the project's data/ folder, `nameFileDir` the folder of
// the user's ".nam" files. On success `out` holds the new tables; on failure (a model outside 0..4, or a factory
// list missing or of the wrong size) `out` is left as it was and `whyNot`, when given, says which file and why.
[[nodiscard]] bool Load_Model_Tables(int model, const std::filesystem::path& factoryDataDir,
                                     const std::filesystem::path& nameFileDir, ModelTables& out,
                                     std::string* whyNot = nullptr);

// Rebuild one group's list from a name file (the default numbered list when the file is missing or short), or
// from a name file's bytes. A group outside the tables is ignored.
void Read_WaveNameFile(ModelTables& tables, int group, const std::filesystem::path& file);
void Read_DrumNameFile(ModelTables& tables, int drumGroup, const std::filesystem::path& file);
void takeWaveNameFile(ModelTables& tables, int group, ByteView file);
void takeDrumNameFile(ModelTables& tables, int drumGroup, ByteView file);

// The name-file stem of a group whose names the user keeps ("Card 3", "Group 30", "DrCard 2"); empty for a group
// with a factory list or outside the model's range. Readers and the sample-names window both go through these, so
// a saved file is read back for the same group.
std::string waveNameFileStem(int model, int group);
std::string drumNameFileStem(int model, int drumGroup);

}  // namespace pw
