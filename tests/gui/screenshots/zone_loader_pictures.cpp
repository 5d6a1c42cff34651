/*
 * Stages and shoots the two keyboard zone windows and the Mix Loader. It sets zones for the four
 * program Sounds, and enable flags and zones for sixteen mix channels, then shoots each window
 * under its registry name. It builds a mix-with-programs unit from the current mix and effects (or
 * their defaults), sixteen captured programs, and rewritten bank and program numbers. The unit is
 * written to a temporary .qmp file and preloaded into the Mix Loader. zoneAndLoaderWindowNames
 * lists these three windows so the generic pass in screenshots.cpp skips them.
 */
#include "zone_loader_pictures.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include "core/files/item_file.h"
#include "core/files/mix_with_programs.h"
#include "core/mix/mix_record.h"
#include "core/sysex/catalogue.h"
#include "gui/app/application.h"
#include "gui/keyboard_zones/keyboard_zones_window.h"
#include "gui/mix_loader/mix_loader_window.h"
#include "gui/shell/main_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "session/keyboard_zones.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// Up to sixteen programs captured from a real instrument, in channel order (the default program where none is).
std::array<Bytes, 16> capturedPrograms() {
  // Channel c reads the file numbered c + 1, so channel 0 reads qs61-edit-buffer-1.syx and channel
  // 15 reads -16. A missing file, or one of the wrong length, gives the default program. Each dump
  // is readdressed as an edit program dump for c + 1.
  std::array<Bytes, 16> programs;
  const QDir captures(QStringLiteral(PW_SHARED_DIR "/fixtures/real"));
  for (int c = 0; c < 16; ++c) {
    QFile file(captures.filePath(QStringLiteral("qs61-edit-buffer-%1.syx").arg(c + 1)));
    Bytes dump;
    if (file.open(QIODevice::ReadOnly)) {
      const QByteArray bytes = file.readAll();
      dump.assign(bytes.begin(), bytes.end());
    }
    if (dump.size() != ProgramDumpLength) dump = DefaultProgramDump();
    programs[static_cast<std::size_t>(c)] =
        readdress(dump, static_cast<Byte>(Opcode::EditProgramDump), static_cast<Byte>(c + 1));
  }
  return programs;
}

void stageProgramZones(Session& session) {
  // A split keyboard: bass left, piano right, a pad over the middle and a bell on top.
  const std::array<ZoneRange, 4> zones{ZoneRange{0, 59}, ZoneRange{60, 127}, ZoneRange{36, 84}, ZoneRange{72, 108}};
  KeyboardZones program(session, ZoneSet::ProgramSounds);
  // Each Sound gets its low limit, then its high limit, from the matching entry of zones.
  for (int sound = 0; sound < 4; ++sound) {
    program.Set_Limit(sound, ZoneEnd::Low, zones[static_cast<std::size_t>(sound)].low);
    program.Set_Limit(sound, ZoneEnd::High, zones[static_cast<std::size_t>(sound)].high);
  }
}

void stageMixZones(Session& session) {
  KeyboardZones mix(session, ZoneSet::MixChannels);
  for (int channel = 0; channel < 16; ++channel) {
    // Channels 4, 9 and 14 (channel % 5 == 4) are disabled; the other thirteen are enabled.
    session.Send_MixParam(channel, MixParam::Enable, channel % 5 == 4 ? 0 : 1);
    // Low stays in 0..59 and high in 60..127, so low is always below high. For example, channel 6
    // gives low 42 and high 60 + 66 = 126, and channel 7 gives low 49 and high 60 + 77 % 68 = 69.
    mix.Set_Limit(channel, ZoneEnd::Low, (channel * 7) % 60);
    mix.Set_Limit(channel, ZoneEnd::High, 60 + (channel * 11) % 68);
  }
}

}  // namespace

QStringList zoneAndLoaderWindowNames() { return {windows::ProgramZones, windows::MixZones, windows::MixLoader}; }

void shootZoneAndLoaderPictures(Application& app, const std::function<void(QWidget&, const QString&)>& shoot) {
  WindowRegistry& windows = app.mainWindow().registry();
  Session& session = app.session();

  stageProgramZones(session);
  if (auto* zones = windows.windowAs<KeyboardZonesWindow>(windows::ProgramZones)) {
    zones->show();
    // Row 2 is selected before Show_Zones draws the zones, so the picture shows a selected row.
    zones->zones().Select_Row(2);
    zones->Show_Zones();
    shoot(*zones, windows::ProgramZones);
    zones->hide();
  }

  stageMixZones(session);
  // The current channel is set before the mix zones window is shown.
  session.state().CurrentChannel = 2;
  if (auto* zones = windows.windowAs<KeyboardZonesWindow>(windows::MixZones)) {
    zones->show();
    // Check1 is turned on only for the picture and turned off again before the window is hidden.
    zones->findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
    zones->set_Kval(48, 96);
    shoot(*zones, windows::MixZones);
    zones->findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(false);
    zones->hide();
  }

  // A unit of the current mix, sixteen real programs and the current effects, loaded as a file is.
  MixWithPrograms unit{
      .mix = session.state().MixBuffer, .programs = capturedPrograms(), .effects = session.state().EffectsBuffer};
  // Buffers that are not full length are replaced by the defaults before Decode_Mix reads them.
  if (unit.mix.size() != MixDumpLength) unit.mix = DefaultMixDump();
  if (unit.effects.size() != EffectsDumpLength) unit.effects = DefaultEffectsDump();
  MixRecord mix;
  Decode_Mix(unit.mix, mix);
  for (int c = 0; c < 16; ++c) {
    // Bank is 2 where c % 3 == 2 and 0 otherwise; program is c for the first eight channels and 20
    // + c after. For example, channel 5 gets bank 2 and program 5, and channel 10 gets bank 0 and
    // program 30.
    mix.Channels[static_cast<std::size_t>(c)][MixParam::Bank] = static_cast<std::int16_t>(c % 3 == 2 ? 2 : 0);
    mix.Channels[static_cast<std::size_t>(c)][MixParam::Program] = static_cast<std::int16_t>(c < 8 ? c : 20 + c);
  }
  // The edited record is packed back into bytes before the rename, so the name is written into the
  // packed mix.
  unit.mix = Pack_Mix(mix);
  (void)Rename_Mix("Live Split", unit.mix);
  // QTemporaryDir deletes the folder and the file when it goes out of scope at the end of the
  // function, after the loader has read them.
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("Live Split.qmp"));
  if (auto* loader = windows.windowAs<MixLoaderWindow>(windows::MixLoader);
      loader != nullptr && Write_WholeFile(file.toStdString(), Build_MixWithPrograms(unit)).ok()) {
    // The loader is shown and preloaded only when the file was written; non-modal, so it does not
    // block input to other windows.
    loader->setWindowModality(Qt::NonModal);
    loader->show();
    loader->PRE_LOAD_ALL(file);
    shoot(*loader, windows::MixLoader);
    loader->hide();
  }
}

}  // namespace pw::gui
