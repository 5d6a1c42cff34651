/*
 * Stages the genetics window, bred from two user-bank programs with three kids kept, and the seek
 * window, after searching a folder tree written from the user bank. Each step looks its window up
 * in the registry and returns without action when the window is missing. The seek step writes its
 * files before pointing the window at their root, then pumps events until the search ends or five
 * seconds pass.
 */
#include "librarian_pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>

#include "core/files/bank_tables.h"
#include "gui/app/application.h"
#include "gui/genetics/genetics_window.h"
#include "gui/seek/seek_window.h"
#include "gui/shell/main_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "session/session.h"

namespace pw::gui {

namespace {

void stageGenetics(WindowRegistry& windows) {
  auto* genetics = windows.windowAs<GeneticsWindow>(windows::Genetics);
  if (genetics == nullptr) return;
  genetics->show();
  // Two factory-named programs of the user bank (the slots before them hold the sound editor pictures' captures,
  // whose names test the edges of the character set).
  for (const auto& [which, row] : {std::pair{GeneticsList::Mommy, 19}, std::pair{GeneticsList::Daddy, 22}}) {
    // The list row and the lab pick are set together, so the window's selection and the lab's
    // parent agree.
    genetics->listOf(which)->setCurrentRow(row);
    genetics->lab().Pick(which, static_cast<std::size_t>(row));
  }
  if (auto* seed = genetics->findChild<QLineEdit*>(QStringLiteral("Seed"))) {
    // `setText` does not emit `textEdited` (Qt emits that only for user edits), so it is emitted
    // by hand to let the window react as it would to typing.
    seed->setText(QStringLiteral("20261213"));
    Q_EMIT seed->textEdited(seed->text());
  }
  if (auto* mix = genetics->findChild<QPushButton*>(QStringLiteral("SSCommand1_0"))) mix->click();
  QListWidget* kids = genetics->listOf(GeneticsList::Kids);
  // Rows 3, 17 and 42 are each made current and kept, so the brood needs at least 43 kids for all
  // three to exist.
  for (int row : {3, 17, 42}) {
    kids->setCurrentRow(row);
    if (auto* keep = genetics->findChild<QPushButton*>(QStringLiteral("KeepKid"))) keep->click();
  }
  // Row 42 is made current again after the keep clicks, so the picture shows it selected.
  kids->setCurrentRow(42);
}

// A folder of libraries and banks as a user keeps them, each file made of the user bank's programs.
QString stageLibraryFolders(Session& session) {
  const QString root = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                       QStringLiteral("/patchwright-pictures/Sounds");
  Bytes bank;
  // Concatenates every slot's program from the user bank, in slot order.
  for (int slot = 0; slot < int(ProgramSlots); ++slot) {
    const Bytes& program = session.banks().BankPrograms(slot, UserBank);
    bank.insert(bank.end(), program.begin(), program.end());
  }
  // The first twelve programs. The slice assumes each entry is `ProgramDumpLength` bytes and that
  // the bank holds at least twelve.
  const Bytes library(bank.begin(), bank.begin() + 12 * static_cast<std::ptrdiff_t>(ProgramDumpLength));
  const std::pair<const char*, const Bytes*> files[] = {
      {"Banks/Factory/user-2026.qbp", &bank},       {"Banks/Gig/set-a.qbp", &bank},
      {"Libraries/Pads/warm pads.qlp", &library},   {"Libraries/Leads/leads.qlp", &library},
      {"Libraries/Leads/mono leads.qlp", &library}, {"Genetics/brood 1.qlp", &library},
  };
  for (const auto& [name, content] : files) {
    const QString path = root + QLatin1Char('/') + QString::fromLatin1(name);
    // Creates the parent folders, such as Banks/Factory, before the file is opened.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A file that cannot be opened is skipped without a message.
    if (file.open(QIODevice::WriteOnly))
      file.write(reinterpret_cast<const char*>(content->data()), qint64(content->size()));
  }
  return root;
}

void stageSeek(WindowRegistry& windows, Session& session) {
  auto* seek = windows.windowAs<SeekWindow>(windows::Seek);
  if (seek == nullptr) return;
  // Sets the kind before the folder and shows the window before searching.
  seek->openFor(SeekKind::Programs);
  seek->setFolder(stageLibraryFolders(session));
  seek->show();
  if (auto* search = seek->findChild<QPushButton*>(QStringLiteral("cmdSearch"))) search->click();
  QElapsedTimer clock;
  clock.start();
  while (seek->searching() && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  // Row 1 is chosen only when at least two files were found.
  if (auto* found = seek->findChild<QListWidget*>(QStringLiteral("lstFoundFiles")); found && found->count() > 1) {
    found->setCurrentRow(1);
  }
  seek->setWindowModality(Qt::NonModal);
}

}  // namespace

// Genetics is staged first, then seek; the seek step needs the session for the user bank's
// programs.
void stageLibrarianWindowsForPictures(Application& app) {
  WindowRegistry& windows = app.mainWindow().registry();
  stageGenetics(windows);
  stageSeek(windows, app.session());
}

}  // namespace pw::gui
