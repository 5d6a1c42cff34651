#include "gui/sound_editing/sound_editor_registration.h"

#include <QWidget>

#include "gui/shell/main_window.h"
#include "gui/shell/shell.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/sound_editing/sound_editor_window.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// Each editor first opens a little below and right of the one before, so four open editors do not hide each other.
constexpr int CascadeStep = 28;

void hideSoundEditors(WindowRegistry& windows) {
  for (int s = 0; s < SoundCount; ++s) windows.hide(soundEditorKey(s));
}

}  // namespace

QString soundEditorKey(int sound) { return windows::SoundEditor + QString::number(sound + 1); }

void openSoundEditor(Shell& shell, int sound) {
  if (sound < 0 || sound >= SoundCount) return;
  Session& session = shell.session;
  session.state().CurrentSound = sound;
  if (session.program().isDrumKit(sound)) {
    // A drum kit is edited in the drum master, which is asked to show this Sound.
    hideSoundEditors(shell.windows);
    shell.windows.open(windows::DrumMaster);
    return;
  }
  shell.windows.hideAll({windows::DrumVoice, windows::DrumGrid, windows::DrumMaster, windows::DrumEditor});
  shell.windows.show(soundEditorKey(sound));
}

void registerSoundEditor(Shell& shell) {
  WindowRegistry& registry = shell.windows;
  AppState& state = shell.session.state();
  for (int s = 0; s < SoundCount; ++s) {
    registry.addWindow(
        {.name = soundEditorKey(s),
         .create = [shell, s](QWidget* parent) -> QWidget* {
           auto* window = new SoundEditorWindow(shell, s, shell.session.scheduler(), parent);
           window->move(parent->geometry().topLeft() + QPoint(60, 90) + QPoint(CascadeStep, CascadeStep) * s);
           return window;
         },
         .setOpen = [&state, s](bool open) { state.Windows.SoundWindowOpen[static_cast<std::size_t>(s)] = open; },
         .rememberGeometry = false});
    registry.addCommand(windows::editSoundCommand(s), [shell, s]() mutable { openSoundEditor(shell, s); });
  }
  registry.addCommand(windows::SoundEditor,
                      [shell]() mutable { openSoundEditor(shell, shell.session.state().CurrentSound); });
}

}  // namespace pw::gui
