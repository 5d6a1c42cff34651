// The mix window, "MIX Parameters" and "Mix - All Channels" against the virtual instrument: every click ends as a
// mix parameter edit in the instrument's mix edit buffer, received values out of range are shown clamped without
// a message, and the session's undo takes every edit back, in the instrument too.
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include "core/mix/mix_record.h"
#include "gui/mix_editing/mix_all_channels_window.h"
#include "gui/mix_editing/mix_cell.h"
#include "gui/mix_editing/mix_parameters_window.h"
#include "gui/mix_editing/mix_value_menus.h"
#include "gui/mix_editing/mix_window.h"
#include "gui/shell/window_names.h"
#include "gui/widgets/field_form.h"
#include "gui/widgets/field_slider.h"
#include "gui/widgets/toggle_picture.h"
#include "gui/widgets/value_label.h"
#include "transfers_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

namespace {

// The QS edit message's opcode byte.
constexpr Byte EditOpcode = 0x10;

// The entry of a menu by objectName (nullptr when there is none).
QAction* menuEntry(QMenu* menu, const QString& name) {
  // Linear search over the menu's actions; the first action with a matching objectName is
  // returned, so a later duplicate name is never found.
  for (QAction* action : menu->actions()) {
    if (action->objectName() == name) return action;
  }
  return nullptr;
}

// Counts as an edit only a message longer than five bytes that starts with the SysEx status byte
// 0xF0 and carries EditOpcode at index 5; the size test comes first, so byte 5 is never read past
// the end.
bool isEdit(const Bytes& message) { return message.size() > 5 && message[0] == 0xF0 && message[5] == EditOpcode; }

}  // namespace

// QtTest runs init before and cleanup after each test slot, so every test works on a fresh
// StartedApp and no edit carries over to the next.
class MixEditingTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init();
  // Resetting the pointer destroys the started program before the next init builds another one.
  void cleanup() { program.reset(); }

  void showsEveryColumnOfTheMix();
  void receivedValuesOutOfRangeAreShownClampedAndNothingIsSent();
  void aValueMenuSendsItsFieldForThePopupRow_data();
  void aValueMenuSendsItsFieldForThePopupRow();
  void aReceiveFlagSelectsTheRowAndSendsTheOtherValue();
  void theEffectsChannelAndFxPrgChannelAreSent();
  void pasteWaitsForACopyThenSendsTheWholeChannel();
  void mixParametersEditsTheCurrentChannelAndRestores();
  void mixAllChannelsChangesAllSixteenChannels();
  void undoAndRedoReachTheInstrument();
  void aMixLoadedInProgramModeLeavesTheProgramNameAlone();

 private:
  // Looks the mix window up through the window registry on every call instead of keeping a
  // pointer.
  MixWindow* mixWindow() { return program->windows().windowAs<MixWindow>(windows::MixWindow); }
  // Returns nullptr and logs a warning naming the cell when no MixCell has that objectName, so a
  // wrong name shows in the log before the test uses the pointer.
  MixCell* cell(const QString& name) {
    auto* found = mixWindow()->findChild<MixCell*>(name);
    if (found == nullptr) qWarning("no cell %s", qPrintable(name));
    return found;
  }
  // Decodes the virtual instrument's mix edit buffer, so this reports what the instrument holds,
  // whereas shown reads the session's copy.
  MixRecord instrumentMix() {
    MixRecord record;
    Decode_Mix(program->vqs().mixEditBuffer(), record);
    return record;
  }
  // Channel is zero-based; for example instrument(4, MixParam::FxLevel) gives 100 right after
  // init.
  int instrument(int channel, int param) { return instrumentMix().Channels[static_cast<std::size_t>(channel)][param]; }
  // Reads the session's mix, the values the editor displays after any clamping; for received
  // out-of-range values this differs from instrument.
  int shown(int channel, int param) {
    return program->session().mix().Channels[static_cast<std::size_t>(channel)][param];
  }
  bool settled() { return quiet(program->app()); }
  // Counts edit messages among those the instrument received after the first logged entries;
  // callers take log().size() before acting, so earlier traffic is left out.
  std::size_t editsSince(std::size_t logged) {
    const std::vector<Bytes> received = receivedByInstrument(program->vqs(), logged);
    return static_cast<std::size_t>(std::count_if(received.begin(), received.end(), isEdit));
  }
  // Sends the key sequence to the given widget, then waits until the app is quiet, so the undone
  // or redone edit has reached the instrument before the caller checks it.
  void pressUndoKey(QWidget* target, QKeySequence keys) {
    QTest::keySequence(target, keys);
    QTRY_VERIFY(settled());
  }

  std::unique_ptr<StartedApp> program;
};

// Every test starts in Mix mode with the mix window shown and its open flag set in the state, then
// loads a mix with distinct values per channel.
void MixEditingTest::init() {
  program = std::make_unique<StartedApp>();
  QVERIFY(program->start());
  QVERIFY(program->enterMode(QsMode::Mix));
  QTRY_VERIFY(program->windows().isShown(windows::MixWindow));
  QVERIFY(program->state().Windows.MixWindowOpen);
  // A mix with something to see in every column, loaded into the instrument the way a file is.
  MixRecord mix = program->session().mix();
  // Worked values: channel 3 gets Volume 63 and FxLevel 30; channel 2 Program 14 and Bank 3;
  // channel 0 Semitone -8; channel 7 Volume 67; channel 8 Volume 68; channel 4 FxLevel is set to
  // 100.
  for (int channel = 0; channel < MixChannelCount; ++channel) {
    MixChannelRow& row = mix.Channels[static_cast<std::size_t>(channel)];
    row[MixParam::Program] = static_cast<std::int16_t>(channel * 7);
    row[MixParam::Bank] = static_cast<std::int16_t>(1 + channel % 3);
    row[MixParam::Volume] = static_cast<std::int16_t>(60 + channel);
    row[MixParam::Pan] = static_cast<std::int16_t>(channel % 7);
    row[MixParam::FxLevel] = static_cast<std::int16_t>(channel == 4 ? 100 : 10 * (channel % 10));
    row[MixParam::Semitone] = static_cast<std::int16_t>(channel - 8);
    row[MixParam::KeyLow] = static_cast<std::int16_t>(24 + channel);
  }
  // The packed mix goes to the instrument; waiting until settled before the check makes sure it
  // has been applied.
  program->session().Load_IntoEditBuffer(Pack_Mix(mix));
  QTRY_VERIFY(settled());
  // Channel 4's FxLevel of 100 serves as the marker that the load reached the instrument.
  QCOMPARE(instrument(4, MixParam::FxLevel), 100);
}

void MixEditingTest::showsEveryColumnOfTheMix() {
  const Session& session = program->session();
  // Volume 60 + 3 shows as 63; channel 4's FxLevel 100 shows as PR, while channel 5's 50 shows as
  // a number.
  QCOMPARE(cell("C_MixVol_3")->text(), QStringLiteral("63"));
  QCOMPARE(cell("C_MixFx_4")->text(), QStringLiteral("PR"));
  QCOMPARE(cell("C_MixFx_5")->text(), QStringLiteral("50"));
  QCOMPARE(cell("C_MixSt_0")->text(), QStringLiteral("-8"));
  QCOMPARE(cell("C_MixPar_1_3")->text(), QStringLiteral("<>"));
  QCOMPARE(cell("C_MixPar_4_0")->text(), QStringLiteral("=="));
  QCOMPARE(cell("Mixkbd_0")->text(), QStringLiteral("C 0 <> G 8"));
  // Channel 1 Bank is 1 + 1 % 3 = 2, so the bank cell shows the models' label for Bank(2).
  QCOMPARE(cell("BnList_1")->text(), QString::fromStdString(session.models().bankLabel(Bank(2))));
  const QString name = QString::fromStdString(session.state().ProgramNames[2]);
  // Channel 2 Program is 2 * 7 = 14, shown as three digits before the program name; the name is
  // checked non-empty so the comparison proves something.
  QCOMPARE(cell("C_MixPrg_2")->text(), QStringLiteral("014 ") + name);
  QVERIFY(!name.isEmpty());
  auto* enable = mixWindow()->findChild<TogglePicture*>(QStringLiteral("MixEn_0"));
  QVERIFY(enable != nullptr);
  QCOMPARE(enable->isOn(), shown(0, MixParam::Enable) != 0);
  // The selected row follows the state's current channel, and the volume cell of row 0 starts
  // selected.
  QCOMPARE(mixWindow()->selectedRow(), program->state().CurrentChannel);
  QVERIFY(cell("C_MixVol_0")->isSelected());
}

void MixEditingTest::receivedValuesOutOfRangeAreShownClampedAndNothingIsSent() {
  MixRecord odd = instrumentMix();
  // These values are sent straight to the instrument, past anything the editor would send itself.
  odd.Channels[2][MixParam::Volume] = 120;
  odd.Channels[2][MixParam::FxLevel] = 127;
  odd.Channels[2][MixParam::FxBus] = 7;
  odd.Channels[2][MixParam::Octave] = 5;
  odd.Channels[2][MixParam::Semitone] = 19;
  // The instrument holds it as its edit buffer; then the editor asks for it.
  program->session().sendSysEx(Pack_Mix(odd));
  QTRY_VERIFY(settled());
  QCOMPARE(instrument(2, MixParam::Volume), 120);
  // The log position is taken after the odd mix is in place, so only traffic caused by receiving
  // it is counted.
  const std::size_t logged = program->vqs().log().size();
  program->session().Receive_Current(DumpKind::Mix);
  QTRY_VERIFY(settled());
  // On display Volume 120 shows 99, FxLevel 127 and FxBus 7 show PR, Octave 5 shows +2 and
  // Semitone 19 shows 12; the session holds the clamped 99 and 4.
  QCOMPARE(cell("C_MixVol_2")->text(), QStringLiteral("99"));
  QCOMPARE(cell("C_MixFx_2")->text(), QStringLiteral("PR"));
  QCOMPARE(cell("C_MixPar_3_2")->text(), QStringLiteral("PR"));
  QCOMPARE(cell("C_MixPar_4_2")->text(), QStringLiteral("+2"));
  QCOMPARE(cell("C_MixSt_2")->text(), QStringLiteral("12"));
  QCOMPARE(shown(2, MixParam::Volume), 99);
  QCOMPARE(shown(2, MixParam::FxBus), 4);
  // Clamping sends no edit, so the instrument still holds 120 while the editor shows 99.
  QCOMPARE(editsSince(logged), std::size_t{0});
  QCOMPARE(instrument(2, MixParam::Volume), 120);
}

void MixEditingTest::aValueMenuSendsItsFieldForThePopupRow_data() {
  QTest::addColumn<QString>("cellName");
  QTest::addColumn<QString>("entry");
  QTest::addColumn<int>("channel");
  QTest::addColumn<int>("param");
  QTest::addColumn<int>("value");
  QTest::addColumn<QString>("text");
  // Columns: cell to click, menu entry objectName, zero-based channel, parameter, value the
  // instrument must end with, and the cell text afterwards; the last row checks a negative value.
  QTest::newRow("PR pan of row 5") << "C_MixPar_1_5" << "Pan_7" << 5 << int(MixParam::Pan) << 7 << "PR";
  QTest::newRow("AUX output") << "C_MixPar_2_0" << "Output_1" << 0 << int(MixParam::Output) << 1 << "AUX";
  QTest::newRow("bus 3") << "C_MixPar_3_9" << "Bus_2" << 9 << int(MixParam::FxBus) << 2 << "B 3";
  QTest::newRow("+2 Oct") << "C_MixPar_4_15" << "Oct_4" << 15 << int(MixParam::Octave) << 2 << "+2";
  QTest::newRow("-2 Oct") << "C_MixPar_4_1" << "Oct_0" << 1 << int(MixParam::Octave) << -2 << "-2";
}

void MixEditingTest::aValueMenuSendsItsFieldForThePopupRow() {
  QFETCH(QString, cellName);
  QFETCH(QString, entry);
  QFETCH(int, channel);
  QFETCH(int, param);
  QFETCH(int, value);
  QFETCH(QString, text);
  const std::size_t logged = program->vqs().log().size();
  // The left click on the cell must record its row as the value menus' popupRow before the entry
  // is triggered.
  QTest::mouseClick(cell(cellName), Qt::LeftButton);
  MixValueMenus& menus = mixWindow()->valueMenus();
  QCOMPARE(menus.popupRow(), channel);
  auto* action = mixWindow()->findChild<QAction*>(entry);
  QVERIFY(action != nullptr);
  // The action's parent is taken to be its QMenu; the test waits for that menu to show before
  // triggering.
  QTRY_VERIFY(qobject_cast<QMenu*>(action->parent())->isVisible());
  action->trigger();
  QTRY_COMPARE(instrument(channel, param), value);
  // A menu choice produces exactly one edit message.
  QCOMPARE(editsSince(logged), std::size_t{1});
  QCOMPARE(cell(cellName)->text(), text);
}

void MixEditingTest::aReceiveFlagSelectsTheRowAndSendsTheOtherValue() {
  const int before = shown(6, MixParam::MidiIn);
  auto* flag = mixWindow()->findChild<QToolButton*>(QStringLiteral("MixMI_6_button"));
  QVERIFY(flag != nullptr);
  // The MIDI-in flag flips between 0 and 1, so the instrument must hold 1 - before; the click also
  // makes row 6 the current channel.
  QTest::mouseClick(flag, Qt::LeftButton);
  QTRY_COMPARE(instrument(6, MixParam::MidiIn), 1 - before);
  QCOMPARE(program->state().CurrentChannel, 6);
  QCOMPARE(mixWindow()->selectedRow(), 6);
  // The enable switch only sends: the current channel stays.
  auto* enable = mixWindow()->findChild<QToolButton*>(QStringLiteral("MixEn_9_button"));
  const int enabled = shown(9, MixParam::Enable);
  QTest::mouseClick(enable, Qt::LeftButton);
  QTRY_COMPARE(instrument(9, MixParam::Enable), 1 - enabled);
  QCOMPARE(program->state().CurrentChannel, 6);
  QTRY_VERIFY(settled());
}

void MixEditingTest::theEffectsChannelAndFxPrgChannelAreSent() {
  auto* fxChannel = mixWindow()->findChild<QComboBox*>(QStringLiteral("fschan"));
  QVERIFY(fxChannel != nullptr);
  fxChannel->setFocus();
  // End moves the combo to its last entry, channel index 15, which the status line names as Chn
  // 16.
  QTest::keyClick(fxChannel, Qt::Key_End);
  QTRY_COMPARE(instrumentMix().FxChannel, 15);
  QCOMPARE(program->app().ui().lastStatus(),
           QStringLiteral("Effect from Program on Chn 16 Will be Used For Entire MIX."));
  auto* box = mixWindow()->findChild<QCheckBox*>(QStringLiteral("C_fxpc_box"));
  QVERIFY(box != nullptr);
  const int before = instrumentMix().FxProgramChannel;
  QTest::mouseClick(box, Qt::LeftButton);
  // The checkbox flips the 0/1 value, like the flags.
  QTRY_COMPARE(instrumentMix().FxProgramChannel, 1 - before);
}

void MixEditingTest::pasteWaitsForACopyThenSendsTheWholeChannel() {
  // A right click on channel 3's program cell opens the channel menu; paste stays disabled until a
  // channel has been copied.
  QTest::mouseClick(cell("C_MixPrg_3"), Qt::RightButton);
  QMenu* menu = mixWindow()->channelMenu();
  QTRY_VERIFY(menu->isVisible());
  QAction* paste = menuEntry(menu, QStringLiteral("mnuPasteChannel"));
  QVERIFY(!paste->isEnabled());
  menuEntry(menu, QStringLiteral("mnuCopyChannel"))->trigger();
  // Hiding the menu after the copy lets the next right click show it again for row 11.
  menu->hide();
  QTRY_VERIFY(settled());

  QTest::mouseClick(cell("C_MixPrg_11"), Qt::RightButton);
  QTRY_VERIFY(menu->isVisible());
  QVERIFY(paste->isEnabled());
  paste->trigger();
  QTRY_VERIFY(settled());
  // Paste copies every parameter of channel 3 to channel 11, so row 11's volume cell now shows
  // channel 3's 63.
  QCOMPARE(instrumentMix().Channels[11], instrumentMix().Channels[3]);
  QCOMPARE(cell("C_MixVol_11")->text(), QStringLiteral("63"));
}

void MixEditingTest::mixParametersEditsTheCurrentChannelAndRestores() {
  // The click opens MIX Parameters on zero-based row 3, titled Chn 4; slider vs_1 starts at
  // channel 3's FxLevel of 30.
  QTest::mouseClick(cell("C_MixVol_3"), Qt::LeftButton);
  auto* parameters = program->windows().windowAs<MixParametersWindow>(windows::MixParameters);
  QTRY_VERIFY(parameters->isVisible());
  QCOMPARE(parameters->windowTitle(), QStringLiteral("MIX (Chn 4)"));
  auto* fx = parameters->form().controlAs<FieldSlider>(QStringLiteral("vs_1"));
  QCOMPARE(fx->value(), 30);
  QSlider* track = fx->slider();
  // The click at the middle of the track is expected to land on 100, shown as PRG in the slider
  // and PR in the cell.
  QTest::mouseClick(track, Qt::LeftButton, {}, QPoint(track->width() / 2, 1));
  QTRY_COMPARE(instrument(3, MixParam::FxLevel), 100);
  QCOMPARE(fx->valueLabel()->text(), QStringLiteral("PRG"));
  QCOMPARE(cell("C_MixFx_3")->text(), QStringLiteral("PR"));

  parameters->busButton(1)->click();
  parameters->outputList()->setFocus();
  QTest::keyClick(parameters->outputList(), Qt::Key_Home);
  QTRY_COMPARE(instrument(3, MixParam::FxBus), 1);
  QTRY_COMPARE(instrument(3, MixParam::Output), 0);

  // Restore brings back channel 3's values from when the window opened, so FxLevel is 30 again on
  // the instrument, the slider and the cell.
  QTest::mouseClick(parameters->findChild<QPushButton*>(QStringLiteral("Restore")), Qt::LeftButton);
  QTRY_COMPARE(instrument(3, MixParam::FxLevel), 30);
  QCOMPARE(fx->value(), 30);
  QCOMPARE(cell("C_MixFx_3")->text(), QStringLiteral("30"));

  // Another channel from the right-button menu: it becomes the current channel.
  parameters->channelMenu()->popup(parameters->mapToGlobal(QPoint(10, 10)));
  // Choosing chn_7 makes zero-based channel 7 current; the title says Chn 8, and vs_0 shows its
  // Volume of 67 from init.
  menuEntry(parameters->channelMenu(), QStringLiteral("chn_7"))->trigger();
  QCOMPARE(program->state().CurrentChannel, 7);
  QCOMPARE(parameters->windowTitle(), QStringLiteral("MIX (Chn 8)"));
  QCOMPARE(parameters->form().controlAs<FieldSlider>(QStringLiteral("vs_0"))->value(), 67);
  QTest::keyClick(parameters, Qt::Key_Escape);
  QVERIFY(!parameters->isVisible());
  QTRY_VERIFY(settled());
}

void MixEditingTest::mixAllChannelsChangesAllSixteenChannels() {
  // A right click on a semitone cell opens Mix - All Channels on the semitone entry, whose sliders
  // span -12..12; channel 3 shows 3 - 8 = -5.
  QTest::mouseClick(cell("C_MixSt_2"), Qt::RightButton);
  auto* gang = program->windows().windowAs<MixAllChannelsWindow>(windows::MixAllChannels);
  QTRY_VERIFY(gang->isVisible());
  QCOMPARE(gang->entry(), int(MixAllChannelsWindow::SemitoneEntry));
  QCOMPARE(gang->fieldList()->currentItem()->text(), QStringLiteral("Chn Semi Tune"));
  QCOMPARE(gang->slider(0)->slider()->minimum(), -12);
  QCOMPARE(gang->slider(0)->slider()->maximum(), 12);
  QCOMPARE(gang->slider(3)->value(), -5);

  // Switching the entry to FxLevel retargets all sixteen sliders; a middle click on each track is
  // expected to set 100 on every channel.
  gang->fieldList()->setCurrentRow(MixAllChannelsWindow::FxLevelEntry);
  for (int channel = 0; channel < MixChannelCount; ++channel) {
    QSlider* track = gang->slider(channel)->slider();
    QTest::mouseClick(track, Qt::LeftButton, {}, QPoint(track->width() / 2, 1));
  }
  QTRY_VERIFY(settled());
  for (int channel = 0; channel < MixChannelCount; ++channel) {
    QCOMPARE(instrument(channel, MixParam::FxLevel), 100);
    QCOMPARE(gang->slider(channel)->valueLabel()->text(), QStringLiteral("PRG"));
    QCOMPARE(cell(QStringLiteral("C_MixFx_%1").arg(channel))->text(), QStringLiteral("PR"));
  }
}

void MixEditingTest::undoAndRedoReachTheInstrument() {
  // The pan value and its cell text are kept before the edit, so they can be compared after undo.
  const int pan = instrument(5, MixParam::Pan);
  const QString panText = cell("C_MixPar_1_5")->text();
  QTest::mouseClick(cell("C_MixPar_1_5"), Qt::LeftButton);
  mixWindow()->findChild<QAction*>(QStringLiteral("Pan_7"))->trigger();
  QTRY_COMPARE(instrument(5, MixParam::Pan), 7);
  // The value menu is hidden so the keys reach the mix cell rather than the popup.
  mixWindow()->valueMenus().menu(MixValueMenu::Pan)->hide();

  // In the mix window the main window's Edit keys answer.
  program->app().mainWindow().activateWindow();
  QWidget* inMix = cell("C_MixVol_5");
  inMix->setFocus();
  // Ctrl+Z restores the earlier pan and its text; Ctrl+Shift+Z then redoes it back to 7, shown as
  // PR.
  pressUndoKey(inMix, QKeySequence(QStringLiteral("Ctrl+Z")));
  QTRY_COMPARE(instrument(5, MixParam::Pan), pan);
  QCOMPARE(cell("C_MixPar_1_5")->text(), panText);
  pressUndoKey(inMix, QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
  QTRY_COMPARE(instrument(5, MixParam::Pan), 7);
  QCOMPARE(cell("C_MixPar_1_5")->text(), QStringLiteral("PR"));

  // In "Mix - All Channels" the keys work as well, and its sliders follow.
  QTest::mouseClick(cell("C_MixVol_0"), Qt::RightButton);
  auto* gang = program->windows().windowAs<MixAllChannelsWindow>(windows::MixAllChannels);
  QTRY_VERIFY(gang->isVisible());
  QSlider* track = gang->slider(8)->slider();
  // Channel 8's volume goes from its init value 68 to 99; Ctrl+Z brings back 68 on both the
  // instrument and the slider, and Ctrl+Y redoes it.
  QTest::mouseClick(track, Qt::LeftButton, {}, QPoint(track->width() / 2, 1));
  QTRY_COMPARE(instrument(8, MixParam::Volume), 99);
  pressUndoKey(gang, QKeySequence(QStringLiteral("Ctrl+Z")));
  QTRY_COMPARE(instrument(8, MixParam::Volume), 68);
  QCOMPARE(gang->slider(8)->value(), 68);
  pressUndoKey(gang, QKeySequence(QStringLiteral("Ctrl+Y")));
  QTRY_COMPARE(instrument(8, MixParam::Volume), 99);
  QCOMPARE(cell("C_MixVol_8")->text(), QStringLiteral("99"));
}

void MixEditingTest::aMixLoadedInProgramModeLeavesTheProgramNameAlone() {
  // The mix is loaded while in Program mode, and the name of program 0 must stay as it was.
  QVERIFY(program->enterMode(QsMode::Program));
  const std::string name = program->state().ProgramNames[0];
  program->session().Load_IntoEditBuffer(Pack_Mix(instrumentMix()));
  QTRY_VERIFY(settled());
  QCOMPARE(program->state().ProgramNames[0], name);
}

PW_GUI_TEST_MAIN(MixEditingTest)
#include "mix_editing_test.moc"
