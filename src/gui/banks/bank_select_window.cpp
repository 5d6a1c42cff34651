/*
 * Shows one bank of programs, mixes or effects as a grid of slots, with a tab per bank, menus for
 * editing, display modes, channels, files and MIDI transfer, and popup menus on cells. Tabs come
 * from bankTabs for the current QS model, and fillRows turns what select_ (names, details, held
 * items) and verify_ (differing slots) report into SlotRow values for the grid model. Clicks,
 * context menus, double clicks, file drops and the rename box all end in select_ or session calls,
 * and core events from the UI trigger the refreshes. The refilling_ flag, set around every
 * programmatic tab or row change, keeps those changes from being taken as user selections, while
 * pressed_ records which mouse button moved the current cell. Transmit-and-verify runs across
 * events: it arms on the menu, follows TransmitProgress until the transmit stops, reads the bank
 * back, and compares when the read-back pool finishes.
 */
#include "gui/banks/bank_select_window.h"

#include <QActionGroup>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTabBar>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "core/files/library_file.h"
#include "core/mix/mix_fields.h"
#include "core/program/value_lists.h"
#include "gui/app/qt_user_interface.h"
#include "gui/banks/bank_compare_window.h"
#include "gui/performance/note_input.h"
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

// Banks 0 to 4 are opened in the all-banks view: bank 0 fills the name column and banks 1 to 4
// take one detail column each, at column number + 1.
constexpr int AllBanksShown = 5;  // the user bank and the four presets side by side
// In the effects view this is the narrow play-mark column fillRows puts ahead of Configuration; a
// left press in it also sends the effect.
constexpr int AuditionColumn = 2;

// Returns an empty string for a negative slot or one past the label list, so callers can format
// any slot number without a range check.
QString slotLabel(int slot) {
  const Labels labels = ThreeDigitNumbers();
  return slot >= 0 && static_cast<std::size_t>(slot) < labels.size() ? qText(labels[static_cast<std::size_t>(slot)])
                                                                     : QString();
}

// Program, and any kind not listed, falls back to the program window name; the object name, grid
// name and window lookups all derive from it.
QString windowName(DumpKind kind) {
  switch (kind) {
    case DumpKind::Mix: return windows::MixSelect;
    case DumpKind::Effects: return windows::EffectsSelect;
    default: return windows::ProgramSelect;
  }
}

}  // namespace

// Appends a fixed suffix to the window name, so each kind of bank gets its own grid name.
QString BankSelectWindow::gridName(DumpKind kind) { return windowName(kind) + QStringLiteral("_Grid1"); }

// Effects start with names only, other kinds with details; select_ and verify_ are owned here and
// both work on the same session and kind.
BankSelectWindow::BankSelectWindow(DumpKind kind, Shell shell, QWidget* parent)
    : QWidget(parent, Qt::Window),
      kind_(kind),
      shell_(shell),
      select_(std::make_unique<BankSelect>(shell.session, kind)),
      verify_(std::make_unique<BankVerify>(shell.session, kind)),
      display_(kind == DumpKind::Effects ? NamesOnly : WithDetails) {
  setObjectName(windowName(kind));
  setWindowTitle(caption());

  menuBar_ = new QMenuBar(this);
  menuBar_->setObjectName(QStringLiteral("Menus"));
  // Keeps the menus inside this window rather than in a platform-wide menu bar, so each select
  // window carries its own.
  menuBar_->setNativeMenuBar(false);
  tabs_ = new QTabBar(this);
  tabs_->setObjectName(QStringLiteral("BankTabs"));
  tabs_->setAccessibleName(QStringLiteral("Banks"));
  tabs_->setExpanding(false);
  tabs_->setUsesScrollButtons(true);
  tabs_->setDrawBase(false);
  grid_ = new BankGrid(this);
  // The grid's name travels with its drags: one name per window, so the dump-all manager knows the bank's kind.
  grid_->setGridName(gridName(kind));
  grid_->setAccessibleName(QStringLiteral("Bank slots"));
  grid_->setSortable(false);
  // Slots are dragged out (to the dump-all manager) as a range, Ctrl+click adds a second slot for Compare, and
  // files are dropped in.
  grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  grid_->setDragDropMode(QAbstractItemView::DragDrop);
  grid_->setDefaultDropAction(Qt::CopyAction);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  grid_->rows()->setHeaders(QStringLiteral("No."), QStringLiteral("Name"));
  filter_ = new GridFilterBox(grid_, this);
  // A child of the viewport, so the cell rectangle from visualRect can be used directly as its
  // geometry.
  rename_ = new QLineEdit(grid_->viewport());
  rename_->setObjectName(QStringLiteral("txtRename"));
  rename_->setAccessibleName(QStringLiteral("New name"));
  // The limit follows the kind; effects windows never open the box, as they offer no Rename entry.
  rename_->setMaxLength(kind == DumpKind::Mix ? MixNameLength : ProgramNameLength);
  rename_->hide();
  // The rename box is filtered for Escape, the viewport for mouse presses (see eventFilter).
  rename_->installEventFilter(this);
  grid_->viewport()->installEventFilter(this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 4);
  layout->setSpacing(3);
  layout->setMenuBar(menuBar_);
  layout->addWidget(tabs_);
  layout->addWidget(filter_);
  layout->addWidget(grid_, 1);
  buildMenus();
  // Rows stay empty until the first showEvent, which picks the starting bank from the session
  // state.
  fillTabs();

  connect(tabs_, &QTabBar::currentChanged, this, &BankSelectWindow::onTabClicked);
  connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
    // A right click only points at a slot; a press in the audition column sends on `pressed`.
    if (pressed_ == Qt::RightButton) return;
    // In the effects window a left press is handled by the `pressed` connection instead, which
    // fires even when the same cell is pressed again, so a repeated click on the play mark sends
    // again; keyboard moves still arrive here with no button recorded.
    if (kind_ == DumpKind::Effects && pressed_ == Qt::LeftButton) return;
    onCellEntered(grid_->rows()->itemAt(current.row()), current.column());
  });
  connect(grid_, &QAbstractItemView::pressed, this, [this](const QModelIndex& index) {
    if (kind_ == DumpKind::Effects && pressed_ == Qt::LeftButton) {
      onCellEntered(grid_->rows()->itemAt(index.row()), index.column());
    }
  });
  connect(grid_, &QWidget::customContextMenuRequested, this, &BankSelectWindow::onContextMenu);
  // A double click on a Sound or channel cell opens its menu, as the right button does.
  connect(grid_, &BankGrid::itemActivated, this, [this](int slot, int column) {
    // Sound cells exist only in the program window's detail mode, in the columns after the name.
    const bool soundCell = kind_ == DumpKind::Program && display_ == WithDetails && column > BankGridModel::NameColumn;
    if (!soundCell && !isChannelCell(column)) return;
    // Rows and slots are kept apart by the model, so the slot is mapped back to its row before the
    // cell's rectangle is taken.
    const QModelIndex cell = grid_->rows()->index(grid_->rows()->rowOfItem(slot), column);
    // Passing the cell's centre in viewport coordinates reuses the right-click path exactly as
    // customContextMenuRequested would.
    onContextMenu(grid_->visualRect(cell).center());
  });
  connect(grid_->rows(), &BankGridModel::filesDropped, this,
          [this](const QList<QUrl>& files, int) { dropFiles(files); });
  connect(rename_, &QLineEdit::editingFinished, this, &BankSelectWindow::commitRename);
  connect(&shell_.ui, &QtUserInterface::coreEvent, this, &BankSelectWindow::onCoreEvent);
  // Note input watches both the grid and the tabs, so keys can play notes while either has focus.
  shell_.noteInput.attach(grid_);
  shell_.noteInput.attach(tabs_);
  // Width by kind: mix rows carry the most detail columns, effects rows the fewest.
  resize(kind == DumpKind::Mix ? 900 : kind == DumpKind::Program ? 680 : 560, 520);
}

BankSelectWindow::~BankSelectWindow() = default;

// ---- Menus.

void BankSelectWindow::buildMenus() {
  // The order of these calls is the order of the menus on the bar; the display and channel menus
  // exist only for the kinds that use them.
  buildEditMenu();
  if (kind_ != DumpKind::Effects) buildDisplayMenu();
  if (kind_ == DumpKind::Program) buildChannelMenu();
  buildFileMenu();
  buildMidiMenu();
  // A bare action on the menu bar, not a menu; its text is set by refreshOnLineAction.
  onLineAction_ = menuBar_->addAction(QString());
  onLineAction_->setObjectName(QStringLiteral("mnuOnLine"));
  // The text is not changed here; it follows the OnLineChanged core event.
  connect(onLineAction_, &QAction::triggered, this, [this] { shell_.mainWindow.Toggle_OnLine(); });
  refreshOnLineAction();
}

void BankSelectWindow::buildEditMenu() {
  QMenu* menu = menuBar_->addMenu(QStringLiteral("&Edit"));
  menu->setObjectName(QStringLiteral("mnuEdit"));
  QAction* copy = addMenuAction(menu, QStringLiteral("&Copy"), "mnuCopy", QKeySequence(Qt::CTRL | Qt::Key_C));
  QAction* paste = addMenuAction(menu, QStringLiteral("&Paste"), "mnuPaste", QKeySequence(Qt::CTRL | Qt::Key_V));
  connect(copy, &QAction::triggered, this, &BankSelectWindow::Copy);
  connect(paste, &QAction::triggered, this, &BankSelectWindow::Paste);
  QAction* compare = addMenuAction(menu, QStringLiteral("Co&mpare"), "mnuCompare", QKeySequence(Qt::CTRL | Qt::Key_D));
  connect(compare, &QAction::triggered, this, &BankSelectWindow::Compare);
  // Effects windows stop after Compare: no Paste-Write, no Rename, and no aboutToShow handler, so
  // their Paste entry is never disabled.
  if (kind_ == DumpKind::Effects) return;
  QAction* write =
      addMenuAction(menu, QStringLiteral("Paste - &Write"), "mnuPasteWrite", QKeySequence(Qt::CTRL | Qt::Key_W));
  QAction* rename = addMenuAction(menu, QStringLiteral("&Rename"), "mnuRename", QKeySequence(Qt::CTRL | Qt::Key_N));
  connect(write, &QAction::triggered, this, &BankSelectWindow::PasteWrite);
  connect(rename, &QAction::triggered, this, &BankSelectWindow::Rename);
  // Enabling is worked out each time the menu opens rather than tracked as the clipboard and shown
  // bank change.
  connect(menu, &QMenu::aboutToShow, this, [this, paste, write, rename] {
    paste->setEnabled(select_->canPaste());
    write->setEnabled(select_->canPasteWrite());
    rename->setEnabled(shownBank() == UserBank);
  });
}

void BankSelectWindow::buildDisplayMenu() {
  QMenu* menu = menuBar_->addMenu(QStringLiteral("&Display"));
  menu->setObjectName(QStringLiteral("mnuDisplay"));
  displayGroup_ = new QActionGroup(this);
  // The caption index is the display mode: for programs 2 is All Program Banks, for mixes 3 is All
  // Mix Banks, the values allBanks tests.
  const QStringList captions =
      kind_ == DumpKind::Program
          ? QStringList{QStringLiteral("&Programs Only"), QStringLiteral("Programs + &Sounds"),
                        QStringLiteral("&All Program Banks")}
          : QStringList{QStringLiteral("Mixes Only"), QStringLiteral("Mixes + Program Numbers"),
                        QStringLiteral("Mixes + Program Names"), QStringLiteral("All Mix Banks")};
  for (int mode = 0; mode < captions.size(); ++mode) {
    QAction* action = menu->addAction(captions[mode]);
    action->setObjectName(QStringLiteral("mnuDisplay%1").arg(mode));
    action->setCheckable(true);
    action->setChecked(mode == display_);
    // The action group is exclusive by default, so checking one entry unchecks the previous one.
    displayGroup_->addAction(action);
    connect(action, &QAction::triggered, this, [this, mode] { Set_Display(mode); });
  }
}

void BankSelectWindow::buildChannelMenu() {
  channelMenu_ = menuBar_->addMenu(QStringLiteral("C&hannel"));
  channelMenu_->setObjectName(QStringLiteral("mnuChannel"));
  // Channels are 0-based internally and shown 1-based, e.g. channel 0 is the entry "1".
  for (int channel = 0; channel < ChannelCount; ++channel) {
    QAction* action = channelMenu_->addAction(QString::number(channel + 1));
    action->setObjectName(QStringLiteral("mnuChannel%1").arg(channel + 1));
    connect(action, &QAction::triggered, this, [this, channel] { chooseChannel(channel); });
  }
  // Shown only in mix mode; ModeChanged and window activation update it later.
  channelMenu_->menuAction()->setVisible(shell_.session.state().mixMode());
}

void BankSelectWindow::buildFileMenu() {
  QMenu* menu = menuBar_->addMenu(QStringLiteral("&File"));
  menu->setObjectName(QStringLiteral("mnuFile"));
  const auto loadAndShow = [this](BankKind kind) {
    // The grid is rebuilt only when the load reports success; a cancelled or failed load leaves
    // the rows as they were.
    if (select_->Load_BankFile(kind)) Refresh_Bank();
  };
  // The save result is dropped; any report is left to Save_BankFile.
  const auto save = [this](BankKind kind) { (void)select_->Save_BankFile(kind); };
  if (kind_ == DumpKind::Effects) {
    connect(addMenuAction(menu, QStringLiteral("&Load FX Bank"), "mnuLoadBank", QKeySequence(Qt::CTRL | Qt::Key_A)),
            &QAction::triggered, this, [loadAndShow] { loadAndShow(BankKind::Effects); });
    connect(addMenuAction(menu, QStringLiteral("&Save FX Bank"), "mnuSaveBank", QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, [save] { save(BankKind::Effects); });
  } else {
    const bool programs = kind_ == DumpKind::Program;
    const BankKind own = programs ? BankKind::Programs : BankKind::Mixes;
    connect(addMenuAction(menu, programs ? QStringLiteral("Load Program Bank") : QStringLiteral("Load Mix Bank"),
                          "mnuLoadBank", QKeySequence(Qt::CTRL | Qt::Key_L)),
            &QAction::triggered, this, [loadAndShow, own] { loadAndShow(own); });
    connect(addMenuAction(menu, programs ? QStringLiteral("Save Program Bank") : QStringLiteral("Save Mix Bank"),
                          "mnuSaveBank", QKeySequence(Qt::CTRL | Qt::Key_A)),
            &QAction::triggered, this, [save, own] { save(own); });
    menu->addSeparator();
    // BankKind::All loads or saves a file holding mixes, programs and effects together.
    connect(addMenuAction(menu, QStringLiteral("Load QS File (M+P+F) Bank"), "mnuLoadAll"), &QAction::triggered, this,
            [loadAndShow] { loadAndShow(BankKind::All); });
    connect(addMenuAction(menu, QStringLiteral("Save QS File (M+P+F) Bank"), "mnuSaveAll"), &QAction::triggered, this,
            [save] { save(BankKind::All); });
  }
  menu->addSeparator();
  connect(addMenuAction(menu, QStringLiteral("Compare Bank with &File..."), "mnuCompareFile"), &QAction::triggered,
          this, &BankSelectWindow::Compare_WithFile);
  menu->addSeparator();
  // The window is hidden, never destroyed; the ESC in the text is only a label, the key itself is
  // handled in keyPressEvent.
  connect(addMenuAction(menu, QStringLiteral("E&xit         ESC"), "mnuExit"), &QAction::triggered, this,
          &QWidget::hide);
}

void BankSelectWindow::Compare_WithFile() {
  // The compare window may be missing from the registry; it is shown only when Compare_Bank
  // accepts the shown bank.
  auto* compare = shell_.windows.windowAs<BankCompareWindow>(windows::BankCompare);
  if (compare != nullptr && compare->Compare_Bank(kind_, shownBank(), tabCaption(shownBank())))
    shell_.windows.show(windows::BankCompare);
}

void BankSelectWindow::buildMidiMenu() {
  QMenu* menu = menuBar_->addMenu(QStringLiteral("&Midi"));
  menu->setObjectName(QStringLiteral("mnuMidi"));
  // Created with no text; the caption names the shown bank and is filled in below and again each
  // time the menu opens.
  QAction* receive = addMenuAction(menu, QString(), "mnuReceiveBank");
  QAction* transmit = addMenuAction(menu, qText(select_->transmitCaption()), "mnuTransmitBank");
  menu->addSeparator();
  QAction* verified = addMenuAction(menu, QStringLiteral("Transmit USER Bank and &Verify"), "mnuTransmitVerify");
  QAction* resend = addMenuAction(menu, QStringLiteral("Send &Differing Slots Again"), "mnuResendDiffering");
  connect(menu, &QMenu::aboutToShow, this, [this, receive, transmit, verified, resend] {
    // Recomputed on every open because the shown tab may have changed since the last one.
    receive->setText(qText(select_->receiveCaption(tabCaption(shownBank()).toStdString())));
    transmit->setEnabled(select_->transmitEnabled());
    // Verification works only on the user bank, and only when transmitting is possible at all.
    verified->setEnabled(select_->transmitEnabled() && shownBank() == UserBank);
    // Resending needs a finished verification that found differences.
    resend->setEnabled(!verify_->differing().empty());
  });
  connect(verified, &QAction::triggered, this, &BankSelectWindow::Transmit_AndVerify);
  connect(resend, &QAction::triggered, this, &BankSelectWindow::Resend_Differing);
  receive->setText(qText(select_->receiveCaption(tabCaption(shownBank()).toStdString())));
  connect(receive, &QAction::triggered, this, [this] { select_->Receive(); });
  connect(transmit, &QAction::triggered, this, [this] {
    // Checked again at trigger time, as the state may have changed since the menu was opened.
    if (select_->transmitEnabled()) (void)select_->Transmit();
  });
}

void BankSelectWindow::refreshOnLineAction() {
  // The entry names the state it switches to.
  onLineAction_->setText(shell_.session.state().offLine() ? QStringLiteral("ON-LINE") : QStringLiteral("OFF-LINE"));
}

// ---- Tabs and rows.

QString BankSelectWindow::caption() const {
  const AppState& state = shell_.session.state();
  switch (kind_) {
    case DumpKind::Mix: return QStringLiteral("Mix Select");
    case DumpKind::Effects: return QStringLiteral("FX Select");
    default:
      // Before a mode is chosen the title stays generic; in mix mode it names the channel 1-based,
      // e.g. CurrentChannel 2 gives "Mix Chn 3".
      if (!state.ModeChosen) return QStringLiteral("Program Select");
      return state.mixMode() ? QStringLiteral("Select Program (Mix Chn %1)").arg(state.CurrentChannel + 1)
                             : QStringLiteral("Program Banks");
  }
}

void BankSelectWindow::fillTabs() {
  // std::exchange saves the old flag and sets it, so a guarded call made inside another guarded
  // call does not clear the outer guard when it ends. Removing tabs changes the current index and
  // emits currentChanged, which onTabClicked then ignores.
  const bool wasRefilling = std::exchange(refilling_, true);
  // The tab list depends on the QS model, so a bank may have no tab on some models.
  tabList_ = bankTabs(kind_, shell_.session.state().QsModel);
  while (tabs_->count() > 0) tabs_->removeTab(0);
  for (const BankTab& tab : tabList_) {
    const int index = tabs_->addTab(qText(tab.caption));
    tabs_->setTabToolTip(index, qText(tab.toolTip));
  }
  refilling_ = wasRefilling;
}

int BankSelectWindow::tabOfBank(Bank bank) const {
  // Linear search over the tab list; -1 when the current model has no tab for the bank.
  for (std::size_t index = 0; index < tabList_.size(); ++index) {
    if (tabList_[index].bank == bank) return static_cast<int>(index);
  }
  return -1;
}

QString BankSelectWindow::tabCaption(Bank bank) const {
  const int index = tabOfBank(bank);
  // An empty caption when the bank has no tab.
  return index < 0 ? QString() : qText(tabList_[static_cast<std::size_t>(index)].caption);
}

void BankSelectWindow::selectTabQuietly(Bank bank) {
  // Moving the tab under the guard keeps onTabClicked from loading the bank a second time.
  const bool wasRefilling = std::exchange(refilling_, true);
  tabs_->setCurrentIndex(tabOfBank(bank));
  refilling_ = wasRefilling;
}

bool BankSelectWindow::allBanks() const {
  // Effects never have an all-banks view; the numbers match the last entry of each display menu.
  return (kind_ == DumpKind::Program && display_ == 2) || (kind_ == DumpKind::Mix && display_ == 3);
}

Bank BankSelectWindow::bankOfColumn(int column) const {
  // In the all-banks view any column after the slot number maps to Bank(column - 1), e.g. column 3
  // reads as Bank(2); in every other view all columns belong to the shown bank.
  return allBanks() && column > BankGridModel::SlotColumn ? Bank(column - 1) : shownBank();
}

void BankSelectWindow::fillRows() {
  // Replacing rows and moving the current index both emit currentChanged; the guard keeps them
  // from reaching onCellEntered and selecting or sending a slot.
  const bool wasRefilling = std::exchange(refilling_, true);
  Session& session = shell_.session;
  QStringList headers;
  // Only the name column is filtered unless every bank is shown, when each bank column is filtered
  // as well.
  QList<int> filterColumns{BankGridModel::NameColumn};
  if (allBanks()) {
    for (int number = 0; number < AllBanksShown; ++number) {
      (void)session.banks().Open_BankCache(Bank(number));
      // Bank 0 gets no detail header because it fills the name column; bank n goes to column n +
      // 1, the inverse of bankOfColumn.
      if (number > 0) headers << tabCaption(Bank(number));
      if (number > 0) filterColumns << number + 1;
    }
  } else if (kind_ == DumpKind::Program && display_ == WithDetails) {
    for (int sound = 1; sound <= SoundCount; ++sound) headers << QStringLiteral("Sound %1").arg(sound);
  } else if (kind_ == DumpKind::Mix && display_ >= WithDetails) {
    for (int channel = 1; channel <= MixChannelCount; ++channel) headers << QString::number(channel);
  } else if (kind_ == DumpKind::Effects) {
    headers << QString() << QStringLiteral("Configuration");
  }
  std::vector<SlotRow> rows;
  rows.reserve(static_cast<std::size_t>(select_->slotCount()));
  for (int slot = 0; slot < select_->slotCount(); ++slot) {
    SlotRow row{.item = slot, .slot = slotLabel(slot), .name = {}, .details = {}};
    // binary_search needs differing() sorted in ascending order; the mark is shown only on the
    // user bank, the one that was transmitted and read back.
    if (shownBank() == UserBank && std::binary_search(verify_->differing().begin(), verify_->differing().end(), slot)) {
      row.slot += QStringLiteral(" \u2260");  // came back different after a transmit
    }
    if (allBanks()) {
      row.name = qText(select_->nameOf(UserBank, slot));
      for (int number = 1; number < AllBanksShown; ++number) row.details << qText(select_->nameOf(Bank(number), slot));
    } else {
      row.name = qText(select_->name(slot));
      // Detail cells are added only when the view has detail headers, so names-only rows carry no
      // extra cells.
      if (!headers.isEmpty()) {
        if (kind_ == DumpKind::Effects) {
          // The play mark comes first so it lands in the audition column, ahead of the
          // configuration text.
          row.details << (select_->holdsItem(slot) ? QStringLiteral("\u25B6") : QString());
        }
        // The flag asks for program names instead of numbers, true only in the mix view that shows
        // names.
        for (const std::string& text : select_->details(slot, display_ == WithProgramNames)) {
          row.details << qText(text);
        }
      }
    }
    rows.push_back(std::move(row));
  }
  BankGridModel* model = grid_->rows();
  // In the all-banks view the name column holds the user bank, so it takes that bank's tab caption
  // as header.
  model->setHeaders(QStringLiteral("No."), allBanks() ? tabCaption(UserBank) : QStringLiteral("Name"), headers);
  model->setFilterColumns(filterColumns);
  model->setRows(std::move(rows));
  QHeaderView* columns = grid_->horizontalHeader();
  // With no detail columns the name column takes the spare width; otherwise it is only as wide as
  // its text.
  columns->setSectionResizeMode(BankGridModel::NameColumn,
                                headers.isEmpty() ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
  // Detail cells are short (waves, "P1:012", bank names): each column as wide as its longest text, the last one
  // taking what is left.
  for (int column = BankGridModel::NameColumn + 1; column < model->columnCount() - 1; ++column) {
    columns->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  if (kind_ == DumpKind::Effects && !headers.isEmpty()) {
    // A fixed width of two W's plus 8 pixels is enough for the play mark.
    columns->setSectionResizeMode(AuditionColumn, QHeaderView::Fixed);
    columns->resizeSection(AuditionColumn, grid_->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 8);
  }
  // The selected slot is restored after the rebuild and scrolled into view; a slot with no row
  // gives an invalid index and is skipped.
  if (select_->selectedSlot() >= 0) {
    const QModelIndex index = model->index(model->rowOfItem(select_->selectedSlot()), BankGridModel::NameColumn);
    if (index.isValid()) {
      grid_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
      grid_->scrollTo(index);
    }
  }
  refilling_ = wasRefilling;
}

void BankSelectWindow::Refresh_Bank() {
  (void)shell_.session.banks().Open_BankCache(shownBank());
  fillRows();
}

void BankSelectWindow::Show_Bank(Bank bank) {
  // Banks with no tab on the current model are refused.
  if (tabOfBank(bank) < 0) return;
  selectTabQuietly(bank);
  select_->Show_Bank(bank, true);
  fillRows();
  const AppState& state = shell_.session.state();
  if (kind_ == DumpKind::Program && state.mixMode()) {
    // The row of the program the channel plays.
    const int program =
        shell_.session.mix().Channels[static_cast<std::size_t>(state.CurrentChannel)][MixParam::Program];
    const bool wasRefilling = std::exchange(refilling_, true);
    grid_->selectItem(program);
    refilling_ = wasRefilling;
  }
}

void BankSelectWindow::onTabClicked(int index) {
  // Ignores changes made while refilling and the -1 index a tab bar reports when it has no tabs.
  if (refilling_ || index < 0 || static_cast<std::size_t>(index) >= tabList_.size()) return;
  // A tab names one bank, so clicking it while every bank is shown drops back to the detail view;
  // this uses WithDetails as a menu index, tying that value to its menu position.
  if (allBanks()) {
    display_ = WithDetails;
    if (displayGroup_ != nullptr) displayGroup_->actions().at(display_)->setChecked(true);
  }
  Show_Bank(tabList_[static_cast<std::size_t>(index)].bank);
}

void BankSelectWindow::Set_Display(int mode) {
  // Out-of-range modes are refused; the upper bound is checked only where a display menu exists.
  if (mode < 0 || (displayGroup_ != nullptr && mode >= displayGroup_->actions().size())) return;
  display_ = mode;
  if (displayGroup_ != nullptr) displayGroup_->actions().at(mode)->setChecked(true);
  fillRows();
}

// ---- Selecting.

void BankSelectWindow::onCellEntered(int slot, int column) {
  // Programmatic moves and rows with no slot select nothing.
  if (refilling_ || slot < 0) return;
  switch (kind_) {
    case DumpKind::Effects:
      (void)select_->Select_Slot(shownBank(), slot);
      if (column == AuditionColumn) (void)select_->Send_Effects(slot);
      return;
    case DumpKind::Program:
    case DumpKind::Mix:
      // In the single-bank view Sound and channel cells select nothing, so clicking them leaves
      // the selection as it was.
      if (!allBanks() && column > BankGridModel::NameColumn) return;  // Sound and channel cells select nothing
      // In the all-banks view a cell selects in its column's bank, and the tab is moved to that
      // bank first without reloading it.
      if (allBanks() && column > BankGridModel::SlotColumn) selectTabQuietly(bankOfColumn(column));
      (void)select_->Select_Slot(bankOfColumn(column), slot);
      return;
    default: return;
  }
}

// ---- Edit commands.

void BankSelectWindow::Copy() { (void)select_->Copy(select_->selectedSlot()); }

void BankSelectWindow::Paste() { (void)select_->Paste(); }

void BankSelectWindow::PasteWrite() {
  const int slot = select_->selectedSlot();
  // After a successful write the slot is selected again in the user bank, so the new contents
  // become the selection.
  if (select_->PasteWrite(slot)) (void)select_->Select_Slot(UserBank, slot);
}

void BankSelectWindow::Rename() {
  const int slot = select_->selectedSlot();
  // The box opens only when Begin_Rename accepts the slot.
  if (select_->Begin_Rename(slot)) openRenameBox(slot);
}

void BankSelectWindow::Compare() {
  // The name column shows the user bank when every bank is shown.
  const Bank bank = allBanks() ? UserBank : shownBank();
  // Ctrl+click gives several selected slots; with none selected the current slot alone is
  // compared. Compare_GridItems receives whatever count results.
  QList<int> slots = grid_->selectedItems();
  if (slots.isEmpty() && grid_->currentItem() >= 0) slots << grid_->currentItem();
  std::vector<ByteView> items;
  QStringList captions;
  for (int slot : slots) {
    items.emplace_back(select_->itemOf(bank, slot));
    // Each caption joins the slot label and the trimmed name.
    captions << QStringLiteral("%1 %2").arg(slotLabel(slot), qText(select_->nameOf(bank, slot)).trimmed());
  }
  (void)Compare_GridItems(shell_, libraryKindOf(kind_), items, captions);
}

void BankSelectWindow::Transmit_AndVerify() {
  // Clears what the last verification expected before the new transmit starts.
  verify_->Expect({});
  verifyArmed_ = true;
  transmitStarted_ = false;
  // If the transmit does not start, no progress event will end the run, so the window disarms at
  // once.
  if (!select_->Transmit()) verifyArmed_ = false;
}

// Called on each TransmitProgress event while armed. Progress while the transmit runs only marks
// it as started; the first event after it stops ends the run. The started flag keeps an event that
// comes before the transmit runs from ending verification early.
void BankSelectWindow::followTransmit() {
  const BankTransmit& transmit = shell_.session.bankTransmit();
  if (transmit.running()) {
    transmitStarted_ = true;
    return;
  }
  if (!transmitStarted_) return;
  verifyArmed_ = false;
  transmitStarted_ = false;
  // What was just sent, of this window's kind, becomes the set the read-back is checked against.
  verify_->Expect(kind_ == DumpKind::Mix       ? transmit.mixes()
                  : kind_ == DumpKind::Effects ? transmit.effects()
                                               : transmit.programs());
  shell_.windows.hide(windows::BankTransmit);
  // The read-back ends with PoolFinished, which onCoreEvent routes to showVerification while
  // readingBack holds.
  verify_->Read_Back();
}

void BankSelectWindow::showVerification() {
  const std::optional<std::vector<int>> differing = verify_->Compare();
  // No result means there is nothing to compare yet, and nothing changes.
  if (!differing) return;
  // The rebuild puts the inequality marks on the differing slots.
  Refresh_Bank();
  if (differing->empty()) {
    shell_.ui.Set_Status(" Verified: every slot came back equal");
    return;
  }
  QStringList slots;
  for (const int slot : *differing) slots << slotLabel(slot);
  // E.g. slots 3 and 17 differing give a count of 2 followed by both slot labels joined by spaces.
  shell_.ui.Set_Status(
      QStringLiteral(" Verify: %1 slot(s) differ: %2").arg(differing->size()).arg(slots.join(' ')).toStdString());
}

void BankSelectWindow::Resend_Differing() {
  if (verify_->differing().empty()) return;
  verify_->Resend();
  // The check repeats through the same PoolFinished path, so the marks and status follow the new
  // result.
  verify_->Read_Back();  // and check again
}

void BankSelectWindow::openRenameBox(int slot) {
  const int row = grid_->rows()->rowOfItem(slot);
  // A slot with no row in the grid cannot be renamed in place.
  if (row < 0) return;
  const QModelIndex cell = grid_->rows()->index(row, BankGridModel::NameColumn);
  grid_->scrollTo(cell);
  // renaming_ records the target slot for commitRename; -1 means no rename is open.
  renaming_ = slot;
  rename_->setGeometry(grid_->visualRect(cell));
  rename_->setText(qText(select_->Rename_Text(slot)));
  rename_->show();
  rename_->setFocus();
  // The whole name is selected so typing replaces it.
  rename_->selectAll();
}

void BankSelectWindow::commitRename() {
  if (renaming_ < 0) return;
  // editingFinished can arrive again when the hidden box loses focus; clearing renaming_ first
  // makes each opening commit at most once.
  const int slot = std::exchange(renaming_, -1);
  rename_->hide();
  select_->Commit_Rename(slot, rename_->text().toStdString());
  // Only this row is updated, with the name as select_ now reports it, rather than rebuilding the
  // grid.
  grid_->rows()->setName(slot, qText(select_->name(slot)));
  grid_->setFocus();
}

void BankSelectWindow::onContextMenu(QPoint position) {
  const QModelIndex index = grid_->indexAt(position);
  // Ignored while refilling and outside any cell.
  if (refilling_ || !index.isValid()) return;
  const int slot = grid_->rows()->itemAt(index.row());
  const int column = index.column();
  const QPoint global = grid_->viewport()->mapToGlobal(position);
  if (kind_ == DumpKind::Program && display_ == WithDetails && column > BankGridModel::NameColumn) {
    // Sound numbers are 1-based here: the first column after the name is sound 1.
    openSoundMenu(slot, column - BankGridModel::NameColumn, global);
    return;
  }
  if (isChannelCell(column)) {
    // Channel numbers are 0-based here: the first column after the name is channel 0.
    openChannelMenu(slot, column - BankGridModel::NameColumn - 1, global);
    return;
  }
  // In the all-banks view the clicked bank becomes the shown one first, so the calls below act on
  // that bank.
  if (allBanks() && column > BankGridModel::SlotColumn) {
    select_->Show_Bank(bankOfColumn(column), false);
    selectTabQuietly(bankOfColumn(column));
  }
  // An empty slot offers to receive from the instrument instead of an edit menu.
  if (!select_->holdsItem(slot)) {
    (void)select_->Offer_Receive(slot, tabCaption(shownBank()).toStdString());
    return;
  }
  openEditMenu(slot, global);
}

void BankSelectWindow::openEditMenu(int slot, QPoint globalPosition) {
  (void)select_->Select_Slot(shownBank(), slot);  // held back by the guard like any selection
  const ItemClipboard& clipboard = shell_.session.clipboards().of(kind_);
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("mnuEditPopup"));
  // A new menu is built for each right click and freed when it closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const QString clipName = qText(clipboard.newestName);
  if (kind_ == DumpKind::Effects) {
    connect(menu->addAction(QStringLiteral("&Copy")), &QAction::triggered, this,
            [this, slot] { (void)select_->Copy(slot); });
    connect(menu->addAction(QStringLiteral("&Paste")), &QAction::triggered, this, [this] { Paste(); });
  } else {
    connect(menu->addAction(QStringLiteral("&Copy ") + qText(select_->name(slot))), &QAction::triggered, this,
            [this, slot] { (void)select_->Copy(slot); });
    QAction* paste = menu->addAction(QStringLiteral("&Paste ") + clipName);
    paste->setEnabled(clipboard.hasEntry);
    connect(paste, &QAction::triggered, this, [this] { Paste(); });
    QAction* write =
        menu->addAction(QStringLiteral("Paste - &Write ") + clipName + QStringLiteral(" To U:") + slotLabel(slot));
    // Writing and renaming act only on the user bank; writing also needs a clipboard entry.
    write->setEnabled(clipboard.hasEntry && shownBank() == UserBank);
    connect(write, &QAction::triggered, this, [this] { PasteWrite(); });
    QAction* rename = menu->addAction(QStringLiteral("&Rename"));
    rename->setEnabled(shownBank() == UserBank);
    connect(rename, &QAction::triggered, this, [this] { Rename(); });
  }
  // Object names are made from the final captions, mnemonic marks included.
  for (QAction* action : menu->actions()) action->setObjectName(QStringLiteral("popup_") + action->text());
  menu->popup(globalPosition);
}

bool BankSelectWindow::isChannelCell(int column) const {
  // True only for mix cells after the name column in the single-bank detail views.
  return kind_ == DumpKind::Mix && !allBanks() && display_ >= WithDetails && column > BankGridModel::NameColumn;
}

void BankSelectWindow::openChannelMenu(int slot, int channel, QPoint globalPosition) {
  const std::vector<std::string> cells = select_->details(slot);
  // The cell's text names the channel's program in the captions.
  const QString cell = qText(cells.at(static_cast<std::size_t>(channel)));
  // The current channel is read once, so the entries keep their target even if the channel changes
  // while the menu is open.
  const int current = shell_.session.state().CurrentChannel;
  const bool holds = select_->holdsItem(slot);
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("mnuChannelPopup"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  QAction* assign = menu->addAction(QStringLiteral("&Assign Program %1 to Channel %2").arg(cell).arg(current + 1));
  assign->setObjectName(QStringLiteral("mnuAssignCurrent"));
  // Every entry that reads the slot is disabled when the slot is empty.
  assign->setEnabled(holds);
  connect(assign, &QAction::triggered, this,
          [this, slot, channel, current] { (void)select_->Assign_ChannelProgram(slot, channel, current); });
  // The submenu lets the program go to any channel, not just the current one.
  QMenu* to = menu->addMenu(QStringLiteral("A&ssign Program %1 to Channel %2").arg(cell).arg(current + 1));
  to->setEnabled(holds);
  for (int target = 0; target < ChannelCount; ++target) {
    connect(to->addAction(QString::number(target + 1)), &QAction::triggered, this,
            [this, slot, channel, target] { (void)select_->Assign_ChannelProgram(slot, channel, target); });
  }
  QAction* copyPaste = menu->addAction(
      QStringLiteral("C&opy %1 Chn: %2 and Paste to Chn: %3").arg(cell).arg(channel + 1).arg(current + 1));
  copyPaste->setObjectName(QStringLiteral("mnuCopyPasteChannel"));
  copyPaste->setEnabled(holds);
  connect(copyPaste, &QAction::triggered, this,
          [this, slot, channel, current] { (void)select_->Copy_MixChannel(slot, channel, current); });
  QAction* copy = menu->addAction(QStringLiteral("&Copy %1 Chn: %2 Parameters").arg(cell).arg(channel + 1));
  copy->setObjectName(QStringLiteral("mnuCopyChannel"));
  copy->setEnabled(holds);
  connect(copy, &QAction::triggered, this, [this, slot, channel] { (void)select_->Copy_MixChannel(slot, channel); });
  QAction* paste = menu->addAction(QStringLiteral("&Paste Channel Parameters to Chn: %1").arg(current + 1));
  paste->setObjectName(QStringLiteral("mnuPasteChannel"));
  // Enabled only while a copied channel is held.
  paste->setEnabled(select_->holdsCopiedChannel());
  connect(paste, &QAction::triggered, this, [this, current] { (void)select_->Paste_MixChannel(current); });
  menu->popup(globalPosition);
}

void BankSelectWindow::openSoundMenu(int slot, int sound, QPoint globalPosition) {
  Session& session = shell_.session;
  // The lambdas below capture program by copy, so each entry works on the program as it was when
  // the menu opened.
  const Bytes& program = select_->item(slot);
  const bool holds = select_->holdsItem(slot);
  const QString source = slotLabel(slot) + QStringLiteral(" ") + qText(select_->name(slot));
  const int current = session.state().CurrentSound;
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("mnuSoundPopup"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The session is captured by reference and must outlive the menu. The paste happens only if the
  // copy succeeded; sound is 1-based, so it is passed as sound - 1.
  const auto copyAndPaste = [&session, program, sound](int target) {
    if (session.Copy_BankSound(program, sound - 1)) session.Paste_Sound(target);
  };
  QAction* here =
      menu->addAction(QStringLiteral("Copy %1 Snd: %2 and Paste to Snd: &%3").arg(source).arg(sound).arg(current + 1));
  here->setEnabled(holds);
  connect(here, &QAction::triggered, this, [copyAndPaste, current] { copyAndPaste(current); });
  QMenu* to = menu->addMenu(QStringLiteral("C&opy %1 Snd: %2 and Paste to ").arg(source).arg(sound));
  to->setEnabled(holds);
  // Targets are 0-based and shown 1-based, e.g. target 0 is "Sound 1".
  for (int target = 0; target < SoundCount; ++target) {
    connect(to->addAction(QStringLiteral("Sound &%1").arg(target + 1)), &QAction::triggered, this,
            [copyAndPaste, target] { copyAndPaste(target); });
  }
  QAction* copy = menu->addAction(QStringLiteral("&Copy %1 Sound: %2").arg(source).arg(sound));
  copy->setEnabled(holds);
  connect(copy, &QAction::triggered, this,
          [&session, program, sound] { (void)session.Copy_BankSound(program, sound - 1); });
  QAction* paste = menu->addAction(qText(session.soundClipboard().pasteCaption()));
  // Enabled only while the sound clipboard holds an entry; the paste goes to the current sound.
  paste->setEnabled(session.soundClipboard().entry.has_value());
  connect(paste, &QAction::triggered, this, [&session] {
    if (session.Paste_SoundText(session.soundClipboard().soundText(), session.state().CurrentSound)) {
      session.status({});
    }
  });
  menu->popup(globalPosition);
}

// ---- Channels, files, events.

void BankSelectWindow::chooseChannel(int channel) {
  // The main window switches channel first, so caption() and the session's mix already reflect the
  // new channel.
  shell_.mainWindow.Select_Channel(channel);
  setWindowTitle(caption());
  const MixChannelRow& row = shell_.session.mix().Channels[static_cast<std::size_t>(channel)];
  // The tab follows the bank the channel's program lives in, and its program row is highlighted
  // under the guard.
  const Bank bank = row.bank();
  selectTabQuietly(bank);
  select_->Show_Bank(bank, false);
  fillRows();
  const bool wasRefilling = std::exchange(refilling_, true);
  grid_->selectItem(row[MixParam::Program]);
  refilling_ = wasRefilling;
}

void BankSelectWindow::dropFiles(const QList<QUrl>& files) {
  for (const QUrl& url : files) {
    // Local files give a filesystem path, other URLs their text; quotes are stripped from either.
    QString path = url.isLocalFile() ? url.toLocalFile() : url.toString();
    path.remove(QLatin1Char('"'));
    if (select_->Load_DroppedFile(path.toStdString())) Refresh_Bank();
    return;  // one file per drop, as the instrument holds one bank per slot range
  }
}

void BankSelectWindow::onCoreEvent(CoreEvent event) {
  switch (event) {
    case CoreEvent::BankChanged: {
      const BankChange& change = shell_.session.lastBankChange();
      // Rebuilt when the change touched the shown bank, or any bank while every bank is shown.
      if (change.bank == shownBank() || allBanks()) Refresh_Bank();
      break;
    }
    case CoreEvent::PoolFinished:
      // A finished pool ends either a verification read-back or an ordinary receive.
      if (verify_->readingBack()) {
        showVerification();
      } else {
        Refresh_Bank();
      }
      break;
    case CoreEvent::TransmitProgress:
      // Progress matters here only while a verified transmit is armed.
      if (verifyArmed_) followTransmit();
      break;
    case CoreEvent::OnLineChanged: refreshOnLineAction(); break;
    case CoreEvent::ModeChanged:
      setWindowTitle(caption());
      if (channelMenu_ != nullptr) channelMenu_->menuAction()->setVisible(shell_.session.state().mixMode());
      break;
    default: break;
  }
}

void BankSelectWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Rows are filled only on the first show; later shows keep the bank and view the user left.
  if (grid_->rows()->rowCount() > 0) return;
  const AppState& state = shell_.session.state();
  // Programs start at the current channel's bank, mixes at the mix bank, effects at the user bank.
  const Bank bank = kind_ == DumpKind::Program ? state.ChannelBank[static_cast<std::size_t>(state.CurrentChannel)]
                    : kind_ == DumpKind::Mix   ? state.MixBank
                                               : UserBank;
  fillTabs();
  // Falls back to the user bank when the current model has no tab for the chosen one.
  const Bank shown = tabOfBank(bank) < 0 ? UserBank : bank;
  selectTabQuietly(shown);
  select_->Show_Bank(shown, false);
  fillRows();
}

void BankSelectWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Only gaining activation counts; the title, channel menu and on-line entry are refreshed in
  // case they changed while another window was active.
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  setWindowTitle(caption());
  const bool mixMode = shell_.session.state().mixMode();
  if (channelMenu_ != nullptr) channelMenu_->menuAction()->setVisible(mixMode);
  refreshOnLineAction();
}

void BankSelectWindow::keyPressEvent(QKeyEvent* event) {
  // Escape hides the window rather than closing it.
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  // Keys without Ctrl go to note input first and stop there when it takes them; Ctrl keys always
  // reach the menu shortcuts.
  if (!(event->modifiers() & Qt::ControlModifier) && shell_.noteInput.Key_Down(*event)) return;
  QWidget::keyPressEvent(event);
}

bool BankSelectWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_->viewport()) {
    // Which button moved the current cell: the grid tells only that it moved.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
      // Recorded before the view handles the press, so the currentChanged and pressed handlers see
      // the button; a release resets it to none.
      pressed_ = static_cast<QMouseEvent*>(event)->button();
    } else if (event->type() == QEvent::MouseButtonRelease) {
      pressed_ = Qt::NoButton;
    }
    // Returns false so the grid still gets every mouse event.
    return false;
  }
  if (watched == rename_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    renaming_ = -1;  // Esc leaves the name as it was
    rename_->hide();
    grid_->setFocus();
    // Returning true stops Escape here, so it does not reach keyPressEvent and hide the window.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace pw::gui
