#pragma once
// The computer-keyboard note input: one object for the whole program. Every window that has keyboard focus while
// editing hands it the keys it does not use itself, either by `attach` (an event filter that also swallows typed
// characters) or by calling Key_Down and Key_Up from its own key handlers. Letter keys play a one-octave keyboard
// from KeyboardBaseNote, digits play the drum pads, the upper letter row picks the octave, the keypad changes the
// play channel and the velocity, and Space silences every channel.

#include <QObject>
#include <array>
#include <functional>
#include <string>

#include "core/dm/drum_pads.h"
#include "session/app_state.h"

class QKeyEvent;
class QWidget;

namespace pw::gui {

struct NoteKeyAction;

class NoteInput final : public QObject {
  Q_OBJECT
 public:
  struct Outlets {
    std::function<void(int channel, int note, int velocity)> play;  // velocity 0: the Note Off
    std::function<void()> allNotesOff;                              // every channel
    std::function<void(const std::string&)> status;                 // stat(2) of the main window
    std::function<int()> groupChannel;                              // global mix group channel 0 (off), 1..16
    std::function<void(int functionKey)> functionKey;  // F2..F4: the main window's piano, joystick, controllers
  };

  NoteInput(AppState& state, Outlets outlets, QObject* parent = nullptr);

  // Key events of any window. True when the key was the note input's (the caller swallows it).
  bool Key_Down(const QKeyEvent& event);
  bool Key_Up(const QKeyEvent& event);

  // Forwards the widget's key presses here: keys the note input uses and all typed characters are swallowed;
  // navigation keys, Esc, Enter and anything with Ctrl go on to the widget.
  void attach(QWidget* widget);
  void detach(QWidget* widget);

  // The drum pads the digit keys play (names and notes from the drum kit file, channels from calibration).
  DrumPads& pads() { return pads_; }
  const DrumPads& pads() const { return pads_; }

  // Note keys held down now (0..12).
  bool isHeld(int offset) const { return offset >= 0 && offset < int(held_.size()) && held_[offset]; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool keyDown(const NoteKeyAction& action, bool autoRepeat);
  bool keyUp(const NoteKeyAction& action);
  int playChannel() const;
  void play(int channel, int note, int velocity);
  void status(const std::string& text);

  AppState& state_;
  Outlets outlets_;
  DrumPads pads_{};
  std::array<bool, 13> held_{};
  struct Struck {
    int note = -1;
    int channel = 0;
  };
  std::array<Struck, 9> padKeys_{};  // per digit key, what its Note On used
};

// The key event seen as the note input sees it (physical place where the platform tells it).
struct KeyPress;
KeyPress keyPressOf(const QKeyEvent& event);

}  // namespace pw::gui
