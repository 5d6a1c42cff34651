/*
 * Puts a velocity meter, a device-state label and a stretching last-action label into the status
 * bar, all parented to the bar; this object is itself a child of the bar. setLevel raises the
 * meter and a timer lowers it step by step until zero. setStatus keeps the full text, and
 * showStatus fits it to the label, rerun by the event filter whenever the label is resized.
 */
#include "gui/shell/status_fields.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>

namespace pw::gui {

namespace {

// The meter falls 8 per 60 ms tick: from 127 it reaches 0 after 16 ticks, about a second.
constexpr int DecayStep = 8;
constexpr int DecayIntervalMs = 60;

}  // namespace

StatusFields::StatusFields(QStatusBar* bar) : QObject(bar) {
  bar->setObjectName(QStringLiteral("statusB"));

  progress_ = new QProgressBar(bar);
  progress_->setObjectName(QStringLiteral("Progress"));
  progress_->setAccessibleName(QStringLiteral("Note velocity level"));
  progress_->setToolTip(QStringLiteral("Velocity of notes from the external keyboard"));
  progress_->setRange(0, 127);
  progress_->setValue(0);
  progress_->setTextVisible(false);
  progress_->setFixedSize(90, 14);

  stat1_ = new QLabel(QStringLiteral(" OFF-LINE"), bar);
  stat1_->setObjectName(QStringLiteral("stat_1"));
  stat1_->setAccessibleName(QStringLiteral("Device state"));
  stat1_->setToolTip(QStringLiteral("General MIDI and MIDI Program Select state of the QS"));
  stat1_->setMinimumWidth(150);
  stat1_->setFrameShape(QFrame::StyledPanel);
  stat1_->setFrameShadow(QFrame::Sunken);

  stat2_ = new QLabel(bar);
  stat2_->setObjectName(QStringLiteral("stat_2"));
  stat2_->setAccessibleName(QStringLiteral("Last action"));
  stat2_->setFrameShape(QFrame::StyledPanel);
  stat2_->setFrameShadow(QFrame::Sunken);
  stat2_->setMinimumWidth(200);
  // A long text must not widen the field (and the window): it is shortened to the field instead.
  stat2_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  stat2_->installEventFilter(this);

  bar->addWidget(progress_);
  bar->addWidget(stat1_);
  bar->addWidget(stat2_, 1);
  bar->setSizeGripEnabled(true);

  decay_ = new QTimer(this);
  decay_->setInterval(DecayIntervalMs);
  connect(decay_, &QTimer::timeout, this, [this] {
    const int value = std::max(0, progress_->value() - DecayStep);
    progress_->setValue(value);
    if (value == 0) {
      decay_->stop();
    }
  });
}

void StatusFields::setDeviceState(const QString& text) { stat1_->setText(text); }

void StatusFields::setStatus(const QString& text) {
  statusText_ = text;
  showStatus();
}

void StatusFields::showStatus() {
  const QFontMetrics metrics = stat2_->fontMetrics();
  const int room = stat2_->contentsRect().width() - 2 * stat2_->margin() - stat2_->indent();
  QString shown = statusText_;
  if (metrics.horizontalAdvance(statusText_) > room) {
    // The words that fit, then an ellipsis; a first word too long for the field is cut where the field ends.
    const QString ellipsis(QChar(0x2026));
    shown = metrics.elidedText(statusText_, Qt::ElideRight, room);
    // Walks the blanks from the last one back, and each cut keeps the words before it. A text
    // 'Sent program to channel 3' with room only up to 'to' first tries 'Sent program to
    // channel…', then 'Sent program to…'. A blank at index 0 is never a cut.
    for (qsizetype space = statusText_.lastIndexOf(QLatin1Char(' ')); space > 0;
         space = statusText_.lastIndexOf(QLatin1Char(' '), space - 1)) {
      if (statusText_.at(space - 1) == QLatin1Char(' ')) {
        continue;  // the last of several blanks between two words
      }
      const QString words = statusText_.left(space);
      // A cut that leaves only blanks is passed over, so the ellipsis never stands alone.
      if (!words.trimmed().isEmpty() && metrics.horizontalAdvance(words + ellipsis) <= room) {
        shown = words + ellipsis;
        break;
      }
    }
  }
  // Tooltip and accessible description carry the full text only when something was cut, and are
  // cleared otherwise.
  const bool cut = shown != statusText_;
  stat2_->setText(shown);
  stat2_->setToolTip(cut ? statusText_ : QString());
  stat2_->setAccessibleDescription(cut ? statusText_ : QString());
}

bool StatusFields::eventFilter(QObject* watched, QEvent* event) {
  if (watched == stat2_ && event->type() == QEvent::Resize) {
    showStatus();
  }
  // The event is only watched, never consumed, so the label still handles its own resize.
  return QObject::eventFilter(watched, event);
}

void StatusFields::setLevel(int velocity) {
  progress_->setValue(std::clamp(velocity, 0, 127));
  // Only a positive velocity starts or restarts the timer. A 0 zeroes the meter without starting
  // it, and a value above 127 shows as 127.
  if (velocity > 0) {
    decay_->start();
  }
}

}  // namespace pw::gui
