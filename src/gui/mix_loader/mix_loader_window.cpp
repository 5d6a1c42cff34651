/*
 * Builds the mix loader dialog and ties its widgets to the window's MixLoader, which holds the
 * unit's name, effect channel, mix slot and each row's include flag and destination. User edits
 * write straight into loader fields, and Show_Unit reads them back under a FillGuard, along with
 * the program names from the session state. Program labels, panels and destination labels carry
 * row and part properties, so one event filter can route presses and double-clicks to the right
 * row. The slot list sets the destination of listRow_, the row last pressed, and red text marks
 * the rows touched by the last press, slot choice or spread. Core events from the user interface
 * redraw the unit when the loader changes while visible, or when a receive finishes.
 */
#include "gui/mix_loader/mix_loader_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/program/value_lists.h"
#include "gui/app/qt_user_interface.h"
#include "gui/performance/note_input.h"
#include "gui/shell/toolbar_icons.h"
#include "gui/shell/window_names.h"
#include "gui/widgets/fill_guard.h"
#include "gui/widgets/qt_text.h"
#include "gui/widgets/undo_keys.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// Tags read back in eventFilter; any watched object without the row property gets no row handling
// there.
const char* const RowProperty = "pwLoaderRow";
const char* const PartProperty = "pwLoaderPart";  // "program" or "panel"

// Formats an entry as the slot's label from ThreeDigitNumbers, two spaces, then the name. The slot
// must be a valid index into that table.
QString slotEntry(int slot, const std::string& name) {
  return qText(std::string(ThreeDigitNumbers()[static_cast<std::size_t>(slot)]) + "  " + name);
}

// Sets both WindowText and Text, so the colour shows whichever role the widget paints its text
// with.
void colourText(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::Text, colour);
  widget->setPalette(palette);
}

}  // namespace

MixLoaderWindow::MixLoaderWindow(Shell shell, QWidget* parent)
    : QDialog(parent), shell_(shell), loader_(shell.session) {
  setObjectName(windows::MixLoader);
  setWindowTitle(QStringLiteral("Mix Loader"));
  setWindowModality(Qt::ApplicationModal);
  setAcceptDrops(true);
  Session& session = shell_.session;
  // Opened before the mix-slot combo and the slot list below are filled with user-bank names.
  session.Open_BankCache(UserBank);
  // Routes every status message from the loader to the window's status label.
  loader_.Status = [this](const std::string& text) { setStatus(qText(text)); };

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 4, 8, 4);
  buildMenusAndToolbar(layout);

  // The mix: its name, its effect channel and the user slot a write puts it in.
  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("MixCap"));
  name_->setToolTip(QStringLiteral("Mix Name - click to rename"));
  name_->setAccessibleName(QStringLiteral("Mix Name"));
  // textEdited fires only on user edits, not on setText, so Show_Unit filling the name does not
  // write back into the loader.
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) { loader_.name = text.toStdString(); });
  fxChannel_ = new QComboBox(this);
  fxChannel_->setObjectName(QStringLiteral("fschan"));
  // Combo index i is channel i+1, and the loader stores the zero-based index: "Chn 3" is index 2.
  for (int channel = 1; channel <= MixLoader::Rows; ++channel)
    fxChannel_->addItem(QStringLiteral("Chn %1").arg(channel));
  fxChannel_->setToolTip(QStringLiteral("Effect from Program on selected Channeln will be Used For Entire MIX."));
  // activated fires only for user choices, so Show_Unit's setCurrentIndex here and on mixSlot_
  // does not feed back into the loader.
  connect(fxChannel_, &QComboBox::activated, this, [this](int index) { loader_.fxChannel = index; });
  auto* fxCaption = new QLabel(QStringLiteral("Mix FX Channel :"), this);
  fxCaption->setBuddy(fxChannel_);
  mixSlot_ = new QComboBox(this);
  mixSlot_->setObjectName(QStringLiteral("Combo1"));
  mixSlot_->setToolTip(QStringLiteral("Write Mix Destination"));
  mixSlot_->setAccessibleName(QStringLiteral("Write Mix Destination"));
  // One entry per user mix slot, so the combo index is the loader's mixSlot.
  for (int slot = 0; slot < static_cast<int>(MixSlots); ++slot) {
    mixSlot_->addItem(slotEntry(slot, session.banks().BankMixNames(slot, UserBank)));
  }
  connect(mixSlot_, &QComboBox::activated, this, [this](int index) { loader_.mixSlot = index; });
  auto* mixRow = new QHBoxLayout;
  mixRow->addWidget(name_, 1);
  mixRow->addSpacing(8);
  mixRow->addWidget(fxCaption);
  mixRow->addWidget(fxChannel_);
  mixRow->addSpacing(8);
  mixRow->addWidget(mixSlot_, 1);
  layout->addLayout(mixRow);

  // The channels, the slot list and the scroll bar side by side.
  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(1);
  grid->setHorizontalSpacing(6);
  // Each row has a program label and a sunken panel holding the include box and the destination
  // label. The label, the panel and the destination text are all filtered, so a press anywhere on
  // the panel reaches pressPanel. The checkbox itself is not filtered.
  for (int row = 0; row < MixLoader::Rows; ++row) {
    Row& parts = rows_[static_cast<std::size_t>(row)];
    auto* caption = new QLabel(QStringLiteral("Chn %1").arg(row + 1), this);
    parts.program = new QLabel(this);
    parts.program->setObjectName(QStringLiteral("SSp_%1").arg(row));
    parts.program->setFrameShape(QFrame::Panel);
    parts.program->setFrameShadow(QFrame::Sunken);
    // At least as wide as ten M's and a space, so typical program names fit.
    parts.program->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMMMM ")));
    parts.program->setToolTip(QStringLiteral("Program on Chn %1").arg(row + 1));
    parts.program->setAccessibleName(QStringLiteral("Program on Chn %1").arg(row + 1));
    parts.program->setProperty(RowProperty, row);
    parts.program->setProperty(PartProperty, QStringLiteral("program"));
    parts.program->installEventFilter(this);
    caption->setBuddy(parts.program);

    parts.panel = new QFrame(this);
    parts.panel->setObjectName(QStringLiteral("Des_%1").arg(row));
    parts.panel->setFrameShape(QFrame::Panel);
    parts.panel->setFrameShadow(QFrame::Sunken);
    parts.panel->setToolTip(QStringLiteral("Chn %1 Destination ").arg(row + 1));
    parts.panel->setProperty(RowProperty, row);
    parts.panel->setProperty(PartProperty, QStringLiteral("panel"));
    parts.panel->installEventFilter(this);
    parts.include = new QCheckBox(parts.panel);
    parts.include->setObjectName(QStringLiteral("Check1_%1").arg(row));
    parts.include->setToolTip(QStringLiteral("Include Program when dumping"));
    parts.include->setAccessibleName(QStringLiteral("Include Program of Chn %1 when dumping").arg(row + 1));
    // clicked fires only on user ticks, not on setChecked in Show_Unit. The status line then shows
    // the row's new state.
    connect(parts.include, &QCheckBox::clicked, this, [this, row](bool ticked) {
      loader_.rows[static_cast<std::size_t>(row)].include = ticked;
      setStatus(qText(loader_.rowStatus(row)));
    });
    parts.destination = new QLabel(parts.panel);
    parts.destination->setObjectName(QStringLiteral("Des_%1_text").arg(row));
    parts.destination->setProperty(RowProperty, row);
    // Tagged as "panel" too, so a press on the destination text acts like a press on its panel.
    parts.destination->setProperty(PartProperty, QStringLiteral("panel"));
    parts.destination->installEventFilter(this);
    auto* inside = new QHBoxLayout(parts.panel);
    inside->setContentsMargins(2, 0, 2, 0);
    inside->addWidget(parts.include);
    inside->addWidget(parts.destination, 1);

    grid->addWidget(caption, row, 0);
    grid->addWidget(parts.program, row, 1);
    grid->addWidget(parts.panel, row, 2);
  }
  grid->setColumnStretch(2, 1);

  slots_ = new QListWidget(this);
  slots_->setObjectName(QStringLiteral("prglist"));
  slots_->setToolTip(QStringLiteral("Destination Select"));
  slots_->setAccessibleName(QStringLiteral("Destination Select"));
  // List row r is slot r, so pressPanel and chooseSlot use list rows and slot numbers
  // interchangeably.
  for (int slot = 0; slot < static_cast<int>(ProgramSlots); ++slot) {
    slots_->addItem(slotEntry(slot, session.banks().BankProgramNames(slot, UserBank)));
  }
  // Both a click and an activation, such as Enter or a double-click, choose the slot for listRow_.
  connect(slots_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { chooseSlot(slots_->row(item)); });
  connect(slots_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { chooseSlot(slots_->row(item)); });

  scroll_ = new QScrollBar(Qt::Vertical, this);
  scroll_->setObjectName(QStringLiteral("VScroll1"));
  // The range stops at ProgramSlots minus Rows, so the bar's value plus Rows never exceeds
  // ProgramSlots. A page step moves by one full set of rows.
  scroll_->setRange(0, static_cast<int>(ProgramSlots) - MixLoader::Rows);
  scroll_->setPageStep(MixLoader::Rows);
  scroll_->setSingleStep(1);
  scroll_->setAccessibleName(QStringLiteral("First destination of the ticked channels"));
  // Wrapped with the session's Fill flag, the same flag Show_Unit holds through FillGuard while it
  // fills the widgets.
  connect(scroll_, &QScrollBar::valueChanged, this,
          guarded(session.state().Fill, [this](int value) { spread(value); }));

  auto* middle = new QHBoxLayout;
  middle->addLayout(grid, 3);
  middle->addWidget(scroll_);
  middle->addWidget(slots_, 2);
  layout->addLayout(middle, 1);

  resetButton_ = new QPushButton(QStringLiteral("RESET"), this);
  resetButton_->setObjectName(QStringLiteral("SSCommand1"));
  resetButton_->setToolTip(QStringLiteral("Reset Program destination to original locations"));
  // With autoDefault off, Enter in the dialog does not trigger Reset or Exit just because one of
  // them has focus.
  resetButton_->setAutoDefault(false);
  // Filtered only for hover: entering shows its tooltip in the status line and leaving clears it.
  resetButton_->installEventFilter(this);
  connect(resetButton_, &QPushButton::clicked, this, &MixLoaderWindow::reset);
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("Stat"));
  status_->setFrameShape(QFrame::Panel);
  status_->setFrameShadow(QFrame::Sunken);
  status_->setAccessibleName(QStringLiteral("Status"));
  auto* exitButton = new QPushButton(QStringLiteral("E&xit"), this);
  exitButton->setObjectName(QStringLiteral("SSCommand9"));
  exitButton->setAutoDefault(false);
  connect(exitButton, &QPushButton::clicked, this, &MixLoaderWindow::exitLoader);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(resetButton_);
  bottom->addWidget(status_, 1);
  bottom->addWidget(exitButton);
  layout->addLayout(bottom);

  shell_.noteInput.attach(this);
  // After an undo or redo key, the whole unit is redrawn from the loader and the buffers.
  installUndoKeys(*this, session, [this] { Show_Unit(); });
  connect(&shell_.ui, &QtUserInterface::coreEvent, this, [this](CoreEvent event) {
    // Loader changes are drawn only while the window is visible, and the status text comes from
    // the pool rather than from the loader.
    if (event == CoreEvent::MixLoaderChanged && isVisible()) {
      setStatus(qText(shell_.session.pool().mixLoaderStatus()));
      Show_Unit();
    } else if (event == CoreEvent::PoolFinished && loader_.receiving()) {
      loader_.Receive_Finished();
      Show_Unit();
    }
  });
  // Save, transmit and write start disabled unless the loader already has a ready unit.
  updateCommands();
  resize(760, 560);
}

void MixLoaderWindow::buildMenusAndToolbar(QVBoxLayout* layout) {
  auto* menus = new QMenuBar(this);
  QMenu* file = menus->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  // Menu entries call the same slots as the toolbar keys built below.
  QAction* loadEntry = file->addAction(QStringLiteral("&Load Mix+Programs File"), this, &MixLoaderWindow::load);
  loadEntry->setObjectName(QStringLiteral("mnuLoad"));
  loadEntry->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
  QAction* saveEntry = file->addAction(QStringLiteral("&Save Mix+Programs File"), this, &MixLoaderWindow::save);
  saveEntry->setObjectName(QStringLiteral("mnuSave"));
  saveEntry->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
  file->addSeparator();
  QAction* exitEntry = file->addAction(QStringLiteral("&Exit"), this, &MixLoaderWindow::exitLoader);
  exitEntry->setObjectName(QStringLiteral("mnuExit"));
  exitEntry->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
  QMenu* midi = menus->addMenu(QStringLiteral("&Midi"));
  midi->setObjectName(QStringLiteral("mnuMidi"));
  QAction* receiveEntry =
      midi->addAction(QStringLiteral("&Receive Mix+Programs+FX from QS"), this, &MixLoaderWindow::receive);
  receiveEntry->setObjectName(QStringLiteral("mnuReceive"));
  QAction* transmitEntry =
      midi->addAction(QStringLiteral("&Transmit Mix+Programs+FX from QS"), this, &MixLoaderWindow::transmit);
  transmitEntry->setObjectName(QStringLiteral("mnuTransmit"));
  midi->addSeparator();
  QAction* writeEntry =
      midi->addAction(QStringLiteral("&Write Mix+Programs+FX from QS"), this, &MixLoaderWindow::write);
  writeEntry->setObjectName(QStringLiteral("mnuWrite"));
  // Window context keeps Ctrl+A, Ctrl+S and Ctrl+Q bound to this dialog only, so they do not fire
  // from other windows.
  for (QAction* entry : {loadEntry, saveEntry, exitEntry}) entry->setShortcutContext(Qt::WindowShortcut);
  // The menus' save, transmit and write take the state of the toolbar's keys when they open.
  connect(file, &QMenu::aboutToShow, this, [this, saveEntry] { saveEntry->setEnabled(saveAction_->isEnabled()); });
  connect(midi, &QMenu::aboutToShow, this, [this, transmitEntry, writeEntry] {
    transmitEntry->setEnabled(transmitAction_->isEnabled());
    writeEntry->setEnabled(writeAction_->isEnabled());
  });
  layout->setMenuBar(menus);

  auto* toolbar = new QToolBar(this);
  toolbar->setObjectName(QStringLiteral("Toolbar1"));
  toolbar->setIconSize(QSize(22, 22));
  // The keys draw the main toolbar's pictures; a write puts the mix into memory, as the main window's does.
  auto key = [&](const char* name, const char* tip, void (MixLoaderWindow::*command)()) {
    const QString picture = qstrcmp(name, "write") == 0 ? QStringLiteral("writemix") : QString::fromLatin1(name);
    QAction* action = toolbar->addAction(toolbarIcon(picture), QString::fromLatin1(tip), this, command);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(QString::fromLatin1(tip));
    return action;
  };
  key("openfile", "Open QS Mix + Programs File", &MixLoaderWindow::load);
  saveAction_ = key("savefile", "Save QS Mix + Programs File", &MixLoaderWindow::save);
  key("receive", "Receive Mix + 16 Programs + FX", &MixLoaderWindow::receive);
  transmitAction_ = key("transmit", "Transmit Mix + Program + Effect To QS Buffer", &MixLoaderWindow::transmit);
  writeAction_ = key("write", "Write Mix + Selected Programs + FX ", &MixLoaderWindow::write);
  layout->addWidget(toolbar);
}

// Only save, transmit and write follow unitReady; nothing in this file disables load, receive or
// exit.
void MixLoaderWindow::updateCommands() {
  for (QAction* action : {saveAction_, transmitAction_, writeAction_}) action->setEnabled(loader_.unitReady());
}

QString MixLoaderWindow::statusText() const { return status_->text(); }

void MixLoaderWindow::setStatus(const QString& text) { status_->setText(text); }

// FillGuard stays held for the whole fill, and program names come from the session state rather
// than the loader.
void MixLoaderWindow::Show_Unit() {
  const FillGuard filling(shell_.session.state().Fill);
  const AppState& state = shell_.session.state();
  name_->setText(qText(loader_.name));
  fxChannel_->setCurrentIndex(loader_.fxChannel);
  mixSlot_->setCurrentIndex(loader_.mixSlot);
  for (int row = 0; row < MixLoader::Rows; ++row) {
    const Row& parts = rows_[static_cast<std::size_t>(row)];
    // A trailing space pads the text inside the sunken frame, as in showDestination.
    parts.program->setText(qText(state.ProgramNames[static_cast<std::size_t>(row)]) + QStringLiteral(" "));
    parts.include->setChecked(loader_.rows[static_cast<std::size_t>(row)].include);
    showDestination(row);
  }
  updateCommands();
}

void MixLoaderWindow::showDestination(int row) {
  rows_[static_cast<std::size_t>(row)].destination->setText(qText(loader_.destinationText(row)) + QStringLiteral(" "));
}

// An unmarked row returns to the dialog's own WindowText colour rather than to a cleared palette.
void MixLoaderWindow::mark(int row, bool marked) {
  colourText(rows_[static_cast<std::size_t>(row)].destination,
             marked ? QColor(Qt::red) : palette().color(QPalette::WindowText));
}

void MixLoaderWindow::unmarkAll() {
  for (int row = 0; row < MixLoader::Rows; ++row) mark(row, false);
}

// Only the first Show after a hide opens the loader and refreshes destinations; further Show
// events while open_ is set change nothing. Hide clears both open_ and the session's MixLoaderOpen
// flag, so the next show starts over.
bool MixLoaderWindow::event(QEvent* event) {
  if (event->type() == QEvent::Show && !open_) {
    // Opened from the main window: the loader keeps the buffers as they are now.
    open_ = true;
    loader_.Open();
    loader_.Refresh_Destinations();
    unmarkAll();
    Show_Unit();
  } else if (event->type() == QEvent::Hide) {
    open_ = false;
    shell_.session.state().Windows.MixLoaderOpen = false;
  }
  return QDialog::event(event);
}

// If the window has not been shown yet, the loader is opened here without Refresh_Destinations.
// Because open_ is then already set, a later Show skips its own opening. The user interface is
// marked busy around the load, and a failed load leaves the view as it was.
void MixLoaderWindow::PRE_LOAD_ALL(const QString& path) {
  if (!open_) {
    open_ = true;
    loader_.Open();
  }
  shell_.ui.Set_Busy(true);
  const bool loaded = loader_.Load_File(path.toStdString());
  shell_.ui.Set_Busy(false);
  if (loaded) {
    unmarkAll();
    Show_Unit();
  }
}

// Redraws only when the loader reports a successful load.
void MixLoaderWindow::load() {
  if (loader_.Load_WithDialog()) {
    unmarkAll();
    Show_Unit();
  }
}

// Save's return value is ignored here.
void MixLoaderWindow::save() { (void)loader_.Save(); }

// Marks are cleared at once, but the view is redrawn only later, when the pool reports
// PoolFinished while the loader is receiving.
void MixLoaderWindow::receive() {
  unmarkAll();
  loader_.Start_Receive();
}

// Redraws only when the loader reports success; write below does the same.
void MixLoaderWindow::transmit() {
  if (loader_.Transmit_MixWithPrograms()) Show_Unit();
}

void MixLoaderWindow::write() {
  if (loader_.Write_MixWithPrograms()) Show_Unit();
}

// Unlike reject, the Exit command runs the loader's Exit before hiding. Esc and the close button
// go through reject and only hide.
void MixLoaderWindow::exitLoader() {
  loader_.Exit();
  hide();
}

void MixLoaderWindow::reject() { hide(); }

void MixLoaderWindow::reset() {
  unmarkAll();
  loader_.Refresh_Destinations();
  Show_Unit();
}

// Marks only the pressed row and remembers it as listRow_ for the slot list. It then selects that
// row's current destination as a list row, so the destination must lie in 0..ProgramSlots-1 to
// show a selection.
void MixLoaderWindow::pressPanel(int row) {
  unmarkAll();
  mark(row, true);
  listRow_ = row;
  slots_->setCurrentRow(loader_.rows[static_cast<std::size_t>(row)].destination);
  setStatus(qText(loader_.rowStatus(row)));
}

// Sets the destination of listRow_, which is row 0 until any panel has been pressed.
void MixLoaderWindow::chooseSlot(int slot) {
  loader_.Set_Destination(listRow_, slot);
  showDestination(listRow_);
  mark(listRow_, true);
  setStatus(qText(loader_.rowStatus(listRow_)));
}

// Redraws every row and marks a row red exactly when it is included, so unticked rows are
// unmarked.
void MixLoaderWindow::spread(int first) {
  loader_.Spread_Destinations(first);
  for (int row = 0; row < MixLoader::Rows; ++row) {
    showDestination(row);
    mark(row, loader_.rows[static_cast<std::size_t>(row)].include);
  }
}

// Works on a copy of the row's program bytes, and an empty buffer sends nothing. The status uses
// the label text with its trailing space and a one-based channel: CurrentChannel 0 shows "( 1 )".
void MixLoaderWindow::audition(int row) {
  Bytes program = shell_.session.state().ProgramBuffer[static_cast<std::size_t>(row)];
  if (program.empty()) return;
  shell_.session.Send_AsEditBuffer(program);
  setStatus(QStringLiteral(" ") + rows_[static_cast<std::size_t>(row)].program->text() +
            QStringLiteral(" sent to QS buffer ( %1 )").arg(shell_.session.state().CurrentChannel + 1));
}

// The reset button is handled first and gets no row handling.
bool MixLoaderWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == resetButton_) {
    if (event->type() == QEvent::Enter) setStatus(resetButton_->toolTip() + QStringLiteral(" "));
    if (event->type() == QEvent::Leave) setStatus(QString());
    return QDialog::eventFilter(watched, event);
  }
  const QVariant row = watched->property(RowProperty);
  if (row.isValid()) {
    // Any part other than "program", that is the panel and its destination label, counts as the
    // panel.
    const bool program = watched->property(PartProperty).toString() == QLatin1String("program");
    if (event->type() == QEvent::MouseButtonPress) {
      if (program) {
        setStatus(qText(loader_.originText(row.toInt())));
      } else {
        pressPanel(row.toInt());
      }
    } else if (event->type() == QEvent::MouseButtonDblClick && program) {
      audition(row.toInt());
    }
  }
  // Events are always passed on and never consumed.
  return QDialog::eventFilter(watched, event);
}

// Any drag carrying URLs is accepted here; dropEvent then keeps only local files.
void MixLoaderWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MixLoaderWindow::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  // Only the first URL is loaded, and only if it is a local file; the drop is accepted even when
  // nothing is loaded.
  if (!urls.isEmpty() && urls.front().isLocalFile()) PRE_LOAD_ALL(urls.front().toLocalFile());
  event->acceptProposedAction();
}

}  // namespace pw::gui
