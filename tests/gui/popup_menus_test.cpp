// The shared popup menus of `menu1` against the virtual instrument: "Sound" makes a Sound current and disables drum
// kits, "Main" copies and pastes the current Sound (an empty clipboard beeps and says " !"), and "sndx" pastes
// another Sound into the current one as a queue of edits, undone in one step.
#include <QLabel>
#include <QMenu>

#include "core/program/sound_fields.h"
#include "gui/shell/status_fields.h"
#include "gui/sound_editing/popup_menus.h"
#include "sound_editing_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

class PopupMenusTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    program = std::make_unique<ProgramModeApp>();
    QVERIFY(program->startInProgramMode());
  }
  void cleanup() { program.reset(); }

  void theSoundMenuMakesASoundCurrentAndSkipsDrumKits();
  void mainPastesTheCopiedSoundIntoTheCurrentOne();
  void mainPasteWithAnEmptyClipboardOnlyBeeps();
  void pasteFromSendsTheOtherSoundAndUndoesInOneStep();

 private:
  QMenu* menu(const char* name) { return popupMenu(program->windows(), QString::fromLatin1(name)); }
  // Opens the menu as a right click would, so it prepares its entries.
  QMenu* opened(QMenu* menu) {
    menu->popup(QPoint(10, 10));
    return QTest::qWaitFor([menu] { return menu->isVisible(); }) ? menu : nullptr;
  }
  std::unique_ptr<ProgramModeApp> program;
};

void PopupMenusTest::theSoundMenuMakesASoundCurrentAndSkipsDrumKits() {
  program->edit(1, ModeField, 1);
  QTRY_COMPARE(program->instrumentField(1, ModeField), 1);
  QMenu* sound = opened(menu("Sound"));
  QVERIFY(sound != nullptr);
  QVERIFY(!menuEntry(sound, QStringLiteral("mnuSSound2"))->isEnabled());
  QAction* third = menuEntry(sound, QStringLiteral("mnuSSound3"));
  QVERIFY(third->isEnabled());
  QCOMPARE(third->text(), QStringLiteral("Sound &3"));
  third->trigger();
  sound->hide();
  QCOMPARE(program->state().CurrentSound, 2);
}

void PopupMenusTest::mainPastesTheCopiedSoundIntoTheCurrentOne() {
  program->edit(0, 18, 21);
  QTRY_COMPARE(program->instrumentField(0, 18), 21);
  program->state().CurrentSound = 0;
  menuEntry(menu("Main"), QStringLiteral("mnuMCopy"))->trigger();
  program->state().CurrentSound = 2;
  menuEntry(menu("Main"), QStringLiteral("mnuMPaste"))->trigger();
  QTRY_COMPARE(program->instrumentField(2, 18), 21);
}

void PopupMenusTest::mainPasteWithAnEmptyClipboardOnlyBeeps() {
  const std::size_t logged = program->vqs().log().size();
  menuEntry(menu("Main"), QStringLiteral("mnuMPaste"))->trigger();
  QCOMPARE(program->app().mainWindow().statusFields().status()->text(), QStringLiteral(" !"));
  QCoreApplication::processEvents();
  QCOMPARE(program->vqs().log().size(), logged);
}

void PopupMenusTest::pasteFromSendsTheOtherSoundAndUndoesInOneStep() {
  program->edit(0, 18, 12);
  program->edit(0, 56, 77);
  QTRY_COMPARE(program->instrumentField(0, 56), 77);
  const ProgramRecord before = program->instrument();
  program->state().CurrentSound = 3;
  QMenu* sndx = opened(menu("sndx"));
  QVERIFY(sndx != nullptr);
  QMenu* from = sndx->findChild<QMenu*>(QStringLiteral("mnuXPasteFrom"));
  QVERIFY(from != nullptr);
  sndx->hide();
  QVERIFY(opened(from) != nullptr);
  QVERIFY(!menuEntry(from, QStringLiteral("mnuXFromSound4"))->isEnabled());  // the current Sound itself
  menuEntry(from, QStringLiteral("mnuXFromSound1"))->trigger();
  from->hide();
  QTRY_COMPARE(program->instrumentField(3, 56), 77);
  QCOMPARE(program->instrumentField(3, 18), 12);
  QCOMPARE(program->instrumentField(3, SoundEnableField), int(before.sound(3, SoundEnableField)));
  QVERIFY(program->session().Undo());
  QTRY_COMPARE(program->instrumentField(3, 56), int(before.sound(3, 56)));
  QCOMPARE(program->instrumentField(3, 18), int(before.sound(3, 18)));
  // One step undid the whole paste: the edit before it is next.
  QCOMPARE(program->session().undoHistory().undoText(), std::string(SoundField(56).name));
}

PW_GUI_TEST_MAIN(PopupMenusTest)
#include "popup_menus_test.moc"
