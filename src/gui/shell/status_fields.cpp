#include "gui/shell/status_fields.h"

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>

namespace pw::gui {

namespace {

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

void StatusFields::setStatus(const QString& text) { stat2_->setText(text); }

void StatusFields::setLevel(int velocity) {
  progress_->setValue(std::clamp(velocity, 0, 127));
  if (velocity > 0) {
    decay_->start();
  }
}

}  // namespace pw::gui
