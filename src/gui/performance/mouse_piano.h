#pragma once
// The mouse piano `VPiano` at the bottom of the main window: 128 keys `PianoG(0)`..`PianoG(127)`, one per MIDI
// note, played by dragging the mouse across them; the channel slider `MidS` and the velocity slider `VolS` with
// their labels. A drag strikes every key it passes over (all of them held, each framed); the next time the mouse
// moves over a key with no button pressed, every held note is released, and releasing the button ends the notes
// its drag struck. These notes go out even OFF-LINE. Keys typed while the piano has the focus go to the
// computer-keyboard note input.

#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "gui/shell/shell.h"

class QLabel;
class QSlider;

namespace pw::gui {

// One key picture: white or black, framed while its note is held.
class PianoKey final : public QWidget {
  Q_OBJECT
 public:
  PianoKey(int note, QWidget* parent);
  int note() const { return note_; }
  bool isBlack() const { return black_; }
  bool isFramed() const { return framed_; }
  void setFramed(bool framed);

  static bool isBlackNote(int note);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int note_;
  bool black_;
  bool framed_ = false;
};

// The 128 keys, laid out like a piano keyboard; it takes the mouse for all of them.
class PianoKeyboard final : public QWidget {
  Q_OBJECT
 public:
  static constexpr int KeyCount = 128;
  static constexpr std::size_t HeldLimit = 750;

  struct Player {
    std::function<void(int note)> strike;   // Note On and the status line
    std::function<void(int note)> release;  // Note Off
  };

  PianoKeyboard(Player player, QWidget* parent = nullptr);

  PianoKey* key(int note) const { return keys_[static_cast<std::size_t>(note)]; }
  // The key under a point of this widget (black keys lie over the white ones), -1 for none.
  int noteAt(QPoint position) const;
  const std::vector<int>& heldNotes() const { return held_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void layoutKeys();
  void strike(int note);
  void releaseAll();

  Player player_;
  std::array<PianoKey*, KeyCount> keys_{};
  std::vector<int> held_;  // in the order struck
  int lastStruck_ = -1;
};

class MousePiano final : public QWidget {
  Q_OBJECT
 public:
  MousePiano(Shell shell, QWidget* parent = nullptr);

  PianoKeyboard* keyboard() const { return keyboard_; }
  QSlider* channelSlider() const { return channel_; }
  QSlider* velocitySlider() const { return velocity_; }

  // The sliders take PianoChannel and PianoVelocity (the main window does this whenever it is activated).
  void Refresh_Sliders();

 private:
  void showValues();

  Shell shell_;
  PianoKeyboard* keyboard_;
  QSlider* channel_;       // MidS
  QLabel* channelLabel_;   // MidP
  QSlider* velocity_;      // VolS
  QLabel* velocityLabel_;  // VolP
};

void registerMousePiano(Shell& shell);

}  // namespace pw::gui
