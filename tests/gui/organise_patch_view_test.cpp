// The patch view `printers`: the main window's "Patch View and Print" on the user bank, printing to a PDF file
// whose text lists the programs, the patch-name script with a card box ticked, and the name exports.
#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include "core/files/bank_tables.h"
#include "core/program/program_name.h"
#include "gui/organise/patch_view_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui_harness.h"
#include "session/session.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

namespace {

// Builds 128 user-bank programs from the default dump, each passed to readdress with its slot
// number and renamed "Pad <slot>". The later checks look for exactly these names ("000 Pad 0",
// "127 Pad 127", "Pad 12"). A failed store makes QVERIFY record the failure and return from this
// helper.
void nameUserPrograms(Session& session) {
  std::vector<Bytes> bank;
  for (int slot = 0; slot < 128; ++slot) {
    Bytes item = readdress(DefaultProgramDump(), 0x00, static_cast<Byte>(slot));
    Rename_Program("Pad " + std::to_string(slot), item);
    bank.push_back(item);
  }
  QVERIFY(session.banks().storeBlock(DumpKind::Program, UserBank, bank).ok());
}

// Reads the whole file as Latin-1. A file that is missing or cannot be opened gives an empty
// string, so the caller's startsWith or contains check fails instead of reading anything.
QString fileText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// Finds a window's action by its object name, such as "mnuSaveIni" or "mnuCsv".
QAction* action(QWidget* window, const char* name) {
  return window->findChild<QAction*>(QString::fromLatin1(name));
}

}  // namespace

class OrganisePatchViewTest : public StartedAppSuite {
  Q_OBJECT

 private:
  // Names the user programs before opening the window, so the listing shows them. Returns nullptr
  // if the registry cannot open the window, if it is not a PatchViewWindow, or if it never becomes
  // exposed. Every caller checks for nullptr with QVERIFY.
  PatchViewWindow* showUserBank() {
    nameUserPrograms(program->session());
    if (!program->windows().open(windows::PatchView)) return nullptr;
    auto* window = qobject_cast<PatchViewWindow*>(program->windows().existing(windows::PatchView));
    if (window == nullptr || !QTest::qWaitForWindowExposed(window)) return nullptr;
    return window;
  }

 private Q_SLOTS:
  void theUserBankIsListedWithItsInstrumentDefinition() {
    PatchViewWindow* window = showUserBank();
    QVERIFY(window != nullptr);
    QCOMPARE(window->windowTitle(), QStringLiteral("Patch View -  Program Bank 0"));
    QVERIFY(window->textBox()->toPlainText().startsWith(QStringLiteral(" Program Bank 0\n\n000 Pad 0")));
    QVERIFY(action(window, "mnuSaveIni")->isEnabled());
    // The save action writes to the path in running.saveAs, which is the path this test reads back
    // afterwards.
    program->running.saveAs = program->home.runtimeDir() + QStringLiteral("/bank.ini");
    action(window, "mnuSaveIni")->trigger();
    // The INI is expected with CRLF line endings and a [DEVICE] section first.
    QVERIFY(fileText(program->running.saveAs).startsWith(QStringLiteral("[DEVICE]\r\nBANK=1\r\nTITLE=QS  Program Bank 0\r\n")));
  }

  void printingToAPdfFileListsThePrograms() {
    // Without pdftotext on the PATH, the PDF's text cannot be extracted, so the test is skipped.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
    PatchViewWindow* window = showUserBank();
    QVERIFY(window != nullptr);
    const QString pdf = program->home.runtimeDir() + QStringLiteral("/list.pdf");
    program->running.saveAs = pdf;
    // Where the machine has no printer the print goes to the PDF file chosen in the dialog.
    if (!window->Print()) QVERIFY(window->Print_ToPdf(pdf));
    // Print() can report success and still leave no file, so the missing file sends the print to
    // Print_ToPdf instead.
    if (!QFile::exists(pdf)) QVERIFY(window->Print_ToPdf(pdf));
    QVERIFY(fileText(pdf).startsWith(QStringLiteral("%PDF")));
    QProcess convert;
    // -layout keeps the listing's columns on one line, and "-" sends the text to standard output.
    convert.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(convert.waitForFinished(30000));
    const QString text = QString::fromUtf8(convert.readAllStandardOutput());
    // On failure, the first 400 characters of the extracted text are printed to show what was
    // found.
    QVERIFY2(text.contains(QStringLiteral("Program Bank 0")), qPrintable(text.left(400)));
    // Checks the first, a middle and the last slot, each with its three-digit zero-padded number.
    for (const char* line : {"000 Pad 0", "057 Pad 57", "127 Pad 127"})
      QVERIFY2(text.contains(QString::fromLatin1(line)), line);
  }

  void theScriptTakesTheTickedCardsAndTheExportsAreWritten() {
    PatchViewWindow* window = showUserBank();
    QVERIFY(window != nullptr);
    QTest::mouseClick(window->cardBox(1), Qt::LeftButton);  // "Card Bank A 3-4"
    QCOMPARE(window->cardBox(1)->text(), QStringLiteral("Card Bank A 3-4"));
    program->running.saveAs = program->home.runtimeDir() + QStringLiteral("/qs.txt");
    // Command1 writes the patch-name script to running.saveAs.
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    const QString script = fileText(program->running.saveAs);
    // Ticking "Card Bank A 3-4" puts cards 3 and 4 into the script, while the unticked card 1 must
    // not appear.
    QVERIFY(script.contains(QStringLiteral("[g1]        Programs Card 3 1\r\n")));
    QVERIFY(script.contains(QStringLiteral("[g1]        Programs Card 4 4\r\n")));
    QVERIFY(!script.contains(QStringLiteral("Programs Card 1 ")));
    // The entry for slot 5, with the program named by nameUserPrograms.
    QVERIFY(script.contains(QStringLiteral("[p2, 5, 0, 0]   Pad 5")));
    QVERIFY(window->textBox()->toPlainText().startsWith(QStringLiteral("[cubase parse file]")));
    program->running.saveAs = program->home.runtimeDir() + QStringLiteral("/qs.midnam");
    action(window, "mnuMidnam")->trigger();
    QVERIFY(fileText(program->running.saveAs).contains(QStringLiteral("Pad 12")));
    program->running.saveAs = program->home.runtimeDir() + QStringLiteral("/qs.csv");
    action(window, "mnuCsv")->trigger();
    // A CSV row: bank "UB", the three-digit slot, the name, then 0 and the slot number.
    QVERIFY(fileText(program->running.saveAs).contains(QStringLiteral("UB,012,Pad 12,0,12")));
  }
};

PW_GUI_TEST_MAIN(OrganisePatchViewTest)
#include "organise_patch_view_test.moc"
