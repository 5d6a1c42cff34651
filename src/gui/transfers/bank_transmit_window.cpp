/*
 * A modal dialog over the session's bank transmit. Prepare offers each kind of bank according to
 * whether its list is complete, and resets the bar and the status line. Start hands the ticked
 * kinds to the transmit in one call. TransmitProgress events then refresh the bar and the status
 * from the transmit object. Exit only hides the window and leaves the transmit as it is.
 */
#include "gui/transfers/bank_transmit_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/session.h"
#include "gui/app/qt_user_interface.h"
#include "gui/shell/window_names.h"
#include "gui/transfers/transfer_controls.h"

namespace pw::gui {

using namespace transfers;

namespace {

// The caption also serves as the accessible name, so each box reads the same on screen and to
// assistive tools.
QCheckBox* makeBox(const QString& caption, const QString& name, QWidget* parent) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  box->setAccessibleName(caption);
  return box;
}

// A complete list is ticked and can be changed. An incomplete one is unticked and locked, so it
// can never be chosen for sending.
void offer(QCheckBox* box, bool complete) {
  box->setChecked(complete);
  box->setEnabled(complete);
}

}  // namespace

BankTransmitWindow::BankTransmitWindow(Shell shell, QWidget* parent) : QDialog(parent), shell_(shell) {
  setObjectName(windows::BankTransmit);
  setWindowTitle(QStringLiteral("QS Patchwright"));
  setWindowModality(Qt::ApplicationModal);

  programs_ = makeBox(QStringLiteral("Program Bank Data"), QStringLiteral("Check1"), this);
  effects_ = makeBox(QStringLiteral("Effect Bank Data"), QStringLiteral("Check2"), this);
  mixes_ = makeBox(QStringLiteral("Mix Bank Data"), QStringLiteral("Check3"), this);
  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("ProgressBar1"));
  progress_->setAccessibleName(QStringLiteral("Transmit progress"));
  progress_->setTextVisible(false);
  status_ = makeLabel(QString(), QStringLiteral("lblStatus"), this);
  status_->setAccessibleName(QStringLiteral("Transmit status"));
  status_->setMinimumWidth(300);
  status_->setFrameShape(QFrame::StyledPanel);
  status_->setFrameShadow(QFrame::Sunken);
  start_ = makeButton(QStringLiteral("Start"), QStringLiteral("cmdStart"), this);
  QPushButton* exit = makeButton(QStringLiteral("Exit"), QStringLiteral("cmdExit"), this);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(start_);
  buttons->addWidget(exit);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 12, 14, 12);
  layout->setSpacing(8);
  layout->addWidget(programs_);
  layout->addWidget(effects_);
  layout->addWidget(mixes_);
  layout->addSpacing(6);
  layout->addWidget(progress_);
  layout->addWidget(status_);
  layout->addLayout(buttons);

  connect(start_, &QPushButton::clicked, this, &BankTransmitWindow::Start);
  connect(exit, &QPushButton::clicked, this, &QDialog::hide);
  connect(&shell_.ui, &QtUserInterface::coreEvent, this, [this](CoreEvent event) {
    if (event == CoreEvent::TransmitProgress) {
      showProgress();
    }
  });
}

void BankTransmitWindow::Prepare() {
  const BankTransmit& transmit = shell_.session.bankTransmit();
  offer(programs_, transmit.programsComplete());
  offer(effects_, transmit.effectsComplete());
  offer(mixes_, transmit.mixesComplete());
  progress_->setMaximum(transmit.progressMaximum());
  // The bar starts empty against the transmit's maximum, and the old status text is cleared.
  progress_->setValue(0);
  status_->clear();
  start_->setEnabled(true);
}

// The button is off while the transmit's Start runs and comes back on once that call returns, so a
// run cannot be started twice at once.
void BankTransmitWindow::Start() {
  start_->setEnabled(false);
  shell_.session.bankTransmit().Start(programs_->isChecked(), effects_->isChecked(), mixes_->isChecked());
  start_->setEnabled(true);
}

void BankTransmitWindow::showProgress() {
  const BankTransmit& transmit = shell_.session.bankTransmit();
  // The maximum is read again on each step, because it can differ from the value Prepare set.
  progress_->setMaximum(transmit.progressMaximum());
  progress_->setValue(transmit.progress());
  status_->setText(qText(transmit.status()));
  if (isVisible()) {
    // The sends only hand each message to the output and return: paint now so the bar moves during the run.
    progress_->repaint();
    status_->repaint();
  }
}

}  // namespace pw::gui
