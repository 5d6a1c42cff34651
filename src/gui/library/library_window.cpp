/*
 * A top-level window for one LibraryKind: a list of library files above a BankGrid of the selected
 * file's items, with File, Edit and Options menus and, for Sounds, a Dump menu. Commands go to the
 * owned Librarian and then refill the views; fillList rebuilds the file list, and fillRows
 * rebuilds the grid and re-enables the edit menu. refilling_ mutes the list's click signals during
 * a refill. renaming_ holds the item under the in-place editor, or -1, and blocks item commands
 * while it is set. pressedRow_ and pressedColumn_ track a left press so that the release either
 * swaps two rows or clicks a cell. Geometry is shared by all library windows, and a filter on the
 * main window lets a quit ask about unsaved work.
 */
#include "gui/library/library_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "core/files/library_items.h"
#include "gui/app/qt_user_interface.h"
#include "gui/performance/note_input.h"
#include "gui/seek/seek_windows.h"
#include "gui/shell/main_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/sound_editing/compare_view.h"
#include "gui/widgets/bank_grid.h"
#include "gui/widgets/grid_filter_box.h"
#include "gui/widgets/menu_action.h"
#include "gui/widgets/qt_text.h"
#include "session/session.h"

namespace pw::gui {

namespace {

constexpr int QuarterInch = 24;  // at 96 dots per inch

// Maps the library kind to the seek window kind; Programs and any unlisted kind go to Programs.
SeekKind seekKindOf(LibraryKind kind) {
  switch (kind) {
    case LibraryKind::Mixes: return SeekKind::Mixes;
    case LibraryKind::Effects: return SeekKind::Effects;
    case LibraryKind::Sounds: return SeekKind::Sounds;
    default: return SeekKind::Programs;
  }
}
// Floor for the file list's height: three quarter inches, 72 px.
constexpr int SmallestListHeight = 3 * QuarterInch;

// One geometry shared by every LibraryWindow for the life of the process. A width of 0 means none
// has been recorded yet, which showEvent checks.
QRect& rememberedGeometry() {
  static QRect geometry;
  return geometry;
}

// Per-kind captions. The Sounds receiveCaption is empty and is used only if the Librarian offers
// bank receiving.
struct KindTexts {
  QString name;
  QString caption;
  QString toolTip;
  QString addCaption;
  QString receiveCaption;
  QString sortCaption;
  QString what;  // for the grid's accessible name
};

// Any kind not listed gets the Programs texts.
KindTexts textsOf(LibraryKind kind) {
  switch (kind) {
    case LibraryKind::Mixes:
      return {windows::MixLibrary,
              QStringLiteral("QS Mixes"),
              QStringLiteral("Files containing QS Mixes"),
              QStringLiteral("&Add  Mix File to Librarian"),
              QStringLiteral("&Receive User Bank"),
              QStringLiteral("&Sort"),
              QStringLiteral("Mixes")};
    case LibraryKind::Effects:
      return {windows::EffectsLibrary,
              QStringLiteral("QS Effects"),
              QStringLiteral("Files containing QS Effects"),
              QStringLiteral("&Add  Effect File to Librarian"),
              QStringLiteral("&Receive User FX Bank"),
              QStringLiteral("&Sort FX By"),
              QStringLiteral("Effects")};
    case LibraryKind::Sounds:
      return {windows::SoundLibrary,
              QStringLiteral("QS Program Sounds"),
              QStringLiteral("Files containing QS Programs"),
              QStringLiteral("&Add  Sound File to Librarian"),
              QString(),
              QStringLiteral("&Sort"),
              QStringLiteral("Sounds")};
    default:
      return {windows::ProgramLibrary,
              QStringLiteral("QS Programs"),
              QStringLiteral("Files containing QS Programs"),
              QStringLiteral("&Add  Program File to Librarian"),
              QStringLiteral("&Receive User Bank"),
              QStringLiteral("&Sort Programs By"),
              QStringLiteral("Programs")};
  }
}

}  // namespace

// Builds the menu bar, the file list and the items pane (filter box over grid). It adds the hidden
// rename editor and the vertical splitter (120 over 380 to start), wires signals and filters, and
// opens the Librarian before the first fillList.
LibraryWindow::LibraryWindow(LibraryKind kind, Shell shell, QWidget* parent)
    : QWidget(parent, Qt::Window),
      kind_(kind),
      shell_(shell),
      library_(std::make_unique<Librarian>(shell.session, kind)) {
  const KindTexts texts = textsOf(kind);
  setObjectName(texts.name);
  setWindowTitle(texts.caption);

  menuBar_ = new QMenuBar(this);
  menuBar_->setObjectName(QStringLiteral("Menus"));
  // Keeps the menu bar inside the window instead of handing it to a native platform bar.
  menuBar_->setNativeMenuBar(false);

  files_ = new QListWidget(this);
  files_->setObjectName(QStringLiteral("lstFiles"));
  files_->setToolTip(texts.toolTip);
  files_->setAccessibleName(texts.toolTip);
  files_->setMinimumHeight(SmallestListHeight);

  auto* itemsPane = new QWidget(this);
  grid_ = new BankGrid(itemsPane);
  grid_->setGridName(QStringLiteral("GridLib"));
  grid_->setAccessibleName(texts.what);
  grid_->setSortable(false);
  // Sounds take no drops; the other kinds accept dropped files, which filesDropped hands to
  // LoadTOLib.
  grid_->setDragDropMode(kind == LibraryKind::Sounds ? QAbstractItemView::NoDragDrop : QAbstractItemView::DropOnly);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  grid_->horizontalHeader()->hide();  // the rows speak for themselves
  grid_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  grid_->rows()->setFilterColumns({BankGridModel::NameColumn});
  filter_ = new GridFilterBox(grid_, itemsPane);
  auto* itemsLayout = new QVBoxLayout(itemsPane);
  itemsLayout->setContentsMargins(0, 0, 0, 0);
  itemsLayout->setSpacing(3);
  itemsLayout->addWidget(filter_);
  itemsLayout->addWidget(grid_, 1);

  // The editor is a child of the grid's viewport, so the rect from visualRect can be applied to it
  // directly in Rename.
  rename_ = new QLineEdit(grid_->viewport());
  rename_->setObjectName(QStringLiteral("txtRename"));
  rename_->setAccessibleName(QStringLiteral("New name"));
  // The editor refuses text longer than the kind's name length.
  rename_->setMaxLength(static_cast<int>(libraryNameLength(kind)));
  rename_->hide();
  rename_->installEventFilter(this);

  splitter_ = new QSplitter(Qt::Vertical, this);
  splitter_->setObjectName(QStringLiteral("Splitter"));
  splitter_->setChildrenCollapsible(false);
  splitter_->setHandleWidth(5);
  splitter_->addWidget(files_);
  splitter_->addWidget(itemsPane);
  splitter_->setStretchFactor(1, 1);
  splitter_->setSizes({120, 380});

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 4);
  layout->setMenuBar(menuBar_);
  layout->addWidget(splitter_, 1);
  buildMenus();

  // Clicking and activating a file both select it, except while a refill has set refilling_.
  connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (!refilling_) Select_File(files_->row(item));
  });
  connect(files_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    if (!refilling_) Select_File(files_->row(item));
  });
  connect(splitter_, &QSplitter::splitterMoved, this, &LibraryWindow::keepSplitterInBounds);
  // rowAt is called here only for the column; the menu opens only where opensEditMenu allows.
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](QPoint position) {
    int column = -1;
    (void)rowAt(position, &column);
    if (opensEditMenu(column)) openEditMenu(grid_->viewport()->mapToGlobal(position));
  });
  connect(grid_, &BankGrid::itemActivated, this, [this](int row, int column) {
    if (column == NameColumn) Rename(row);
  });
  // Only the first dropped URL is loaded; a URL that is not a local file is passed on as its
  // string.
  connect(grid_->rows(), &BankGridModel::filesDropped, this, [this](const QList<QUrl>& urls, int) {
    if (urls.isEmpty()) return;
    LoadTOLib(urls.first().isLocalFile() ? urls.first().toLocalFile() : urls.first().toString());
  });
  connect(rename_, &QLineEdit::editingFinished, this, &LibraryWindow::commitRename);
  connect(&shell_.ui, &QtUserInterface::coreEvent, this, &LibraryWindow::onCoreEvent);
  // The viewport filter drives row swapping and cell clicks. With mouse tracking off, move events
  // arrive only while a button is held.
  grid_->viewport()->installEventFilter(this);
  grid_->viewport()->setMouseTracking(false);
  shell_.noteInput.attach(grid_);
  shell_.noteInput.attach(files_);
  // Watching the main window lets this window refuse a quit while the user keeps unsaved work.
  shell_.mainWindow.installEventFilter(this);
  // An Effects window takes over the session hook for received effects. It refills the rows,
  // selects the new range and opens its first row for renaming; the destructor clears the hook.
  if (kind == LibraryKind::Effects) {
    shell_.session.hooks().LibraryAddEffects = [this](const Bytes& effects) {
      const std::optional<LibraryRange> added = library_->Add_ReceivedEffects(effects);
      fillRows();
      showRange(added);
      if (added) Rename(added->first);  // the user types a description
    };
  }
  // 900 px wide for Mixes, 700 for Programs and 640 for the other kinds, all 520 px high.
  resize(kind == LibraryKind::Mixes ? 900 : kind == LibraryKind::Programs ? 700 : 640, 520);

  library_->Open();
  fillList();
}

// Only Effects windows set the hook, so only they clear it, leaving the session with no call into
// a destroyed window.
LibraryWindow::~LibraryWindow() {
  if (kind_ == LibraryKind::Effects) shell_.session.hooks().LibraryAddEffects = nullptr;
}

// Returns the geometry last recorded by any library window.
QRect LibraryWindow::sharedGeometry() { return rememberedGeometry(); }

// ---- Menus.

void LibraryWindow::buildMenus() {
  // The Dump menu exists only for Sounds, so dumpMenu_ is set only there.
  buildFileMenu();
  buildEditMenu();
  buildOptionsMenu();
  if (kind_ == LibraryKind::Sounds) buildDumpMenu();
}

void LibraryWindow::buildFileMenu() {
  QMenu* menu = menuBar_->addMenu(QStringLiteral("&File"));
  menu->setObjectName(QStringLiteral("mnuFile"));
  // The list is refilled before the new index is selected, so that the row exists in it.
  connect(addMenuAction(menu, textsOf(kind_).addCaption, "mnuAdd"), &QAction::triggered, this, [this] {
    const std::optional<int> added = library_->Add_File();
    fillList();
    if (added) Select_File(*added);
  });
  connect(addMenuAction(menu, QStringLiteral("&New"), "mnuNew"), &QAction::triggered, this, &LibraryWindow::New);
  remove_ = addMenuAction(menu, QStringLiteral("&Remove File from Librarian"), "mnuRemove");
  connect(remove_, &QAction::triggered, this, &LibraryWindow::Remove_File);
  saveAs_ = addMenuAction(menu, QStringLiteral("Save &As..."), "mnuSaveAs");
  connect(saveAs_, &QAction::triggered, this, &LibraryWindow::Save_As);
  menu->addSeparator();
  QAction* search = addMenuAction(menu, QStringLiteral("&Search..."), "mnuSearch");
  connect(search, &QAction::triggered, this, [this] { openSeek(shell_, seekKindOf(kind_)); });
  QAction* patchView =
      addMenuAction(menu, QStringLiteral("Patch &View"), "mnuPatchView", QKeySequence(Qt::CTRL | Qt::Key_P));
  connect(patchView, &QAction::triggered, this, [this] { shell_.windows.open(windows::PatchView); });
  menu->addSeparator();
  connect(addMenuAction(menu, QStringLiteral("E&xit"), "mnuExit"), &QAction::triggered, this, &QWidget::close);
  // Items are enabled lazily on aboutToShow from the Librarian's state. Remove needs a selected
  // file, Save As needs items, and Patch View needs items plus an openable Patch View window.
  connect(menu, &QMenu::aboutToShow, this, [this, search, patchView] {
    remove_->setEnabled(library_->selectedFile() >= 0);
    saveAs_->setEnabled(library_->itemCount() > 0);
    // The seek and patch view windows join when they exist.
    search->setEnabled(shell_.windows.canOpen(windows::Seek));
    patchView->setEnabled(shell_.windows.canOpen(windows::PatchView) && library_->itemCount() > 0);
  });
}

void LibraryWindow::buildEditMenu() {
  editMenu_ = menuBar_->addMenu(QStringLiteral("&Edit"));
  editMenu_->setObjectName(QStringLiteral("mnuEdit"));
  copy_ = addMenuAction(editMenu_, QStringLiteral("&Copy"), "mnuCopy", QKeySequence(Qt::CTRL | Qt::Key_C));
  paste_ = addMenuAction(editMenu_, QStringLiteral("&Paste"), "mnuPaste", QKeySequence(Qt::CTRL | Qt::Key_V));
  cut_ = addMenuAction(editMenu_, QStringLiteral("Cu&t"), "mnuCut", QKeySequence(Qt::CTRL | Qt::Key_X));
  delete_ = addMenuAction(editMenu_, QStringLiteral("&Delete"), "mnuDelete", QKeySequence(Qt::SHIFT | Qt::Key_Delete));
  editMenu_->addSeparator();
  undo_ = addMenuAction(editMenu_, QStringLiteral("&Undo"), "mnuUndo", QKeySequence(Qt::CTRL | Qt::Key_Z));
  redo_ = addMenuAction(editMenu_, QStringLiteral("&Redo"), "mnuRedo", QKeySequence(Qt::CTRL | Qt::Key_Y));
  connect(undo_, &QAction::triggered, this, &LibraryWindow::Undo);
  connect(redo_, &QAction::triggered, this, &LibraryWindow::Redo);
  editMenu_->addSeparator();
  addCurrent_ = addMenuAction(editMenu_, QStringLiteral("Add Current"), "mnuAddCurrent");
  // Add Current is hidden for Sounds but still created, because enableEditMenu sets it on every
  // call.
  addCurrent_->setVisible(kind_ != LibraryKind::Sounds);
  connect(copy_, &QAction::triggered, this, &LibraryWindow::Copy);
  connect(paste_, &QAction::triggered, this, &LibraryWindow::Paste);
  connect(cut_, &QAction::triggered, this, &LibraryWindow::Cut);
  connect(delete_, &QAction::triggered, this, &LibraryWindow::Delete);
  connect(addCurrent_, &QAction::triggered, this, &LibraryWindow::Add_Current);
  compare_ = addMenuAction(editMenu_, QStringLiteral("Co&mpare"), "mnuCompare", QKeySequence(Qt::CTRL | Qt::Key_D));
  connect(compare_, &QAction::triggered, this, &LibraryWindow::Compare);

  sortMenu_ = editMenu_->addMenu(textsOf(kind_).sortCaption);
  sortMenu_->setObjectName(QStringLiteral("mnuSort"));
  connect(addMenuAction(sortMenu_, QStringLiteral("&Name"), "mnuSortName"), &QAction::triggered, this,
          [this] { Sort(LibrarySort::Name); });
  // The four Programs sound keys are Sound1 plus 0..3, so Sound1 and the three values after it in
  // LibrarySort must stay consecutive.
  if (kind_ == LibraryKind::Programs) {
    for (int sound = 0; sound < 4; ++sound) {
      QAction* action = sortMenu_->addAction(QStringLiteral("Sound &%1").arg(sound + 1));
      action->setObjectName(QStringLiteral("mnuSortSound%1").arg(sound + 1));
      const auto key = static_cast<LibrarySort>(static_cast<int>(LibrarySort::Sound1) + sound);
      connect(action, &QAction::triggered, this, [this, key] { Sort(key); });
    }
  } else if (kind_ == LibraryKind::Effects) {
    connect(addMenuAction(sortMenu_, QStringLiteral("&Effect"), "mnuSortEffect"), &QAction::triggered, this,
            [this] { Sort(LibrarySort::Effect); });
  }
  connect(editMenu_, &QMenu::aboutToShow, this, &LibraryWindow::enableEditMenu);
  // Runs once now so the shortcuts start out correctly enabled before the menu is ever shown.
  enableEditMenu();
}

// Copy, Cut, Delete, Sort and Compare all follow canCopy. Because fillRows calls this too, the
// shortcuts track the grid's contents.
void LibraryWindow::enableEditMenu() {
  paste_->setEnabled(library_->canPaste());
  addCurrent_->setText(qText(library_->addCurrentCaption()));
  addCurrent_->setEnabled(library_->canAddCurrent());
  const bool any = library_->canCopy();
  copy_->setEnabled(any);
  cut_->setEnabled(any);
  delete_->setEnabled(any);
  sortMenu_->setEnabled(any);
  compare_->setEnabled(any);
  undo_->setEnabled(library_->canUndo());
  redo_->setEnabled(library_->canRedo());
}

void LibraryWindow::buildOptionsMenu() {
  QMenu* menu = menuBar_->addMenu(QStringLiteral("&Options"));
  menu->setObjectName(QStringLiteral("mnuOptions"));
  // Receive appears only when the Librarian can receive a bank for this kind.
  if (library_->canReceiveBank()) {
    connect(addMenuAction(menu, textsOf(kind_).receiveCaption, "mnuReceiveBank"), &QAction::triggered, this,
            &LibraryWindow::Receive_UserBank);
  }
  fullPath_ = addMenuAction(menu, QStringLiteral("Display Full Path"), "mnuFullPath");
  fullPath_->setCheckable(true);
  connect(fullPath_, &QAction::toggled, this, &LibraryWindow::Set_FullPath);
  duplicates_ = addMenuAction(menu, QStringLiteral("Mark &Duplicates"), "mnuDuplicates");
  duplicates_->setCheckable(true);
  duplicates_->setToolTip(QStringLiteral("Marks with \"=\" the items whose content another item holds too"));
  // Toggling the duplicate marks refills the rows, because the " =" mark is part of the number
  // cell.
  connect(duplicates_, &QAction::toggled, this, [this] { fillRows(); });
  QAction* onTop = addMenuAction(menu, QStringLiteral("Always on Top!"), "mnuOnTop");
  onTop->setCheckable(true);
  connect(onTop, &QAction::toggled, this, [this](bool on) {
    // Visibility is read before the flag changes, because setWindowFlag hides the window.
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (shown) show();  // changing the flag hides the window
  });
}

void LibraryWindow::buildDumpMenu() {
  dumpMenu_ = menuBar_->addMenu(QStringLiteral("&Dump"));
  dumpMenu_->setObjectName(QStringLiteral("mnuDump"));
  for (int sound = 0; sound < 4; ++sound) {
    QAction* action = dumpMenu_->addAction(QStringLiteral("Send To Sound &%1").arg(sound + 1));
    action->setObjectName(QStringLiteral("mnuDump%1").arg(sound + 1));
    // Dump sounds are indexed 0..3, while the captions show 1..4.
    connect(action, &QAction::triggered, this, [this, sound] { Dump_ToSound(sound); });
  }
}

// ---- The file list and the rows.

void LibraryWindow::fillList() {
  // std::exchange keeps the caller's value, so a refill nested in another restores it instead of
  // clearing it early.
  const bool wasRefilling = std::exchange(refilling_, true);
  files_->clear();
  // The entry shows short or full text according to the option, and the tooltip always carries the
  // full text.
  const bool full = fullPath_ != nullptr && fullPath_->isChecked();
  const int count = static_cast<int>(library_->files().size());
  for (int index = 0; index < count; ++index) {
    auto* item = new QListWidgetItem(qText(library_->entryText(index, full)), files_);
    item->setToolTip(qText(library_->entryText(index, true)));
  }
  // A selectedFile of -1 leaves no row current.
  files_->setCurrentRow(library_->selectedFile());
  refilling_ = wasRefilling;
}

// Builds one SlotRow per item. Each row has the number (with " =" for a duplicate when marking is
// on), the name, an action cell ("Dump" for Sounds, "Play" otherwise), "Write" for every kind but
// Sounds, then the Librarian's detail cells. The headers match: blanks over the action cells, then
// 1..4 for Programs or 1..16 for Mixes.
void LibraryWindow::fillRows() {
  const bool wasRefilling = std::exchange(refilling_, true);
  const int count = library_->itemCount();
  std::vector<SlotRow> rows;
  rows.reserve(static_cast<std::size_t>(count));
  const bool write = kind_ != LibraryKind::Sounds;
  const bool marked = duplicates_ != nullptr && duplicates_->isChecked();
  // twins is read only when marking is on, and then it must hold one entry per item.
  const std::vector<bool> twins = marked ? library_->duplicateRows() : std::vector<bool>();
  for (int row = 0; row < count; ++row) {
    QStringList details{kind_ == LibraryKind::Sounds ? QStringLiteral("Dump") : QStringLiteral("Play")};
    if (write) details << QStringLiteral("Write");
    for (const std::string& cell : library_->detailCells(row)) details << qText(cell);
    const bool twin = marked && twins[static_cast<std::size_t>(row)];
    rows.push_back({.item = row,
                    .slot = twin ? QString::number(row) + QStringLiteral(" =") : QString::number(row),
                    .name = qText(library_->nameCell(row)),
                    .details = details});
  }
  QStringList headers{QString()};
  if (write) headers << QString();
  const int extra = kind_ == LibraryKind::Programs ? 4 : kind_ == LibraryKind::Mixes ? 16 : 0;
  for (int cell = 0; cell < extra; ++cell) headers << QString::number(cell + 1);
  grid_->rows()->setHeaders(QStringLiteral("No."), QStringLiteral("Name"), headers);
  grid_->rows()->setRows(std::move(rows));
  QHeaderView* columns = grid_->horizontalHeader();
  // Effects and Sounds get a 360 px name column and no numbered detail columns. The detail columns
  // start just after WriteColumn and are 96 px wide for Programs, 44 px for Mixes.
  const int nameWidth = kind_ == LibraryKind::Effects || kind_ == LibraryKind::Sounds ? 360 : 110;
  columns->resizeSection(NumberColumn, 44);
  columns->resizeSection(NameColumn, nameWidth);
  columns->resizeSection(AuditionColumn, 44);
  if (write) columns->resizeSection(WriteColumn, 48);
  for (int cell = 0; cell < extra; ++cell)
    columns->resizeSection(WriteColumn + 1 + cell, kind_ == LibraryKind::Programs ? 96 : 44);
  enableEditMenu();  // the keys follow the menu's enabling
  refilling_ = wasRefilling;
}

// Empty or missing ranges are ignored. Otherwise rows first..first+count-1 are selected, so first
// 5 with count 3 selects rows 5 to 7.
void LibraryWindow::showRange(const std::optional<LibraryRange>& range) {
  if (!range || range->count <= 0) return;
  grid_->selectRange(range->first, range->first + range->count - 1);
  grid_->horizontalScrollBar()->setValue(0);  // the numbers stay in sight
}

// Falls back to the current item when nothing is selected, and is empty when there is neither.
std::vector<int> LibraryWindow::selectedRows() const {
  const QList<int> items = grid_->selectedItems();
  std::vector<int> rows(items.begin(), items.end());
  if (rows.empty() && grid_->currentItem() >= 0) rows.push_back(grid_->currentItem());
  return rows;
}

// Rows outside the item range are skipped. Each caption is the 1-based number and the trimmed
// name, and compared owns the bytes the views point into for the whole call.
void LibraryWindow::Compare() {
  if (renaming_ >= 0) return;
  std::vector<Bytes> compared;
  QStringList captions;
  for (int row : selectedRows()) {
    if (row < 0 || row >= library_->itemCount()) continue;
    compared.push_back(libraryCompareItem(kind_, library_->items()[static_cast<std::size_t>(row)]));
    captions << QStringLiteral("%1 %2").arg(row + 1).arg(qText(library_->nameCell(row)).trimmed());
  }
  (void)Compare_GridItems(shell_, kind_, std::vector<ByteView>(compared.begin(), compared.end()), captions);
}

// Clamped to 0, so with no current item the commands that use it act on row 0.
int LibraryWindow::currentRow() const { return std::max(grid_->currentItem(), 0); }

// Maps the shown row, which may be filtered, to its item through itemAt. Off the cells both the
// item and the column are -1.
int LibraryWindow::rowAt(QPoint position, int* column) const {
  const QModelIndex index = grid_->indexAt(position);
  if (column != nullptr) *column = index.isValid() ? index.column() : -1;
  return index.isValid() ? grid_->rows()->itemAt(index.row()) : -1;
}

// ---- Files.

void LibraryWindow::LoadTOLib(const QString& path) {
  (void)library_->LoadTOLib(path.toStdString());
  // The list is rebuilt before the last index is selected so that the row exists.
  fillList();
  // The last entry, new or not, is the one the user asked for.
  Select_File(static_cast<int>(library_->files().size()) - 1);
}

// True when the path's string is among the Librarian's files after the load, whether it was added
// now or was already there.
bool LibraryWindow::List_File(const std::filesystem::path& path) {
  (void)library_->LoadTOLib(path);
  fillList();
  return std::find(library_->files().begin(), library_->files().end(), path.string()) != library_->files().end();
}

void LibraryWindow::Select_File(int index) {
  // Rows are refilled only when the Librarian accepts the selection.
  if (library_->Select_File(index)) fillRows();
  fillList();  // a file that has gone leaves the list; a refused one leaves the selection where it was
}

void LibraryWindow::New() {
  if (!library_->New()) return;
  fillRows();
  fillList();
}

void LibraryWindow::Remove_File() {
  if (!library_->Remove_File()) return;
  fillRows();
  fillList();
}

void LibraryWindow::Save_As() {
  if (library_->Save_As()) fillList();
}

// Also callable from outside the toggle. The check is brought into line first, and when it
// changes, setChecked re-enters through toggled.
void LibraryWindow::Set_FullPath(bool full) {
  if (fullPath_->isChecked() != full) fullPath_->setChecked(full);
  fillList();
}

// ---- Items.

void LibraryWindow::Copy() {
  // Item commands do nothing while a rename is open, so the item held in renaming_ does not move
  // under the editor.
  if (renaming_ >= 0) return;
  (void)library_->Copy(selectedRows());
}

void LibraryWindow::Paste() {
  if (renaming_ >= 0 || !library_->canPaste()) return;
  // Pastes at the current row, or at 0 when there is no current item.
  const std::optional<LibraryRange> range = library_->Paste(grid_->currentItem() < 0 ? 0 : currentRow());
  fillRows();
  showRange(range);
}

void LibraryWindow::Cut() {
  if (renaming_ >= 0) return;
  if (library_->Cut(selectedRows())) fillRows();
}

void LibraryWindow::Delete() {
  if (renaming_ >= 0) return;
  const std::vector<int> rows = selectedRows();
  if (!library_->Delete(rows)) return;
  fillRows();
  // Reselects the lowest deleted row, clamped to the new last item. Deleting rows 7 and 9 of 10
  // leaves 8 items, so row 7 is selected.
  if (!rows.empty()) grid_->selectItem(std::min(*std::ranges::min_element(rows), library_->itemCount() - 1));
}

void LibraryWindow::Add_Current() {
  const std::optional<LibraryRange> range = library_->Add_Current();
  if (!range) return;  // effects arrive later
  fillRows();
  showRange(range);
}

void LibraryWindow::Sort(LibrarySort key) {
  library_->Sort(key);
  fillRows();
  // After a sort, every row is selected.
  showRange(LibraryRange{0, library_->itemCount()});
}

void LibraryWindow::Swap_Rows(int first, int second) {
  if (!library_->Swap(first, second)) return;
  fillRows();
  // Selecting the second row follows the moved item to where it was dropped.
  grid_->selectItem(second);
}

// Takes an item number and finds its shown row; if the filter hides it, nothing happens. Otherwise
// it scrolls the row into view and lays the editor over the name cell with the rename text
// selected.
void LibraryWindow::Rename(int row) {
  const int shownRow = grid_->rows()->rowOfItem(row);
  if (shownRow < 0) return;
  const QModelIndex cell = grid_->rows()->index(shownRow, NameColumn);
  grid_->scrollTo(cell);
  renaming_ = row;
  rename_->setGeometry(grid_->visualRect(cell));
  rename_->setText(qText(library_->renameText(row)));
  rename_->show();
  rename_->setFocus();
  rename_->selectAll();
}

void LibraryWindow::commitRename() {
  if (renaming_ < 0) return;
  // renaming_ is cleared before the editor is hidden. The focus loss from hide can emit
  // editingFinished again, and the guard above makes that second call do nothing.
  const int row = std::exchange(renaming_, -1);
  rename_->hide();
  // On success only the one name cell is updated, not the whole grid.
  if (library_->Rename(row, rename_->text().toStdString())) {
    grid_->rows()->setName(row, qText(library_->nameCell(row)));
  }
  grid_->setFocus();
}

void LibraryWindow::Undo() {
  if (renaming_ >= 0 || !library_->Undo()) return;
  fillRows();
}

void LibraryWindow::Redo() {
  if (renaming_ >= 0 || !library_->Redo()) return;
  fillRows();
}

void LibraryWindow::Receive_UserBank() { library_->Receive_UserBank(); }

// Dumps the current row, or row 0 when there is none, to sound 0..3.
void LibraryWindow::Dump_ToSound(int sound) { (void)library_->Dump_ToSound(currentRow(), sound); }

// For Sounds, a click on the action column or a later one opens the Dump menu at that cell, but
// only for a row that holds sound text. The other kinds audition from Play or Write. A successful
// send from Write opens the kind's write window: Mix, Effects, or Program for any other kind.
void LibraryWindow::Click_Cell(int row, int column) {
  if (row < 0) return;
  if (kind_ == LibraryKind::Sounds) {
    // Only a record that carries a whole sound has one to send.
    if (column >= AuditionColumn && !librarySoundText(library_->items()[static_cast<std::size_t>(row)]).empty()) {
      grid_->selectItem(row);
      const QModelIndex cell = grid_->rows()->index(grid_->rows()->rowOfItem(row), column);
      openDumpMenu(grid_->viewport()->mapToGlobal(grid_->visualRect(cell).center()));
    }
    return;
  }
  if (column != AuditionColumn && column != WriteColumn) return;
  setEnabled(false);  // no second click starts another send
  const bool sent = library_->Audition(row);
  setEnabled(true);
  if (!sent || column != WriteColumn) return;
  shell_.windows.open(kind_ == LibraryKind::Mixes     ? windows::MixWrite
                      : kind_ == LibraryKind::Effects ? windows::EffectsWrite
                                                      : windows::ProgramWrite);
}

// ---- Pop-up menus.

bool LibraryWindow::opensEditMenu(int column) const {
  // Programs open the menu only on the name, Sounds on any cell, and Mixes and Effects on columns
  // up to WriteColumn.
  switch (kind_) {
    case LibraryKind::Programs: return column == NameColumn;
    case LibraryKind::Sounds: return column >= 0;
    default: return column >= 0 && column <= WriteColumn;
  }
}

void LibraryWindow::openEditMenu(QPoint globalPosition) {
  enableEditMenu();
  editMenu_->popup(globalPosition);
}

void LibraryWindow::openDumpMenu(QPoint globalPosition) {
  // dumpMenu_ is built only for Sounds.
  if (dumpMenu_ != nullptr) dumpMenu_->popup(globalPosition);
}

// ---- Events.

void LibraryWindow::onCoreEvent(CoreEvent event) {
  // A copy elsewhere or a newly loaded program changes what Paste and Add Current offer.
  enableEditMenu();
  // A PoolFinished while the Librarian is receiving a bank completes it: rows and list are
  // refilled and the received range is selected.
  if (event == CoreEvent::PoolFinished && library_->receivingBank()) {
    const std::optional<LibraryRange> range = library_->Bank_Received();
    fillRows();
    fillList();
    showRange(range);
  }
}

void LibraryWindow::keepSplitterInBounds() {
  // The list keeps at least three quarters of an inch and at most three quarters of the window.
  const QList<int> sizes = splitter_->sizes();
  if (sizes.size() != 2) return;
  const int total = sizes[0] + sizes[1];
  // With the window 400 px high, the list is clamped to 72..300. When three quarters of the height
  // is under 72, the floor wins.
  const int list = std::clamp(sizes[0], SmallestListHeight, std::max(SmallestListHeight, height() * 3 / 4));
  // The items pane gets the remainder, so the total stays the same.
  if (list != sizes[0]) splitter_->setSizes({list, total - list});
}

void LibraryWindow::rememberGeometry() {
  // Only a visible window that has already been placed records its geometry, so sizing done before
  // the first show cannot overwrite the shared geometry.
  if (isVisible() && placed_) rememberedGeometry() = geometry();
}

void LibraryWindow::showEvent(QShowEvent* event) {
  // The first show takes the shared geometry when one has been recorded; later shows keep the
  // window where it is.
  if (!placed_) {
    placed_ = true;
    if (rememberedGeometry().width() > 0) setGeometry(rememberedGeometry());
  }
  QWidget::showEvent(event);
}

void LibraryWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  rememberGeometry();
  keepSplitterInBounds();
}

void LibraryWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  rememberGeometry();
}

void LibraryWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // On gaining activation, a Sounds window with files but no selected file and no items selects
  // the first file.
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  if (kind_ == LibraryKind::Sounds && library_->selectedFile() < 0 && !library_->files().empty() &&
      library_->itemCount() == 0) {
    Select_File(0);
  }
}

void LibraryWindow::closeEvent(QCloseEvent* event) {
  // When the user keeps unsaved work, the close is refused and the window stays open.
  if (!library_->Keep_UnsavedWork()) {
    event->ignore();
    return;
  }
  library_->Close();
  QWidget::closeEvent(event);
}

bool LibraryWindow::mainWindowClosing() {
  // Quitting: unsaved edits are asked about (a save that did not happen keeps the program running), and the list
  // file is written as a close writes it.
  if (!library_->Keep_UnsavedWork()) return false;
  library_->Close();
  return true;
}

void LibraryWindow::keyPressEvent(QKeyEvent* event) {
  // Esc hides instead of closing, so closeEvent and its unsaved-work prompt do not run.
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  // Keys without Ctrl go to note input first, and a key it takes goes no further. Ctrl chords pass
  // on to the shortcuts.
  if (!(event->modifiers() & Qt::ControlModifier) && shell_.noteInput.Key_Down(*event)) return;
  QWidget::keyPressEvent(event);
}

void LibraryWindow::keyReleaseEvent(QKeyEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier) && shell_.noteInput.Key_Up(*event)) return;
  QWidget::keyReleaseEvent(event);
}

bool LibraryWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &shell_.mainWindow) {
    // A refused quit is ignored and consumed, so the main window stays open.
    if (event->type() == QEvent::Close && !mainWindowClosing()) {
      event->ignore();
      return true;
    }
    return false;
  }
  if (watched == grid_->viewport()) {
    // The cast is used only in the mouse cases below.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton) break;
        // A left press records the item and column. On the number column the cursor changes to
        // show that a drag swaps rows.
        pressedRow_ = rowAt(mouse->position().toPoint(), &pressedColumn_);
        if (pressedColumn_ == NumberColumn) grid_->viewport()->setCursor(Qt::SizeVerCursor);
        break;
      case QEvent::MouseMove:
        if (!(mouse->buttons() & Qt::LeftButton) || pressedRow_ < 0) break;
        {
          int column = -1;
          const int row = rowAt(mouse->position().toPoint(), &column);
          if (pressedColumn_ == NumberColumn && column == NumberColumn && row >= 0) {
            // Dragging from one number cell to another shows both names in the status bar;
            // anywhere else the status bar is cleared.
            shell_.ui.Set_Status(" " + library_->renameText(row) + " <-> " + library_->renameText(pressedRow_));
          } else {
            shell_.ui.Set_Status({});
          }
        }
        break;
      case QEvent::MouseButtonRelease: {
        if (mouse->button() != Qt::LeftButton) break;
        grid_->viewport()->unsetCursor();
        int column = -1;
        const int row = rowAt(mouse->position().toPoint(), &column);
        // The press state is cleared on each left release before anything else happens.
        const int pressedRow = std::exchange(pressedRow_, -1);
        const int pressedColumn = std::exchange(pressedColumn_, -1);
        // A release on a number cell after a press on one swaps the two items when they differ.
        // Otherwise a release on the same cell as the press counts as a click.
        if (pressedColumn == NumberColumn && column == NumberColumn) {
          if (row != pressedRow) Swap_Rows(pressedRow, row);
        } else if (row == pressedRow && column == pressedColumn) {
          Click_Cell(row, column);
        }
        break;
      }
      default: break;
    }
    return false;
  }
  // renaming_ is cleared before hide, so the editingFinished that the focus loss may emit finds
  // nothing to commit.
  if (watched == rename_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    renaming_ = -1;  // Esc leaves the name as it was
    rename_->hide();
    grid_->setFocus();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace pw::gui
