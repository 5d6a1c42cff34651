/*
 * A modal dialog that shows and steers the receive run held by the session's receive pool. The
 * constructor builds the bar, the status line and the pacing row, then connects them. Moving the
 * slider writes the pool's interval, the small panel resets it, and the pool's progress and
 * finished events refresh or hide the window. Prepare has to run after the session opens a pool,
 * so that the caption, the Start button and the pacing match that pool. Every value shown is read
 * back from the pool; the window keeps no copy of the progress or the interval.
 */
#include "gui/transfers/bank_receive_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/app/qt_user_interface.h"
#include "gui/shell/window_names.h"
#include "gui/transfers/transfer_controls.h"
#include "gui/widgets/fill_guard.h"
#include "session/session.h"

namespace pw::gui {

using namespace transfers;

namespace {

// Slider positions, each one worth MillisecondsPerStep: position 1 reads "10 mS" and position 40
// reads "400 mS".
constexpr int SliderMinimum = 1;
constexpr int SliderMaximum = 40;
constexpr int MillisecondsPerStep = 10;

}  // namespace

BankReceiveWindow::BankReceiveWindow(Shell shell, QWidget* parent) : QDialog(parent), shell_(shell) {
  setObjectName(windows::BankReceive);
  setWindowModality(Qt::ApplicationModal);

  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("ProgressBar1"));
  progress_->setAccessibleName(QStringLiteral("Receive progress"));
  progress_->setTextVisible(false);
  progress_->setMinimumWidth(340);
  status_ = makeLabel(QString(), QStringLiteral("lblStatus"), this);
  status_->setAccessibleName(QStringLiteral("Receive status"));
  status_->setFrameShape(QFrame::StyledPanel);
  status_->setFrameShadow(QFrame::Sunken);
  status_->setMinimumHeight(status_->fontMetrics().height() + 8);

  start_ = makeButton(QStringLiteral("Start"), QStringLiteral("cmdStart"), this);
  slider_ = new QSlider(Qt::Horizontal, this);
  slider_->setObjectName(QStringLiteral("Slider1"));
  slider_->setRange(SliderMinimum, SliderMaximum);
  slider_->setPageStep(5);
  slider_->setMinimumWidth(160);
  slider_->setAccessibleName(QStringLiteral("Interval"));
  interval_ = makeLabel(QString(), QStringLiteral("lblInterval"), this);
  interval_->setAccessibleName(QStringLiteral("Interval"));
  // The label is as wide as its longest text, "400 mS" (40 steps × 10), plus a margin, so the
  // pacing row does not shift as the value changes.
  interval_->setMinimumWidth(interval_->fontMetrics().horizontalAdvance(QStringLiteral("400 mS")) + 8);
  interval_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  defaultPanel_ = new QToolButton(this);
  defaultPanel_->setObjectName(QStringLiteral("Picture1"));
  defaultPanel_->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
  defaultPanel_->setAutoRaise(true);
  setTip(defaultPanel_, QStringLiteral("Set interval Default"));

  auto* pacing = new QHBoxLayout;
  pacing->setSpacing(6);
  pacing->addWidget(start_);
  pacing->addStretch();
  pacing->addWidget(slider_);
  pacing->addWidget(interval_);
  pacing->addWidget(defaultPanel_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 12, 14, 12);
  layout->setSpacing(8);
  layout->addWidget(progress_);
  layout->addWidget(status_);
  layout->addLayout(pacing);

  connect(start_, &QPushButton::clicked, this, &BankReceiveWindow::Start);
  connect(defaultPanel_, &QToolButton::clicked, this, &BankReceiveWindow::Default_Interval);
  // The handler is wrapped with the session's Fill flag, which showInterval holds while it sets
  // the slider, so a refill from the pool is not written back to the pool as a user move.
  connect(slider_, &QSlider::valueChanged, this, guarded(shell_.session.state().Fill, [this](int value) {
            shell_.session.pool().Set_IntervalSlider(value);
            // Re-reading through showInterval makes the label and tooltips show what the pool
            // actually kept, not just the raw slider position.
            showInterval();
          }));
  connect(&shell_.ui, &QtUserInterface::coreEvent, this, [this](CoreEvent event) {
    switch (event) {
      case CoreEvent::PoolProgress:
        // A chained receive goes on with the next kind of bank, which has its own pacing.
        showInterval();
        showProgress();
        break;
      // hide() does not pass through reject(), so a run that finishes by itself does not reach the
      // pool's Close.
      case CoreEvent::PoolFinished: hide(); break;
      default: break;
    }
  });
}

// Order matters little here, but all four steps read the pool that is current, so a reused window
// never shows the previous run.
void BankReceiveWindow::Prepare() {
  const ReceivePool& pool = shell_.session.pool();
  setWindowTitle(qText(pool.caption()));
  start_->setVisible(pool.startVisible());
  showInterval();
  showProgress();
}

void BankReceiveWindow::showInterval() {
  const ReceivePool& pool = shell_.session.pool();
  const QString tip = qText(pool.intervalTooltip());
  // The guard lasts to the end of the function and covers the setValue below.
  const FillGuard filling(shell_.session.state().Fill);
  slider_->setValue(pool.intervalSlider());
  // The label is built from the slider's value, not the pool's, so a pool value outside 1..40
  // shows as the clamped position. For example, 25 gives "250 mS".
  interval_->setText(QStringLiteral("%1 mS").arg(slider_->value() * MillisecondsPerStep));
  setTip(interval_, tip);
  setTip(slider_, tip);
}

void BankReceiveWindow::showProgress() {
  const ReceivePool& pool = shell_.session.pool();
  progress_->setMaximum(pool.progressMaximum());
  progress_->setValue(pool.progress());
  status_->setText(qText(pool.status()));
}

// Start only asks the pool to begin; the bar and the status line move later through PoolProgress
// events.
void BankReceiveWindow::Start() { shell_.session.pool().Start(); }

// The pool picks the default, and showInterval then shows whatever value it set.
void BankReceiveWindow::Default_Interval() {
  shell_.session.pool().Default_Interval();
  showInterval();
}

void BankReceiveWindow::reject() {
  // Closing the window ends the receive, whatever has arrived so far.
  shell_.session.pool().Close();
  // The base reject sets the Rejected result and hides the dialog once the pool has been closed.
  QDialog::reject();
}

}  // namespace pw::gui
