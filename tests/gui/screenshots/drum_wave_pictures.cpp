/*
 * Builds a drum program from a fixed ten-drum kit table, loads it into the session's edit buffer,
 * then opens each drum and wave window through the window registry and hands it to the caller's
 * `shoot` callback. `drumProgram` starts from the session's current program, renames it, sets
 * Sound 1's mode and enable fields to 1 and Sound 2's mode to 0, and overwrites the first layer of
 * every drum. `shootDrumAndWaveWindows` waits for the application to go quiet after the load
 * before picking Sound 1 and drum 1, and makes Sound 2 current before the wave windows. Each
 * window is hidden once shot.
 */
#include "drum_wave_pictures.h"

#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QWidget>

#include "core/models/model_info.h"
#include "core/program/program_record.h"
#include "core/program/sound_fields.h"
#include "gui/app/application.h"
#include "gui/drum_editing/drum_gang_window.h"
#include "gui/drum_editing/drum_master_window.h"
#include "gui/shell/main_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/wave_select/sample_names_window.h"
#include "gui_harness.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// One drum's settings in the order the `StandardKit` rows give them; `drumProgram` writes each
// member into a fixed drum field number.
struct KitDrum {
  int group, wave, level, pan, key, decay, tuning;
};

// A standard kit laid out as on the instrument's factory kits: kick and snare in the middle, toms spread, hats and
// cymbals off to the sides, on the GM drum keys.
constexpr std::array<KitDrum, DrumCount> StandardKit{{{0, 1, 31, 3, 36, 70, 0},
                                                      {1, 1, 29, 3, 38, 80, 0},
                                                      {1, 4, 26, 3, 40, 75, 4},
                                                      {2, 1, 27, 1, 41, 90, -8},
                                                      {2, 3, 27, 3, 45, 90, 0},
                                                      {2, 5, 27, 5, 48, 90, 8},
                                                      {3, 1, 24, 4, 42, 40, 0},
                                                      {3, 3, 24, 4, 46, 99, 0},
                                                      {3, 6, 25, 2, 49, 112, 0},
                                                      {4, 2, 22, 2, 39, 60, 0}}};

// Fields this function does not touch keep the values of the session's current program.
Bytes drumProgram(const Session& session) {
  ProgramRecord record = session.program();
  const std::string name = "StandrdKit";
  record.ProgramName = name;
  // Name codes are the characters shifted down by 32, so 'S' (83) is stored as 51. `NameCodes`
  // must hold at least the ten characters of the name.
  for (std::size_t i = 0; i < name.size(); ++i) record.NameCodes[i] = static_cast<std::int16_t>(name[i] - 32);
  record.sound(0, ModeField) = 1;
  record.sound(0, SoundEnableField) = 1;
  record.sound(1, ModeField) = 0;
  for (int drum = 0; drum < DrumCount; ++drum) {
    // Every field of the drum's layer 0 is reset to its table value first, so any row not written
    // below keeps its initial value rather than one from the previous program.
    for (const FieldRow& row : DrumFieldTable()) record.drum(drum, 0, row.number) = static_cast<std::int16_t>(row.initial);
    const KitDrum& d = StandardKit[static_cast<std::size_t>(drum)];
    record.drum(drum, 0, 2) = static_cast<std::int16_t>(d.group);
    record.drum(drum, 0, 3) = static_cast<std::int16_t>(d.wave);
    record.drum(drum, 0, 4) = static_cast<std::int16_t>(d.level);
    record.drum(drum, 0, 5) = static_cast<std::int16_t>(d.pan);
    record.drum(drum, 0, 7) = 20;
    record.drum(drum, 0, 9) = static_cast<std::int16_t>(d.tuning);
    record.drum(drum, 0, 13) = static_cast<std::int16_t>(d.key);
    record.drum(drum, 0, 14) = static_cast<std::int16_t>(d.decay);
    record.drum(drum, 0, 15) = drum == 6 || drum == 7 ? 1 : 0;  // the two hats choke each other
  }
  // Packed for the model held in the session's state.
  return Pack_Program(record, session.state().QsModel);
}

}  // namespace

// Lists the same six windows the function below opens and shoots.
QStringList drumWaveWindowNames() {
  return {windows::DrumMaster, windows::DrumEditor, windows::DrumGrid, windows::DrumVoice, windows::WaveSelect,
          windows::SampleNames};
}

void shootDrumAndWaveWindows(Application& app, const std::function<void(QWidget&)>& shoot) {
  Session& session = app.session();
  WindowRegistry& registry = app.mainWindow().registry();
  session.Load_IntoEditBuffer(drumProgram(session));
  // `QTest::qWaitFor` polls until `test::quiet` holds or its default five seconds pass, so the
  // windows open on the loaded program.
  QTest::qWaitFor([&app] { return test::quiet(app); });
  // Index 0 is Sound 1, the kit.
  session.state().CurrentSound = 0;
  session.Select_Drum(1);

  registry.open(windows::DrumMaster);
  if (auto* master = registry.windowAs<DrumMasterWindow>(windows::DrumMaster)) {
    // Puts the grid's current cell on row 1, level column, so the picture shows a chosen cell.
    master->grid()->setCurrentCell(1, DrumMasterWindow::ColLevel);
    shoot(*master);
  }
  // These two need no extra setup; each is hidden right after its shot.
  for (const QString& name : {windows::DrumEditor, windows::DrumVoice}) {
    registry.open(name);
    if (QWidget* window = registry.existing(name)) {
      shoot(*window);
      window->hide();
    }
  }
  registry.open(windows::DrumGrid);
  if (auto* gang = registry.windowAs<DrumGangWindow>(windows::DrumGrid)) {
    gang->parameterList()->setCurrentRow(0);
    shoot(*gang);
    gang->hide();
  }
  // The master window stays open while the other drum windows are shot and is hidden only here.
  if (QWidget* master = registry.existing(windows::DrumMaster)) master->hide();

  // Index 1 makes Sound 2, the normal Sound, current before the wave windows open.
  session.state().CurrentSound = 1;
  registry.open(windows::WaveSelect);
  if (QWidget* waves = registry.existing(windows::WaveSelect)) {
    shoot(*waves);
    waves->hide();
  }
  registry.show(windows::SampleNames);
  if (auto* names = registry.windowAs<SampleNamesWindow>(windows::SampleNames)) {
    // Selects the `FirstCardWaveGroup` row of the wave group list before the shot.
    names->waveGroups()->setCurrentRow(FirstCardWaveGroup);
    shoot(*names);
    names->hide();
  }
}

}  // namespace pw::gui
