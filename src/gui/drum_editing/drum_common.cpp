/*
 * Helpers shared by the drum windows, all reading the current program and model tables through the
 * Session. They build a drum's group and wave text, play a drum's trigger key, send an edit after
 * selecting its drum, and keep a window in step with the current drum kit. When CurrentSound is no
 * drum kit, they close the drum windows and open the Sound editor instead.
 */
#include "gui/drum_editing/drum_common.h"

#include <QWidget>

#include "core/program/program_field_text.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/sound_editing/sound_editor_registration.h"
#include "gui/app/qt_user_interface.h"
#include "gui/widgets/qt_text.h"
#include "gui/widgets/undo_keys.h"
#include "session/session.h"

namespace pw::gui {

QStringList drumWindowNames() {
  return {windows::DrumVoice, windows::DrumGrid, windows::DrumMaster, windows::DrumEditor};
}

QString drumVoiceText(const Session& session, int sound, int drum) {
  const ProgramRecord& program = session.program();
  const ModelTables& models = session.models();
  // Field 2 is used as the group and field 3 as the wave. The wave is clamped to the length of
  // that group's wave list, so the name lookup stays within the list.
  const int group = program.drum(drum, sound, 2);
  const int wave = DrumField(3).clamp(program.drum(drum, sound, 3), models.drumWaveListLength(group));
  return QStringLiteral(" ") + qText(models.drumGroupName(group)).trimmed() + QStringLiteral(" / ") +
         qText(models.drumWaveName(group, wave)).trimmed();
}

void playDrum(Session& session, int sound, int drum) {
  const AppState& state = session.state();
  // Field 13 is clamped to its range, so an out-of-range stored value still plays a valid key.
  const int key = DrumField(13).clamp(session.program().drum(drum, sound, 13));
  session.Play_Note(NoteSource::MousePiano, state.CurrentChannel, key, state.PianoVelocity);
}

bool stayWithDrums(Shell& shell) {
  Session& session = shell.session;
  const int sound = session.state().CurrentSound;
  if (session.program().isDrumKit(sound)) return true;
  // All four drum windows are hidden before the Sound's editor opens.
  shell.windows.hideAll(drumWindowNames());
  openSoundEditor(shell, sound);
  return false;
}

void sendDrumField(Session& session, int drum, int field, int value) {
  // The drum select goes out before the parameter, so the instrument applies the value to this
  // drum.
  session.Select_Drum(drum);
  session.Send_DrumParam(field, value);
}

void followCurrentDrumKit(QWidget& window, const Shell& shell, std::function<void()> refill) {
  installUndoKeys(window, shell.session, refill);
  QObject::connect(&shell.ui, &QtUserInterface::coreEvent, &window, [&window, shell, refill](CoreEvent event) {
    // Events that reach a hidden window change nothing.
    if (!window.isVisible()) return;
    if (event == CoreEvent::ModeChanged) {
      window.hide();
    } else if (event == CoreEvent::ProgramLoaded || event == CoreEvent::UndoChanged) {
      // CurrentSound is read when the event arrives, so a Sound changed since the window opened is
      // judged afresh.
      if (shell.session.program().isDrumKit(shell.session.state().CurrentSound)) {
        refill();
      } else {
        window.hide();
      }
    }
  });
}

}  // namespace pw::gui
