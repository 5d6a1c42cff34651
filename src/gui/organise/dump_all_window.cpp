/*
 * Builds and drives the dump-all window: three BankGrid lists for the program, effects and mix
 * banks, a File menu, one menu per bank, a toolbar and a status label, over a DumpAllManager the
 * window owns. Commands that change the lists go through run, which calls the manager and then
 * refresh, so the grids are refilled from the manager's lines and the menu and toolbar enabling
 * follows its state; commands that only save or send call the manager directly. The event filter
 * on each grid viewport records the source widget of a drag so that, when the grid model emits
 * itemsDropped, dropItems can tell a move within a list from a copy out of another list or a bank
 * window.
 */
#include "gui/organise/dump_all_window.h"

#include <QDropEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <utility>

#include "gui/app/qt_user_interface.h"
#include "gui/banks/bank_select_window.h"
#include "gui/performance/note_input.h"
#include "gui/seek/seek_windows.h"
#include "gui/shell/toolbar_icons.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/widgets/bank_grid.h"
#include "gui/widgets/qt_text.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// This order is the order of lists_, saveBank_, dumpBank_ and the frame captions; indexOf must
// return the same positions.
constexpr std::array<DumpKind, 3> ListKinds{DumpKind::Program, DumpKind::Effects, DumpKind::Mix};

// Program, and any kind not listed here, map to 0.
std::size_t indexOf(DumpKind kind) {
  switch (kind) {
    case DumpKind::Effects: return 1;
    case DumpKind::Mix: return 2;
    default: return 0;
  }
}

// A shortcut is scoped to the window, so Ctrl+O and Ctrl+S act only while this window is active.
QAction* addItem(QMenu* menu, const QString& text, const QString& name, const QKeySequence& keys = {}) {
  QAction* action = menu->addAction(text);
  action->setObjectName(name);
  if (!keys.isEmpty()) {
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
  }
  return action;
}

}  // namespace

// A non-native menu bar is drawn inside the window, where the layout places it above the toolbar.
DumpAllWindow::DumpAllWindow(Shell shell, QWidget* parent)
    : QWidget(parent, Qt::Window), shell_(shell), manager_(std::make_unique<DumpAllManager>(shell.session)) {
  setObjectName(windows::DumpAll);
  setWindowTitle(QStringLiteral("QS Dump ALL Sysex Manager"));

  menuBar_ = new QMenuBar(this);
  menuBar_->setObjectName(QStringLiteral("Menus"));
  menuBar_->setNativeMenuBar(false);
  toolBar_ = new QToolBar(this);
  toolBar_->setObjectName(QStringLiteral("Toolbar1"));

  auto* frames = new QHBoxLayout;
  const std::array<QString, 3> captions{QStringLiteral("Program Bank"), QStringLiteral("Effect Bank"),
                                        QStringLiteral("Mix Bank")};
  // List i+1 sits in frame i+1; its name is both object name and grid name, the name gridNamed
  // matches against. Sorting is off and the slot column and header are hidden, so a list shows
  // only names in slot order. The viewport's event filter feeds dropSource_ and the status label.
  for (std::size_t i = 0; i < ListKinds.size(); ++i) {
    auto* frame = new QGroupBox(captions[i], this);
    frame->setObjectName(QStringLiteral("Frame%1").arg(i + 1));
    auto* grid = new BankGrid(frame);
    const QString name = QStringLiteral("List%1").arg(i + 1);
    grid->setObjectName(name);
    grid->setGridName(name);
    grid->setAccessibleName(captions[i]);
    grid->setSortable(false);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->setDragDropMode(QAbstractItemView::DragDrop);
    grid->setDefaultDropAction(Qt::CopyAction);
    grid->rows()->setHeaders(QString(), captions[i]);
    grid->setColumnHidden(BankGridModel::SlotColumn, true);
    grid->horizontalHeader()->hide();
    grid->viewport()->installEventFilter(this);
    auto* box = new QVBoxLayout(frame);
    box->setContentsMargins(4, 4, 4, 4);
    box->addWidget(grid);
    frames->addWidget(frame);
    lists_[i] = grid;
    const DumpKind kind = ListKinds[i];
    // Only a local file is taken; the drop's target row is ignored.
    connect(grid->rows(), &BankGridModel::filesDropped, this, [this, kind](const QList<QUrl>& files, int) {
      // The first dropped file only.
      if (files.isEmpty() || !files.first().isLocalFile()) return;
      run([&] { manager_->Drop_File(kind, files.first().toLocalFile().toStdString()); });
    });
    connect(grid->rows(), &BankGridModel::itemsDropped, this,
            [this, kind](const QString& source, const QList<int>& items, int target) {
              // std::exchange takes the recorded source and clears it, so it cannot apply to a
              // later drop; with none recorded, the grid name the drag carries is looked up
              // instead.
              QObject* dragged = std::exchange(dropSource_, nullptr);
              dropItems(dragged != nullptr ? qobject_cast<QWidget*>(dragged) : gridNamed(source), kind, items, target);
            });
    shell_.noteInput.attach(grid);
  }
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("StatusBar1"));
  status_->setFrameShape(QFrame::StyledPanel);
  status_->setAccessibleName(QStringLiteral("List file"));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 4);
  layout->setSpacing(3);
  layout->setMenuBar(menuBar_);
  layout->addWidget(toolBar_);
  layout->addLayout(frames, 1);
  layout->addWidget(status_);
  buildMenus();
  buildToolBar();
  // Refreshes only when the manager reports that the receive it was waiting for has finished.
  connect(&shell_.ui, &QtUserInterface::coreEvent, this, [this](CoreEvent event) {
    if (event == CoreEvent::PoolFinished && manager_->Receive_Finished()) refresh();
  });
  // Must come after buildMenus and buildToolBar: refreshEnabling dereferences saveBank_,
  // dumpBank_, saveKey_ and the other actions, which are null until then.
  refresh();
  resize(760, 520);
}

DumpAllWindow::~DumpAllWindow() = default;

BankGrid* DumpAllWindow::list(DumpKind kind) const { return lists_[indexOf(kind)]; }

// The operation runs before refresh returns, which is why callers can capture locals by reference.
template <typename Op>
void DumpAllWindow::run(Op op) {
  op();
  refresh();
}

void DumpAllWindow::buildMenus() {
  QMenu* file = menuBar_->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  QAction* open = addItem(file, QStringLiteral("&Open Dump All Sysex File"), QStringLiteral("mnuOpen"),
                          QKeySequence(Qt::CTRL | Qt::Key_O));
  QAction* search = addItem(file, QStringLiteral("Search..."), QStringLiteral("mnuSearch"));
  saveAll_ = addItem(file, QStringLiteral("&Save Dump All Sysex File"), QStringLiteral("mnuSave"),
                     QKeySequence(Qt::CTRL | Qt::Key_S));
  QAction* user = addItem(file, QStringLiteral("Load from &USER Banks"), QStringLiteral("mnuUserBanks"));
  sendAll_ = addItem(file, QStringLiteral("Send DumpAll to QS"), QStringLiteral("mnuSendAll"));
  QAction* receive = addItem(file, QStringLiteral("Receive DumpAll from QS"), QStringLiteral("mnuReceiveAll"));
  QAction* global = addItem(file, QStringLiteral("Load Global Data from File"), QStringLiteral("mnuGlobal"));
  file->addSeparator();
  // "Esc" is only part of the caption; the action has no shortcut, and Escape is handled in
  // keyPressEvent.
  QAction* exit = addItem(file, QStringLiteral("E&xit                     Esc"), QStringLiteral("mnuExit"));
  connect(open, &QAction::triggered, this, [this] { run([this] { manager_->Open_DumpAllFile(); }); });
  connect(search, &QAction::triggered, this, [this] { openSeek(shell_, SeekKind::DumpAll); });
  connect(saveAll_, &QAction::triggered, this, [this] { manager_->Save_DumpAllFile(); });
  connect(user, &QAction::triggered, this, [this] { run([this] { manager_->Load_FromUserBanks(); }); });
  connect(sendAll_, &QAction::triggered, this, [this] { manager_->Send_DumpAll(); });
  connect(receive, &QAction::triggered, this, [this] { manager_->Receive_DumpAll(); });
  connect(global, &QAction::triggered, this, [this] { manager_->Load_Global_Data(); });
  connect(exit, &QAction::triggered, this, &QWidget::close);
  // Enabling is recomputed each time the menu opens; Search depends on whether the shell can open
  // the seek window.
  connect(file, &QMenu::aboutToShow, this, [this, search] {
    saveAll_->setEnabled(manager_->noneEmpty());
    sendAll_->setEnabled(manager_->noneEmpty());
    search->setEnabled(shell_.windows.canOpen(windows::Seek));
  });
  buildBankMenu(DumpKind::Program, QStringLiteral("&Program Bank"), "mnuProgramBank");
  buildBankMenu(DumpKind::Effects, QStringLiteral("F&X Bank"), "mnuFxBank");
  buildBankMenu(DumpKind::Mix, QStringLiteral("&Mix Bank"), "mnuMixBank");
}

// Action names add a suffix to the prefix, e.g. "mnuProgramBankUser"; the save and dump actions
// are stored at indexOf(kind) for refreshEnabling.
void DumpAllWindow::buildBankMenu(DumpKind kind, const QString& title, const char* name) {
  const QString prefix = QString::fromLatin1(name);
  QMenu* menu = menuBar_->addMenu(title);
  menu->setObjectName(prefix);
  QAction* user = addItem(menu, QStringLiteral("Load from &USER Bank"), prefix + QStringLiteral("User"));
  QAction* load = addItem(menu, QStringLiteral("&Load Bank from File"), prefix + QStringLiteral("Load"));
  QAction* save = addItem(menu, QStringLiteral("&Save As Bank"), prefix + QStringLiteral("Save"));
  QAction* dump = addItem(menu, QStringLiteral("&Dump To QS"), prefix + QStringLiteral("Dump"));
  connect(user, &QAction::triggered, this, [this, kind] { run([this, kind] { manager_->Load_FromUserBank(kind); }); });
  connect(load, &QAction::triggered, this, [this, kind] { run([this, kind] { manager_->Load_BankFile(kind); }); });
  connect(save, &QAction::triggered, this, [this, kind] { manager_->Save_Bank(kind); });
  connect(dump, &QAction::triggered, this, [this, kind] { manager_->Send_Bank(kind); });
  saveBank_[indexOf(kind)] = save;
  dumpBank_[indexOf(kind)] = dump;
}

void DumpAllWindow::buildToolBar() {
  // The name picks the icon and becomes the action's object name.
  const auto key = [this](const QString& name, const QString& tip) {
    QAction* action = toolBar_->addAction(toolbarIcon(name), tip);
    action->setObjectName(name);
    action->setToolTip(tip);
    return action;
  };
  QAction* open = key(QStringLiteral("openfile"), QStringLiteral("Open"));
  saveKey_ = key(QStringLiteral("savefile"), QStringLiteral("Save"));
  QAction* receive = key(QStringLiteral("receive"), QStringLiteral("Receive DumpAll from QS"));
  transmitKey_ = key(QStringLiteral("transmit"), QStringLiteral("Send DumpAll to QS"));
  QAction* midi = key(QStringLiteral("midiset"), QStringLiteral("Editor's Midi Setup and Test"));
  connect(open, &QAction::triggered, this, [this] { run([this] { manager_->Open_DumpAllFile(); }); });
  connect(saveKey_, &QAction::triggered, this, [this] { manager_->Save_DumpAllFile(); });
  connect(receive, &QAction::triggered, this, [this] { manager_->Receive_DumpAll(); });
  connect(transmitKey_, &QAction::triggered, this, [this] { manager_->Send_DumpAll(); });
  connect(midi, &QAction::triggered, this, [this] { shell_.windows.open(windows::MidiSetup); });
}

void DumpAllWindow::fillList(DumpKind kind) {
  const std::vector<std::string>& lines = manager_->lines(kind);
  std::vector<SlotRow> rows;
  rows.reserve(lines.size());
  for (std::size_t s = 0; s < lines.size(); ++s)
    rows.push_back({.item = static_cast<int>(s), .slot = QString::number(s), .name = qText(lines[s]), .details = {}});
  list(kind)->rows()->setRows(std::move(rows));
}

void DumpAllWindow::refresh() {
  for (const DumpKind kind : ListKinds) fillList(kind);
  refreshEnabling();
}

// Each bank's save and dump need that bank complete, the toolbar's save and transmit need
// allComplete, while the File menu's save-all and send-all need only noneEmpty, so menu and
// toolbar can be enabled differently.
void DumpAllWindow::refreshEnabling() {
  for (const DumpKind kind : ListKinds) {
    saveBank_[indexOf(kind)]->setEnabled(manager_->bankComplete(kind));
    dumpBank_[indexOf(kind)]->setEnabled(manager_->bankComplete(kind));
  }
  saveKey_->setEnabled(manager_->allComplete());
  transmitKey_->setEnabled(manager_->allComplete());
  saveAll_->setEnabled(manager_->noneEmpty());
  sendAll_->setEnabled(manager_->noneEmpty());
}

// A source that is one of these lists moves slots within the same list or copies from UserBank
// into another; otherwise, a source whose top-level window is a BankSelectWindow copies from the
// bank it shows, with its kind. A null or any other source does nothing.
void DumpAllWindow::dropItems(QWidget* sourceGrid, DumpKind list, const QList<int>& items, int target) {
  const std::vector<int> slots(items.begin(), items.end());
  for (const DumpKind kind : ListKinds) {
    if (sourceGrid != nullptr && sourceGrid == this->list(kind)) {
      if (kind == list)
        run([&] { manager_->Move_Slots(list, slots, target); });
      else
        run([&] { manager_->Copy_FromBank(list, kind, UserBank, slots, target); });  // refused: another kind
      return;
    }
  }
  // qobject_cast yields null when the window is not a BankSelectWindow, which ends the drop.
  auto* bankWindow = sourceGrid != nullptr ? qobject_cast<BankSelectWindow*>(sourceGrid->window()) : nullptr;
  if (bankWindow == nullptr) return;
  run([&] { manager_->Copy_FromBank(list, bankWindow->select().kind(), bankWindow->shownBank(), slots, target); });
}

QWidget* DumpAllWindow::gridNamed(const QString& name) const {
  // A drop that does not say which widget it came from (another process's drag) is known by the grid name it
  // carries: one of these lists first, then the bank windows.
  for (const DumpKind kind : ListKinds) {
    if (list(kind)->objectName() == name) return list(kind);
  }
  // existing returns only windows already created, so a bank window never opened is skipped.
  for (const QString& window : {windows::ProgramSelect, windows::MixSelect, windows::EffectsSelect}) {
    auto* bankWindow = qobject_cast<BankSelectWindow*>(shell_.windows.existing(window));
    if (bankWindow != nullptr && bankWindow->grid()->objectName() == name) return bankWindow->grid();
  }
  return nullptr;
}

// Converts the path, loads it through the manager and refreshes the lists.
void DumpAllWindow::PRE_LOAD_ALL(const QString& path) {
  run([&] { manager_->PRE_LOAD_ALL(path.toStdString()); });
}

// Escape closes; a key without Ctrl is offered to note input first and stops there if taken,
// leaving Ctrl combinations to the shortcuts.
void DumpAllWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  if (!(event->modifiers() & Qt::ControlModifier) && shell_.noteInput.Key_Down(*event)) return;
  QWidget::keyPressEvent(event);
}

// A spontaneous show comes from the window system, such as restoring a minimised window.
void DumpAllWindow::showEvent(QShowEvent* event) {
  // The manager and the bank windows would otherwise both feed the transmit and receive windows. Only opening
  // closes them, not every activation, so items can still be dragged in from a bank window opened afterwards.
  if (!event->spontaneous())
    shell_.windows.hideAll({windows::ProgramSelect, windows::MixSelect, windows::EffectsSelect});
  QWidget::showEvent(event);
}

// A press on a list shows that list's file in the status label and rechecks the enabling.
// DragEnter and Drop reach this filter before the viewport handles them, so the source is recorded
// before the model emits itemsDropped. Returning false lets the grid handle every event as usual.
bool DumpAllWindow::eventFilter(QObject* watched, QEvent* event) {
  for (const DumpKind kind : ListKinds) {
    BankGrid* grid = list(kind);
    if (watched != grid->viewport()) continue;
    if (event->type() == QEvent::MouseButtonPress) {
      status_->setText(QStringLiteral(" ") + qText(manager_->fileName(kind)));
      refreshEnabling();
    } else if (event->type() == QEvent::Drop || event->type() == QEvent::DragEnter) {
      // source() is null for a drag from another application, which leaves dropSource_ null and
      // makes the itemsDropped handler fall back to gridNamed.
      dropSource_ = static_cast<QDropEvent*>(event)->source();
    }
  }
  return false;
}

}  // namespace pw::gui
