/*
 * Edits a drum module's program and setup data, which the DM session holds in its buffers. A grid
 * has one note row per trigger, then footswitch closing and held notes; each row has a name and a
 * note panel, and each trigger row also has five setup panels. A side panel holds the drumset
 * name, root note, model, channel, transfer commands and MIDI ports. The Get buttons blank their
 * panels and ask the module for data. The session's Received callback routes each reply to
 * Show_Program or Show_Setup, which fill the panels from the buffers and enable the commands the
 * held data allows. Showing the dialog claims the external input and loads settings once; a
 * non-spontaneous hide releases the claim, closes the ports and writes the settings.
 */
#include "gui/drum_module/dm_editor_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/dm/drum_pads.h"
#include "core/sysex/note_name.h"
#include "gui/drum_module/drum_calibration_window.h"
#include "gui/drum_module/trigger_window.h"
#include "gui/performance/note_input.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/widgets/qt_text.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// Dynamic property names. Each name label carries its row, which eventFilter reads; each setup
// button carries its trigger and column.
const char* const RowProperty = "pwRow";
const char* const TriggerProperty = "pwTrigger";
const char* const ColumnProperty = "pwColumn";
constexpr int FootswitchRows = 2;
constexpr std::array<const char*, 5> SetupControls{"TRgain", "TRvc", "TRct", "TRnf", "TRdc"};

// Builds object names such as indexed("SSNote", 3) giving "SSNote_3".
QString indexed(const char* name, int index) { return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index); }

// Panel buttons also use the tooltip as their accessible name. With auto-default off, Return in
// the dialog does not press them.
QPushButton* panelButton(QWidget* parent, const QString& name, const QString& tip) {
  auto* b = new QPushButton(parent);
  b->setObjectName(name);
  b->setToolTip(tip);
  b->setAccessibleName(tip);
  b->setAutoDefault(false);
  b->setMinimumWidth(44);
  return b;
}

QPushButton* commandButton(QWidget* parent, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

DmEditorWindow::DmEditorWindow(Shell shell, QWidget* parent)
    : QDialog(parent), shell_(shell), claim_(shell.session.state().Link, ExternalInputDmEditor) {
  setObjectName(windows::DmEditor);
  setWindowTitle(QStringLiteral("DM Editor"));

  auto* menus = new QMenuBar(this);
  QMenu* file = menus->addMenu(QStringLiteral("&File"));
  QAction* open = file->addAction(QStringLiteral("&Open DM Settimgs (Program + Setup)"), this, [this] {
    dm().Open_File();
    updateCommands();
  });
  open->setObjectName(QStringLiteral("mnuOpen"));
  save_ = file->addAction(QStringLiteral("&Save DM Settimgs (Program + Setup)"), this, [this] { dm().Save_File(); });
  save_->setObjectName(QStringLiteral("mnuSave"));

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(3);
  grid->setVerticalSpacing(1);
  // Columns 0 to 2 hold the number, name and note panel. The "Note Ass" heading therefore goes
  // over column 2 and the setup headings start at column 3, lining up with setup button c at
  // column 3 + c.
  int column = 2;
  grid->addWidget(new QLabel(QStringLiteral("Note Ass"), this), 0, column++);
  for (const DmField& field : dmSetupFields()) {
    auto* heading = new QLabel(qText(field.heading), this);
    heading->setAlignment(Qt::AlignCenter);
    grid->addWidget(heading, 0, column++);
  }
  for (int r = 0; r < DmNoteRowCount; ++r) {
    Row& row = rows_[static_cast<std::size_t>(r)];
    // Rows below DmTriggerCount are triggers, with a 1-based number and a sunken, editable name.
    // The remaining rows are footswitch rows named after their note fields, the closing note
    // first, and they get no setup buttons.
    const bool trigger = r < DmTriggerCount;
    row.number = new QLabel(trigger ? QString::number(r + 1) : QString(), this);
    row.number->setObjectName(indexed("Nom", r));
    row.name = new QLabel(this);
    row.name->setObjectName(indexed("SSNam", r));
    row.name->setFrameShape(QFrame::Panel);
    row.name->setFrameShadow(trigger ? QFrame::Sunken : QFrame::Plain);
    row.name->setMinimumWidth(120);
    if (!trigger)
      row.name->setText(
          qText(dmField(r == DmTriggerCount ? DmParam::FootswitchClosingNote : DmParam::FootswitchHeldNote).heading));
    row.name->setProperty(RowProperty, r);
    row.name->installEventFilter(this);
    row.note = panelButton(this, indexed("SSNote", r), QStringLiteral("Note Ass"));
    // A note click opens the scroll editor on that row and plays the row's note. Each step does
    // nothing if the buffer holds no note for the row.
    connect(row.note, &QPushButton::clicked, this, [this, r] {
      editNote(r);
      playRow(r);
    });
    grid->addWidget(row.number, r + 1, 0);
    grid->addWidget(row.name, r + 1, 1);
    grid->addWidget(row.note, r + 1, 2);
    if (!trigger) continue;
    for (std::size_t c = 0; c < SetupControls.size(); ++c) {
      const DmField& field = dmSetupFields()[c];
      QPushButton* b = panelButton(this, indexed(SetupControls[c], r), qText(field.tooltip));
      b->setProperty(TriggerProperty, r);
      b->setProperty(ColumnProperty, static_cast<int>(c));
      // All five setup buttons of a row open the trigger window on that trigger. Nothing happens
      // if the registry gives no trigger window.
      connect(b, &QPushButton::clicked, this, [this, r] {
        if (auto* trig = shell_.windows.windowAs<TriggerWindow>(windows::Trigger)) {
          trig->Show_Trigger(r);
          shell_.windows.show(windows::Trigger);
        }
      });
      row.setup[c] = b;
      grid->addWidget(b, r + 1, 3 + static_cast<int>(c));
    }
  }

  drumsetName_ = new QLineEdit(this);
  drumsetName_->setObjectName(QStringLiteral("DMName"));
  drumsetName_->setMaxLength(static_cast<int>(DmNameLength));
  drumsetName_->setToolTip(QStringLiteral("Drumset name"));
  drumsetName_->setAccessibleName(QStringLiteral("Drumset name"));
  connect(drumsetName_, &QLineEdit::textEdited, this,
          [this](const QString& text) { dm().Set_DrumsetName(text.toLatin1().toStdString()); });
  auto* rootCaption = new QLabel(qText(dmField(DmParam::RootNote).heading), this);
  rootCaption->setObjectName(QStringLiteral("RootC"));
  rootNote_ = panelButton(this, QStringLiteral("RootN"), QStringLiteral("Root Note"));
  rootCaption->setBuddy(rootNote_);
  connect(rootNote_, &QPushButton::clicked, this, [this] { editNote(std::nullopt); });
  rootValue_ = new QLabel(this);
  rootValue_->setObjectName(QStringLiteral("RootV"));

  model_ = new QComboBox(this);
  model_->setObjectName(QStringLiteral("Combo1"));
  model_->setToolTip(QStringLiteral("Select Drum Machine Model"));
  model_->setAccessibleName(QStringLiteral("Select Drum Machine Model"));
  for (const DmModel& m : DmModels) model_->addItem(qText(m.label));
  // activated is emitted only for user picks, so setting the index in showPorts sends no model or
  // channel change.
  connect(model_, &QComboBox::activated, this, [this](int index) { dm().Set_Model(index); });
  auto* channelCaption = new QLabel(QStringLiteral("Global Chn."), this);
  channel_ = new QComboBox(this);
  channel_->setObjectName(QStringLiteral("GL"));
  channelCaption->setBuddy(channel_);
  for (int c = 0; c < DmChannelCount; ++c) channel_->addItem(qText(dmChannelLabel(c)));
  connect(channel_, &QComboBox::activated, this, [this](int index) { dm().Set_Channel(index); });

  external_ = new QCheckBox(QStringLiteral("PATCHWRIGHT "), this);
  external_->setObjectName(QStringLiteral("Check1"));
  external_->setToolTip(QStringLiteral("Use Patchwright External Controller Midi Interface setup"));
  connect(external_, &QCheckBox::clicked, this, &DmEditorWindow::chooseExternal);
  auto* inCaption = new QLabel(QStringLiteral("MIDI In (DM)"), this);
  inputs_ = new QComboBox(this);
  inputs_->setObjectName(QStringLiteral("cbi"));
  inputs_->setToolTip(QStringLiteral("Interface that Receives sysex data from DM"));
  inCaption->setBuddy(inputs_);
  connect(inputs_, &QComboBox::activated, this, [this](int entry) { dm().Choose_Input(entry); });
  auto* outCaption = new QLabel(QStringLiteral("MIDI Out (DM) "), this);
  outputs_ = new QComboBox(this);
  outputs_->setObjectName(QStringLiteral("cbo"));
  outputs_->setToolTip(QStringLiteral("Interface that Transmits sysex and CC data to DM"));
  outCaption->setBuddy(outputs_);
  connect(outputs_, &QComboBox::activated, this, [this](int entry) { dm().Choose_Output(entry); });

  QPushButton* getProgram = commandButton(this, "GetPrg", QStringLiteral("Get Program Buffer"));
  connect(getProgram, &QPushButton::clicked, this, [this] {
    // The note panels are blanked and the note editor hidden before the request, so stale notes
    // are neither shown nor edited while the reply is pending. They are filled again only if the
    // buffers then hold a program.
    for (Row& row : rows_) row.note->setText(QString());
    noteScroll_->hide();
    dm().Request(DmRequestKind::ProgramBuffer);
  });
  sendProgram_ = commandButton(this, "SendPrg", QStringLiteral("Send As Edit Buffer"));
  connect(sendProgram_, &QPushButton::clicked, this, [this] { dm().Send_Program(); });
  QPushButton* getSetup = commandButton(this, "GetSetup", QStringLiteral("Get Setup from DM"));
  connect(getSetup, &QPushButton::clicked, this, [this] {
    for (Row& row : rows_) {
      // Footswitch rows have no setup buttons, so their entries are skipped.
      for (QPushButton* b : row.setup) {
        if (b != nullptr) b->setText(QString());
      }
    }
    dm().Request(DmRequestKind::Setup);
  });
  sendSetup_ = commandButton(this, "SendSetup", QStringLiteral("Send Setup"));
  connect(sendSetup_, &QPushButton::clicked, this, [this] { dm().Send_Setup(); });
  apply_ = commandButton(this, "Apply", QStringLiteral("Apply to PATCHWRIGHT"));
  apply_->setToolTip(QStringLiteral("Apply to PATCHWRIGHT Drum Calibration Setup."));
  connect(apply_, &QPushButton::clicked, this, &DmEditorWindow::applyToPads);
  QPushButton* doneButton = commandButton(this, "Done", QStringLiteral("Done"));
  connect(doneButton, &QPushButton::clicked, this, &QWidget::close);

  auto* side = new QGridLayout;
  int line = 0;
  side->addWidget(new QLabel(QStringLiteral("Drumset name"), this), line++, 0, 1, 2);
  side->addWidget(drumsetName_, line++, 0, 1, 2);
  side->addWidget(rootCaption, line, 0);
  side->addWidget(rootNote_, line++, 1);
  side->addWidget(rootValue_, line++, 0, 1, 2);
  side->addWidget(model_, line++, 0, 1, 2);
  side->addWidget(channelCaption, line, 0);
  side->addWidget(channel_, line++, 1);
  for (QPushButton* b : {getProgram, sendProgram_, getSetup, sendSetup_, apply_}) side->addWidget(b, line++, 0, 1, 2);
  side->addWidget(external_, line++, 0, 1, 2);
  side->addWidget(inCaption, line++, 0, 1, 2);
  side->addWidget(inputs_, line++, 0, 1, 2);
  side->addWidget(outCaption, line++, 0, 1, 2);
  side->addWidget(outputs_, line++, 0, 1, 2);
  side->setRowStretch(line++, 1);
  side->addWidget(doneButton, line, 0, 1, 2);

  auto* body = new QHBoxLayout;
  body->addLayout(grid);
  body->addSpacing(12);
  body->addLayout(side);
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(menus);
  layout->addLayout(body);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // One edit box and one scroll bar, shown over the panel being edited.
  nameEdit_ = new QLineEdit(this);
  nameEdit_->setObjectName(QStringLiteral("NamEdit"));
  nameEdit_->hide();
  nameEdit_->installEventFilter(this);
  connect(nameEdit_, &QLineEdit::textEdited, this, [this](const QString& text) {
    // nameRow_ is -1 when no name edit is open. Each keystroke updates the label at once. It then
    // goes to the calibration window when one exists, otherwise straight to the shared pad name.
    if (nameRow_ < 0) return;
    rows_[static_cast<std::size_t>(nameRow_)].name->setText(text);
    if (auto* cal = qobject_cast<DrumCalibrationWindow*>(shell_.windows.existing(windows::DrumCalibration))) {
      cal->Set_PadName(nameRow_, text);
    } else {
      shell_.noteInput.pads()[static_cast<std::size_t>(nameRow_)].Name = text.toStdString();
    }
  });
  connect(nameEdit_, &QLineEdit::returnPressed, this, &DmEditorWindow::finishNameEdit);
  noteScroll_ = new QScrollBar(Qt::Horizontal, this);
  noteScroll_->setObjectName(QStringLiteral("NoteScroll"));
  noteScroll_->hide();
  connect(noteScroll_, &QScrollBar::valueChanged, this, &DmEditorWindow::noteScrolled);

  // Replies arrive through this callback; any message that is not a program is treated as setup.
  dm().Received = [this](DmMessage kind) {
    if (kind == DmMessage::Program) {
      Show_Program();
    } else {
      Show_Setup();
    }
  };
}

// Clears the callback so the session does not call into a destroyed window.
DmEditorWindow::~DmEditorWindow() { dm().Received = nullptr; }

DmSession& DmEditorWindow::dm() { return shell_.session.dm(); }

void DmEditorWindow::load() {
  // loaded_ is set first so that unload can undo the load. Settings are read before the ports and
  // panels are shown from them.
  loaded_ = true;
  dm().Read_Settings();
  showPorts();
  showNames();
  Show_Program();
  Show_Setup();
}

void DmEditorWindow::showPorts() {
  // The counter is held while the controls are set. The combo boxes send only on activated and the
  // checkbox only on clicked, so nothing is sent back.
  ++filling_;
  const DmEditorSettings& s = dm().settings();
  model_->setCurrentIndex(s.ModelIndex);
  channel_->setCurrentIndex(s.ChannelIndex);
  outputs_->clear();
  for (const std::string& name : dm().OutputDevices()) outputs_->addItem(qText(name));
  inputs_->clear();
  for (const std::string& name : dm().InputDevices()) inputs_->addItem(qText(name));
  // A stored port index past the current device list leaves the box empty (-1) rather than picking
  // another device.
  outputs_->setCurrentIndex(s.OutputIndex < outputs_->count() ? s.OutputIndex : -1);
  inputs_->setCurrentIndex(s.InputIndex < inputs_->count() ? s.InputIndex : -1);
  external_->setChecked(s.UseExternalInput);
  // The input port can be chosen only while the external input is not in use.
  inputs_->setEnabled(!s.UseExternalInput);
  --filling_;
}

void DmEditorWindow::showNames() {
  for (int r = 0; r < DmTriggerCount; ++r) {
    rows_[static_cast<std::size_t>(r)].name->setText(qText(shell_.noteInput.pads()[static_cast<std::size_t>(r)].Name));
  }
}

void DmEditorWindow::Show_Program() {
  const DmBuffers& b = dm().buffers();
  // Without a program in the buffers the panels keep their text, but the commands are still
  // updated.
  if (b.hasProgram()) {
    drumsetName_->setText(qText(dmDrumsetName(b).value_or(std::string())));
    for (int r = 0; r < DmNoteRowCount; ++r) {
      const DmValueRef ref = dmNoteRow(r + 1);
      // A note the buffer lacks shows as noteName(0).
      rows_[static_cast<std::size_t>(r)].note->setText(qText(noteName(dmNote(b, ref.param, ref.instance).value_or(0))));
    }
    rootNote_->setText(qText(noteName(dmNote(b, DmParam::RootNote).value_or(0))));
  }
  updateCommands();
}

void DmEditorWindow::Show_Setup() {
  // Every setup field of every trigger is refreshed through Show_SetupValue.
  if (dm().buffers().hasSetup()) {
    for (int t = 0; t < DmTriggerCount; ++t) {
      for (const DmField& field : dmSetupFields()) Show_SetupValue(field.param, t);
    }
  }
  updateCommands();
}

QString DmEditorWindow::setupPanelText(DmParam param, int trigger) const {
  const std::optional<int> value = dmValue(shell_.session.dm().buffers(), param, trigger);
  // A value the buffer does not hold shows as a blank panel.
  return value ? QString::number(*value) : QString();
}

void DmEditorWindow::Show_SetupValue(DmParam param, int trigger) {
  // Triggers out of range are ignored, so only rows that have setup buttons are touched.
  if (trigger < 0 || trigger >= DmTriggerCount) return;
  const auto fields = dmSetupFields();
  // Every column whose field matches param is set; a param with no column changes nothing.
  for (std::size_t c = 0; c < fields.size(); ++c) {
    if (fields[c].param == param) {
      rows_[static_cast<std::size_t>(trigger)].setup[c]->setText(setupPanelText(param, trigger));
    }
  }
}

bool DmEditorWindow::setupSendable() const { return sendSetup_->isEnabled(); }

void DmEditorWindow::updateCommands() {
  const DmBuffers& b = dm().buffers();
  sendProgram_->setEnabled(b.hasProgram());
  apply_->setEnabled(b.hasProgram());
  sendSetup_->setEnabled(b.hasSetup());
  // Save needs complete buffers. The program commands need only a program, and the setup send
  // needs only a setup.
  save_->setEnabled(b.complete());
}

void DmEditorWindow::editName(int row) {
  nameRow_ = row;
  QLabel* panel = rows_[static_cast<std::size_t>(row)].name;
  // The edit box is placed exactly over the label; both are children of the dialog, so the label's
  // geometry fits the box.
  nameEdit_->setGeometry(panel->geometry());
  nameEdit_->setText(panel->text());
  nameEdit_->show();
  nameEdit_->raise();
  nameEdit_->setFocus();
}

void DmEditorWindow::finishNameEdit() {
  // Called on Return and on focus loss. The typed text was already applied keystroke by keystroke,
  // so this only hides the box and ends the edit.
  nameEdit_->hide();
  nameRow_ = -1;
}

void DmEditorWindow::editNote(std::optional<int> row) {
  noteRow_ = row;
  // A row of nullopt edits the root note; row indexes are passed to dmNoteRow 1-based.
  const DmValueRef ref = row ? dmNoteRow(*row + 1) : DmValueRef{.param = DmParam::RootNote};
  const std::optional<int> value = dmValue(dm().buffers(), ref.param, ref.instance);
  if (!value) return;  // nothing held: nothing to edit
  QWidget* panel = row ? static_cast<QWidget*>(rows_[static_cast<std::size_t>(*row)].note) : rootNote_;
  // The range and value are set while filling_ is raised, so the valueChanged they may emit is
  // ignored by noteScrolled.
  ++filling_;
  const DmField& field = dmField(ref.param);
  noteScroll_->setRange(field.min, field.max);
  noteScroll_->setValue(*value);
  --filling_;
  // The scroll bar covers the panel being edited and takes focus, so the arrow keys move it.
  noteScroll_->setGeometry(panel->geometry());
  noteScroll_->show();
  noteScroll_->raise();
  noteScroll_->setFocus();
}

void DmEditorWindow::noteScrolled(int value) {
  if (filling_ > 0) return;
  const DmValueRef ref = noteRow_ ? dmNoteRow(*noteRow_ + 1) : DmValueRef{.param = DmParam::RootNote};
  // A value the session refuses leaves the panels and the note number as they were.
  if (!dm().Set_Value(ref.param, ref.instance, value)) return;
  // The panel shows the note name with the field's noteOffset added. rootValue_ shows the raw
  // value, for the root note and for row notes alike.
  const QString name = qText(noteName(value + dmField(ref.param).noteOffset));
  if (noteRow_) {
    rows_[static_cast<std::size_t>(*noteRow_)].note->setText(name);
  } else {
    rootNote_->setText(name);
  }
  rootValue_->setText(QStringLiteral(" Note # %1").arg(value));
}

void DmEditorWindow::playRow(int row) {
  const DmValueRef ref = dmNoteRow(row + 1);
  const std::optional<int> note = dmNote(dm().buffers(), ref.param, ref.instance);
  if (!note) return;
  // The note plays on the row's pad channel at the piano velocity. The status line shows the
  // channel 1-based, so channel index 9 reads "Chn. 10".
  const DrumPad& pad = shell_.noteInput.pads()[static_cast<std::size_t>(row)];
  const int velocity = shell_.session.state().PianoVelocity;
  shell_.session.Play_Note(NoteSource::ComputerKeyboard, pad.Channel, *note, velocity);
  shell_.session.status("Chn. " + std::to_string(pad.Channel + 1) + " Key: " + noteName(*note) +
                        " Vel: " + std::to_string(velocity));
}

void DmEditorWindow::applyToPads() {
  // With the calibration window open, the notes go through that window so its display follows;
  // triggers with no note are skipped. Otherwise the trigger notes are written straight into the
  // pads.
  if (auto* cal = qobject_cast<DrumCalibrationWindow*>(shell_.windows.existing(windows::DrumCalibration))) {
    const DmBuffers& b = dm().buffers();
    for (int t = 0; t < DmTriggerCount; ++t) {
      if (const std::optional<int> note = dmNote(b, DmParam::TriggerNote, t)) cal->Set_PadNote(t, *note);
    }
  } else {
    applyTriggerNotesToPads(dm().buffers(), shell_.noteInput.pads());
  }
}

void DmEditorWindow::chooseExternal(bool use) {
  if (filling_ > 0) return;
  // The input choice is disabled while the external input is used. Turning it off selects the port
  // still shown in the box.
  inputs_->setEnabled(!use);
  dm().Use_ExternalInput(use);
  if (!use) dm().Choose_Input(inputs_->currentIndex());
  // Turning the external input on while the link has it disabled opens the MIDI setup window.
  if (use && !shell_.session.state().Link.ExternalInEnabled) shell_.windows.show(windows::MidiSetup);
}

bool DmEditorWindow::eventFilter(QObject* watched, QEvent* event) {
  // Losing focus ends a name edit just as Return does; the event still goes on to the base class.
  if (watched == nameEdit_ && event->type() == QEvent::FocusOut) {
    finishNameEdit();
  } else if (event->type() == QEvent::MouseButtonPress) {
    const QVariant row = watched->property(RowProperty);
    // Only trigger name labels open the editor. Footswitch labels carry the property too, but
    // their presses are let through.
    if (row.isValid() && row.toInt() < DmTriggerCount) {
      editName(row.toInt());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool DmEditorWindow::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
      // Showing counts as activating: the platform may keep another window active across the show.
      claim_.claim();
      if (!loaded_) load();
      break;
    // The external input is claimed while the dialog is active and released on deactivation or
    // hide.
    case QEvent::WindowActivate: claim_.claim(); break;
    case QEvent::WindowDeactivate: claim_.release(); break;
    case QEvent::Hide:
      claim_.release();
      // Closed (Done, Esc, the close box, the calibration window closing), not minimised.
      if (!event->spontaneous()) unload();
      break;
    case QEvent::KeyPress: {
      // Keys no control took play notes, as in every editor; Esc still closes the window.
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() != Qt::Key_Escape && shell_.noteInput.Key_Down(*key)) return true;
      break;
    }
    case QEvent::KeyRelease:
      // Key releases are offered to the note input as well, matching the presses it took.
      if (shell_.noteInput.Key_Up(*static_cast<QKeyEvent*>(event))) return true;
      break;
    default: break;
  }
  return QDialog::event(event);
}

void DmEditorWindow::unload() {
  // The flag makes this run once per load, so a second hide, or a hide before any show, does
  // nothing.
  if (!loaded_) return;
  loaded_ = false;
  // The trigger window is hidden along with the editor, and the ports are closed before the
  // settings are written.
  if (QWidget* trigger = shell_.windows.existing(windows::Trigger)) trigger->hide();
  dm().Close_Ports();
  dm().Write_Settings();
}

}  // namespace pw::gui
