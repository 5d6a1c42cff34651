/*
 * The Drum Master window. A sortable table shows one row per drum of each drum-kit Sound, or of
 * one chosen Sound, with a column per drum field; Sound enable boxes sit in the status bar.
 * Display lays the rows out afresh and fillRow writes one row's texts and sort keys. refill
 * redraws rows in place, unless the number of kit rows changed, in which case it calls Display.
 * Each row recovers its Sound and drum from the sort keys of its Sound and drum cells, so sorting
 * never loses the link to the record. A double click makes the row's drum current and opens a
 * popup list, the drum menu or another drum window; choices go out through sendDrumField.
 */
#include "gui/drum_editing/drum_master_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>

#include "core/program/program_field_text.h"
#include "core/program/sound_fields.h"
#include "gui/app/qt_user_interface.h"
#include "gui/drum_editing/drum_common.h"
#include "gui/drum_editing/drum_gang_window.h"
#include "gui/performance/note_input.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/widgets/fill_guard.h"
#include "gui/widgets/qt_text.h"
#include "gui/widgets/undo_keys.h"
#include "gui/widgets/value_text.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// The item data role holding a cell's numeric sort key. rowSound and rowDrum read the same role to
// recover a row's Sound and drum.
constexpr int SortRole = Qt::UserRole + 1;

struct ColumnInfo {
  const char* header;
  // Columns with field 0 show no drum field; fillRow fills them by hand.
  int field;  // the drum field the column shows; 0 for none
  const char* status;
};

// clang-format off
constexpr std::array<ColumnInfo, DrumMasterWindow::ColumnCount> Columns{{
    {"", 0, "Voice No."},
    {"   Group/Voice", 0, "Voice Assignment  (Group / Voice)."},
    {"Lev", 4, "Level"},
    {"Pan", 5, "Panning"},
    {"OUT", 6, "Output Routing of the Drum Sound."},
    {"FXL", 7, "The Amount of Sound that feeds the Effect Bus"},
    {"BUS", 8, "Effect Bus Routing."},
    {"Pitch", 9, "Trandpose/Tune Drum. +- One Octave (1/4 of half step)"},
    {"PVM", 10, "Pitch Modulation with Velocity."},
    {"FVM", 11, "Filter Modulation with Velocity. Brightness Control."},
    {"Curv", 12, "Velocity Curve to Control Dynamics of the Drum"},
    {"Note", 13, "Assignment to a Single Note"},
    {"AmpD", 14, "AMP Envelope Decay with Gate Mode (>99)."},
    {"MutG", 15, "Assignment of Multiple Drums to Share a Single Voice."},
    {"NR", 16, "Note Range Assignment of the Drum (0 -3.). "},
    {"", 0, "Note Audit"},
    {"Sn", 0, "Sound No. "},
    {"M", 0, "Mute Sound"},
}};
// clang-format on

// The lists a double click opens: menu name, field, entries.
struct ListInfo {
  const char* name;
  int field;
  int column;
  QStringList entries;
};

// The pan entries are field 5's texts for values 0..6. These five menus are stored in this order,
// and doubleClickCell opens them by index: 0 pan, 1 output, 2 bus, 3 share, 4 note range.
std::array<ListInfo, 5> listInfos() {
  QStringList pans;
  for (const FieldRow& row = DrumField(5); int v : {0, 1, 2, 3, 4, 5, 6}) pans << fieldValueText(row, v);
  return {{{"DPan", 5, DrumMasterWindow::ColPan, pans},
           {"DOut", 6, DrumMasterWindow::ColOutput, {QStringLiteral("L/R"), QStringLiteral("AUX"), QStringLiteral("OFF")}},
           {"DBus", 8, DrumMasterWindow::ColBus,
            {QStringLiteral("BUS 1"), QStringLiteral("BUS 2"), QStringLiteral("BUS 3"), QStringLiteral("BUS 4")}},
           {"Dgm", 15, DrumMasterWindow::ColShare,
            {QStringLiteral("OFF"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}},
           {"DNr", 16, DrumMasterWindow::ColRange,
            {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}}}};
}

// Sorts by the value the cell stands for (a number where it has one), not by its text.
class SortItem final : public QTableWidgetItem {
 public:
  // Cells that both hold a sort key compare as numbers, so drum 10 sorts after drum 9 although
  // "10" < "9" as text. A cell with no key, such as Group/Voice, falls back to text order.
  bool operator<(const QTableWidgetItem& other) const override {
    const QVariant mine = data(SortRole);
    const QVariant theirs = other.data(SortRole);
    if (mine.isValid() && theirs.isValid()) return mine.toInt() < theirs.toInt();
    return text() < other.text();
  }
};

}  // namespace

DrumMasterWindow::DrumMasterWindow(const Shell& shell, QWidget* parent)
    : QMainWindow(parent, Qt::Window), shell_(shell) {
  setObjectName(windows::DrumMaster);
  setWindowTitle(QStringLiteral("Drum Master"));
  grid_ = new QTableWidget(0, ColumnCount, this);
  grid_->setObjectName(QStringLiteral("DrumGrid"));
  grid_->setAccessibleName(QStringLiteral("Drums"));
  // Cells are never edited in place; changes go through the popups and the other drum windows.
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(20);
  QStringList headers;
  for (const ColumnInfo& column : Columns) headers << QString::fromLatin1(column.header);
  grid_->setHorizontalHeaderLabels(headers);
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  setCentralWidget(grid_);
  connect(grid_, &QTableWidget::cellClicked, this, &DrumMasterWindow::clickCell);
  connect(grid_, &QTableWidget::cellDoubleClicked, this, &DrumMasterWindow::doubleClickCell);

  // One enable box per Sound, in the status bar, with Alt plus the Sound number as its mnemonic.
  for (int sound = 0; sound < SoundCount; ++sound) {
    auto* box = new QCheckBox(QStringLiteral("Sound &%1").arg(sound + 1), this);
    box->setObjectName(QStringLiteral("SndEnable_%1").arg(sound));
    box->setToolTip(QStringLiteral("Sound Enable. Master switch ON/OFF for Sound %1").arg(sound + 1));
    connect(box, &QCheckBox::toggled, this, [this, sound](bool on) {
      // Toggles made while setEnableBoxes holds the Fill guard return here, so only a user's
      // toggle sends an enable.
      if (shell_.session.state().filling()) return;
      Session& session = shell_.session;
      // The enable goes out on CurrentChannel for this box's Sound, then refill redraws the rows,
      // including their Mute cells.
      session.Send_SoundEnable(session.state().CurrentChannel, sound, on ? 1 : 0);
      refill();
    });
    statusBar()->addPermanentWidget(box);
    enables_[static_cast<std::size_t>(sound)] = box;
  }
  buildMenus();
  buildLists();
  installUndoKeys(*this, shell_.session, [this] { refill(); });
  // This matches followCurrentDrumKit, except that a program load or undo always refills. refill
  // itself falls back to all drums when the shown Sound is no longer a kit.
  connect(&shell_.ui, &QtUserInterface::coreEvent, this, [this](CoreEvent event) {
    if (!isVisible()) return;
    if (event == CoreEvent::ModeChanged) {
      hide();
    } else if (event == CoreEvent::ProgramLoaded || event == CoreEvent::UndoChanged) {
      refill();
    }
  });
  shell_.noteInput.attach(grid_);
  shell_.noteInput.attach(this);
  resize(900, 460);
}

void DrumMasterWindow::buildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("E&xit   Esc"), this, &QWidget::hide)->setObjectName(QStringLiteral("mnuExit"));
  QMenu* display = menuBar()->addMenu(QStringLiteral("&Display"));
  // ALL Drums starts checked; Display sets its check to whether it shows every kit.
  allDrums_ = display->addAction(QStringLiteral("ALL Drums"), this, [this] { Display(-1); });
  allDrums_->setObjectName(QStringLiteral("mnuAllDrums"));
  allDrums_->setCheckable(true);
  allDrums_->setChecked(true);
  for (int sound = 0; sound < SoundCount; ++sound) {
    // Each Drum n entry shows one Sound (index n-1). setEnableBoxes enables only the entries whose
    // Sound is a drum kit.
    QAction* entry = display->addAction(QStringLiteral("Drum %1").arg(sound + 1), this, [this, sound] { Display(sound); });
    entry->setObjectName(QStringLiteral("mnuDrum%1").arg(sound + 1));
    drumEntries_[static_cast<std::size_t>(sound)] = entry;
  }
  display->addSeparator();
  QAction* gang = display->addAction(QStringLiteral("&Gang Drum Edit"), this,
                                     [this] { shell_.windows.open(windows::DrumGrid); });
  gang->setObjectName(QStringLiteral("mnuGang"));
  gang->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  // Sort is a bare menu-bar action, so it fires at once; it sorts by the current cell's column.
  QAction* sort = menuBar()->addAction(QStringLiteral("&Sort"));
  connect(sort, &QAction::triggered, this, &DrumMasterWindow::sortByColumn);
  sort->setObjectName(QStringLiteral("mnuSort"));
}

void DrumMasterWindow::buildLists() {
  Session& session = shell_.session;
  drumMenu_ = new QMenu(this);
  drumMenu_->setObjectName(QStringLiteral("Drum"));
  // Copying enables Paste and names it after the Copy entry's current text. doubleClickCell sets
  // that text to name the drum, so "&Copy Kick ... Snd: 2 / V: 3" becomes "&Paste Kick ... Snd: 2
  // / V: 3".
  copyEntry_ = drumMenu_->addAction(QStringLiteral("&Copy Single Drum Tone"), this, [this] {
    shell_.session.Copy_Drum();
    pasteEntry_->setEnabled(true);
    pasteEntry_->setText(copyEntry_->text().replace(QStringLiteral("&Copy "), QStringLiteral("&Paste ")));
  });
  copyEntry_->setObjectName(QStringLiteral("mnuCopyDrum"));
  pasteEntry_ = drumMenu_->addAction(QStringLiteral("&Paste Single Drum Tone"), this, [&session] { session.Paste_Drum(); });
  pasteEntry_->setObjectName(QStringLiteral("mnuPasteDrum"));
  // Paste starts enabled only if the session's drum clipboard already holds a drum.
  pasteEntry_->setEnabled(session.drumClipboard().filled);
  drumMenu_->addAction(QStringLiteral("&Initialize Drum Tone"), this, [&session] { session.Init_Drum(); })
      ->setObjectName(QStringLiteral("mnuInitDrum"));
  drumMenu_
      ->addAction(QStringLiteral("Gang Drum Edit"), this,
                  [this] {
                    if (auto* gang = shell_.windows.windowAs<DrumGangWindow>(windows::DrumGrid)) {
                      // If the gang window exists, its list moves to Level first; that rebuilds
                      // its sliders when the row actually changes.
                      gang->parameterList()->setCurrentRow(0);  // "Level"
                    }
                    shell_.windows.open(windows::DrumGrid);
                  })
      ->setObjectName(QStringLiteral("mnuGangDrum"));

  std::size_t i = 0;
  // Menus are stored in listInfos order, the index doubleClickCell uses.
  for (const ListInfo& info : listInfos()) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QString::fromLatin1(info.name));
    for (int value = 0; value < info.entries.size(); ++value) {
      const int field = info.field;
      // Each entry sends its zero-based position as the field value; for example, "BUS 3" sends 2
      // to field 8.
      menu->addAction(info.entries[value], this, [this, field, value] { chooseFromList(field, value); });
    }
    lists_[i++] = menu;
  }

  // The note list is a child of the grid's viewport, so showNoteList can place it over the Note
  // cell in viewport coordinates. It holds every key from 0 to field 13's max, so a list row is a
  // key number.
  noteList_ = new QListWidget(grid_->viewport());
  noteList_->setObjectName(QStringLiteral("NoteList"));
  noteList_->setAccessibleName(QStringLiteral("Note"));
  for (int key = 0; key <= DrumField(13).max; ++key) noteList_->addItem(noteNameText(key));
  noteList_->hide();
  // A click and an activation (such as Enter) both send the chosen key to field 13 and close the
  // list.
  connect(noteList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    chooseFromList(13, noteList_->row(item));
    noteList_->hide();
  });
  connect(noteList_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    chooseFromList(13, noteList_->row(item));
    noteList_->hide();
  });
  // Focus moving anywhere else hides the note list, so it behaves like a popup.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (noteList_->isVisible() && now != noteList_) noteList_->hide();
  });
}

// Finds the drum menu or a list menu by the object name listInfos gave it; returns null when no
// name matches.
QMenu* DrumMasterWindow::list(const QString& name) const {
  if (name == drumMenu_->objectName()) return drumMenu_;
  for (QMenu* menu : lists_) {
    if (menu->objectName() == name) return menu;
  }
  return nullptr;
}

// Returns -1 for a row without a cell; otherwise the Sound index stored as the cell's sort key.
int DrumMasterWindow::rowSound(int row) const {
  const QTableWidgetItem* item = grid_->item(row, ColSound);
  return item == nullptr ? -1 : item->data(SortRole).toInt();
}

int DrumMasterWindow::rowDrum(int row) const {
  const QTableWidgetItem* item = grid_->item(row, ColDrum);
  return item == nullptr ? -1 : item->data(SortRole).toInt();
}

// Rows are searched linearly because sorting moves them. Returns -1 when that drum is not shown.
int DrumMasterWindow::rowOf(int sound, int drum) const {
  for (int row = 0; row < grid_->rowCount(); ++row) {
    if (rowSound(row) == sound && rowDrum(row) == drum) return row;
  }
  return -1;
}

// A Sound that is no drum kit is refused and nothing changes; -1 shows every kit. The title
// changes only for a single Sound.
void DrumMasterWindow::Display(int sound) {
  const ProgramRecord& program = shell_.session.program();
  if (sound >= 0 && !program.isDrumKit(sound)) return;
  shell_.windows.hideAll({windows::DrumVoice, windows::DrumGrid, windows::DrumEditor});
  shownSound_ = sound;
  allDrums_->setChecked(sound < 0);
  if (sound >= 0) setWindowTitle(QStringLiteral(" Drum Edit: Sound %1").arg(sound + 1));
  // Sorting stays off while rows are inserted; otherwise the table could re-sort as items arrive,
  // and the row index given to fillRow would no longer be the new row.
  grid_->setSortingEnabled(false);
  grid_->clearContents();
  grid_->setRowCount(0);
  for (int s = 0; s < SoundCount; ++s) {
    if ((sound >= 0 && s != sound) || !program.isDrumKit(s)) continue;
    for (int drum = 0; drum < DrumCount; ++drum) {
      const int row = grid_->rowCount();
      grid_->insertRow(row);
      // Every cell first gets a SortItem, because fillRow only writes into existing items. With
      // Sounds 1 and 3 as kits and -1 shown, this makes 20 rows.
      for (int column = 0; column < ColumnCount; ++column) grid_->setItem(row, column, new SortItem);
      fillRow(row, s, drum);
    }
  }
}

void DrumMasterWindow::fillRow(int row, int sound, int drum) {
  const Session& session = shell_.session;
  const ProgramRecord& program = session.program();
  const ModelTables& models = session.models();
  // set writes a cell's text and sort key. A null QVariant key makes that cell sort by text.
  const auto set = [this, row](int column, const QString& text, const QVariant& key) {
    QTableWidgetItem* item = grid_->item(row, column);
    item->setText(text);
    item->setData(SortRole, key);
    if (column != ColVoice) item->setTextAlignment(Qt::AlignCenter);
  };
  set(ColDrum, QString::number(drum + 1), drum);
  set(ColVoice, drumVoiceText(session, sound, drum), QVariant());
  // Walks the columns from ColLevel through ColRange, each reading the drum field named in its
  // Columns entry.
  for (int column = ColLevel; column <= ColRange; ++column) {
    const FieldRow& field = DrumField(Columns[static_cast<std::size_t>(column)].field);
    // A value the record holds out of range shows as the instrument reads it; nothing is sent for it.
    const int value = field.clamp(program.drum(drum, sound, field.number));
    QString text = qText(programFieldText(program, sound, drum, field, value, models));
    // Bus and Note replace the general text: bus value 2 shows "BUS3", and the note shows its key
    // name.
    if (column == ColBus) text = QStringLiteral("BUS%1").arg(value + 1);
    if (column == ColNote) text = noteNameText(value);
    set(column, text, value);
  }
  set(ColAudit, QString(), QVariant());
  grid_->item(row, ColAudit)->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
  set(ColSound, QString::number(sound + 1), sound);
  // The Mute cell shows "M" when the Sound's enable field is zero. Its key 1 sorts muted rows
  // after enabled ones.
  const bool enabled = program.sound(sound, SoundEnableField) != 0;
  set(ColMute, enabled ? QString() : QStringLiteral("M"), enabled ? 0 : 1);
}

void DrumMasterWindow::refill() {
  const ProgramRecord& program = shell_.session.program();
  // A Sound that became or stopped being a drum kit changes the rows: they are laid out afresh.
  int expected = 0;
  for (int s = 0; s < SoundCount; ++s) {
    // With all drums shown and Sounds 2 and 5 as kits, 20 rows are expected; with one kit Sound
    // shown, 10.
    if ((shownSound_ < 0 || s == shownSound_) && program.isDrumKit(s)) expected += DrumCount;
  }
  setEnableBoxes();
  // The rows are rebuilt when their count differs, or when the shown Sound is no longer a kit. In
  // that case Display(-1) switches to all drums.
  if (expected != grid_->rowCount() || (shownSound_ >= 0 && !program.isDrumKit(shownSound_))) {
    Display(shownSound_ >= 0 && !program.isDrumKit(shownSound_) ? -1 : shownSound_);
    return;
  }
  // Otherwise each row is redrawn in place, its Sound and drum read back from the sort keys, and
  // the current sort order is kept.
  for (int row = 0; row < grid_->rowCount(); ++row) fillRow(row, rowSound(row), rowDrum(row));
}

void DrumMasterWindow::setEnableBoxes() {
  const ProgramRecord& program = shell_.session.program();
  // The guard makes the boxes' toggled handler return early while the boxes are set from the
  // record.
  const FillGuard filling(shell_.session.state().Fill);
  for (int sound = 0; sound < SoundCount; ++sound) {
    enables_[static_cast<std::size_t>(sound)]->setChecked(program.sound(sound, SoundEnableField) != 0);
    drumEntries_[static_cast<std::size_t>(sound)]->setEnabled(program.isDrumKit(sound));
  }
}

void DrumMasterWindow::activate() {
  if (!stayWithDrums(shell_)) return;
  setEnableBoxes();
  // A pending request from the drum master command is served here. stayWithDrums has already
  // confirmed that CurrentSound is a kit, so Display does not refuse it.
  if (showRequested_) {
    showRequested_ = false;
    Display(allDrums_->isChecked() ? -1 : shell_.session.state().CurrentSound);
  } else {
    refill();
  }
}

void DrumMasterWindow::clickCell(int row, int column) {
  if (row < 0 || column < 0 || column >= ColumnCount) return;
  // The status bar shows the clicked column's description from Columns.
  statusBar()->showMessage(QString::fromLatin1(Columns[static_cast<std::size_t>(column)].status));
  const int sound = rowSound(row);
  if (sound < 0) return;
  setWindowTitle(QStringLiteral(" Drum Edit: Sound %1").arg(sound + 1));
  // The Audit cell plays the row's drum. The Mute cell flips the Sound's enable box, whose handler
  // sends the change and refills.
  if (column == ColAudit) playDrum(shell_.session, sound, rowDrum(row));
  if (column == ColMute) {
    QCheckBox* box = enables_[static_cast<std::size_t>(sound)];
    box->setChecked(!box->isChecked());
  }
}

void DrumMasterWindow::doubleClickCell(int row, int column) {
  const int sound = rowSound(row);
  const int drum = rowDrum(row);
  if (sound < 0 || drum < 0) return;
  Session& session = shell_.session;
  // The row's Sound and drum become current before anything opens, so the popups and the other
  // drum windows act on this drum.
  session.state().CurrentSound = sound;
  session.Select_Drum(drum);
  const QRect cell = grid_->visualItemRect(grid_->item(row, column));
  const QPoint below = grid_->viewport()->mapToGlobal(cell.bottomLeft());
  switch (column) {
    case ColDrum:
      // The Copy entry names the drum it will copy; for Sound index 1 and drum 2 it ends " Snd: 2
      // / V: 3".
      copyEntry_->setText(QStringLiteral("&Copy") + drumVoiceText(session, sound, drum) +
                          QStringLiteral(" Snd: %1 / V: %2").arg(sound + 1).arg(drum + 1));
      drumMenu_->popup(below);
      break;
    case ColVoice: shell_.windows.open(windows::DrumVoice); break;
    case ColPan: lists_[0]->popup(below); break;
    case ColOutput: lists_[1]->popup(below); break;
    case ColBus: lists_[2]->popup(below); break;
    case ColShare: lists_[3]->popup(below); break;
    case ColRange: lists_[4]->popup(below); break;
    case ColNote: showNoteList(row); break;
    case ColAudit:
    case ColMute:
    case ColSound: break;
    // Any other field column, such as level, FX level or pitch, opens the single-drum window.
    default: shell_.windows.open(windows::DrumEditor); break;
  }
}

void DrumMasterWindow::showNoteList(int row) {
  const QRect cell = grid_->visualItemRect(grid_->item(row, ColNote));
  // The list sits at the Note cell's top-left, 40 pixels wider than the cell and 160 high.
  noteList_->setGeometry(cell.left(), cell.top(), cell.width() + 40, 160);
  const int key = DrumField(13).clamp(
      shell_.session.program().drum(shell_.session.state().CurrentDrum, shell_.session.state().CurrentSound, 13));
  // It opens centred on the current drum's clamped key, which doubleClickCell made current just
  // before.
  noteList_->setCurrentRow(key);
  noteList_->scrollToItem(noteList_->currentItem(), QAbstractItemView::PositionAtCenter);
  noteList_->show();
  noteList_->raise();
  noteList_->setFocus();
}

void DrumMasterWindow::chooseFromList(int field, int value) {
  Session& session = shell_.session;
  // The value goes to the current drum. Only that drum's row is redrawn, found again through rowOf
  // because sorting may have moved it.
  sendDrumField(session, session.state().CurrentDrum, field, value);
  const int row = rowOf(session.state().CurrentSound, session.state().CurrentDrum);
  if (row >= 0) fillRow(row, session.state().CurrentSound, session.state().CurrentDrum);
}

void DrumMasterWindow::sortByColumn() {
  shell_.windows.hideAll({windows::DrumVoice, windows::DrumGrid, windows::DrumEditor});
  const int column = grid_->currentColumn();
  // Sorts ascending by the current cell's column, or by drum number when there is no current cell.
  grid_->sortItems(column < 0 ? ColDrum : column, Qt::AscendingOrder);
}

void DrumMasterWindow::changeEvent(QEvent* event) {
  // Runs only when the window gains activation, checking stayWithDrums before redrawing.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) activate();
  QMainWindow::changeEvent(event);
}

void DrumMasterWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  activate();
}

void DrumMasterWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Escape first closes an open note list; a second Escape hides the window.
    if (noteList_->isVisible()) {
      noteList_->hide();
    } else {
      hide();
    }
    return;
  }
  QMainWindow::keyPressEvent(event);
}

}  // namespace pw::gui
