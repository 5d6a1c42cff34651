/*
 * Stages the dump-all, organizer and patch view windows with items named after preset bank 1's
 * names. One program list and one mix list are built and shared. Dump-all loads an image of them
 * plus the user bank's effects through a temporary file. The organizer opens the programs as a
 * bank file and appends six slots to its destination. The patch view prints the bank's program
 * names. The bank cache is opened before any names are read, and each temporary file is removed
 * after use.
 */
#include "organise_pictures.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>

#include "core/files/bank_tables.h"
#include "core/files/dump_all.h"
#include "core/mix/mix_record.h"
#include "core/patchnames/print_list.h"
#include "core/program/program_name.h"
#include "gui/app/application.h"
#include "gui/organise/dump_all_window.h"
#include "gui/organise/organizer_window.h"
#include "gui/organise/patch_view_window.h"
#include "gui/shell/main_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/widgets/bank_grid.h"
#include "session/session.h"

namespace pw::gui {

namespace {

constexpr Bank FactoryBank{1};

// Items named after the first preset bank's factory names, so the lists read like a real bank.
std::vector<Bytes> factoryNamed(const BankTables& banks, DumpKind kind) {
  std::vector<Bytes> items;
  // One item per slot of the kind. Only programs and mixes are renamed; other kinds keep the
  // default dump's name.
  for (std::size_t slot = 0; slot < bankSlotCount(kind); ++slot) {
    const int s = static_cast<int>(slot);
    Bytes item = readdress(defaultDump(kind), userOpcodeOf(kind), static_cast<Byte>(slot));
    if (kind == DumpKind::Program) Rename_Program(banks.BankProgramNames(s, FactoryBank), item);
    if (kind == DumpKind::Mix) Rename_Mix(banks.BankMixNames(s, FactoryBank), item);
    items.push_back(item);
  }
  return items;
}

QString writeTemporary(const QString& name, const Bytes& bytes) {
  const QString file = QDir::temp().filePath(name);
  QFile out(file);
  if (out.open(QIODevice::WriteOnly)) out.write(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
  return file;
}

}  // namespace

void stageOrganiseWindowsForPictures(Application& app) {
  WindowRegistry& windows = app.mainWindow().registry();
  Session& session = app.session();
  // Opened before any name lookups below read from the cache.
  session.Open_BankCache(FactoryBank);
  const BankTables& banks = session.banks();
  const std::vector<Bytes> programs = factoryNamed(banks, DumpKind::Program);
  const std::vector<Bytes> mixes = factoryNamed(banks, DumpKind::Mix);

  if (auto* dumpAll = windows.windowAs<DumpAllWindow>(windows::DumpAll)) {
    const BankSlots slots{programs, banks.slots(UserBank).effects, mixes};
    // When no image can be built, the window is still refreshed and shown without loaded items.
    if (const auto image = buildDumpAllImage(slots, defaultDump(DumpKind::Global))) {
      const QString file = writeTemporary(QStringLiteral("patchwright-pictures._qs"), *image);
      dumpAll->manager().LoadTOLib(file.toStdString());
      // Removed right after loading, so the temporary folder keeps no trace.
      QFile::remove(file);
    }
    dumpAll->refresh();
    dumpAll->list(DumpKind::Program)->selectItem(3);
  }
  if (auto* organizer = windows.windowAs<OrganizerWindow>(windows::Organizer)) {
    Bytes bank;
    for (const Bytes& item : programs) append(bank, item);
    const QString file = writeTemporary(QStringLiteral("patchwright-pictures.qbp"), bank);
    BankOrganizer& organise = organizer->organizer();
    if (organise.Open_Path(DumpKind::Program, file.toStdString())) {
      // Appends slots 4, 0, 7, 2, 11 and 9 in that order, and only if the bank file opened.
      for (const int slot : {4, 0, 7, 2, 11, 9}) organise.Append_ToDestination(slot);
    }
    // Removed whether or not the open succeeded.
    QFile::remove(file);
    organizer->refresh();
    organizer->list(BankOrganizer::Side::Source)->selectItem(4);
  }
  if (auto* patchView = windows.windowAs<PatchViewWindow>(windows::PatchView)) {
    std::vector<std::string> names;
    for (int slot = 0; slot < static_cast<int>(ProgramSlots); ++slot)
      names.push_back(banks.BankProgramNames(slot, FactoryBank));
    // Prints a row for every program slot of preset bank 1 under that bank's title.
    patchView->Displ_PrintList(FactoryBank, programBankTitle(FactoryBank), bankGridRows(names));
    patchView->cardBox(1)->setChecked(true);
  }
}

}  // namespace pw::gui
