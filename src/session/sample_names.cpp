// The names the user gives the waves of expansion cards and user groups: kept in the name tables at once and in the
// group's name file, which the tables read back at the next start.
#include "core/models/model_loader.h"
#include "core/models/name_file.h"
#include "session/file_failures.h"
#include "session/session.h"

namespace pw {

bool Session::Save_SampleNames(bool drums, int group, const std::vector<std::string>& shown) {
  // The file is named by the same rule the tables read it back with, so a saved list comes back for its own group.
  const std::string stem = drums ? drumNameFileStem(state_.QsModel, group) : waveNameFileStem(state_.QsModel, group);
  if (stem.empty() || shown.empty()) return false;
  // Item 0 is the OFF position whatever it showed: every saved list starts the same way.
  std::vector<std::string> names = shown;
  names.front() = " OFF";
  const FileStatus written = files_.replace(nameFilePath(paths_.dataFolder, stem), nameFileText(names));
  if (!written) {
    Tell_FileFailure(ui_, written);
    return false;
  }
  if (drums) {
    takeDrumNameFile(models_, group, nameFileText(names));
  } else {
    takeWaveNameFile(models_, group, nameFileText(names));
  }
  return true;
}

}  // namespace pw
