// The settings file with any content, from its bytes and through a file store: both readings agree, reading takes
// only the first 1000 bytes, and settings written and read back come back the same whenever the written file fits
// in what is read.
#include "core/settings/settings_file.h"
#include "core/util/file_store.h"
#include "harness.h"

namespace {

using namespace pw;
using pw::fuzz::check;

constexpr std::size_t ReadLimit = 1000;
const std::filesystem::path SettingsFile = "/settings/patchwright.ini";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ByteView bytes(data, size);
  const Settings parsed = parseSettings(bytes);
  (void)parsed.model();

  MemoryFiles files;
  check(static_cast<bool>(files.replace(SettingsFile, bytes)));
  const std::optional<Settings> read = Read_Settings(SettingsFile, files);
  check(size == 0 ? !read.has_value() : read == parsed);
  if (size > ReadLimit + 1) check(parseSettings(bytes.first(ReadLimit + 1)) == parsed);

  const std::string text = settingsText(parsed);
  if (text.size() <= ReadLimit + 1) {
    check(parseSettings(bytesOf(text)) == parsed);
    check(static_cast<bool>(Write_Settings(SettingsFile, parsed, files)));
    check(Read_Settings(SettingsFile, files) == parsed);
  }
  return 0;
}
