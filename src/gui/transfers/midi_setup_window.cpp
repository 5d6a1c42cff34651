/*
 * The MIDI setup dialog. build lays out the two instrument device lists, the external keyboard
 * list, their enable boxes, the keep-channel box, the buttons and the help line. showEvent fills
 * everything from the session's link and link state under the Fill guard. Each activation sets the
 * Stop and Start buttons by whether any input is listed and sends a device inquiry. List choices
 * reach the link only through Stop or Start. The enable boxes reach the state on Start and Exit,
 * while keep-channel writes at once. Core events refresh the caption, the enable boxes or the
 * lists.
 */
#include "gui/transfers/midi_setup_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/app/qt_user_interface.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/transfers/transfer_controls.h"
#include "gui/widgets/fill_guard.h"
#include "session/session.h"

namespace pw::gui {

using namespace transfers;

namespace {

// The help line shows HelpText normally and EnableHelpText when the pointer enters one of the
// enable boxes.
const QString HelpText = QStringLiteral("Press F1 for Help");
const QString EnableHelpText = QStringLiteral("Mark to enable Interface");

// The lists start at least 280 pixels wide and grow to their longest device name.
QComboBox* makeList(const QString& name, const QString& tip, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setMinimumWidth(280);
  list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  setTip(list, tip);
  return list;
}

// The enable boxes have no caption of their own and are explained only by their tooltip.
QCheckBox* makeEnableBox(const QString& name, const QString& tip, QWidget* parent) {
  auto* box = new QCheckBox(parent);
  box->setObjectName(name);
  setTip(box, tip);
  return box;
}

// A device that is not there shows by its name, with no entry chosen: no other device stands in for it.
void fillList(QComboBox* list, const std::vector<std::string>& names, const MidiLink& link, PortRole role, int chosen) {
  // The entries are added in the link's own order, so an entry's index is the device index that
  // storeListChoices passes back to the link.
  list->clear();
  for (const std::string& name : names) {
    list->addItem(qText(name));
  }
  const bool missing = link.IsMissing(role);
  list->setPlaceholderText(missing ? qText(link.DeviceName(role)) + QStringLiteral(" (not there)") : QString());
  // An index of -1 leaves the placeholder showing. With 2 names and a chosen value of 3, nothing
  // is selected; a missing device also selects nothing, even if its index is in range.
  list->setCurrentIndex(!missing && chosen >= 0 && chosen < list->count() ? chosen : -1);
}

}  // namespace

MidiSetupWindow::MidiSetupWindow(Shell shell, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), shell_(shell) {
  setObjectName(windows::MidiSetup);
  setWindowTitle(DefaultCaption);
  build();
  connect(&shell_.ui, &QtUserInterface::coreEvent, this, [this](CoreEvent event) {
    switch (event) {
      case CoreEvent::CaptionChanged:
      // A DeviceIdentity event is the reply to the inquiry sent on activation, so the caption may
      // change.
      case CoreEvent::DeviceIdentity: refreshCaption(); break;
      // Only the boxes are refreshed, so list choices the user has not yet applied are kept.
      case CoreEvent::TroubleshootingChanged:
        // A troubleshooting fix may have enabled a port and pressed Start for the user.
        fillEnableBoxes();
        break;
      // refillLists is used here instead of fill, so a pending choice survives a device arriving
      // or leaving.
      case CoreEvent::MidiDevicesChanged: refillLists(); break;
      default: break;
    }
  });
}

void MidiSetupWindow::build() {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(8);

  qsIn_ = makeList(QStringLiteral("cbi_1"), QStringLiteral("Interface that Receives sysex data from QS"), this);
  qsInEnabled_ = makeEnableBox(QStringLiteral("che_1"), QStringLiteral("Enable Midi IN interface"), this);
  QLabel* inLabel = makeLabel(QStringLiteral("MIDI In (QS)"), QStringLiteral("Label1"), this);
  inLabel->setBuddy(qsIn_);
  grid->addWidget(inLabel, 0, 0);
  grid->addWidget(qsIn_, 0, 1);
  grid->addWidget(qsInEnabled_, 0, 2);

  qsOut_ =
      makeList(QStringLiteral("cbo_0"), QStringLiteral("Interface that Transmits sysex and CC data to QS\""), this);
  qsOutEnabled_ = makeEnableBox(QStringLiteral("chea_0"), QStringLiteral("Enable Midi OUT interface"), this);
  QLabel* outLabel = makeLabel(QStringLiteral("MIDI Out (QS) "), QStringLiteral("Label2"), this);
  outLabel->setBuddy(qsOut_);
  grid->addWidget(outLabel, 1, 0);
  grid->addWidget(qsOut_, 1, 1);
  grid->addWidget(qsOutEnabled_, 1, 2);

  auto* frame =
      new QGroupBox(QStringLiteral("MIDI In (External Kbd Contr for QSR - Do not connect  QS Keyboards)"), this);
  frame->setObjectName(QStringLiteral("Frame1"));
  frame->setAccessibleName(frame->title());
  externalIn_ = makeList(
      QStringLiteral("cbi_0"),
      QStringLiteral("Interface used for playing notes - routed to MidiOut - Connecting QS Keyboard may Cause Loop!"),
      frame);
  externalEnabled_ =
      makeEnableBox(QStringLiteral("che_0"), QStringLiteral("Enable Midi IN Controller interface."), frame);
  keepChannel_ = new QCheckBox(QStringLiteral(" Use External Keyboard Midi Channel"), frame);
  keepChannel_->setObjectName(QStringLiteral("Check1"));
  keepChannel_->setAccessibleName(keepChannel_->text().trimmed());
  auto* frameGrid = new QGridLayout(frame);
  frameGrid->addWidget(externalIn_, 0, 0);
  frameGrid->addWidget(externalEnabled_, 0, 1);
  frameGrid->addWidget(keepChannel_, 1, 0, 1, 2);
  frameGrid->setColumnStretch(0, 1);
  grid->addWidget(frame, 2, 0, 1, 3);

  QLabel* jumpStart =
      makeLabel(QStringLiteral("To \"jump start\" interface - press STOP and START"), QStringLiteral("Label3"), this);
  jumpStart->setAlignment(Qt::AlignCenter);

  stop_ = makeButton(QStringLiteral("Stop"), QStringLiteral("cex2"), this);
  start_ = makeButton(QStringLiteral("Start"), QStringLiteral("okwc"), this);
  QPushButton* exit = makeButton(QStringLiteral("Exit"), QStringLiteral("welcl"), this);
  QPushButton* trouble = makeButton(QStringLiteral("TroubleShooting"), QStringLiteral("SSCommand1"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(stop_);
  buttons->addWidget(start_);
  buttons->addStretch();
  buttons->addWidget(trouble);
  buttons->addWidget(exit);

  help_ = makeLabel(HelpText, QStringLiteral("Label5"), this);
  help_->setAccessibleName(QStringLiteral("Help line"));
  help_->setFrameShape(QFrame::StyledPanel);
  help_->setFrameShadow(QFrame::Sunken);
  help_->setAlignment(Qt::AlignCenter);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 12, 14, 10);
  layout->setSpacing(10);
  layout->addLayout(grid);
  layout->addWidget(jumpStart);
  layout->addLayout(buttons);
  layout->addWidget(help_);
  // A fixed-size constraint sizes the dialog to its layout's hint and stops the user resizing it;
  // it grows when a list widens to fit a longer name.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // eventFilter watches only these four widgets and changes the help text when the pointer enters
  // one of them.
  for (QWidget* watched : {static_cast<QWidget*>(help_), static_cast<QWidget*>(qsInEnabled_),
                           static_cast<QWidget*>(qsOutEnabled_), static_cast<QWidget*>(externalEnabled_)}) {
    watched->installEventFilter(this);
  }

  // Unlike the other settings, keep-channel is written to the link state at once; the Fill guard
  // stops fill() from writing it back while it sets the box.
  connect(keepChannel_, &QCheckBox::toggled, this, guarded(shell_.session.state().Fill, [this](bool on) {
            shell_.session.state().Link.KeepExternalChannel = on;
          }));
  connect(stop_, &QPushButton::clicked, this, &MidiSetupWindow::Stop);
  connect(start_, &QPushButton::clicked, this, &MidiSetupWindow::Start);
  connect(exit, &QPushButton::clicked, this, &MidiSetupWindow::Exit);
  // Troubleshooting is opened through the shell's window registry, not owned by this dialog.
  connect(trouble, &QPushButton::clicked, this, [this] { shell_.windows.open(windows::Troubleshooting); });
}

void MidiSetupWindow::fill() {
  const MidiLink& link = shell_.session.link();
  const MidiLinkState& ports = shell_.session.state().Link;
  // One guard covers the whole refill, so none of the programmatic changes count as user edits.
  const FillGuard filling(shell_.session.state().Fill);
  fillList(qsIn_, link.InputDevices(), link, PortRole::QsInput, ports.MidiInQsDevice);
  fillList(qsOut_, link.OutputDevices(), link, PortRole::QsOutput, ports.MidiOutQsDevice);
  fillList(externalIn_, link.InputDevices(), link, PortRole::ExternalInput, ports.ExternalInDevice);
  keepChannel_->setChecked(ports.KeepExternalChannel);
  fillEnableBoxes();
  // These are the indices fill chose, kept so that refillLists can later tell which lists the user
  // has changed.
  shownChoice_ = {qsIn_->currentIndex(), qsOut_->currentIndex(), externalIn_->currentIndex()};
}

void MidiSetupWindow::refillLists() {
  // A device came or went: the lists are new, and a choice made but not yet started stays as the user left it.
  const QString choices[] = {qsIn_->currentText(), qsOut_->currentText(), externalIn_->currentText()};
  const bool changed[] = {qsIn_->currentIndex() != shownChoice_[0], qsOut_->currentIndex() != shownChoice_[1],
                          externalIn_->currentIndex() != shownChoice_[2]};
  fill();
  QComboBox* lists[] = {qsIn_, qsOut_, externalIn_};
  const FillGuard filling(shell_.session.state().Fill);
  for (int i = 0; i < 3; ++i) {
    // A list the user did not change keeps what fill picked. A changed choice whose device has
    // gone from the list is dropped.
    if (changed[i] && lists[i]->findText(choices[i]) >= 0) {
      lists[i]->setCurrentIndex(lists[i]->findText(choices[i]));
    }
  }
}

void MidiSetupWindow::fillEnableBoxes() {
  const MidiLinkState& ports = shell_.session.state().Link;
  const FillGuard filling(shell_.session.state().Fill);
  qsInEnabled_->setChecked(ports.MidiInQsEnabled);
  qsOutEnabled_->setChecked(ports.MidiOutQsEnabled);
  externalEnabled_->setChecked(ports.ExternalInEnabled);
}

void MidiSetupWindow::storeListChoices() {
  // An empty list, or a device that is not there, has no choice to store: the saved device stays as it was.
  MidiLink& link = shell_.session.link();
  // Each list is checked on its own, so a list with no selection leaves only its own role
  // untouched.
  if (qsIn_->currentIndex() >= 0) link.Choose_Device(PortRole::QsInput, qsIn_->currentIndex());
  if (qsOut_->currentIndex() >= 0) link.Choose_Device(PortRole::QsOutput, qsOut_->currentIndex());
  if (externalIn_->currentIndex() >= 0) link.Choose_Device(PortRole::ExternalInput, externalIn_->currentIndex());
}

// Copies the three boxes into the link state; Start and Exit both call this.
void MidiSetupWindow::storeEnableStates() {
  MidiLinkState& ports = shell_.session.state().Link;
  ports.MidiInQsEnabled = qsInEnabled_->isChecked();
  ports.MidiOutQsEnabled = qsOutEnabled_->isChecked();
  ports.ExternalInEnabled = externalEnabled_->isChecked();
}

// Stop stores the list choices but not the enable boxes before the session closes the ports.
void MidiSetupWindow::Stop() {
  storeListChoices();
  shell_.session.MidiSetup_Stop();
}

// The two instrument boxes are ticked before anything is stored, so Start always stores them as
// enabled; the external box stays as the user left it.
void MidiSetupWindow::Start() {
  {
    const FillGuard filling(shell_.session.state().Fill);
    qsInEnabled_->setChecked(true);
    qsOutEnabled_->setChecked(true);
  }
  // The choices and the enable states are stored before MidiSetup_Start, so the session opens the
  // ports with them.
  storeListChoices();
  storeEnableStates();
  shell_.session.MidiSetup_Start();
  // One device cannot serve both inputs: opening may have cleared the external input's box.
  fillEnableBoxes();
}

// Exit opens and closes no ports: it records the boxes and hides the dialog.
void MidiSetupWindow::Exit() {
  storeEnableStates();
  hide();
}

void MidiSetupWindow::refreshCaption() {
  const std::string& caption = shell_.session.setupCaption();
  // An empty session caption falls back to DefaultCaption.
  setWindowTitle(caption.empty() ? DefaultCaption : qText(caption));
}

void MidiSetupWindow::onActivated() {
  // Stop and Start are enabled only when at least one instrument input device is listed.
  const bool haveInputs = qsIn_->count() > 0;
  stop_->setEnabled(haveInputs);
  start_->setEnabled(haveInputs);
  shell_.session.Send_DeviceInquiry(InquiryTarget::Setup);
}

void MidiSetupWindow::showEvent(QShowEvent* event) {
  // Filling comes before the base showEvent, so the dialog is already filled when it appears.
  fill();
  refreshCaption();
  QDialog::showEvent(event);
}

bool MidiSetupWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    onActivated();
  }
  return QDialog::event(event);
}

bool MidiSetupWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter) {
    // There is no handler for Leave, so the text stays until the pointer enters another watched
    // widget. The event is then passed on, so it still reaches the widget.
    help_->setText(watched == help_ ? HelpText : EnableHelpText);
  }
  return QDialog::eventFilter(watched, event);
}

// Esc, and a close the window manager makes although there is no close box (QDialog turns it into reject).
void MidiSetupWindow::reject() { Exit(); }

}  // namespace pw::gui
