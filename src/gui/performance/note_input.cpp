/*
 * Turns key events into notes and settings. Key_Down and Key_Up are called directly or through
 * eventFilter once a widget is attached. They turn the event into a KeyPress with keyPressOf, let
 * noteKeyAction pick its role, and hand that to keyDown or keyUp. Notes, status text and the other
 * effects leave only through the Outlets callbacks, and any empty callback is skipped. Octave,
 * play channel and velocity live in the shared AppState. held_ stops a held note key from striking
 * again, and padKeys_ keeps what each digit's Note On used so its Note Off matches.
 */
#include "gui/performance/note_input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

#include "core/program/value_lists.h"
#include "gui/performance/note_keys.h"

namespace pw::gui {

namespace {

// VelocityUp adds 5 only while the velocity is at most 121, so 121 becomes 126 and 126 stays.
// VelocityDown subtracts 5 only while it is above 4.
constexpr int HighestVelocityForUp = 121;
constexpr int LowestVelocityForDown = 4;
constexpr int VelocityStep = 5;

// Only these platforms report X11 key codes as native scan codes. Elsewhere physicalKeyOf gets
// false, returns -1, and keys are matched by their Qt key instead.
bool platformUsesXkbCodes() {
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

// A note outside the name list gives an empty name instead of reading past the list.
std::string noteName(int note) {
  const Labels names = NoteNames();
  return note >= 0 && note < int(names.size()) ? std::string(names[note]) : std::string{};
}

// Octave numbering starts at -2: base note 60 gives 60/12-2 = 3, "Octave 3"; base 0 gives "Octave
// -2".
std::string octaveText(int baseNote) { return "Octave " + std::to_string(baseNote / 12 - 2); }

}  // namespace

KeyPress keyPressOf(const QKeyEvent& event) {
  return KeyPress{.qtKey = event.key(),
                  .shift = event.modifiers().testFlag(Qt::ShiftModifier),
                  .keypad = event.modifiers().testFlag(Qt::KeypadModifier),
                  .physicalKey = physicalKeyOf(event.nativeScanCode(), platformUsesXkbCodes())};
}

NoteInput::NoteInput(AppState& state, Outlets outlets, QObject* parent)
    : QObject(parent), state_(state), outlets_(std::move(outlets)) {}

// Ctrl combinations are never note keys; returning false leaves them to the caller's own
// shortcuts.
bool NoteInput::Key_Down(const QKeyEvent& event) {
  if (event.modifiers().testFlag(Qt::ControlModifier)) {
    return false;
  }
  // Slot 0 is refreshed on every key press, not only note keys, so play selection 0 always follows
  // the channel selected at that moment.
  state_.Link.PlayChannel[0] = state_.CurrentChannel;
  return keyDown(noteKeyAction(keyPressOf(event)), event.isAutoRepeat());
}

bool NoteInput::Key_Up(const QKeyEvent& event) {
  if (event.isAutoRepeat()) {
    // The platform's repeat sends release and press pairs while a key stays down: the key is still held.
    return noteKeyAction(keyPressOf(event)).role != NoteKeyRole::None;
  }
  return keyUp(noteKeyAction(keyPressOf(event)));
}

// PlayChannelSelect picks one of three slots: 0 is the selected channel, 1 is the mix group
// channel set by P, and 2 is stepped from the keypad. Both the slot and the channel are clamped,
// so a stray stored value cannot index outside the array or send past channel 15.
int NoteInput::playChannel() const {
  const int select = std::clamp(state_.Link.PlayChannelSelect, 0, 2);
  return std::clamp(state_.Link.PlayChannel[select], 0, 15);
}

void NoteInput::play(int channel, int note, int velocity) {
  if (outlets_.play) {
    outlets_.play(channel, note, velocity);
  }
}

void NoteInput::status(const std::string& text) {
  if (outlets_.status) {
    outlets_.status(text);
  }
}

// Returns true when the key belongs to the note input; only None gives false.
bool NoteInput::keyDown(const NoteKeyAction& action, bool autoRepeat) {
  switch (action.role) {
    case NoteKeyRole::None: return false;
    case NoteKeyRole::AllNotesOff:
      if (outlets_.allNotesOff) {
        outlets_.allNotesOff();
      }
      return true;
    case NoteKeyRole::Note: {
      // An auto-repeat or second press of a held note key strikes nothing and is still swallowed.
      if (held_[action.value]) {
        return true;
      }
      const int channel = playChannel();
      // With base 60 and V (offset 4) the note is 64; the clamp keeps any stored base inside MIDI
      // range 0..127.
      const int note = std::clamp(state_.KeyboardBaseNote + action.value, 0, 127);
      play(channel, note, state_.PianoVelocity);
      held_[action.value] = true;
      status(" Play Chn. " + std::to_string(channel + 1) + " Key: " + noteName(note) +
             " Vel: " + std::to_string(state_.PianoVelocity));
      return true;
    }
    case NoteKeyRole::Pad: {
      // A held digit strikes its pad once, not on every repeat.
      if (autoRepeat) {
        return true;
      }
      const DrumPad& pad = pads_[action.value];
      play(pad.Channel, pad.Note, state_.PianoVelocity);
      // Stored per digit key, not per pad, because Shift sends digits 7..9 all to pad 15. The
      // release then uses this note and channel even if Shift or the pad list changed meanwhile.
      padKeys_[action.digit] = Struck{pad.Note, pad.Channel};
      status(" Play Drum Chn. " + std::to_string(pad.Channel + 1) + " Key: " + noteName(pad.Note) +
             " Vel: " + std::to_string(state_.PianoVelocity) + " / " + pad.Name);
      return true;
    }
    case NoteKeyRole::Octave:
      state_.KeyboardBaseNote = action.value;
      status(octaveText(action.value));
      return true;
    case NoteKeyRole::TogglePlayChannel: {
      // Any slot other than 0 toggles to 0, so P pressed after the keypad picked slot 2 returns to
      // the selected channel.
      state_.Link.PlayChannelSelect = state_.Link.PlayChannelSelect == 0 ? 1 : 0;
      status(state_.Link.PlayChannelSelect == 0 ? " Play Selected Channel!" : " Play Mix General Channel!");
      // Group channel 0 means off and leaves slot 1 as it was; 1..16 become channels 0..15.
      const int group = outlets_.groupChannel ? outlets_.groupChannel() : 0;
      if (group > 0) {
        state_.Link.PlayChannel[1] = group - 1;
      }
      return true;
    }
    case NoteKeyRole::PlayChannelUp:
    case NoteKeyRole::PlayChannelDown: {
      state_.Link.PlayChannelSelect = 2;
      int& channel = state_.Link.PlayChannel[2];
      // Stepping stops at the ends: * on channel 15 stays 15. The status shows it one-based.
      channel = std::clamp(channel + (action.role == NoteKeyRole::PlayChannelUp ? 1 : -1), 0, 15);
      status(" Play Channel: " + std::to_string(channel + 1));
      return true;
    }
    case NoteKeyRole::VelocityUp:
      if (state_.PianoVelocity <= HighestVelocityForUp) {
        state_.PianoVelocity += VelocityStep;
      }
      status(" Note Velocity: " + std::to_string(state_.PianoVelocity));
      return true;
    case NoteKeyRole::VelocityDown:
      if (state_.PianoVelocity > LowestVelocityForDown) {
        state_.PianoVelocity -= VelocityStep;
      }
      status(" Note Velocity: " + std::to_string(state_.PianoVelocity));
      return true;
    case NoteKeyRole::FunctionKey:
      // A held function key calls the outlet once per press, with 2, 3 or 4.
      if (autoRepeat) {
        return true;
      }
      if (outlets_.functionKey) {
        outlets_.functionKey(action.value);
      }
      return true;
  }
  // Reached only for a role value outside the enumeration.
  return false;
}

bool NoteInput::keyUp(const NoteKeyAction& action) {
  switch (action.role) {
    case NoteKeyRole::Note: {
      // The note of the octave and channel in force now: changing them while a key is held moves its Note Off.
      const int note = std::clamp(state_.KeyboardBaseNote + action.value, 0, 127);
      play(playChannel(), note, 0);
      held_[action.value] = false;
      return true;
    }
    case NoteKeyRole::Pad: {
      Struck& struck = padKeys_[action.digit];
      // note stays -1 when no Note On was recorded, for example a digit pressed before the input
      // got the keys. Resetting after the Note Off makes a second release send nothing.
      if (struck.note >= 0) {
        play(struck.channel, struck.note, 0);
        struck = Struck{};
      }
      return true;
    }
    case NoteKeyRole::None: return false;
    // Releases of setting keys are swallowed like their presses.
    default: return true;
  }
}

void NoteInput::attach(QWidget* widget) {
  if (widget != nullptr) {
    widget->installEventFilter(this);
  }
}

void NoteInput::detach(QWidget* widget) {
  if (widget != nullptr) {
    widget->removeEventFilter(this);
  }
}

bool NoteInput::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) {
    return QObject::eventFilter(watched, event);
  }
  const auto& key = static_cast<const QKeyEvent&>(*event);
  // An open menu's keys are the menu's, also those it hands on to the menu bar and its window.
  if (key.modifiers().testFlag(Qt::ControlModifier) || QApplication::activePopupWidget() != nullptr) {
    return false;
  }
  // Key_Down also checks Ctrl itself, because windows call it directly too.
  const bool used = type == QEvent::KeyPress ? Key_Down(key) : Key_Up(key);
  // Typed characters never reach the widget: a list does not jump to an entry, a name box is not edited.
  const bool typedCharacter = !key.text().isEmpty() && key.text().at(0).isPrint();
  // Keys neither used nor printable, such as arrows, Esc and Enter, return false and reach the
  // widget.
  return used || typedCharacter;
}

}  // namespace pw::gui
