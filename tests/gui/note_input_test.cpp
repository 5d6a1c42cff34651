// The computer-keyboard note input: which keys play which notes and pads, octave, channel and velocity keys,
// auto-repeat, Ctrl, the OFF-LINE rule for its messages, and a widget that hands its keys over.
#include <QComboBox>
#include <QKeyEvent>

#include "gui/performance/note_input.h"
#include "gui/performance/note_keys.h"
#include "gui_harness.h"
#include "session/app_state.h"

using namespace pw;
using namespace pw::gui;

namespace {

// A note the input played; velocity 0 is a Note Off.
struct Played {
  int channel;
  int note;
  int velocity;
  bool operator==(const Played&) const = default;
};
Played on(int channel, int note, int velocity) { return {channel, note, velocity}; }
Played off(int channel, int note) { return {channel, note, 0}; }

// A note input on its own state, with everything it sends and says written down.
struct Rig {
  AppState state;
  std::vector<Played> sent;
  int allNotesOff = 0;
  std::vector<std::string> status;
  int groupChannel = 0;
  std::vector<int> functionKeys;
  NoteInput input{state, NoteInput::Outlets{
                             .play =
                                 [this](int channel, int note, int velocity) {
                                   sent.push_back({channel, note, velocity});
                                 },
                             .allNotesOff = [this] { ++allNotesOff; },
                             .status = [this](const std::string& text) { status.push_back(text); },
                             .groupChannel = [this] { return groupChannel; },
                             .functionKey = [this](int key) { functionKeys.push_back(key); },
                         }};

  bool down(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false,
            const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text, autoRepeat);
    return input.Key_Down(event);
  }
  bool up(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false) {
    QKeyEvent event(QEvent::KeyRelease, key, modifiers, QString(), autoRepeat);
    return input.Key_Up(event);
  }
};

}  // namespace

class NoteInputTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void noteKeysPlayTheOctaveFromTheBaseNote();
  void holdingANoteKeySendsOneNoteOnHoweverLongItRepeats();
  void octaveKeysSetTheBaseNote();
  void velocityKeysStopAtTheirLimits();
  void spaceSilencesEverySixteenChannelsEvenOffLine();
  void digitsPlayPadsAndShiftPlaysTheSecondHalf();
  void aShiftedPadPlaysOnItsOwnChannelUnderItsOwnName();
  void playChannelKeys();
  void ctrlKeysAreLeftAlone();
  void functionKeysGoToTheMainWindow();
  void theKeysPlaceWinsOverItsCharacter();
  void anAttachedListSwallowsTypedCharactersAndKeepsNavigation();
};

void NoteInputTest::noteKeysPlayTheOctaveFromTheBaseNote() {
  struct Case {
    Qt::Key key;
    int offset;
  };
  const Case cases[] = {{Qt::Key_X, 0},  {Qt::Key_D, 1},      {Qt::Key_C, 2},      {Qt::Key_F, 3}, {Qt::Key_V, 4},
                        {Qt::Key_B, 5},  {Qt::Key_H, 6},      {Qt::Key_N, 7},      {Qt::Key_J, 8}, {Qt::Key_M, 9},
                        {Qt::Key_K, 10}, {Qt::Key_Comma, 11}, {Qt::Key_Period, 12}};
  for (const Case& c : cases) {
    Rig rig;
    rig.state.CurrentChannel = 3;
    QVERIFY(rig.down(c.key));
    QCOMPARE(rig.sent.size(), std::size_t(1));
    QVERIFY(rig.sent[0] == on(3, 60 + c.offset, 100));
    QVERIFY(rig.up(c.key));
    QVERIFY(rig.sent.back() == off(3, 60 + c.offset));
  }
  Rig rig;
  rig.down(Qt::Key_X);
  QCOMPARE(rig.status.back(), std::string(" Play Chn. 1 Key: C 3 Vel: 100"));
}

void NoteInputTest::holdingANoteKeySendsOneNoteOnHoweverLongItRepeats() {
  Rig rig;
  rig.down(Qt::Key_X);
  for (int i = 0; i < 5; ++i) {
    // The platform's auto-repeat: a release and a press, both marked as repeats.
    QVERIFY(rig.up(Qt::Key_X, Qt::NoModifier, true));
    QVERIFY(rig.down(Qt::Key_X, Qt::NoModifier, true));
  }
  QCOMPARE(rig.sent.size(), std::size_t(1));
  QVERIFY(rig.input.isHeld(0));
  rig.up(Qt::Key_X);
  QCOMPARE(rig.sent.size(), std::size_t(2));
  QVERIFY(rig.sent[1] == off(0, 60));
  QVERIFY(!rig.input.isHeld(0));
}

void NoteInputTest::octaveKeysSetTheBaseNote() {
  struct Case {
    Qt::Key key;
    int base;
    const char* status;
  };
  const Case cases[] = {{Qt::Key_Q, 0, "Octave -2"}, {Qt::Key_W, 12, "Octave -1"}, {Qt::Key_E, 24, "Octave 0"},
                        {Qt::Key_R, 36, "Octave 1"}, {Qt::Key_T, 48, "Octave 2"},  {Qt::Key_Y, 60, "Octave 3"},
                        {Qt::Key_U, 72, "Octave 4"}, {Qt::Key_I, 84, "Octave 5"},  {Qt::Key_O, 96, "Octave 6"}};
  for (const Case& c : cases) {
    Rig rig;
    QVERIFY(rig.down(c.key));
    QCOMPARE(rig.state.KeyboardBaseNote, c.base);
    QCOMPARE(rig.status.back(), std::string(c.status));
    QVERIFY(rig.sent.empty());
  }
  // A note held while the octave changes ends on the note of the new octave.
  Rig rig;
  rig.down(Qt::Key_X);
  rig.down(Qt::Key_T);
  rig.up(Qt::Key_X);
  QVERIFY(rig.sent.back() == off(0, 48));
}

void NoteInputTest::velocityKeysStopAtTheirLimits() {
  struct Case {
    int before;
    Qt::Key key;
    int after;
  };
  const Case cases[] = {{121, Qt::Key_Plus, 126}, {122, Qt::Key_Plus, 122}, {100, Qt::Key_Plus, 105},
                        {5, Qt::Key_Minus, 0},    {4, Qt::Key_Minus, 4},    {100, Qt::Key_Minus, 95}};
  for (const Case& c : cases) {
    Rig rig;
    rig.state.PianoVelocity = c.before;
    QVERIFY(rig.down(c.key, Qt::KeypadModifier));
    QCOMPARE(rig.state.PianoVelocity, c.after);
    QCOMPARE(rig.status.back(), " Note Velocity: " + std::to_string(c.after));
  }
  // The main keyboard's + and - are not velocity keys.
  Rig rig;
  QVERIFY(!rig.down(Qt::Key_Plus));
  QCOMPARE(rig.state.PianoVelocity, 100);
}

void NoteInputTest::spaceSilencesEverySixteenChannelsEvenOffLine() {
  Rig rig;
  rig.state.Link.OnLineState = LinkState::OffLine;
  QVERIFY(rig.down(Qt::Key_Space));
  // The session sends it on every channel, OFF-LINE too (its own test).
  QCOMPARE(rig.allNotesOff, 1);
  QVERIFY(rig.sent.empty());
}

void NoteInputTest::digitsPlayPadsAndShiftPlaysTheSecondHalf() {
  Rig rig;
  for (int pad = 0; pad < DrumPadCount; ++pad) {
    rig.input.pads()[pad] = DrumPad{.Name = "Pad" + std::to_string(pad), .Note = 36 + pad, .Channel = 9};
  }
  QVERIFY(rig.down(Qt::Key_1));
  QVERIFY(rig.sent.back() == on(9, 36, 100));
  QCOMPARE(rig.status.back(), std::string(" Play Drum Chn. 10 Key: C 1 Vel: 100 / Pad0"));
  // Shift+1 is "!" on the layout; the pad is the tenth.
  QVERIFY(rig.down(Qt::Key_Exclam, Qt::ShiftModifier));
  QVERIFY(rig.sent.back() == on(9, 36 + 9, 100));
  QVERIFY(rig.up(Qt::Key_Exclam, Qt::ShiftModifier));
  QVERIFY(rig.sent.back() == off(9, 45));
  // Shift with 7, 8 or 9 plays the last pad.
  rig.down(Qt::Key_ParenLeft, Qt::ShiftModifier);
  QVERIFY(rig.sent.back() == on(9, 36 + 15, 100));
  // A repeating pad key does not strike again.
  const std::size_t before = rig.sent.size();
  rig.down(Qt::Key_ParenLeft, Qt::ShiftModifier, true);
  QCOMPARE(rig.sent.size(), before);
}

void NoteInputTest::aShiftedPadPlaysOnItsOwnChannelUnderItsOwnName() {
  // Pads on channels of their own, as a drum module calibrated per pad has them: the tenth pad sounds on the
  // tenth pad's channel and the status names it, not the first pad whose key was shifted.
  Rig rig;
  for (int pad = 0; pad < DrumPadCount; ++pad) {
    rig.input.pads()[pad] = DrumPad{.Name = "Pad" + std::to_string(pad), .Note = 36 + pad, .Channel = pad};
  }
  QVERIFY(rig.down(Qt::Key_Exclam, Qt::ShiftModifier));
  QVERIFY(rig.sent.back() == on(9, 45, 100));
  QCOMPARE(rig.status.back(), std::string(" Play Drum Chn. 10 Key: A 1 Vel: 100 / Pad9"));
  QVERIFY(rig.up(Qt::Key_Exclam, Qt::ShiftModifier));
  QVERIFY(rig.sent.back() == off(9, 45));
}

void NoteInputTest::playChannelKeys() {
  Rig rig;
  rig.groupChannel = 5;
  QVERIFY(rig.down(Qt::Key_P));
  QCOMPARE(rig.state.Link.PlayChannelSelect, 1);
  QCOMPARE(rig.state.Link.PlayChannel[1], 4);
  QCOMPARE(rig.status.back(), std::string(" Play Mix General Channel!"));
  rig.down(Qt::Key_X);
  QVERIFY(rig.sent.back() == on(4, 60, 100));
  rig.up(Qt::Key_X);
  rig.down(Qt::Key_P);
  QCOMPARE(rig.state.Link.PlayChannelSelect, 0);
  QCOMPARE(rig.status.back(), std::string(" Play Selected Channel!"));

  rig.state.Link.PlayChannel[2] = 14;
  rig.down(Qt::Key_Asterisk, Qt::KeypadModifier);
  rig.down(Qt::Key_Asterisk, Qt::KeypadModifier);
  QCOMPARE(rig.state.Link.PlayChannelSelect, 2);
  QCOMPARE(rig.state.Link.PlayChannel[2], 15);
  QCOMPARE(rig.status.back(), std::string(" Play Channel: 16"));
  rig.state.Link.PlayChannel[2] = 0;
  rig.down(Qt::Key_Slash, Qt::KeypadModifier);
  QCOMPARE(rig.state.Link.PlayChannel[2], 0);
}

void NoteInputTest::ctrlKeysAreLeftAlone() {
  Rig rig;
  QVERIFY(!rig.down(Qt::Key_X, Qt::ControlModifier));
  QVERIFY(!rig.down(Qt::Key_Space, Qt::ControlModifier));
  QVERIFY(rig.sent.empty());
}

void NoteInputTest::functionKeysGoToTheMainWindow() {
  Rig rig;
  QVERIFY(rig.down(Qt::Key_F2));
  QVERIFY(rig.down(Qt::Key_F4));
  QVERIFY(!rig.down(Qt::Key_F1));
  QCOMPARE(rig.functionKeys, (std::vector<int>{2, 4}));
}

void NoteInputTest::theKeysPlaceWinsOverItsCharacter() {
  // On a layout with Y and Z swapped, the key at the US "Y" place types Z and still picks octave 3.
  QVERIFY((noteKeyAction({.qtKey = Qt::Key_Z, .physicalKey = 21}) == NoteKeyAction{NoteKeyRole::Octave, 60}));
  QVERIFY((noteKeyAction({.qtKey = Qt::Key_Y, .physicalKey = 44}) == NoteKeyAction{}));
  QVERIFY((noteKeyAction({.qtKey = Qt::Key_Y}) == NoteKeyAction{NoteKeyRole::Octave, 60}));
  // Keypad digits are no drum pads.
  QVERIFY((noteKeyAction({.qtKey = Qt::Key_1, .keypad = true}) == NoteKeyAction{}));
  QCOMPARE(physicalKeyOf(53, true), 45);
  QCOMPARE(physicalKeyOf(53, false), -1);
}

void NoteInputTest::anAttachedListSwallowsTypedCharactersAndKeepsNavigation() {
  Rig rig;
  QComboBox list;
  list.addItems({QStringLiteral("Alpha"), QStringLiteral("Xylo"), QStringLiteral("Zeta")});
  rig.input.attach(&list);
  list.show();
  QTest::keyClick(&list, Qt::Key_X);
  QCOMPARE(list.currentIndex(), 0);  // typing did not jump to "Xylo"
  QVERIFY(rig.sent.size() == 2);     // it played C 3 and let it go
  QVERIFY(rig.sent[0] == on(0, 60, 100));
  QTest::keyClick(&list, Qt::Key_Down);
  QCOMPARE(list.currentIndex(), 1);
}

PW_GUI_TEST_MAIN(NoteInputTest)
#include "note_input_test.moc"
