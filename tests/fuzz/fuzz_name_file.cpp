// A wave-name file with any content, read into a card group and a drum card group of the name tables: the group
// gets either the file's lines (two to 128 of them, none with a line end left in it) or the default list, and no
// other group changes. Names written read back the same.
#include "core/models/model_loader.h"
#include "core/models/name_file.h"
#include "harness.h"

namespace {

using namespace pw;
using pw::fuzz::check;

void checkList(const std::vector<std::string>& names) {
  static const std::vector<std::string> defaults = defaultNameList();
  if (names == defaults) return;
  check(names.size() > 1 && names.size() <= NameFileMaxEntries);
  for (const std::string& name : names) check(name.find('\n') == std::string::npos);
}

bool holdsCarriageReturn(const std::vector<std::string>& names) {
  for (const std::string& name : names)
    if (name.find('\r') != std::string::npos) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ByteView file(data, size);
  // One set of tables for the process (its 1 100 preset-name strings cost more to build than a read), with the
  // four wave and drum groups made empty again for every input.
  static ModelTables tables;
  static const std::vector<std::vector<std::string>> emptyGroups(4);
  tables.WaveNames = emptyGroups;
  tables.DrumWaveNames = emptyGroups;
  takeWaveNameFile(tables, 2, file);
  takeDrumNameFile(tables, 3, file);
  takeWaveNameFile(tables, 4, file);  // outside the tables: ignored
  takeDrumNameFile(tables, -1, file);
  const std::vector<std::string>& names = tables.WaveNames[2];
  checkList(names);
  check(tables.DrumWaveNames[3] == names);
  for (std::size_t g : {0u, 1u, 3u}) check(tables.WaveNames[g].empty());
  for (std::size_t g : {0u, 1u, 2u}) check(tables.DrumWaveNames[g].empty());
  // A lone CR stays in a name when read, and is written as a blank so that it cannot end a line.
  if (!holdsCarriageReturn(names)) check(parseNameFile(nameFileText(names)) == names);
  return 0;
}
