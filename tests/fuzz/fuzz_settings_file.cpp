// The settings file with any content, from its bytes and from a file on disk: both readings agree, reading takes
// only the first 1000 bytes, and settings written and read back come back the same whenever the written file fits
// in what is read.
#include <fuzzer/FuzzedDataProvider.h>

#include "core/settings/settings_file.h"
#include "core/util/atomic_file.h"
#include "harness.h"

namespace {

using namespace pw;
using pw::fuzz::check;

const std::filesystem::path& settingsFile() {
  static const fuzz::TempFolder folder("settings");
  static const std::filesystem::path file = folder.path() / "patchwright.ini";
  return file;
}

constexpr std::size_t ReadLimit = 1000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ByteView bytes(data, size);
  const Settings parsed = parseSettings(bytes);
  (void)parsed.model();

  check(static_cast<bool>(writeFileAtomically(settingsFile(), bytes)));
  const std::optional<Settings> read = Read_Settings(settingsFile());
  check(size == 0 ? !read.has_value() : read == parsed);
  if (size > ReadLimit + 1) check(parseSettings(bytes.first(ReadLimit + 1)) == parsed);

  const std::string text = settingsText(parsed);
  if (text.size() <= ReadLimit + 1) {
    check(parseSettings(bytesOf(text)) == parsed);
    check(static_cast<bool>(Write_Settings(settingsFile(), parsed)));
    check(Read_Settings(settingsFile()) == parsed);
  }
  return 0;
}
