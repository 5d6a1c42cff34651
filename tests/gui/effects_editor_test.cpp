// The effects editor `fxf` and "Copy Effect" `CopyFX` against the virtual instrument: opening asks for the current
// effects and shows their configuration; a time goes out as tens then units; the tab that stays current when the
// configuration changes; a block type out of its list; the rows a type shows; the value-label cycle; the
// modulation panel across tabs; the Lezlie page; undo and redo; Initialize and Paste FX; copying the effects of a
// user program.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSlider>

#include "core/effects/effects_layout.h"
#include "core/effects/effects_record.h"
#include "core/sysex/catalogue.h"
#include "core/sysex/codec.h"
#include "core/sysex/edit_message.h"
#include "gui/app/qt_user_interface.h"
#include "gui/mix_fx_global/copy_effect_window.h"
#include "gui/mix_fx_global/effects_editor_window.h"
#include "gui/shell/window_names.h"
#include "gui/widgets/field_slider.h"
#include "gui/widgets/value_label.h"
#include "transfers_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

namespace {

// Keeps only messages of edit shape, 11 bytes with 0x10 at index 5, so requests and dumps in the
// log drop out of comparisons.
bool isEdit(const Bytes& message) { return message.size() == 11 && message[5] == 0x10; }

std::vector<Bytes> editsOf(const std::vector<Bytes>& messages) {
  std::vector<Bytes> edits;
  std::ranges::copy_if(messages, std::back_inserter(edits), isEdit);
  return edits;
}

Bytes editOf(int config, int param, int value) {
  // effectsAddress is dereferenced directly, so config and param must be a pair the layout has an
  // address for.
  return Build_EditMessage(effectsEditAddress(*effectsAddress(config, param)), value);
}

// Effects of a configuration with some parameters set, as a file or a library would hand them over.
Bytes effectsDump(int config, std::initializer_list<std::pair<int, int>> params) {
  Bytes dump = DefaultEffectsDump();
  // Stores the configuration itself first, so that the dump reads as that configuration.
  bool stored = Put_EffectsParam(dump, config, EffectsConfigParam, config);
  // The put runs before the &&, so every parameter is written even after one fails, and stored
  // stays false once any put fails.
  for (const auto& [param, value] : params) stored = Put_EffectsParam(dump, config, param, value) && stored;
  // Fails the running test when any pair was rejected.
  if (!stored) QTest::qFail("a parameter the configuration does not store", __FILE__, __LINE__);
  return dump;
}

// A raw code in the dump's bit stream, past the layout.
void putRaw(Bytes& dump, int start, int width, int code) {
  // Works on the packed data from byte 7, EffectsPackedChars long, then copies it back, so a code
  // can be stored without going through Put_EffectsParam.
  constexpr std::size_t DataStart = 7;
  Bytes data(dump.begin() + DataStart, dump.begin() + DataStart + EffectsPackedChars);
  Put_DataField(data, start, width, 0, code);
  std::ranges::copy(data, dump.begin() + DataStart);
}

// What a user's choice in a list does: the entry becomes current and the list reports it chosen.
void choose(QComboBox* list, int index) {
  // Qt emits activated only for user choices, not for setCurrentIndex, so it is emitted here by
  // hand.
  list->setCurrentIndex(index);
  Q_EMIT list->activated(index);
}

}  // namespace

// Each slot gets a fresh app from init with the effects editor open and its first effects load
// seen; instrument() reads what the virtual instrument holds, so checks on it show that a change
// was sent, not just displayed.
class EffectsEditorTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init();
  void cleanup() { program.reset(); }

  void openingAsksForTheEffectsAndShowsThem();
  void aDelayOf57MsSendsFiveThenSeven();
  void reverbAndEqWithSendThreeCurrentShowsSendOne();
  void aTypeOutOfItsListShowsEntryZeroWithoutSending();
  void pitchDetuneShowsDetuneOnly();
  void theLongestDelayOfEachForm_data();
  void theLongestDelayOfEachForm();
  void clickingAValueLabelCyclesMinimumMiddleMaximum();
  void theModulationRowsKeepTheirValuesAcrossTabs();
  void theLezliePageShowsSpeedAsSlowOrFast();
  void undoAndRedoGoThroughTheInstrument();
  void initializeAndPasteReplaceTheEffects();
  void copyEffectTakesTheEffectsOfAUserProgram();

 private:
  std::vector<Bytes> sentSince(std::size_t mark) { return receivedByInstrument(program->vqs(), mark); }
  std::size_t mark() { return program->vqs().log().size(); }
  EffectsRecord instrument() { return Decode_Effects(program->vqs().effectsEditBuffer(QsMode::Program)); }
  template <typename Control = QWidget>
  Control* find(const char* name) {
    return control<Control>(window, name);
  }
  FieldSlider* slider(const char* name) { return find<FieldSlider>(name); }
  void load(const Bytes& dump);
  // Tabs are the BusCom_n buttons, numbered from 0.
  void pressTab(int tab) {
    QTest::mouseClick(find<QPushButton>(qPrintable(QStringLiteral("BusCom_%1").arg(tab))), Qt::LeftButton);
  }

  std::unique_ptr<StartedApp> program;
  EffectsEditorWindow* window = nullptr;
};

void EffectsEditorTest::init() {
  program = std::make_unique<StartedApp>();
  QVERIFY(program->start());
  // The counter is made before the window opens, so the load that opening starts is counted.
  const CoreEventCount loaded(*program, CoreEvent::EffectsLoaded);
  window = qobject_cast<EffectsEditorWindow*>(program->windows().show(windows::EffectsEditor));
  QVERIFY(window != nullptr);
  // Waits for that load, so every test starts from effects the window has already shown.
  QTRY_VERIFY(loaded.count() >= 1);
}

void EffectsEditorTest::load(const Bytes& dump) {
  program->session().Load_IntoEditBuffer(dump);
  // Waits for a full-length edit buffer on the instrument, then for its configuration to match, so
  // the window has the dump before a test reads it.
  QTRY_COMPARE(program->vqs().effectsEditBuffer(QsMode::Program).size(), EffectsDumpLength);
  QTRY_COMPARE(instrument().configuration(), effectsConfigOf(dump));
}

void EffectsEditorTest::openingAsksForTheEffectsAndShowsThem() {
  QVERIFY(program->state().Windows.EffectsEditorOpen);
  // Counted from mark 0, since the request may have gone out at any point after start.
  QVERIFY(std::ranges::count(sentSince(0), editEffectsRequest(QsMode::Program)) >= 1);
  QCOMPARE(find<QComboBox>("Conf")->currentIndex(), instrument().configuration());
  QVERIFY(find<QGroupBox>("Pitch")->isVisible());
  QVERIFY(find<QGroupBox>("Reverb")->isVisible());
  // Pitch and Reverb are shown and Equalizer is not, for the instrument's starting configuration.
  QVERIFY(!find<QGroupBox>("Equalizer")->isVisible());
  QVERIFY(window->windowTitle().startsWith(QStringLiteral("Effect Editor - ")));
  QVERIFY(window->windowTitle().endsWith(QStringLiteral("  FX")));

  // Hidden, not closed: the editor still follows the effects that arrive.
  QTest::keyClick(window, Qt::Key_Escape);
  QVERIFY(!window->isVisible());
  QVERIFY(program->state().Windows.EffectsEditorOpen);
  load(effectsDump(3, {}));
  // The hidden window's configuration list still moves to 3.
  QCOMPARE(find<QComboBox>("Conf")->currentIndex(), 3);
}

void EffectsEditorTest::aDelayOf57MsSendsFiveThenSeven() {
  // Param 17 = 0 picks the first delay form; params 19 and 20 hold tens and units, so 5 and 6 show
  // as 56 ms.
  load(effectsDump(0, {{17, 0}, {19, 5}, {20, 6}}));
  FieldSlider* delay = slider("del1v");
  QCOMPARE(delay->value(), 56);
  QCOMPARE(delay->valueLabel()->text(), QStringLiteral("56 ms"));
  const std::size_t before = mark();
  delay->slider()->setFocus();
  // One step right gives 57.
  QTest::keyClick(delay->slider(), Qt::Key_Right);
  QCOMPARE(delay->valueLabel()->text(), QStringLiteral("57 ms"));
  QTRY_COMPARE(instrument().Params[20], 7);
  // Both digits go out, tens then units, even though the tens stay 5.
  QCOMPARE(editsOf(sentSince(before)), (std::vector<Bytes>{editOf(0, 19, 5), editOf(0, 20, 7)}));
  QCOMPARE(instrument().Params[19], 5);
}

void EffectsEditorTest::reverbAndEqWithSendThreeCurrentShowsSendOne() {
  load(effectsDump(0, {}));
  // Tab 2 exists under configuration 0 and shows the Pitch box.
  pressTab(2);
  QCOMPARE(window->currentTab(), 2);
  QVERIFY(find<QGroupBox>("Pitch")->isVisible());
  const std::size_t before = mark();
  // Configuration 3 has only tabs 0 and 1, so the current tab 2 falls back to 0, and only the
  // configuration edit is sent.
  choose(find<QComboBox>("Conf"), 3);
  QCOMPARE(window->currentTab(), 0);
  QVERIFY(find<QPushButton>("BusCom_0")->isChecked());
  QVERIFY(find<QPushButton>("BusCom_1")->isVisible());
  QVERIFY(!find<QPushButton>("BusCom_2")->isVisible());
  QVERIFY(find<QGroupBox>("Equalizer")->isVisible());
  QTRY_COMPARE(instrument().configuration(), 3);
  QCOMPARE(editsOf(sentSince(before)).size(), 1u);

  // "#5 Overdrive and Lezlie" names its second tab after the Lezlie and the overdrive.
  choose(find<QComboBox>("Conf"), 4);
  QCOMPARE(find<QPushButton>("BusCom_1")->text(), QStringLiteral("Lezlie/Overdrive"));
  // Going back to configuration 0 restores the plain name.
  choose(find<QComboBox>("Conf"), 0);
  QCOMPARE(find<QPushButton>("BusCom_1")->text(), QStringLiteral("Send 2"));
}

void EffectsEditorTest::aTypeOutOfItsListShowsEntryZeroWithoutSending() {
  Bytes dump = effectsDump(0, {});
  // A stored delay type of 3 names no entry of the list.
  putRaw(dump, 106, 2, 3);
  const std::size_t before = mark();
  load(dump);
  // The list falls back to entry 0, and the session reads the parameter as 0.
  QCOMPARE(find<QComboBox>("Del1")->currentIndex(), 0);
  QCOMPARE(find<QComboBox>("Del1")->currentText(), QStringLiteral("Mono Delay"));
  QCOMPARE(program->session().effects().Params[17], 0);
  // Waits for the app to go quiet so that any late edit would be in the log; showing the fallback
  // must send nothing.
  QTRY_VERIFY(quiet(program->app()));
  QVERIFY(editsOf(sentSince(before)).empty());
}

void EffectsEditorTest::pitchDetuneShowsDetuneOnly() {
  // Pitch type 0 shows the pit1v slider.
  load(effectsDump(0, {{11, 0}}));
  QVERIFY(window->findChild<FieldSlider*>(QStringLiteral("pit1v")) != nullptr);
  const std::size_t before = mark();
  // Type 4 sends one edit for param 11 and rebuilds the rows: pit1v, pit3v and pit4v are removed,
  // and pit2v becomes Detune with range -99..99.
  choose(find<QComboBox>("Pit1"), 4);
  QTRY_COMPARE(instrument().Params[11], 4);
  QCOMPARE(editsOf(sentSince(before)), std::vector<Bytes>{editOf(0, 11, 4)});
  QVERIFY(window->findChild<FieldSlider*>(QStringLiteral("pit1v")) == nullptr);
  QVERIFY(window->findChild<FieldSlider*>(QStringLiteral("pit3v")) == nullptr);
  QVERIFY(window->findChild<FieldSlider*>(QStringLiteral("pit4v")) == nullptr);
  FieldSlider* detune = slider("pit2v");
  QCOMPARE(detune->caption()->text(), QStringLiteral("Detune"));
  QCOMPARE(detune->slider()->minimum(), -99);
  QCOMPARE(detune->slider()->maximum(), 99);
}

// Rows give configuration, delay form and its maximum in ms; type -1 makes no choice and keeps the
// dump's own form.
void EffectsEditorTest::theLongestDelayOfEachForm_data() {
  QTest::addColumn<int>("config");
  QTest::addColumn<int>("type");
  QTest::addColumn<int>("longest");
  QTest::newRow("mono") << 0 << 0 << 799;
  QTest::newRow("stereo") << 0 << 1 << 399;
  QTest::newRow("ping-pong") << 0 << 2 << 399;
  QTest::newRow("two reverbs") << 1 << -1 << 1199;
}

void EffectsEditorTest::theLongestDelayOfEachForm() {
  QFETCH(int, config);
  QFETCH(int, type);
  QFETCH(int, longest);
  load(effectsDump(config, {}));
  if (type >= 0) choose(find<QComboBox>("Del1"), type);
  FieldSlider* delay = slider("del1v");
  QCOMPARE(delay->slider()->maximum(), longest);
  // Pressed at the far end, it stops there: a delay of 1234 ms cannot be set.
  delay->slider()->setFocus();
  QTest::keyClick(delay->slider(), Qt::Key_End);
  QCOMPARE(delay->valueLabel()->text(), QStringLiteral("%1 ms").arg(longest));
  // The tens parameter is 11 in configuration 1 and 19 in configuration 0, with units right after
  // it: mono's 799 goes out as 79 and 9.
  const int tens = config == 1 ? 11 : 19;
  QTRY_COMPARE(instrument().Params[tens], longest / 10);
  QCOMPARE(instrument().Params[tens + 1], longest % 10);
}

void EffectsEditorTest::clickingAValueLabelCyclesMinimumMiddleMaximum() {
  // Starts at the minimum, -99.
  load(effectsDump(0, {{18, -99}}));
  FieldSlider* input = slider("del3v");
  QCOMPARE(input->valueLabel()->text(), QStringLiteral("-99"));
  // Each click moves to the next of minimum, middle and maximum and wraps around: -99 to 0, 99,
  // then -99, each sent as param 18.
  for (const int expected : {0, 99, -99}) {
    QTest::mouseClick(input->valueLabel(), Qt::LeftButton);
    QCOMPARE(input->value(), expected);
    QTRY_COMPARE(instrument().Params[18], expected);
  }
}

void EffectsEditorTest::theModulationRowsKeepTheirValuesAcrossTabs() {
  // Params 82, 83 and 84 feed the first modulation row: source index 3 reads "MIDI VOL",
  // destination index 36 "REV LEVEL", level -20.
  load(effectsDump(0, {{82, 3}, {83, 36}, {84, -20}}));
  QCOMPARE(find<QComboBox>("MSor1")->currentText(), QStringLiteral("MIDI VOL"));
  QCOMPARE(find<QComboBox>("MDes1")->currentText(), QStringLiteral("REV LEVEL"));
  QCOMPARE(slider("Mlev1")->value(), -20);
  // On tab 3 the row still shows the same values.
  pressTab(3);
  QCOMPARE(find<QComboBox>("MDes1")->currentText(), QStringLiteral("REV LEVEL"));
  QCOMPARE(slider("Mlev1")->value(), -20);
  const std::size_t before = mark();
  // The second row's source is param 85.
  choose(find<QComboBox>("MSor2"), 10);
  QTRY_COMPARE(instrument().Params[85], 10);
  QCOMPARE(editsOf(sentSince(before)), std::vector<Bytes>{editOf(0, 85, 10)});

  // "#2 2 Reverbs" has 21 destinations: a stored index of 30 shows the first.
  Bytes dump = effectsDump(1, {});
  // Six bits at bit 316 hold destination index 30; the session keeps 30 while the 21-entry list
  // shows entry 0.
  putRaw(dump, 316, 6, 30);
  load(dump);
  QCOMPARE(program->session().effects().Params[83], 30);
  QCOMPARE(find<QComboBox>("MDes1")->count(), 21);
  QCOMPARE(find<QComboBox>("MDes1")->currentIndex(), 0);
}

void EffectsEditorTest::theLezliePageShowsSpeedAsSlowOrFast() {
  // Param 41 = 1 shows as "1" under Input Level on tab 0.
  load(effectsDump(4, {{41, 1}}));
  QCOMPARE(slider("rev4v")->caption()->text(), QStringLiteral("Input Level"));
  QCOMPARE(slider("rev4v")->valueLabel()->text(), QStringLiteral("1"));
  // Tab 1 reuses the same boxes and sliders for the Lezlie and the overdrive: rev4v becomes Speed,
  // shown as SL or FT.
  pressTab(1);
  QCOMPARE(find<QGroupBox>("Pitch")->title(), QStringLiteral("Lezlie"));
  QCOMPARE(find<QGroupBox>("Delay")->title(), QStringLiteral("Overdrive"));
  QCOMPARE(find<QComboBox>("Pit1")->count(), 4);
  FieldSlider* speed = slider("rev4v");
  QCOMPARE(speed->caption()->text(), QStringLiteral("Speed"));
  QCOMPARE(speed->valueLabel()->text(), QStringLiteral("SL"));
  const std::size_t before = mark();
  speed->slider()->setFocus();
  QTest::keyClick(speed->slider(), Qt::Key_Right);
  QCOMPARE(speed->valueLabel()->text(), QStringLiteral("FT"));
  // Speed is param 23 in configuration 4; one step right sends 1.
  QTRY_COMPARE(editsOf(sentSince(before)), std::vector<Bytes>{editOf(4, 23, 1)});

  // Choosing the configuration again finds the 4-entry Lezlie list and stays on this page.
  choose(find<QComboBox>("Conf"), 4);
  // Unlike the change to configuration 3, choosing 4 again keeps tab 1.
  QCOMPARE(window->currentTab(), 1);
  pressTab(0);
  // Back on tab 0 the box gets its own title again.
  QCOMPARE(find<QGroupBox>("Pitch")->title(), QStringLiteral("Pitch"));
}

void EffectsEditorTest::undoAndRedoGoThroughTheInstrument() {
  load(effectsDump(0, {{25, 40}}));
  FieldSlider* mix = slider("del7v");
  mix->slider()->setFocus();
  QTest::keyClick(mix->slider(), Qt::Key_Right);
  QTest::keyClick(mix->slider(), Qt::Key_Right);
  // Two steps from 40 reach 42 on the instrument.
  QTRY_COMPARE(instrument().Params[25], 42);
  QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
  // One Ctrl+Z takes both steps back to 40, and the slider follows.
  QTRY_COMPARE(instrument().Params[25], 40);
  QCOMPARE(slider("del7v")->value(), 40);
  // Ctrl+Y redoes to 42.
  QTest::keyClick(window, Qt::Key_Y, Qt::ControlModifier);
  QTRY_COMPARE(instrument().Params[25], 42);
  QCOMPARE(slider("del7v")->valueLabel()->text(), QStringLiteral("42"));
  QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
  QTRY_COMPARE(instrument().Params[25], 40);
  // Ctrl+Shift+Z redoes as well.
  QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QTRY_COMPARE(instrument().Params[25], 42);
}

void EffectsEditorTest::initializeAndPasteReplaceTheEffects() {
  // Configuration 3 with param 64 at 9, to compare against after Initialize and Paste.
  const Bytes reverbAndEq = effectsDump(3, {{64, 9}});
  load(reverbAndEq);
  QMenu* edit = nullptr;
  // The Edit menu is found by title; Paste's state is checked right after aboutToShow, as when the
  // menu opens.
  for (QMenu* menu : window->findChildren<QMenu*>()) {
    if (menu->title() == QStringLiteral("&Edit")) edit = menu;
  }
  QVERIFY(edit != nullptr);
  auto* paste = window->findChild<QAction*>(QStringLiteral("mnuPasteFX"));
  Q_EMIT edit->aboutToShow();
  // Nothing has been copied yet, so Paste is off.
  QVERIFY(!paste->isEnabled());

  window->findChild<QAction*>(QStringLiteral("mnuCopyFX"))->trigger();
  QTRY_VERIFY(program->session().clipboards().EffectsClipboard.hasEntry);
  Q_EMIT edit->aboutToShow();
  QVERIFY(paste->isEnabled());

  // Initialize resets to configuration 0 and reports " FX Initialized", with a leading space.
  window->findChild<QAction*>(QStringLiteral("mnuInitFX"))->trigger();
  QTRY_COMPARE(instrument().configuration(), 0);
  QCOMPARE(find<QComboBox>("Conf")->currentIndex(), 0);
  QCOMPARE(program->app().ui().lastStatus(), QStringLiteral(" FX Initialized"));

  // Paste sends the copied effects back: configuration 3 with param 64 at 9, shown as "9 dB".
  paste->trigger();
  QTRY_COMPARE(instrument().configuration(), 3);
  QCOMPARE(instrument().Params[64], 9);
  QCOMPARE(find<QComboBox>("Conf")->currentIndex(), 3);
  QCOMPARE(slider("fxeq2v")->valueLabel()->text(), QStringLiteral("9 dB"));
}

void EffectsEditorTest::copyEffectTakesTheEffectsOfAUserProgram() {
  auto* copy = qobject_cast<CopyEffectWindow*>(program->windows().show(windows::CopyEffect));
  QVERIFY(copy != nullptr);
  // 128 user programs, each ending in "- FX", with none selected at first.
  QCOMPARE(copy->list()->count(), 128);
  QVERIFY(copy->list()->item(5)->text().endsWith(QStringLiteral("- FX")));
  QVERIFY(copy->list()->selectedItems().isEmpty());
  const std::size_t before = mark();
  QListWidgetItem* entry = copy->list()->item(5);
  // A click on entry 5 requests user program 5's effects exactly once.
  QTest::mouseClick(copy->list()->viewport(), Qt::LeftButton, {}, copy->list()->visualItemRect(entry).center());
  QTRY_VERIFY(std::ranges::count(sentSince(before), userEffectsRequest(5)) == 1);
  // The answer fills the effects clipboard and is also loaded into the instrument's edit buffer,
  // which must decode equal to user program 5's effects.
  QTRY_VERIFY(program->session().clipboards().EffectsClipboard.hasEntry);
  const Bytes& user = program->vqs().userMemory().effects[5];
  QTRY_COMPARE(Decode_Effects(program->vqs().effectsEditBuffer(QsMode::Program)), Decode_Effects(user));
}

PW_GUI_TEST_MAIN(EffectsEditorTest)
#include "effects_editor_test.moc"
