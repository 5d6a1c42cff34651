#include "organise_pictures.h"

#include <QDir>
#include <QFile>

#include "core/files/bank_tables.h"
#include "core/files/dump_all.h"
#include "gui/app/application.h"
#include "gui/organise/dump_all_window.h"
#include "gui/organise/organizer_window.h"
#include "gui/organise/patch_view_window.h"
#include "gui/shell/main_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/widgets/bank_grid.h"
#include <QCheckBox>
#include "session/session.h"

namespace pw::gui {

void stageOrganiseWindowsForPictures(Application& app) {
  WindowRegistry& windows = app.mainWindow().registry();
  Session& session = app.session();
  if (auto* dumpAll = windows.windowAs<DumpAllWindow>(windows::DumpAll)) {
    dumpAll->manager().Load_FromUserBanks();
    dumpAll->refresh();
    dumpAll->list(DumpKind::Program)->selectItem(3);
  }
  if (auto* organizer = windows.windowAs<OrganizerWindow>(windows::Organizer)) {
    // The user bank as a bank file, opened as the source; a few of its programs already in the destination.
    const QString file = QDir::temp().filePath(QStringLiteral("patchwright-pictures.qbp"));
    Bytes bank;
    for (const Bytes& item : session.banks().slots(UserBank).programs) append(bank, item);
    QFile out(file);
    if (out.open(QIODevice::WriteOnly)) {
      out.write(reinterpret_cast<const char*>(bank.data()), qsizetype(bank.size()));
      out.close();
    }
    BankOrganizer& organise = organizer->organizer();
    if (organise.Open_Path(DumpKind::Program, file.toStdString())) {
      for (const int slot : {4, 0, 7, 2, 11, 9}) organise.Append_ToDestination(slot);
    }
    QFile::remove(file);
    organizer->refresh();
    organizer->list(BankOrganizer::Side::Source)->selectItem(4);
  }
  if (auto* patchView = windows.windowAs<PatchViewWindow>(windows::PatchView)) {
    patchView->Show_CurrentBank();
    patchView->cardBox(1)->setChecked(true);
  }
}

}  // namespace pw::gui
