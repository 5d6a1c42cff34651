/*
 * Builds the global settings dialog from a fixed table of sixteen rows, each a FieldForm slider or
 * toggle bound to one global field, plus a clock label, the transmit-channel list and the
 * program-select checkbox. A control change goes to Send_GlobalParam with its field number. Labels
 * refills every control from the session's global record under a FillGuard: at construction, on
 * undo keys, and on GlobalDecoded while the state marks the window open. An active_ flag makes
 * activation and showing run activate() once and deactivation and hiding run deactivate(), which
 * sends the mode select. One event filter shows each widget's help text on hover and turns a clock
 * click into a device inquiry.
 */
#include "gui/mix_fx_global/global_settings_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QVBoxLayout>

#include "core/global/global_fields.h"
#include "gui/app/qt_user_interface.h"
#include "gui/performance/note_input.h"
#include "gui/shell/window_names.h"
#include "gui/widgets/field_form.h"
#include "gui/widgets/field_slider.h"
#include "gui/widgets/fill_guard.h"
#include "gui/widgets/qt_text.h"
#include "gui/widgets/undo_keys.h"
#include "gui/widgets/value_label.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// A widget whose object holds this property gets its value shown in the status bar on hover;
// widgets without it show nothing.
const char* const HelpProperty = "pwHelp";

// The rows in the window's order: control kind, objectName (an entry of a control array as `G_contv_0`), field.
struct GlobalRow {
  ControlKind kind;
  const char* name;
  int field;
};
// The four controller rows are ControllerA, the two fields after it, and ControllerD.
constexpr GlobalRow Rows[]{
    {ControlKind::HorizontalSlider, "G_Tune", GlobalParam::MasterPitch},
    {ControlKind::HorizontalSlider, "G_FTune", GlobalParam::MasterTune},
    {ControlKind::HorizontalSlider, "G_keyS", GlobalParam::KeyboardScale},
    {ControlKind::HorizontalSlider, "G_keyC", GlobalParam::KeyboardCurve},
    {ControlKind::HorizontalSlider, "G_keyT", GlobalParam::KeyboardTranspose},
    {ControlKind::HorizontalSlider, "G_keyM", GlobalParam::KeyboardMode},
    {ControlKind::HorizontalSlider, "G_contv_0", GlobalParam::ControllerA},
    {ControlKind::HorizontalSlider, "G_contv_1", GlobalParam::ControllerA + 1},
    {ControlKind::HorizontalSlider, "G_contv_2", GlobalParam::ControllerA + 2},
    {ControlKind::HorizontalSlider, "G_contv_3", GlobalParam::ControllerD},
    {ControlKind::HorizontalSlider, "G_Ped_0", GlobalParam::Pedal1},
    {ControlKind::HorizontalSlider, "G_Ped_1", GlobalParam::Pedal2},
    {ControlKind::HorizontalSlider, "G_mps", GlobalParam::ProgramSelect},
    {ControlKind::HorizontalSlider, "G_mgc", GlobalParam::MixGroupChannel},
    {ControlKind::ToggleButton, "G_Gm", GlobalParam::GeneralMidi},
    {ControlKind::ToggleButton, "G_Mout", GlobalParam::MidiOut},
};

}  // namespace

GlobalSettingsWindow::GlobalSettingsWindow(Shell shell, QWidget* parent) : QDialog(parent), shell_(shell) {
  setObjectName(windows::GlobalSettings);
  setWindowTitle(QStringLiteral("QuadraSynth Global Settings"));
  Session& session = shell_.session;

  auto* menus = new QMenuBar(this);
  QMenu* file = menus->addMenu(QStringLiteral("&File"));
  QAction* saveEntry = file->addAction(QStringLiteral("&Save Global Settings"), this, &GlobalSettingsWindow::save);
  saveEntry->setObjectName(QStringLiteral("mnuS"));
  QAction* loadEntry =
      file->addAction(QStringLiteral("&Load Global Settings"), this, [&session] { session.Load_GlobalSettings(); });
  loadEntry->setObjectName(QStringLiteral("mnuL"));

  // Each form control sends its row's field number with the new value.
  form_ = new FieldForm(
      {.fill = session.state().Fill, .scheduler = session.scheduler()},
      [&session](const FieldRow& row, int value) { session.Send_GlobalParam(row.number, value); }, this);
  auto* rows = new QGridLayout;
  rows->setColumnStretch(1, 1);
  rows->setHorizontalSpacing(10);
  int line = 0;
  // The caption column fits its widest text plus 12 pixels.
  const int captionWidth = fontMetrics().horizontalAdvance(QStringLiteral(" Midi Program Select")) + 12;
  for (const GlobalRow& spec : Rows) {
    const FieldRow& row = *globalField(spec.field);
    FieldControl* control = form_->add({.kind = spec.kind,
                                        .name = QString::fromLatin1(spec.name),
                                        .row = row,
                                        .caption = qText(row.name),
                                        .captionPlace = CaptionPlace::Left});
    control->caption()->setFixedWidth(captionWidth);
    control->caption()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (auto* slider = qobject_cast<FieldSlider*>(control)) {
      // Every panel as wide as the widest text, so the sliders line up.
      slider->valueLabel()->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Ch 16")) + 14);
      slider->putValueFirst();
    }
    showHelpOver(control, qText(row.help));
    // The help also goes on every child widget, since the mouse enters the inner slider, label or
    // button rather than the control itself.
    for (QWidget* part : control->findChildren<QWidget*>()) {
      showHelpOver(part, qText(row.help));
    }
    // Toggles sit left-aligned across both columns; sliders fill the row.
    rows->addWidget(control, line++, 0, 1, 2, spec.kind == ControlKind::ToggleButton ? Qt::AlignLeft : Qt::Alignment());
  }
  // The clock is fixed; a click on it asks the instrument who it is.
  auto* clockCaption = new QLabel(QStringLiteral(" Clock"), this);
  clock_ = new QLabel(QStringLiteral("Int 48 kHz"), this);
  clock_->setObjectName(QStringLiteral("G_clk"));
  clock_->setAccessibleName(QStringLiteral(" Clock"));
  clock_->setCursor(Qt::PointingHandCursor);
  clockCaption->setBuddy(clock_);
  clockCaption->setFixedWidth(captionWidth);
  // The empty help still counts as set, so hovering the caption clears the status bar.
  showHelpOver(clockCaption, QString());
  showHelpOver(clock_, QStringLiteral("Click for Device Inquiry."));
  auto* clockRow = new QHBoxLayout;
  clockRow->setSpacing(2);
  clockRow->addWidget(clockCaption);
  clockRow->addWidget(clock_, 1);
  // The clock row comes after the sixteen field rows.
  rows->addLayout(clockRow, line, 0, 1, 2);

  channel_ = new QComboBox(this);
  channel_->setObjectName(QStringLiteral("chan"));
  // Entry index = channel − 1, and that index is what Set_GlobalChannel receives.
  for (int channel = 1; channel <= ChannelCount; ++channel) {
    channel_->addItem(QStringLiteral("Channel %1").arg(channel));
  }
  channel_->setToolTip(QStringLiteral("PATCHWRIGHT Global Transmit Channel"));
  channel_->setAccessibleName(QStringLiteral("PATCHWRIGHT Global Transmit Channel"));
  // The filter reports a press on the channel list in the status bar.
  channel_->installEventFilter(this);
  connect(channel_, &QComboBox::activated, this, [&session](int index) { session.Set_GlobalChannel(index); });

  handlesProgramSelect_ = new QCheckBox(QStringLiteral("Let PATCHWRIGHT Handle Midi Program Select"), this);
  handlesProgramSelect_->setObjectName(QStringLiteral("Check1"));
  handlesProgramSelect_->setToolTip(
      QStringLiteral("PATCHWRIGHT will change MIDI PROGRAM SELECT seting automaticaly according to QS Mode."));
  connect(handlesProgramSelect_, &QCheckBox::clicked, this,
          [&session](bool ticked) { session.state().EditorHandlesProgramSelect = ticked; });

  auto* doneButton = new QPushButton(QStringLiteral("Done"), this);
  doneButton->setObjectName(QStringLiteral("Command1"));
  doneButton->setAccessibleName(QStringLiteral("Done"));
  doneButton->setAutoDefault(false);
  connect(doneButton, &QPushButton::clicked, this, &GlobalSettingsWindow::done);

  status_ = new QStatusBar(this);
  status_->setObjectName(QStringLiteral("StatBar"));
  status_->setSizeGripEnabled(false);

  auto* below = new QHBoxLayout;
  below->addWidget(channel_);
  below->addSpacing(12);
  below->addWidget(handlesProgramSelect_, 1);
  below->addWidget(doneButton);
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(menus);
  layout->setContentsMargins(12, 8, 12, 0);
  layout->addLayout(rows);
  layout->addSpacing(8);
  layout->addLayout(below);
  layout->addWidget(status_);
  setMinimumWidth(520);

  shell_.noteInput.attach(this);
  installUndoKeys(*this, shell_.session, [this] { Labels(); });
  connect(&shell_.ui, &QtUserInterface::coreEvent, this, [this](CoreEvent event) {
    // Decoded settings redraw only while the state marks the window open. An identity reply
    // retitles the window only when the inquiry was made for Global.
    if (event == CoreEvent::GlobalDecoded && shell_.session.state().Windows.GlobalSettingsOpen) {
      Labels();
    } else if (event == CoreEvent::DeviceIdentity &&
               shell_.session.state().DeviceInquiryTarget == InquiryTarget::Global) {
      setWindowTitle(qText(shell_.session.globalCaption()));
    }
  });
  Labels();
}

void GlobalSettingsWindow::Labels() {
  const GlobalRecord& global = shell_.session.global();
  const FillGuard filling(shell_.session.state().Fill);
  for (FieldControl* control : form_->controls()) {
    const int value = global[control->row().number];
    // A switch shows what it can; a slider keeps its place for a value it cannot show.
    if (control->row().inRange(value) || qobject_cast<QSlider*>(control->focusProxy()) == nullptr) {
      control->fill(value);
    }
  }
}

void GlobalSettingsWindow::showHelpOver(QWidget* widget, const QString& help) {
  widget->setProperty(HelpProperty, help);
  widget->installEventFilter(this);
}

bool GlobalSettingsWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter) {
    const QVariant help = watched->property(HelpProperty);
    if (help.isValid()) {
      // Widgets filtered without the help property, such as the channel list, leave the status bar
      // as it is on hover.
      status_->showMessage(help.toString());
    }
  } else if (watched == clock_ && event->type() == QEvent::MouseButtonRelease) {
    shell_.session.Send_DeviceInquiry(InquiryTarget::Global);
  } else if (watched == channel_ && event->type() == QEvent::MouseButtonPress) {
    status_->showMessage(QStringLiteral("Current Transmiting Channel Change"));
  }
  // Events are never consumed here; every one still reaches its widget.
  return QDialog::eventFilter(watched, event);
}

// Showing the window counts as activating it even where the platform keeps it the active window across a hide;
// hiding it (Esc) is leaving it.
bool GlobalSettingsWindow::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowActivate:
    case QEvent::Show:
      if (!active_) activate();
      break;
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
      if (active_) deactivate();
      break;
    default: break;
  }
  return QDialog::event(event);
}

void GlobalSettingsWindow::activate() {
  active_ = true;
  AppState& state = shell_.session.state();
  // The channel list and checkbox are refreshed from the state on each activation before the
  // session is told.
  channel_->setCurrentIndex(state.GlobalChannel);
  handlesProgramSelect_->setChecked(state.EditorHandlesProgramSelect);
  shell_.session.Activate_GlobalSettings();
}

void GlobalSettingsWindow::deactivate() {
  active_ = false;
  // Leaving the window sends the mode select.
  shell_.session.Send_ModeSelect();
}

void GlobalSettingsWindow::done() {
  // deactivate runs first, so by the time hide() produces the Hide event active_ is false and no
  // second mode select is sent.
  deactivate();
  hide();
}

void GlobalSettingsWindow::save() {
  AppState& state = shell_.session.state();
  // The channel list and checkbox are synced to the state before the settings are saved.
  channel_->setCurrentIndex(state.GlobalChannel);
  handlesProgramSelect_->setChecked(state.EditorHandlesProgramSelect);
  shell_.session.Save_GlobalSettings();
}

}  // namespace pw::gui
