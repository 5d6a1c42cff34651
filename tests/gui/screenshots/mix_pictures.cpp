#include "mix_pictures.h"

#include <array>

#include "core/mix/mix_record.h"
#include "gui/app/application.h"
#include "gui/mix_editing/mix_all_channels_window.h"
#include "gui/shell/main_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "session/session.h"

namespace pw::gui {

namespace {

struct ChannelSetup {
  int program;  // in preset bank 1
  int volume;
  int pan;
  int fxLevel;
  int keyLow;
  int keyHigh;
  int octave;
};

// Piano split over a bass, strings and brass layered above, a pad, drums on channel 10.
constexpr std::array<ChannelSetup, 6> Setups{{
    {2, 92, 3, 35, 48, 127, 0},   // OctavPiano
    {41, 85, 3, 10, 0, 47, -1},   // QS Bass
    {57, 70, 1, 60, 48, 127, 0},  // J Strings
    {64, 66, 5, 40, 60, 127, 0},  // Real Brass
    {92, 58, 7, 100, 0, 127, 1},  // Xpando Pad
    {120, 88, 3, 25, 0, 127, 0},  // DM5 Drums
}};
constexpr std::array<int, 6> SetupChannels{0, 1, 2, 3, 4, 9};

}  // namespace

void stageMixWindowsForPictures(Application& app) {
  Session& session = app.session();
  MixRecord mix = session.mix();
  const std::string name = session.models().presetMixName(Bank(1), 0);
  if (!name.empty()) {
    mix.Name = name;
    mix.Name.resize(MixNameLength, ' ');
    for (int k = 0; k < MixNameLength; ++k) mix.NameCodes[k] = mixNameCode(mix.Name[static_cast<std::size_t>(k)]);
  }
  mix.FxChannel = 2;
  for (std::size_t i = 0; i < Setups.size(); ++i) {
    const ChannelSetup& s = Setups[i];
    MixChannelRow& row = mix.Channels[static_cast<std::size_t>(SetupChannels[i])];
    row[MixParam::Bank] = 1;
    row[MixParam::Program] = static_cast<std::int16_t>(s.program);
    row[MixParam::Enable] = 1;
    row[MixParam::Volume] = static_cast<std::int16_t>(s.volume);
    row[MixParam::Pan] = static_cast<std::int16_t>(s.pan);
    row[MixParam::FxLevel] = static_cast<std::int16_t>(s.fxLevel);
    row[MixParam::KeyLow] = static_cast<std::int16_t>(s.keyLow);
    row[MixParam::KeyHigh] = static_cast<std::int16_t>(s.keyHigh);
    row[MixParam::Octave] = static_cast<std::int16_t>(s.octave);
    row[MixParam::Output] = 0;
  }
  mix.Channels[9][MixParam::FxBus] = 1;
  session.Load_IntoEditBuffer(Pack_Mix(mix));
  session.Name_MixChannels();  // the staging runs in Program mode, where a loaded mix leaves the names alone
  session.Select_Channel(1);
  WindowRegistry& windows = app.mainWindow().registry();
  if (auto* gang = windows.windowAs<MixAllChannelsWindow>(windows::MixAllChannels)) {
    gang->Choose_Entry(MixAllChannelsWindow::VolumeEntry);
  }
}

}  // namespace pw::gui
