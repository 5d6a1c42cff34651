/*
 * Writes small library files into the session's data folder and loads them into the program, mix,
 * effects and sound library windows, each then showing its first file with item 2 selected.
 * Program and mix records are default dumps readdressed to consecutive slots and renamed after a
 * preset bank's names. Effects records carry descriptions built from those names. Sound records
 * come from copying Sounds through the session's sound clipboard. The second file of each of the
 * last two windows is a leading slice of the first.
 */
#include "library_pictures.h"

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <string>
#include <vector>

#include "core/files/bank_tables.h"
#include "core/files/file_kinds.h"
#include "core/files/library_items.h"
#include "core/mix/mix_record.h"
#include "core/program/program_name.h"
#include "core/sysex/catalogue.h"
#include "core/util/text.h"
#include "gui/app/application.h"
#include "gui/library/library_window.h"
#include "gui/shell/main_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/widgets/bank_grid.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// Returns the path whether or not the write succeeded.
QString writeFile(const QDir& folder, const QString& name, const Bytes& content) {
  const QString path = folder.filePath(name);
  QFile file(path);
  if (file.open(QIODevice::WriteOnly))
    file.write(reinterpret_cast<const char*>(content.data()), qsizetype(content.size()));
  return path;
}

// `count` programs of a preset bank, each named as the factory names it.
Bytes presetPrograms(BankTables& banks, Bank bank, int first, int count) {
  (void)banks.Open_BankCache(bank);
  Bytes file;
  for (int slot = first; slot < first + count; ++slot) {
    // Readdressed as a user program dump to `slot - first`, so `presetPrograms(banks, Bank(2), 20,
    // 30)` takes names from slots 20..49 and addresses them 0..29.
    Bytes program = readdress(DefaultProgramDump(), static_cast<Byte>(Opcode::UserProgramDump), Byte(slot - first));
    Rename_Program(banks.BankProgramNames(slot, bank), program);
    append(file, program);
  }
  return file;
}

Bytes presetMixes(BankTables& banks, Bank bank, int count) {
  (void)banks.Open_BankCache(bank);
  Bytes file;
  for (int slot = 0; slot < count; ++slot) {
    // Mixes always start at slot 0 and are addressed to their own slot number.
    Bytes mix = readdress(DefaultMixDump(), 0x0E, Byte(slot));
    (void)Rename_Mix(banks.BankMixNames(slot, bank), mix);
    append(file, mix);
  }
  return file;
}

void showFirstFile(WindowRegistry& registry, const QString& name, const QStringList& paths) {
  auto* window = registry.windowAs<LibraryWindow>(name);
  if (window == nullptr) return;
  // Every path is loaded in order; then file 0 is selected, item 2 is chosen and the grid is
  // scrolled to its left edge.
  for (const QString& path : paths) window->LoadTOLib(path);
  window->Select_File(0);
  window->grid()->selectItem(2);
  window->grid()->horizontalScrollBar()->setValue(0);
}

}  // namespace

void stageLibraryWindowsForPictures(Application& app) {
  Session& session = app.session();
  BankTables& banks = session.banks();
  const QDir folder(QString::fromStdString(session.paths().dataFolder.string()));
  WindowRegistry& registry = app.mainWindow().registry();

  showFirstFile(registry, windows::ProgramLibrary,
                {writeFile(folder, QStringLiteral("Preset 1 Favourites.qlp"), presetPrograms(banks, Bank(1), 0, 40)),
                 writeFile(folder, QStringLiteral("Preset 2 Pads.qlp"), presetPrograms(banks, Bank(2), 20, 30)),
                 writeFile(folder, QStringLiteral("Preset 3 Basses.qlp"), presetPrograms(banks, Bank(3), 40, 25))});
  showFirstFile(registry, windows::MixLibrary,
                {writeFile(folder, QStringLiteral("Preset Mixes.qlm"), presetMixes(banks, Bank(1), 40)),
                 writeFile(folder, QStringLiteral("Song Mixes.qlm"), presetMixes(banks, Bank(2), 12))});

  Bytes effects;
  for (int slot = 0; slot < 24; ++slot) {
    // For slot 3, for example, the description reads "Reverb for <slot 3's name without trailing
    // spaces> (preset 1, 3)".
    const std::string description =
        "Reverb for " + withoutTrailingSpaces(banks.BankProgramNames(slot, Bank(1))) + " (preset 1, " + std::to_string(slot) + ")";
    append(effects, effectsLibraryRecord(description, DefaultEffectsDump()));
  }
  showFirstFile(registry, windows::EffectsLibrary,
                {writeFile(folder, QStringLiteral("Hall Effects.lfx"), effects),
                 writeFile(folder, QStringLiteral("Stage Effects.lfx"), Bytes(effects.begin(), effects.begin() + 168 * 6))});

  Bytes sounds;
  for (int sound = 0; sound < 4; ++sound) {
    // A Sound whose copy fails or leaves the clipboard empty is left out of the file.
    if (session.Copy_BankSound(DefaultProgramDump(), sound) && session.soundClipboard().entry)
      append(sounds, bytesOf(*session.soundClipboard().entry));
  }
  showFirstFile(registry, windows::SoundLibrary,
                {writeFile(folder, QStringLiteral("Layer Sounds.qls"), sounds),
                 writeFile(folder, QStringLiteral("Drum Sounds.qls"), Bytes(sounds.begin(), sounds.begin() + 240))});
}

}  // namespace pw::gui
