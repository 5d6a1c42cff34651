/*
 * Sets up the drum and performance windows for their pictures. It names sixteen drum pads and
 * gives them notes, runs one calibration, and feeds the drum module a trigger setup and then a
 * program built here. It also sets the sixteen channel mixer sliders and two joystick controller
 * sliders.
 */
#include "drum_performance_pictures.h"

#include <QListWidget>
#include <QSlider>
#include <array>
#include <string>

#include "core/dm/dm_tables.h"
#include "gui/app/application.h"
#include "gui/drum_module/drum_calibration_window.h"
#include "gui/performance/channel_mixer_window.h"
#include "gui/performance/joystick_window.h"
#include "gui/performance/note_input.h"
#include "gui/shell/main_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/widgets/field_slider.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// A drum module's program buffer and trigger setup as a module might send them: a kit name, General MIDI drum
// notes and sensible gains.
Bytes moduleProgram() {
  // Header bytes, a fourteen-character name and a root note of 60; every note after it is stored
  // as its offset from 36, as 38 stored as 2.
  Bytes m{0xF0, 0x00, 0x00, 0x0E, 0x13, 0x00, 0x42};
  const std::string name = "Studio Rock   ";
  m.insert(m.end(), name.begin(), name.end());
  m.push_back(60);  // root note
  m.push_back(46 - 36);
  m.push_back(44 - 36);
  for (const int note : {36, 38, 40, 42, 46, 48, 45, 43, 49, 51, 37, 39}) m.push_back(static_cast<Byte>(note - 36));
  while (m.size() < DmProgramDumpLength - 2) m.push_back(0);
  m.push_back(0);
  m.push_back(0xF7);
  return m;
}

Bytes moduleSetup() {
  Bytes m{0xF0, 0x00, 0x00, 0x0E, 0x13, 0x00, 0x46};
  // One byte per trigger (60 + 3t) comes first, then four bytes per trigger: t % 8, 20 + t, 10 +
  // 2t and 40 + t. Trigger 2 gives 66, then 2, 22, 14 and 42.
  for (int t = 0; t < DmTriggerCount; ++t) m.push_back(static_cast<Byte>(60 + 3 * t));
  for (int t = 0; t < DmTriggerCount; ++t) {
    m.push_back(static_cast<Byte>(t % 8));
    m.push_back(static_cast<Byte>(20 + t));
    m.push_back(static_cast<Byte>(10 + 2 * t));
    m.push_back(static_cast<Byte>(40 + t));
  }
  m.push_back(0);
  m.push_back(0xF7);
  return m;
}

}  // namespace

void stageDrumAndPerformanceWindowsForPictures(Application& app) {
  Session& session = app.session();
  MainWindow& main = app.mainWindow();
  DrumPads& pads = app.noteInput().pads();
  constexpr std::array<const char*, DrumPadCount> names{
      "Kick",  "Snare", "Snare Rim", "HiHat Cl", "HiHat Op", "Tom 1",    "Tom 2",   "Tom 3",
      "Crash", "Ride",  "Stick",     "Clap",     "Pedal",    "Pedal Op", "Cowbell", "Tamb"};
  constexpr std::array<int, DrumPadCount> notes{36, 38, 40, 42, 46, 48, 45, 43, 49, 51, 37, 39, 44, 46, 56, 54};
  // Each pad takes its name and note from the two tables at the same index, with channel 9.
  for (std::size_t i = 0; i < pads.size(); ++i) pads[i] = {.Name = names[i], .Note = notes[i], .Channel = 9};
  if (auto* calibration = main.registry().windowAs<DrumCalibrationWindow>(windows::DrumCalibration)) {
    calibration->Show_Pads();
    calibration->Calib(38, 104);
  }
  session.dm().Receive(moduleSetup());
  session.dm().Receive(moduleProgram());

  if (auto* mixer = main.registry().windowAs<ChannelMixerWindow>(windows::ChannelMixer)) {
    constexpr std::array<int, 16> levels{100, 96, 110, 88, 127, 92, 80, 104, 70, 118, 90, 84, 100, 64, 76, 98};
    // Sets the inner QSlider of each of the 16 channel sliders.
    for (int c = 0; c < 16; ++c) mixer->slider(c)->slider()->setValue(levels[static_cast<std::size_t>(c)]);
  }
  if (auto* joystick = main.registry().windowAs<JoystickWindow>(windows::Joystick)) {
    joystick->controllerSlider(0)->slider()->setValue(90);
    joystick->controllerSlider(1)->slider()->setValue(40);
  }
}

}  // namespace pw::gui
