/*
 * Builds and photographs the two compare windows through the shoot callback. shootBankCompare
 * gives the user program bank factory names, writes those programs with a few changes to a
 * temporary bank file, makes the file chooser return that file, and compares the bank against it
 * with row 6 selected; it restores the chooser afterwards. shootItemCompare compares the mix being
 * edited against a changed copy in the item compare window. Each returns without a picture when a
 * step fails.
 */
#include "bank_compare_pictures.h"

#include <QDir>
#include <QTableView>
#include <algorithm>
#include <functional>

#include "core/files/bank_tables.h"
#include "core/mix/mix_fields.h"
#include "core/mix/mix_record.h"
#include "core/program/program_name.h"
#include "core/program/program_record.h"
#include "core/util/atomic_file.h"
#include "gui/app/application.h"
#include "gui/app/qt_user_interface.h"
#include "gui/banks/bank_compare_window.h"
#include "gui/shell/main_window.h"
#include "gui/shell/shell.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/sound_editing/compare_view.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// Sound Enable of the first `sounds` Sounds turned over: a change every Sound mode compares.
void toggleSounds(Bytes& dump, int sounds) {
  // If the dump does not unpack, it is left as it was; otherwise it is repacked and given back its
  // original bytes at indexes 5 and 6.
  ProgramRecord record;
  if (!Unpack_Program(dump, record)) return;
  for (int sound = 0; sound < sounds; ++sound)
    record.sound(sound, SoundEnableField) = static_cast<std::int16_t>(1 - record.sound(sound, SoundEnableField));
  dump = readdress(Pack_Program(record, 1), dump[5], dump[6]);
}

}  // namespace

void shootBankCompare(Application& app, const std::function<void(QWidget&)>& shoot) {
  Session& session = app.session();
  BankTables& banks = session.banks();
  (void)banks.Open_BankCache(UserBank);
  // The instrument's user bank as received, under the factory names of the first preset bank.
  for (int slot = 0; slot < int(ProgramSlots); ++slot) {
    // Empty slots are skipped and stay as they are.
    Bytes program = banks.BankPrograms(slot, UserBank);
    if (program.empty()) continue;
    Rename_Program(banks.BankProgramNames(slot, Bank(1)), program);
    (void)banks.setProgram(UserBank, slot, program);
  }
  std::vector<Bytes> items(banks.slots(UserBank).programs.begin(), banks.slots(UserBank).programs.end());
  // Items 1, 4, 6 and 9 are changed below, so a bank with fewer than ten programs gives no
  // picture.
  if (items.size() < 10) return;
  Rename_Program("Warm Pad 2", items[1]);
  toggleSounds(items[4], 1);
  toggleSounds(items[6], 4);
  Rename_Program("Old Strngs", items[9]);
  Bytes file;
  // The bank file is the programs laid end to end in slot order.
  for (const Bytes& item : items) append(file, item);
  const std::filesystem::path path = std::filesystem::path(QDir::tempPath().toStdString()) / "Studio Bank.qbp";
  if (!writeFileAtomically(path, file)) return;

  QtUserInterface& ui = app.ui();
  // Swaps in a chooser that always answers with the written file and keeps the old one to restore.
  const auto chooser = std::exchange(ui.chooseFile, [path](const FileDialogRequest&) { return std::optional(path); });
  if (auto* window = app.mainWindow().registry().windowAs<BankCompareWindow>(windows::BankCompare)) {
    if (window->Compare_Bank(DumpKind::Program, UserBank, QStringLiteral("User"))) {
      window->resize(820, 520);
      // Row 6 is the program with four Sounds turned over.
      window->table()->selectRow(6);
      shoot(*window);
      window->hide();
    }
  }
  // Restored whether or not a picture was taken.
  ui.chooseFile = chooser;
}

void shootItemCompare(Application& app, const std::function<void(QWidget&)>& shoot) {
  Session& session = app.session();
  const Bytes& edited = session.state().MixBuffer;
  if (edited.size() != MixDumpLength) return;
  MixRecord mix;
  Decode_Mix(edited, mix);
  // The same mix with the drums louder, the bass to the left and the pad an octave up.
  mix.Channels[9][MixParam::Volume] = static_cast<std::int16_t>(std::min(99, mix.Channels[9][MixParam::Volume] + 12));
  mix.Channels[1][MixParam::Pan] = static_cast<std::int16_t>(std::max(0, mix.Channels[1][MixParam::Pan] - 2));
  mix.Channels[3][MixParam::Octave] = static_cast<std::int16_t>(mix.Channels[3][MixParam::Octave] + 1);
  const Bytes other = readdress(Pack_Mix(mix), edited[5], edited[6]);
  MainWindow& main = app.mainWindow();
  // Compare_GridItems takes a Shell, built here from the application's parts.
  const Shell shell{session, app.ui(), app.noteInput(), main, main.registry()};
  const QString name = QString::fromStdString(Mix_Name(edited)).trimmed();
  // Both items carry the mix's trimmed name, labelled as user slots 000 and 001.
  if (!Compare_GridItems(shell, LibraryKind::Mixes, {edited, other},
                         {QStringLiteral("U 000 %1").arg(name), QStringLiteral("U 001 %1").arg(name)}))
    return;
  if (QWidget* window = main.registry().existing(windows::ItemCompare)) {
    window->resize(640, 300);
    shoot(*window);
    window->hide();
  }
}

}  // namespace pw::gui
