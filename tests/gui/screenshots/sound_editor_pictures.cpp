/*
 * Loads a preferred captured synth program into the edit buffer when a full-length copy exists,
 * and waits for the session to go quiet. It then opens the editor of the first Sound through its
 * registry command and hands it to the caller's shoot callback. soundEditorWindowNames lists the
 * editor keys of all SoundCount Sounds so the generic pass in screenshots.cpp skips them.
 */
#include "sound_editor_pictures.h"

#include <QTest>
#include <QWidget>

#include "core/util/atomic_file.h"
#include "gui/app/application.h"
#include "gui/shell/main_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/sound_editing/sound_editor_registration.h"
#include "gui_harness.h"
#include "session/session.h"
#include "support/test_paths.h"

namespace pw::gui {

namespace {

// A synth program with four normal Sounds and lively envelopes.
constexpr const char* PreferredCapture = "qs61-edit-buffer-19.syx";

// Returns the first file named PreferredCapture that reads whole and is exactly ProgramDumpLength
// bytes long. Otherwise it returns nullopt, and the edit buffer keeps the program it has.
std::optional<Bytes> capturedProgram() {
  for (const std::filesystem::path& file : pw::test::realProgramCaptures()) {
    if (file.filename() != PreferredCapture) continue;
    std::optional<Bytes> dump = readWholeFile(file).value;
    if (dump && dump->size() == ProgramDumpLength) return dump;
  }
  return std::nullopt;
}

}  // namespace

QStringList soundEditorWindowNames() {
  QStringList names;
  for (int sound = 0; sound < SoundCount; ++sound) names << soundEditorKey(sound);
  return names;
}

void shootSoundEditor(Application& app, const std::function<void(QWidget&)>& shoot) {
  Session& session = app.session();
  if (std::optional<Bytes> dump = capturedProgram()) session.Load_IntoEditBuffer(*dump);
  QTest::qWaitFor([&app] { return test::quiet(app); });
  WindowRegistry& registry = app.mainWindow().registry();
  // The editor is opened by command and then looked up by its key; if it did not open, nothing is
  // shot.
  registry.open(windows::editSoundCommand(0));
  if (QWidget* editor = registry.existing(soundEditorKey(0))) {
    shoot(*editor);
    editor->hide();
  }
}

}  // namespace pw::gui
