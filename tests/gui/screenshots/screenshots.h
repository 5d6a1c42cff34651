#pragma once
// Pictures of every window in a representative state, one PNG per window named by its objectName, and one of the
// widget kit, for reviewing the look without a person at the screen.

#include <QString>

namespace pw::gui {

class Application;

// Fills the windows, grabs each and writes DIR/<objectName>.png. Returns the number of files that failed.
int takeScreenshots(Application& app, const QString& folder);

}  // namespace pw::gui
