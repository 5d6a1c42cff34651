/*
 * Lays out one column per drum pad, seven widgets stacked in grid rows, each tagged with its pad
 * index and routed through eventFilter, so clicks open the channel or key popup and key presses
 * reach the note input. The pad data itself belongs to the note input (pads()), and the widgets
 * write into it directly: the name on every text change, the note after it is parsed and clamped.
 * Controller notes arrive through the link intake's calibrate callback, which the constructor
 * installs and the destructor clears, and Calib shows them. The window claims external input while
 * active or shown, reads the drum kit on its first show and writes it back on a non-spontaneous
 * hide.
 */
#include "gui/drum_module/drum_calibration_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QVBoxLayout>

#include "gui/performance/note_input.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/widgets/qt_text.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// Serves as the level bar's top and also as the last note (0..127) offered in the key list.
constexpr int MaxVelocity = 127;
// Every column widget carries this property with its pad index, so eventFilter can find the
// column; widgets without it pass straight on to QDialog.
const char* const PadProperty = "pwPad";

// For example indexed("NoteNo", 3) gives "NoteNo_3".
QString indexed(const char* name, int index) { return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index); }

// The computer's digit keys play pads 1..9: their numbers are blue.
constexpr int KeyboardPads = 9;

}  // namespace

DrumCalibrationWindow::DrumCalibrationWindow(Shell shell, QWidget* parent)
    : QDialog(parent), shell_(shell), claim_(shell.session.state().Link, ExternalInputCalibration) {
  setObjectName(windows::DrumCalibration);
  setWindowTitle(QStringLiteral("Drum Calibration"));

  auto* menus = new QMenuBar(this);
  QMenu* file = menus->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("&Load Drum Keys Setuo"), this, &DrumCalibrationWindow::loadKeys)
      ->setObjectName(QStringLiteral("mnuLoadKeys"));
  file->addAction(QStringLiteral("&Save Drum Keys As..."), this, &DrumCalibrationWindow::saveKeys)
      ->setObjectName(QStringLiteral("mnuSaveKeys"));
  QAction* editor = menus->addAction(QStringLiteral("DM EDITOR"));
  editor->setObjectName(QStringLiteral("mnuDmEditor"));
  connect(editor, &QAction::triggered, this, [this] { shell_.windows.show(windows::DmEditor); });

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(3);
  for (int pad = 0; pad < DrumPadCount; ++pad) {
    Column& c = columns_[static_cast<std::size_t>(pad)];
    c.number = new QLabel(QString::number(pad + 1), this);
    c.number->setObjectName(indexed("Label1", pad));
    c.number->setAlignment(Qt::AlignCenter);
    if (pad < KeyboardPads) {
      c.number->setStyleSheet(QStringLiteral("color: blue"));
      c.number->setToolTip(QStringLiteral("Computer Key <%1>").arg(pad + 1));
    }
    c.channel = new QLabel(this);
    c.channel->setObjectName(indexed("LabCH", pad));
    c.channel->setAlignment(Qt::AlignCenter);
    c.channel->setFrameShape(QFrame::Panel);
    c.channel->setCursor(Qt::PointingHandCursor);
    c.channel->setAccessibleName(QStringLiteral("Channel of pad %1").arg(pad + 1));
    c.name = new QLineEdit(QStringLiteral("Drum"), this);
    c.name->setObjectName(indexed("NoteName", pad));
    c.name->setToolTip(QStringLiteral("Name of Drum Sound"));
    c.name->setAccessibleName(QStringLiteral("Name of Drum Sound %1").arg(pad + 1));
    c.velocity = new QLabel(QStringLiteral("0"), this);
    c.velocity->setObjectName(indexed("Nval", pad));
    c.velocity->setAlignment(Qt::AlignCenter);
    c.velocity->setFrameShape(QFrame::Panel);
    c.velocity->setFrameShadow(QFrame::Sunken);
    c.velocity->setToolTip(QStringLiteral("Note Velocity Value"));
    c.level = new QProgressBar(this);
    c.level->setObjectName(indexed("um", pad));
    c.level->setOrientation(Qt::Vertical);
    c.level->setRange(0, MaxVelocity);
    c.level->setValue(0);
    c.level->setTextVisible(false);
    c.level->setMinimumHeight(90);
    c.level->setAccessibleName(QStringLiteral("Velocity of pad %1").arg(pad + 1));
    c.note = new QLineEdit(this);
    c.note->setObjectName(indexed("NoteNo", pad));
    c.note->setToolTip(QStringLiteral("Note Number"));
    c.note->setAccessibleName(QStringLiteral("Note Number %1").arg(pad + 1));
    c.note->setContextMenuPolicy(Qt::NoContextMenu);
    c.note->setAlignment(Qt::AlignCenter);
    c.key = new QLabel(this);
    c.key->setObjectName(indexed("LabK", pad));
    c.key->setAlignment(Qt::AlignCenter);
    c.key->setFrameShape(QFrame::Panel);
    c.key->setCursor(Qt::PointingHandCursor);
    c.key->setAccessibleName(QStringLiteral("Key of pad %1").arg(pad + 1));
    c.number->setBuddy(c.name);

    // Rows follow the list order: number 0, channel 1, name 2, velocity 3, level 4, note 5, key 6.
    // Only the level bar is centred in its cell.
    int row = 0;
    for (QWidget* w :
         std::initializer_list<QWidget*>{c.number, c.channel, c.name, c.velocity, c.level, c.note, c.key}) {
      w->setProperty(PadProperty, pad);
      w->installEventFilter(this);
      grid->addWidget(w, row++, pad, w == c.level ? Qt::AlignHCenter : Qt::Alignment());
    }
    grid->setColumnStretch(pad, 1);
    // textChanged also fires on setText from showPad and Set_PadName, so the pad's Name always
    // follows the box.
    connect(c.name, &QLineEdit::textChanged, this,
            [this, pad](const QString& text) { pads()[static_cast<std::size_t>(pad)].Name = text.toStdString(); });
    // textEdited fires only on user edits, not on setText, which is why Set_PadNote calls
    // noteTyped itself.
    connect(c.note, &QLineEdit::textEdited, this, [this, pad] { noteTyped(pad); });
  }

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("StatCal"));
  status_->setFrameShape(QFrame::Panel);
  status_->setFrameShadow(QFrame::Sunken);
  hoverNote_ = new QLabel(this);
  hoverNote_->setObjectName(QStringLiteral("NoteHint"));
  hoverNote_->setFrameShape(QFrame::Panel);
  hoverNote_->setFrameShadow(QFrame::Sunken);
  hoverNote_->setMinimumWidth(80);
  auto* below = new QHBoxLayout;
  below->addWidget(status_, 1);
  below->addWidget(hoverNote_);

  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(menus);
  layout->addLayout(grid);
  layout->addLayout(below);

  // The two lists open over the label that was clicked and hide when they lose the focus.
  channelList_ = new QListWidget(this);
  channelList_->setObjectName(QStringLiteral("DRchan"));
  channelList_->setToolTip(QStringLiteral("Transmitting channel"));
  channelList_->setWindowFlags(Qt::Popup);
  // The row index is the choice index: openChannelList selects row Channel, and channelChosen
  // receives the clicked row.
  for (int entry = 0; entry < DrumChannelChoiceCount; ++entry) channelList_->addItem(qText(drumChannelChoice(entry)));
  connect(channelList_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { channelChosen(channelList_->row(item)); });
  keyList_ = new QListWidget(this);
  keyList_->setObjectName(QStringLiteral("keylist"));
  keyList_->setWindowFlags(Qt::Popup);
  // Row index equals note number, so keyChosen gets the note directly and openKeyList can select
  // row Note.
  for (int note = 0; note <= MaxVelocity; ++note) keyList_->addItem(qText(calibrationNoteName(note)));
  connect(keyList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { keyChosen(keyList_->row(item)); });
  for (QListWidget* list : {channelList_, keyList_}) {
    // Activation (Enter, or a double-click on some platforms) is forwarded as a click, so choosing
    // from the keyboard takes the same path.
    connect(list, &QListWidget::itemActivated, list, &QListWidget::itemClicked);
  }

  // The callback captures this; the destructor resets it so the intake cannot call into a
  // destroyed window.
  shell_.session.link().Intake.calibrate = [this](int note, int velocity) { Calib(note, velocity); };
  Show_Pads();
}

DrumCalibrationWindow::~DrumCalibrationWindow() { shell_.session.link().Intake.calibrate = nullptr; }

DrumPads& DrumCalibrationWindow::pads() { return shell_.noteInput.pads(); }

void DrumCalibrationWindow::Show_Pads() {
  for (int pad = 0; pad < DrumPadCount; ++pad) showPad(pad);
}

void DrumCalibrationWindow::showPad(int pad) {
  const DrumPad& p = pads()[static_cast<std::size_t>(pad)];
  Column& c = columns_[static_cast<std::size_t>(pad)];
  c.name->setText(qText(p.Name));
  c.note->setText(QString::number(p.Note));
  c.key->setText(qText(calibrationNoteName(p.Note)));
  c.channel->setText(qText(drumChannelChoice(p.Channel)));
}

// The bounds check keeps columns_ indexing valid. Clamping and storing happen in noteTyped,
// because setText alone does not reach it.
void DrumCalibrationWindow::Set_PadNote(int pad, int note) {
  if (pad < 0 || pad >= DrumPadCount) return;
  columns_[static_cast<std::size_t>(pad)].note->setText(QString::number(note));
  noteTyped(pad);
}

void DrumCalibrationWindow::Set_PadName(int pad, const QString& name) {
  if (pad >= 0 && pad < DrumPadCount) columns_[static_cast<std::size_t>(pad)].name->setText(name);
}

// The text is trimmed before parsing, so " 42 " reads as 42. Empty or non-numeric text such as
// "4x" fails toInt and leaves the pad untouched. If clampPadNote changes the value, the box is
// rewritten to show the stored note.
void DrumCalibrationWindow::noteTyped(int pad) {
  Column& c = columns_[static_cast<std::size_t>(pad)];
  bool number = false;
  const int typed = c.note->text().trimmed().toInt(&number);
  if (!number) return;  // an empty box while typing keeps the note
  const int note = clampPadNote(typed);
  if (note != typed) c.note->setText(QString::number(note));
  pads()[static_cast<std::size_t>(pad)].Note = note;
  c.key->setText(qText(calibrationNoteName(note)));
}

// pw::Calib picks the pads that match the note. On nullopt nothing changes, not even the status
// text. The panel shows the raw velocity, while the bar gets it clamped to 0..127.
void DrumCalibrationWindow::Calib(int note, int velocity) {
  const std::optional<CalibrationHit> hit = pw::Calib(pads(), note, velocity);
  if (!hit) return;
  status_->setText(qText(hit->status));
  for (const int pad : hit->pads) {
    Column& c = columns_[static_cast<std::size_t>(pad)];
    c.velocity->setText(QString::number(velocity));
    c.level->setValue(std::clamp(velocity, 0, MaxVelocity));
  }
}

// Only the bars are reset; the velocity panels keep the last number.
void DrumCalibrationWindow::clearLevels() {
  for (Column& c : columns_) c.level->setValue(0);
}

// The other list is hidden first so only one popup is open and listPad_ names its pad.
void DrumCalibrationWindow::openChannelList(int pad) {
  keyList_->hide();
  listPad_ = pad;
  const QLabel* over = columns_[static_cast<std::size_t>(pad)].channel;
  channelList_->setCurrentRow(pads()[static_cast<std::size_t>(pad)].Channel);
  // The popup is 40 pixels wider than the label, 240 high, and placed at the label's top-left
  // corner in screen coordinates.
  channelList_->resize(over->width() + 40, 240);
  channelList_->move(over->mapToGlobal(QPoint(0, 0)));
  channelList_->show();
  channelList_->setFocus();
}

void DrumCalibrationWindow::openKeyList(int pad, QWidget* over) {
  channelList_->hide();
  listPad_ = pad;
  keyList_->setCurrentRow(pads()[static_cast<std::size_t>(pad)].Note);
  keyList_->resize(over->width() + 40, 240);
  keyList_->move(over->mapToGlobal(QPoint(0, 0)));
  keyList_->show();
  keyList_->setFocus();
}

// applyDrumChannelChoice receives the whole pad set, so every channel label is redrawn, not just
// listPad_'s.
void DrumCalibrationWindow::channelChosen(int entry) {
  channelList_->hide();
  // listPad_ stays -1 until a list has been opened.
  if (listPad_ < 0) return;
  applyDrumChannelChoice(pads(), listPad_, entry);
  for (int pad = 0; pad < DrumPadCount; ++pad) {
    columns_[static_cast<std::size_t>(pad)].channel->setText(
        qText(drumChannelChoice(pads()[static_cast<std::size_t>(pad)].Channel)));
  }
}

// The pad is read back after Set_PadNote, so the note played is the clamped one, which may differ
// from the clicked row.
void DrumCalibrationWindow::keyChosen(int note) {
  keyList_->hide();
  if (listPad_ < 0) return;
  Set_PadNote(listPad_, note);
  const DrumPad& pad = pads()[static_cast<std::size_t>(listPad_)];
  // Drum sounds end by themselves: the note is struck once, as a pad would strike it.
  shell_.session.Play_Note(NoteSource::ComputerKeyboard, pad.Channel, pad.Note, shell_.session.state().PianoVelocity);
}

// The columns are refreshed only when Load_DrumKeys reports success.
void DrumCalibrationWindow::loadKeys() {
  if (shell_.session.dm().Load_DrumKeys(pads())) Show_Pads();
}

void DrumCalibrationWindow::saveKeys() { shell_.session.dm().Save_DrumKeys(pads()); }

// Returning true for a click that opens a list keeps the label or box from also handling that
// press.
bool DrumCalibrationWindow::eventFilter(QObject* watched, QEvent* event) {
  const QVariant padValue = watched->property(PadProperty);
  if (padValue.isValid()) {
    const int pad = padValue.toInt();
    const Column& c = columns_[static_cast<std::size_t>(pad)];
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched == c.channel) {
          openChannelList(pad);
          return true;
        }
        if (watched == c.key) {
          openKeyList(pad, c.key);
          return true;
        }
        // A left click keeps normal text editing. A right click opens the key list instead; the
        // context menu is disabled so it does not compete.
        if (watched == c.note && mouse->button() == Qt::RightButton) {
          openKeyList(pad, c.note);
          return true;
        }
        // Clicking any level bar clears all bars, the same as a click on the window itself.
        if (watched == c.level) clearLevels();
        break;
      }
      case QEvent::Enter:
        // The hover panel shows the stored note's name, which can differ from half-typed text in
        // the box.
        if (watched == c.note)
          hoverNote_->setText(qText(calibrationNoteName(pads()[static_cast<std::size_t>(pad)].Note)));
        break;
      case QEvent::KeyPress:
        // The boxes take their characters; the note input plays the keys as well, unless Ctrl is held.
        if (qobject_cast<QLineEdit*>(watched) != nullptr) shell_.noteInput.Key_Down(*static_cast<QKeyEvent*>(event));
        break;
      case QEvent::KeyRelease:
        if (qobject_cast<QLineEdit*>(watched) != nullptr) shell_.noteInput.Key_Up(*static_cast<QKeyEvent*>(event));
        break;
      default: break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool DrumCalibrationWindow::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowActivate: claim_.claim(); break;
    case QEvent::WindowDeactivate: claim_.release(); break;
    case QEvent::Hide:
      claim_.release();
      // Closed (Esc, the close box), not minimised.
      if (!event->spontaneous()) unload();
      break;
    case QEvent::Show:
      // Showing counts as activating: the platform may keep another window active across the show.
      claim_.claim();
      // showing_ keeps a re-show after a spontaneous hide from re-reading the kit over the current
      // pads; unload clears it.
      if (!showing_) {
        showing_ = true;
        shell_.session.dm().Read_DrumKit(pads());
        Show_Pads();
      }
      break;
    // A click on the window background resets the level bars.
    case QEvent::MouseButtonPress: clearLevels(); break;
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      // Escape is never passed to the note input, so QDialog still gets it. Keys the note input
      // handles are consumed.
      if (key->key() != Qt::Key_Escape && shell_.noteInput.Key_Down(*key)) return true;
      break;
    }
    case QEvent::KeyRelease:
      if (shell_.noteInput.Key_Up(*static_cast<QKeyEvent*>(event))) return true;
      break;
    default: break;
  }
  return QDialog::event(event);
}

// The kit is written at most once per show, because showing_ is cleared here. The trigger and DM
// editor windows are hidden along with this one.
void DrumCalibrationWindow::unload() {
  if (!showing_) return;
  showing_ = false;
  shell_.session.dm().Write_DrumKit(pads());
  for (const QString& name : {windows::Trigger, windows::DmEditor}) {
    if (QWidget* window = shell_.windows.existing(name)) window->hide();
  }
}

}  // namespace pw::gui
