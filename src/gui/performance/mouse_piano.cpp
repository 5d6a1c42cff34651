/*
 * Draws a 128-key piano built from PianoKey child widgets and plays it with the mouse, beside
 * sliders for the piano's channel and velocity. The keys ignore the mouse. PianoKeyboard finds the
 * key itself in noteAt, frames each struck key, keeps the struck notes in held_ and hands note-on
 * and note-off to its Player callbacks, which MousePiano points at the session. Channel and
 * velocity live in the shared application state. The sliders write that state, and Refresh_Sliders
 * reads it back when the main window is activated or another window changes it.
 */
#include "gui/performance/mouse_piano.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <algorithm>

#include "core/program/value_lists.h"
#include "gui/performance/note_input.h"
#include "gui/shell/main_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/widgets/fill_guard.h"
#include "session/session.h"

namespace pw::gui {

namespace {

constexpr int WhiteKeyCount = 75;  // notes 0..127 from C -2 to G 8
constexpr int PreferredWhiteWidth = 14;
constexpr int SmallestWhiteWidth = 8;
constexpr int KeyboardHeight = 76;
constexpr double BlackHeightShare = 0.62;
constexpr double BlackWidthShare = 0.62;

// Place of each pitch class among the seven white keys of an octave (black keys take the white key below them).
constexpr std::array<int, 12> WhitePlace{0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};

// The white-key index counted from note 0: seven white keys for each 12-note octave, plus the
// note's place within its octave.
int whiteIndexOf(int note) { return note / 12 * 7 + WhitePlace[static_cast<std::size_t>(note % 12)]; }

QString noteName(int note) { return QString::fromLatin1(NoteNames()[static_cast<std::size_t>(note)]); }

const QColor HeldFrame(0x1E, 0x78, 0xE0);

}  // namespace

// ---- One key.

bool PianoKey::isBlackNote(int note) {
  switch (note % 12) {
    case 1:
    case 3:
    case 6:
    case 8:
    case 10: return true;
    default: return false;
  }
}

PianoKey::PianoKey(int note, QWidget* parent) : QWidget(parent), note_(note), black_(isBlackNote(note)) {
  setObjectName(QStringLiteral("PianoG_%1").arg(note));
  setAccessibleName(noteName(note));
  // The keyboard receives every mouse event and finds the key itself, so overlapping black and
  // white keys never compete for a click.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PianoKey::setFramed(bool framed) {
  if (framed_ != framed) {
    framed_ = framed;
    update();
  }
}

void PianoKey::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The half-pixel insets keep the one-pixel outline on whole pixels inside the widget.
  const QRectF area = QRectF(rect()).adjusted(0.5, 0, -0.5, -0.5);
  if (black_) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0x10, 0x10, 0x10));
    painter.setBrush(framed_ ? QColor(0x30, 0x48, 0x70) : QColor(0x24, 0x24, 0x24));
    // The rectangle starts 3 pixels above the widget, so only the lower corners show as rounded.
    painter.drawRoundedRect(area.adjusted(0, -3, 0, 0), 2, 2);
  } else {
    painter.setPen(QColor(0x70, 0x70, 0x70));
    painter.setBrush(framed_ ? QColor(0xDD, 0xEA, 0xFB) : QColor(0xFB, 0xFB, 0xF7));
    painter.drawRect(area);
    if (note_ % 12 == 0) {
      // The C of each octave carries its name, as on a keyboard's front panel.
      QFont small = font();
      small.setPixelSize(8);
      painter.setFont(small);
      const QString label = noteName(note_).remove(QLatin1Char(' '));
      // The octave name is drawn only if it fits, so keys that are too narrow show no label.
      if (QFontMetrics(small).horizontalAdvance(label) <= width()) {
        painter.setPen(QColor(0x60, 0x60, 0x60));
        painter.drawText(rect().adjusted(0, 0, 0, -3), Qt::AlignHCenter | Qt::AlignBottom, label);
      }
    }
  }
  // The frame is drawn last, over either kind of key, with antialiasing off for a sharp 2-pixel
  // edge.
  if (framed_) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(HeldFrame, 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
}

// ---- The keyboard.

PianoKeyboard::PianoKeyboard(Player player, QWidget* parent) : QWidget(parent), player_(std::move(player)) {
  setObjectName(QStringLiteral("PianoKeys"));
  setAccessibleName(QStringLiteral("Piano keys"));
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  held_.reserve(HeldLimit);
  for (int note = 0; note < KeyCount; ++note) {
    keys_[static_cast<std::size_t>(note)] = new PianoKey(note, this);
  }
  // Black keys lie over their white neighbours.
  for (PianoKey* key : keys_) {
    if (key->isBlack()) {
      key->raise();
    }
  }
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // The keys are laid out once here and again on every resize.
  layoutKeys();
}

QSize PianoKeyboard::sizeHint() const { return {WhiteKeyCount * PreferredWhiteWidth + 1, KeyboardHeight}; }

QSize PianoKeyboard::minimumSizeHint() const { return {WhiteKeyCount * SmallestWhiteWidth + 1, KeyboardHeight}; }

void PianoKeyboard::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutKeys();
}

void PianoKeyboard::layoutKeys() {
  // For example, at width 1051 each white key is 1050 / 75 = 14 pixels wide, a black key is
  // int(8.68 + 0.5) = 9 pixels wide, and at height 76 a black key is int(47.12) = 47 pixels tall.
  const double whiteWidth = double(width() - 1) / WhiteKeyCount;
  const int blackWidth = std::max(4, int(whiteWidth * BlackWidthShare + 0.5));
  const int blackHeight = int(height() * BlackHeightShare);
  auto edge = [whiteWidth](int whiteIndex) { return int(whiteIndex * whiteWidth + 0.5); };
  for (PianoKey* key : keys_) {
    const int place = whiteIndexOf(key->note());
    if (key->isBlack()) {
      // A black key is centred on the boundary after its white place. With 14-pixel white keys and
      // place p, the centre is at 14·(p+1) and the key starts 4 pixels to its left.
      const int centre = edge(place + 1);
      key->setGeometry(centre - blackWidth / 2, 0, blackWidth, blackHeight);
    } else {
      // Each white key is one pixel wider than its step, so neighbours share an outline. Rounding
      // through edge makes the keys cover the width without gaps.
      key->setGeometry(edge(place), 0, edge(place + 1) - edge(place) + 1, height());
    }
  }
}

int PianoKeyboard::noteAt(QPoint position) const {
  // Black keys are tested first because they lie over the white ones. A point outside every key
  // gives -1.
  for (const bool black : {true, false}) {
    for (const PianoKey* key : keys_) {
      if (key->isBlack() == black && key->geometry().contains(position)) {
        return key->note();
      }
    }
  }
  return -1;
}

void PianoKeyboard::strike(int note) {
  key(note)->setFramed(true);
  if (held_.size() < HeldLimit) {
    held_.push_back(note);
  } else {
    held_.back() = note;  // the list is full: the last place takes the newest key
  }
  // lastStruck_ keeps a drag from striking again the key it is still on. Moving to another key and
  // back does strike it again.
  lastStruck_ = note;
  // Either Player callback may be empty and is then skipped.
  if (player_.strike) {
    player_.strike(note);
  }
}

void PianoKeyboard::releaseAll() {
  // A note struck twice in one drag is in held_ twice, and each entry gets its own release call.
  for (const int note : held_) {
    if (player_.release) {
      player_.release(note);
    }
    key(note)->setFramed(false);
  }
  held_.clear();
  lastStruck_ = -1;
}

void PianoKeyboard::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const int note = noteAt(event->position().toPoint());
    // After releaseAll resets lastStruck_ to -1, a new press on the same key strikes it again.
    if (note >= 0 && note != lastStruck_) {
      strike(note);
    }
  }
  QWidget::mousePressEvent(event);
}

void PianoKeyboard::mouseReleaseEvent(QMouseEvent* event) {
  // Wherever the button comes up, on the piano or off it, the notes the drag struck end.
  if (event->button() == Qt::LeftButton && !held_.empty()) {
    releaseAll();
  }
  QWidget::mouseReleaseEvent(event);
}

void PianoKeyboard::mouseMoveEvent(QMouseEvent* event) {
  const int note = noteAt(event->position().toPoint());
  // With the left button down, each new key the pointer crosses is struck in turn and the earlier
  // notes keep sounding until release.
  if (event->buttons().testFlag(Qt::LeftButton)) {
    if (note >= 0 && note != lastStruck_) {
      strike(note);
    }
  } else if (note >= 0 && !held_.empty()) {
    releaseAll();
  }
  QWidget::mouseMoveEvent(event);
}

// ---- The panel.

MousePiano::MousePiano(Shell shell, QWidget* parent) : QWidget(parent), shell_(shell) {
  setObjectName(windows::MousePiano);
  setAccessibleName(QStringLiteral("Mouse piano"));
  Session& session = shell_.session;
  AppState& state = session.state();
  // Each strike shows the note in the status line and plays it with the PianoChannel and
  // PianoVelocity current at that moment. A release plays the same note with velocity 0.
  keyboard_ = new PianoKeyboard(
      PianoKeyboard::Player{
          .strike =
              [&session, &state](int note) {
                session.status(" Key: " + std::string(NoteNames()[static_cast<std::size_t>(note)]));
                session.Play_Note(NoteSource::MousePiano, state.PianoChannel, note, state.PianoVelocity);
              },
          .release = [&session,
                      &state](int note) { session.Play_Note(NoteSource::MousePiano, state.PianoChannel, note, 0); }},
      this);

  auto makeSlider = [this](const char* name, const char* tip, int maximum) {
    auto* slider = new QSlider(Qt::Horizontal, this);
    slider->setObjectName(QString::fromLatin1(name));
    slider->setToolTip(QString::fromLatin1(tip));
    slider->setAccessibleName(QString::fromLatin1(tip));
    slider->setRange(0, maximum);
    slider->setFixedWidth(96);
    return slider;
  };
  auto makeValueLabel = [this](const char* name, const char* description) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleName(QString::fromLatin1(description));
    // The labels are sized for the widest text, "Ch. 16", plus 4 pixels, so the layout does not
    // shift as the values change.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("Ch. 16")) + 4);
    return label;
  };
  // The channel slider runs 0..15; showValues displays it plus one.
  channel_ = makeSlider("MidS", "Midi Channel", 15);
  channelLabel_ = makeValueLabel("MidP", "Piano channel");
  velocity_ = makeSlider("VolS", "Note Velocity", 127);
  velocityLabel_ = makeValueLabel("VolP", "Piano velocity");

  auto* controls = new QGridLayout;
  controls->setContentsMargins(0, 0, 0, 0);
  controls->setVerticalSpacing(6);
  controls->addWidget(channel_, 0, 0);
  controls->addWidget(channelLabel_, 0, 1);
  controls->addWidget(velocity_, 1, 0);
  controls->addWidget(velocityLabel_, 1, 1);
  controls->setRowStretch(2, 1);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 4, 6, 4);
  layout->setSpacing(8);
  layout->addLayout(controls);
  layout->addWidget(keyboard_, 1);

  // Both handlers are wrapped by guarded on state.Fill, the same flag that Refresh_Sliders holds
  // in its FillGuard.
  connect(channel_, &QSlider::valueChanged, this, guarded(state.Fill, [this, &state](int value) {
            state.PianoChannel = value;
            showValues();
          }));
  connect(velocity_, &QSlider::valueChanged, this, guarded(state.Fill, [this, &state](int value) {
            state.PianoVelocity = value;
            showValues();
          }));
  // Re-reads the state each time the main window is activated, since the joystick window also
  // writes the channel and velocity.
  connect(&shell_.mainWindow, &MainWindow::activated, this, &MousePiano::Refresh_Sliders);
  shell_.noteInput.attach(keyboard_);
  shell_.noteInput.attach(this);
  Refresh_Sliders();
}

void MousePiano::Refresh_Sliders() {
  AppState& state = shell_.session.state();
  // The guard shares state.Fill with the guarded slider handlers. showValues is called directly
  // here so the labels follow the reloaded values.
  const FillGuard filling(state.Fill);
  channel_->setValue(state.PianoChannel);
  velocity_->setValue(state.PianoVelocity);
  showValues();
}

void MousePiano::showValues() {
  // Channel value 0 shows as "Ch. 1".
  channelLabel_->setText(QStringLiteral("Ch. %1").arg(channel_->value() + 1));
  velocityLabel_->setText(QString::number(velocity_->value()));
}

void registerMousePiano(Shell& shell) {
  // The piano lives in the main window's piano place, which keeps it where it is.
  shell.windows.addWindow({.name = windows::MousePiano,
                           .create = [shell](QWidget* parent) -> QWidget* { return new MousePiano(shell, parent); },
                           .rememberGeometry = false});
}

}  // namespace pw::gui
