// A wave-name file with any content, read into a card group and a drum card group of the name tables: the group
// gets either the file's lines (two to 128 of them, none with a line end left in it) or the default list, and no
// other group changes.
#include "core/models/model_loader.h"
#include "core/models/name_file.h"
#include "core/util/atomic_file.h"
#include "harness.h"

namespace {

using namespace pw;
using pw::fuzz::check;

const std::filesystem::path& nameFile() {
  static const fuzz::TempFolder folder("names");
  static const std::filesystem::path file = nameFilePath(folder.path(), "Card 1");
  return file;
}

void checkList(const std::vector<std::string>& names) {
  if (names == defaultNameList()) return;
  check(names.size() > 1 && names.size() <= NameFileMaxEntries);
  for (const std::string& name : names) check(name.find('\n') == std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  check(static_cast<bool>(writeFileAtomically(nameFile(), ByteView(data, size))));
  ModelTables tables;
  tables.WaveNames.resize(4);
  tables.DrumWaveNames.resize(4);
  const ModelTables before = tables;
  Read_WaveNameFile(tables, 2, nameFile());
  Read_DrumNameFile(tables, 3, nameFile());
  Read_WaveNameFile(tables, 4, nameFile());  // outside the tables: ignored
  Read_DrumNameFile(tables, -1, nameFile());
  checkList(tables.WaveNames[2]);
  check(tables.DrumWaveNames[3] == tables.WaveNames[2]);
  for (std::size_t g : {0u, 1u, 3u}) check(tables.WaveNames[g] == before.WaveNames[g]);
  for (std::size_t g : {0u, 1u, 2u}) check(tables.DrumWaveNames[g] == before.DrumWaveNames[g]);
  return 0;
}
