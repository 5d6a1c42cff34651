// The main window against the virtual instrument: mode switches and what they send, ON-LINE and OFF-LINE, saving
// while OFF-LINE, the model menu, what is hidden before the first mode switch, and accessible names.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTextBrowser>
#include <QToolBar>

#include "core/global/global_fields.h"
#include "core/program/program_name.h"
#include "core/sysex/catalogue.h"
#include "core/sysex/edit_message.h"
#include "gui/app/qt_user_interface.h"
#include "gui/shell/help_window.h"
#include "gui/shell/main_window.h"
#include "gui/shell/panel_bar.h"
#include "gui/shell/status_fields.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui_harness.h"
#include "session/session.h"
#include "virtualqs/virtual_qs.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

namespace {

// What the virtual instrument received since its log was last cleared.
std::vector<Bytes> received(VirtualQs& device) {
  // Keeps only the messages that went into the instrument, in log order, so tests can index them
  // by position; anything the instrument sent back is dropped.
  std::vector<Bytes> messages;
  for (const VirtualQsLogEntry& entry : device.log()) {
    if (entry.direction == VirtualQsLogEntry::Direction::In) {
      messages.push_back(entry.message);
    }
  }
  return messages;
}

// Bytes are compared as spaced hex strings so that a failing QCOMPARE prints both sides readably.
QString hex(const Bytes& bytes) { return QString::fromStdString(hexSpaced(bytes)); }

}  // namespace

// Each private slot is run by QtTest as one test case, and each reaches the running application
// through program.
class MainWindowTest : public StartedAppSuite {
  Q_OBJECT

 private Q_SLOTS:
  void f6InProgramModeSendsModeSelectProgramSelectGlobalAndMixRequestsInOrder();
  void offLineTwiceShowsOneMessageAndRestoresTheCaption();
  void savingTheCurrentProgramOffLineWritesTheBufferWithoutMidi();
  void anotherModelTellsTheUserToRestartAndKeepsTheChoice();
  void dataMenusAndPanelBarStayHiddenUntilTheFirstModeSwitch();
  void entriesOfWindowsNobodyRegisteredStayVisibleAndDisabled();
  void everyControlOfTheMainWindowHasAnAccessibleName();
  void choosingAMixChannelAsksForItsProgram();
  void noteKeysPlayAfterAMenuWasLeftWithEscape();
  void theTutorialOpensInTheBrowserOrElseInTheHelpViewer();
  void aLoadOrTransmitReplacesAnEarlierErrorWithWhatItDid();
  void aStatusTooLongForItsFieldEndsAtAWordAndShowsWholeInItsTooltip();
  void theLoadDialogOpensATypedPathOfAnyAcceptedKind();
};

void MainWindowTest::f6InProgramModeSendsModeSelectProgramSelectGlobalAndMixRequestsInOrder() {
  MainWindow& main = program->app().mainWindow();
  VirtualQs& device = *program->app().virtualQs();
  QVERIFY(program->enterMode(QsMode::Program));
  // Cleared after entering Program mode, so only what F6 causes is counted below.
  device.clearLog();

  main.activateWindow();
  // F6 in Program mode switches to Mix mode; the first message checked below is the Mix mode
  // select.
  QTest::keyClick(&main, Qt::Key_F6);
  // Waits until the application has nothing left to send before the log is read.
  QTRY_VERIFY(quiet(program->app()));

  const std::vector<Bytes> sent = received(device);
  // At least four, because more messages may follow the ones checked; on failure the message gives
  // the count.
  QVERIFY2(sent.size() >= 4, qPrintable(QString::number(sent.size())));
  QCOMPARE(hex(sent[0]), hex(modeSelect(QsMode::Mix)));
  // The second message must first decode as an edit message at all, before its exact bytes are
  // compared.
  const std::optional<DecodedEdit> programSelect = Decode_EditMessage(sent[1]);
  QVERIFY(programSelect.has_value());
  const std::optional<EditAddress> address = globalEditAddress(GlobalParam::ProgramSelect);
  QVERIFY(address.has_value());
  // The program select value is the global channel plus two: with GlobalChannel 0 the edit carries
  // 2.
  QCOMPARE(hex(sent[1]), hex(Build_EditMessage(*address, program->app().session().state().GlobalChannel + 2)));
  QCOMPARE(hex(sent[2]), hex(globalRequest()));
  QCOMPARE(hex(sent[3]), hex(mixRequest(MixEditBufferNumber)));
  // The session has followed the switch, and the Mix menu is now shown.
  QVERIFY(program->app().session().state().EditMode == QsMode::Mix);
  QVERIFY(main.menu(QStringLiteral("mnuMix"))->menuAction()->isVisible());
}

void MainWindowTest::offLineTwiceShowsOneMessageAndRestoresTheCaption() {
  MainWindow& main = program->app().mainWindow();
  QAction* entry = main.action(QStringLiteral("mnuOnLine"));
  // The caption names the state the entry switches to, so it reads OFF-LINE while ON-LINE.
  QCOMPARE(entry->text(), QStringLiteral("OFF-LINE"));

  entry->trigger();
  QCOMPARE(entry->text(), QStringLiteral("ON-LINE"));
  QVERIFY(program->app().session().state().offLine());
  // Boxes are counted by their kind "Mesx"; going OFF-LINE shows exactly one.
  QCOMPARE(program->running.boxes.count(QStringLiteral("Mesx")), 1);
  QCOMPARE(program->running.boxes.shown.back().text,
           QStringLiteral(" Patchwright set to OFF-LINE mode.\nNo messages will be sent to QS!"));

  entry->trigger();
  QCOMPARE(entry->text(), QStringLiteral("OFF-LINE"));
  QVERIFY(!program->app().session().state().offLine());
  // Still one box: coming back ON-LINE shows no message of its own.
  QCOMPARE(program->running.boxes.count(QStringLiteral("Mesx")), 1);
}

void MainWindowTest::savingTheCurrentProgramOffLineWritesTheBufferWithoutMidi() {
  MainWindow& main = program->app().mainWindow();
  Session& session = program->app().session();
  VirtualQs& device = *program->app().virtualQs();
  QVERIFY(program->enterMode(QsMode::Program));
  // Copied before the save, because the file written must match these bytes exactly.
  const Bytes buffer = session.state().ProgramBuffer[0];
  QCOMPARE(buffer.size(), ProgramDumpLength);

  // Goes OFF-LINE before the log is cleared, so whatever the toggle itself sends is not counted.
  main.Toggle_OnLine();
  device.clearLog();
  // The path the save writes to; the file is opened from there and compared afterwards.
  program->running.saveAs = QDir(program->home.dataDir()).filePath(QStringLiteral("saved.qsp"));
  main.action(QStringLiteral("mnuProgramSave"))->trigger();
  QTRY_VERIFY(quiet(program->app()));

  QFile saved(program->running.saveAs);
  QVERIFY(saved.open(QIODevice::ReadOnly));
  const QByteArray bytes = saved.readAll();
  // The file holds the buffer byte for byte, with nothing added before or after it.
  QCOMPARE(hex(Bytes(bytes.begin(), bytes.end())), hex(buffer));
  QVERIFY2(received(device).empty(), "nothing may be sent while OFF-LINE");
  // The status names the file without its folder.
  QCOMPARE(program->app().ui().lastStatus(), QStringLiteral(" Saved to disk: saved.qsp"));
}

void MainWindowTest::anotherModelTellsTheUserToRestartAndKeepsTheChoice() {
  MainWindow& main = program->app().mainWindow();
  // Model 0 is checked at the start, and the title matches it.
  QVERIFY(main.action(QStringLiteral("mnuModel0"))->isChecked());
  QCOMPARE(main.windowTitle(), QStringLiteral("Patchwright (QS7,8 or QSR)"));
  QVERIFY(main.isVisible());

  // Choosing model 2 shows one message and hides the main window, and the choice is written to the
  // settings file.
  main.action(QStringLiteral("mnuModel2"))->trigger();

  QCOMPARE(program->running.boxes.count(QStringLiteral("Mesx")), 1);
  QCOMPARE(program->running.boxes.shown.back().text,
           QStringLiteral("QS Model Setting has changed.\nPlease restart Patchwright"));
  QVERIFY(!main.isVisible());
  // Line 15 of the settings file holds the model.
  const QStringList lines = QString::fromStdString(program->home.settingsText()).split(QStringLiteral("\r\n"));
  // Checked first, so that a short settings file fails here instead of indexing past its end.
  QVERIFY(lines.size() > 15);
  QCOMPARE(lines[15], QStringLiteral("2"));
}

void MainWindowTest::dataMenusAndPanelBarStayHiddenUntilTheFirstModeSwitch() {
  MainWindow& main = program->app().mainWindow();
  // A genetics window, so that only the mode rule keeps its entry disabled.
  main.registry().addWindow({.name = windows::Genetics,
                             .create = [](QWidget* parent) -> QWidget* { return new QWidget(parent, Qt::Window); }});
  // Recomputes which entries are enabled, so the newly registered window counts and only the mode
  // rule can keep its entry disabled.
  main.Refresh_Actions();

  // Before any mode switch the three data menus are hidden.
  for (const char* name : {"mnuMix", "mnuProgram", "mnuEffect"}) {
    QVERIFY2(!main.menu(QString::fromLatin1(name))->menuAction()->isVisible(), name);
  }
  QVERIFY(!main.panelBar().isVisibleTo(&main));
  QVERIFY(!main.action(QStringLiteral("mnuGenetics"))->isEnabled());
  // The file and transfer keys are disabled before any mode switch, too.
  for (const char* key : {"openfile", "savefile", "receive", "transmit"}) {
    QVERIFY2(!main.action(QString::fromLatin1(key))->isEnabled(), key);
  }

  // After switching to Program mode the Program and Effect menus appear and Mix stays hidden.
  main.Switch_Mode(QsMode::Program);
  QVERIFY(!main.menu(QStringLiteral("mnuMix"))->menuAction()->isVisible());
  QVERIFY(main.menu(QStringLiteral("mnuProgram"))->menuAction()->isVisible());
  QVERIFY(main.menu(QStringLiteral("mnuEffect"))->menuAction()->isVisible());
  QVERIFY(main.panelBar().isVisibleTo(&main));
  // The panel bar shows, but its channel tabs stay hidden outside Mix mode.
  QVERIFY(!main.panelBar().channelTabs()->isVisibleTo(&main));
  QVERIFY(main.action(QStringLiteral("mnuGenetics"))->isEnabled());
  // The Program mode key is checked, following the switch.
  QVERIFY(main.action(QStringLiteral("prgmode"))->isChecked());
}

void MainWindowTest::entriesOfWindowsNobodyRegisteredStayVisibleAndDisabled() {
  MainWindow& main = program->app().mainWindow();
  // Mix mode, so the mode rule does not disable the entry chosen below.
  main.Switch_Mode(QsMode::Mix);
  // An entry whose window belongs to later work: the first of these that nobody has registered yet.
  const std::pair<const char*, QString> candidates[] = {{"mnuOrganize", windows::Organizer},
                                                        {"mnuDumpAll", windows::DumpAll},
                                                        {"mnuPatchView", windows::PatchView},
                                                        {"mnuMixLibrary", windows::MixLibrary},
                                                        {"mnuMidiMixer", windows::ChannelMixer}};
  QAction* entry = nullptr;
  QString opens;
  // Takes the first candidate whose window cannot be opened yet; the loop stops there.
  for (const auto& [name, window] : candidates) {
    if (!main.registry().canOpen(window)) {
      entry = main.action(QString::fromLatin1(name));
      opens = window;
      break;
    }
  }
  // If every candidate is already registered there is nothing left to check, so the test is
  // skipped.
  if (entry == nullptr) {
    QSKIP("every candidate window is registered");
  }
  // Unregistered, the entry is still shown but cannot be chosen.
  QVERIFY(entry->isVisible());
  QVERIFY(!entry->isEnabled());

  bool opened = false;
  // Registering a command for the window enables its entry at once, without a Refresh_Actions
  // call, and triggering the entry runs that command.
  main.registry().addCommand(opens, [&opened] { opened = true; });
  QVERIFY(entry->isEnabled());
  entry->trigger();
  QVERIFY(opened);
}

void MainWindowTest::everyControlOfTheMainWindowHasAnAccessibleName() {
  MainWindow& main = program->app().mainWindow();
  // Mix mode, so the Mix controls are present and are checked too.
  main.Switch_Mode(QsMode::Mix);

  QStringList nameless;
  // Looks at every descendant widget of the main window, however deeply nested.
  for (QWidget* widget : main.findChildren<QWidget*>()) {
    // Only buttons, combo boxes, tab bars, progress bars, labels and toolbars count as controls
    // here.
    const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) ||
                         qobject_cast<QTabBar*>(widget) || qobject_cast<QProgressBar*>(widget) ||
                         qobject_cast<QLabel*>(widget) || qobject_cast<QToolBar*>(widget);
    // Widgets whose object name starts with "qt_" are Qt's own internal parts and are skipped.
    if (!control || widget->objectName().startsWith(QLatin1String("qt_"))) {
      continue;
    }
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    // A missing interface or a name that is blank after trimming makes the widget nameless; it is
    // recorded by object name and class.
    if (accessible == nullptr || accessible->text(QAccessible::Name).trimmed().isEmpty()) {
      nameless << QStringLiteral("%1 (%2)").arg(widget->objectName(), widget->metaObject()->className());
    }
  }
  // Every menu entry and toolbar key is named by its caption.
  std::function<void(const QList<QAction*>&)> checkActions = [&](const QList<QAction*>& actions) {
    for (QAction* action : actions) {
      if (action->isSeparator()) {
        continue;
      }
      // Ampersands are removed first, so a caption made only of a mnemonic marker still counts as
      // empty.
      if (action->text().remove(QLatin1Char('&')).trimmed().isEmpty()) {
        nameless << QStringLiteral("entry %1").arg(action->objectName());
      }
      // Submenus are walked recursively, so nested entries are checked too.
      if (action->menu() != nullptr) {
        checkActions(action->menu()->actions());
      }
    }
  };
  checkActions(main.menuBar()->actions());
  checkActions(main.findChild<QToolBar*>(QStringLiteral("Toolbar1"))->actions());
  // All nameless controls and entries are listed together in the failure message.
  QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QStringLiteral(", "))));
}

void MainWindowTest::choosingAMixChannelAsksForItsProgram() {
  MainWindow& main = program->app().mainWindow();
  VirtualQs& device = *program->app().virtualQs();
  // Entering Mix mode first, then clearing the log, leaves only what the tab change sends.
  QVERIFY(program->enterMode(QsMode::Mix));
  device.clearLog();

  // Choosing channel tab 4 moves the session's current channel and the program list to index 4.
  main.panelBar().channelTabs()->setCurrentIndex(4);
  QTRY_VERIFY(quiet(program->app()));
  QCOMPARE(program->app().session().state().CurrentChannel, 4);
  QCOMPARE(main.panelBar().programList()->currentIndex(), 4);
  const std::vector<Bytes> sent = received(device);
  QVERIFY(!sent.empty());
  // The first message asks for program one above the tab index: tab 4 asks for 5.
  QCOMPARE(hex(sent.front()), hex(editProgramRequest(5)));
}

// Escape closes a menu but leaves the menu bar holding the keyboard, where "f" would open File and "x" choose its
// Exit: while no menu is open, note keys play notes.
void MainWindowTest::noteKeysPlayAfterAMenuWasLeftWithEscape() {
  MainWindow& main = program->app().mainWindow();
  VirtualQs& device = *program->app().virtualQs();
  main.activateWindow();
  // Key events only reach the window's shortcuts once it is really active.
  QVERIFY(QTest::qWaitForWindowActive(&main));
  // Alt+F opens the File menu as a popup.
  QTest::keyClick(&main, Qt::Key_F, Qt::AltModifier);
  QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
  QCOMPARE(QApplication::activePopupWidget(), main.menu(QStringLiteral("mnuFile")));
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
  // Cleared after the menu is closed, so only the note keys below are counted.
  device.clearLog();

  for (const Qt::Key key : {Qt::Key_F, Qt::Key_X}) {
    // Keys go to whatever holds focus after Escape, which may be the menu bar, or else to the main
    // window.
    QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &main;
    QTest::keyClick(focus, key);
    QVERIFY2(QApplication::activePopupWidget() == nullptr, "a menu opened");
  }
  // Still visible, so "x" did not choose Exit.
  QVERIFY(main.isVisible());
  const std::vector<Bytes> played = received(device);
  // A note-on then a note-off for each key, in key order: "f" plays 63 and "x" plays 60, at
  // velocity 100 with a note-off velocity of 0.
  QCOMPARE(played, (std::vector<Bytes>{{0x90, 63, 100}, {0x80, 63, 0}, {0x90, 60, 100}, {0x80, 60, 0}}));

  // With a menu open, the keys are the menu's.
  QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &main, Qt::Key_F,
                  Qt::AltModifier);
  QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
  device.clearLog();
  // With the File menu open, "v" sends nothing and leaves the menu open.
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_V);
  QVERIFY(received(device).empty());
  QVERIFY(QApplication::activePopupWidget() != nullptr);
  // The menu is closed again so no popup is left behind.
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
}

void MainWindowTest::theTutorialOpensInTheBrowserOrElseInTheHelpViewer() {
  MainWindow& main = program->app().mainWindow();
  QAction* tutorial = main.action(QStringLiteral("mnuTutorial"));
  QCOMPARE(tutorial->text(), QStringLiteral("ON-LINE Tutorial"));
  // This caption keeps its ampersand mnemonic, unlike the tutorial caption.
  QCOMPARE(main.action(QStringLiteral("mnuMixInit"))->text(), QStringLiteral("&Initialize"));

  QList<QUrl> launched;
  bool browserThere = true;
  // Replaces the browser launch with a recorder whose result the test sets through browserThere.
  program->app().ui().openInBrowser = [&](const QUrl& page) {
    launched << page;
    return browserThere;
  };
  // When the browser starts, the tutorial is one existing local file and the help window stays
  // closed.
  tutorial->trigger();
  QCOMPARE(launched.size(), 1);
  QVERIFY(launched.front().isLocalFile());
  QVERIFY(QFile::exists(launched.front().toLocalFile()));
  QVERIFY(!main.registry().isShown(windows::Help));

  // When the browser fails, it is still tried once more, and the help window then opens on the
  // same page.
  browserThere = false;
  tutorial->trigger();
  QCOMPARE(launched.size(), 2);
  QVERIFY(main.registry().isShown(windows::Help));
  auto* help = qobject_cast<HelpWindow*>(main.registry().existing(windows::Help));
  QVERIFY(help != nullptr);
  QCOMPARE(help->browser()->source(), launched.back());
  // The document title shows the help viewer actually loaded the tutorial.
  QCOMPARE(help->browser()->documentTitle(), QStringLiteral("Getting started"));
}

void MainWindowTest::aLoadOrTransmitReplacesAnEarlierErrorWithWhatItDid() {
  MainWindow& main = program->app().mainWindow();
  Session& session = program->app().session();
  VirtualQs& device = *program->app().virtualQs();
  QVERIFY(program->enterMode(QsMode::Program));

  // A file that is no program, then one that is: the dialog comes again after the first.
  const QString wrong = QDir(program->home.dataDir()).filePath(QStringLiteral("wrong.qsp"));
  const QString right = QDir(program->home.dataDir()).filePath(QStringLiteral("right.qsp"));
  // A valid default program renamed "From disk", so its name can be found in the status and on the
  // instrument.
  Bytes loaded = DefaultProgramDump();
  Rename_Program("From disk", loaded);
  // The wrong file is only a bare three-byte frame with no program in it.
  for (const auto& [name, bytes] : {std::pair{wrong, Bytes{0xF0, 0x00, 0xF7}}, std::pair{right, loaded}}) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
  }
  QStringList chosen{wrong, right};
  // Hands out the two paths in order, then cancels, so a dialog shown a third time would load
  // nothing.
  program->app().ui().chooseFile = [&chosen](const FileDialogRequest&) -> std::optional<std::filesystem::path> {
    if (chosen.isEmpty()) {
      return std::nullopt;
    }
    return std::filesystem::path(chosen.takeFirst().toStdString());
  };
  QStringList shown;
  connect(&program->app().ui(), &QtUserInterface::statusChanged, this,
          [&shown](const QString& text) { shown << text; });
  main.action(QStringLiteral("mnuProgramLoad"))->trigger();
  // Both paths were taken, so the dialog came back after the wrong file.
  QVERIFY(chosen.isEmpty());
  QVERIFY(shown.size() >= 2);
  // The first status names the file that failed.
  QVERIFY2(shown.front().contains(QStringLiteral("wrong.qsp")), qPrintable(shown.front()));
  QCOMPARE(main.statusFields().status()->text(), QStringLiteral(" Program loaded from right.qsp: From disk"));

  // An error is shown first, so the test can see the transmit replace it.
  session.status(" Something went wrong");
  device.clearLog();
  main.action(QStringLiteral("mnuProgramTransmit"))->trigger();
  QCOMPARE(main.statusFields().status()->text(), QStringLiteral(" Program transmitted to QS: From disk"));
  // Waits for the instrument's edit buffer, which may fill only after the status has been set.
  QTRY_COMPARE(Program_Name(device.programEditBuffer(0)), Program_Name(loaded));

  // OFF-LINE nothing is sent, and nothing is said to have been.
  session.status(" Something went wrong");
  // Goes OFF-LINE after the error is set, so the transmit that follows may not overwrite it.
  main.Toggle_OnLine();
  main.action(QStringLiteral("mnuProgramTransmit"))->trigger();
  // OFF-LINE the error stays, because nothing was sent.
  QCOMPARE(main.statusFields().status()->text(), QStringLiteral(" Something went wrong"));
}

void MainWindowTest::aStatusTooLongForItsFieldEndsAtAWordAndShowsWholeInItsTooltip() {
  MainWindow& main = program->app().mainWindow();
  QLabel* field = main.statusFields().status();
  // A narrow window, so the long status below cannot fit in its field.
  main.resize(640, 400);
  const QString shortText = QStringLiteral(" Program Initialized");
  program->app().ui().Set_Status(shortText.toStdString());
  QTRY_COMPARE(field->text(), shortText);
  // Text that fits is shown whole, with no tooltip.
  QVERIFY(field->toolTip().isEmpty());

  QString longText = QStringLiteral(" The file");
  // Forty numbered words, "word0" to "word39", after " The file".
  for (int i = 0; i < 40; ++i) {
    longText += QStringLiteral(" word%1").arg(i);
  }
  program->app().ui().Set_Status(longText.toStdString());
  const QString shownText = field->text();
  // A shortened text ends with the ellipsis character U+2026.
  QVERIFY2(shownText.endsWith(QChar(0x2026)), qPrintable(shownText));
  // What is kept before the ellipsis is a prefix of the full text.
  const QString kept = shownText.chopped(1);
  QVERIFY(longText.startsWith(kept));
  // The character after that prefix is a space, so the cut falls between words.
  QCOMPARE(longText.at(kept.size()), QLatin1Char(' '));  // cut between words
  // The shortened text with its ellipsis fits inside the field's contents width.
  QVERIFY(field->fontMetrics().horizontalAdvance(shownText) <= field->contentsRect().width());
  // The full text stays available, both in the tooltip and from statusText.
  QCOMPARE(field->toolTip(), longText);
  QCOMPARE(main.statusFields().statusText(), longText);

  // Room enough again: the whole text, no tooltip.
  program->app().ui().Set_Status(shortText.toStdString());
  // Shown whole again, and the tooltip is cleared.
  QCOMPARE(field->text(), shortText);
  QVERIFY(field->toolTip().isEmpty());
}

// The single-program dialog starts with its ".qsp" filter; the user types the whole path of a ".syx" program.
void MainWindowTest::theLoadDialogOpensATypedPathOfAnyAcceptedKind() {
  MainWindow& main = program->app().mainWindow();
  Session& session = program->app().session();
  QVERIFY(program->enterMode(QsMode::Program));
  Bytes typedProgram = DefaultProgramDump();
  Rename_Program("Typed", typedProgram);
  const QString path = QDir(program->home.dataDir()).filePath(QStringLiteral("typed.syx"));
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(reinterpret_cast<const char*>(typedProgram.data()), qint64(typedProgram.size()));
  file.close();

  program->app().ui().chooseFile = nullptr;  // the real dialog
  QString filterWhenShown;
  bool openEnabled = false;
  // Every modal dialog comes here; anything that is not a file dialog is answered by the harness's
  // boxes.
  program->app().ui().runModal = [&](QDialog& box) {
    auto* dialog = qobject_cast<QFileDialog*>(&box);
    if (dialog == nullptr) {
      return program->running.boxes.answer(box);
    }
    // The dialog shows the folder the file is in, as it does after an earlier load from there.
    auto* model = dialog->findChild<QFileSystemModel*>();
    if (model == nullptr) {
      return int(QDialog::Rejected);
    }
    // The spy is created before the folder is set, so the listing signal cannot be missed.
    QSignalSpy listed(model, &QFileSystemModel::directoryLoaded);
    dialog->setDirectory(QFileInfo(path).absolutePath());
    dialog->show();
    // The filter is read right after showing, before anything is typed.
    filterWhenShown = dialog->selectedNameFilter();
    // Waits until the folder has been listed; if it never is, the dialog is rejected.
    if (!QTest::qWaitFor([&listed] { return !listed.isEmpty(); })) {
      return int(QDialog::Rejected);
    }
    // The name field and the button box are found by object name; if either is absent, the dialog
    // is rejected.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (name == nullptr || buttons == nullptr) {
      return int(QDialog::Rejected);
    }
    // The whole path of the ".syx" file is typed, though the filter still shows only ".qsp" files.
    name->setText(path);
    QPushButton* open = buttons->button(QDialogButtonBox::Open);
    // Open is clicked only once it becomes enabled, and openEnabled records whether it did.
    openEnabled = QTest::qWaitFor([open] { return open->isEnabled(); });
    if (openEnabled) {
      open->click();
    }
    // Returns the result the click left on the dialog.
    return dialog->result();
  };
  main.action(QStringLiteral("mnuProgramLoad"))->trigger();
  QCOMPARE(filterWhenShown, QStringLiteral("Single QS Program (*.qsp)"));
  QVERIFY(openEnabled);
  // The program was loaded from the typed ".syx" file despite the ".qsp" filter.
  QCOMPARE(QString::fromStdString(session.program().ProgramName).trimmed(), QStringLiteral("Typed"));
  QCOMPARE(main.statusFields().status()->text(), QStringLiteral(" Program loaded from typed.syx: Typed"));
}

PW_GUI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
