/*
 * Builds the bank organiser window, where a source list loaded from a file and a destination list
 * being assembled sit side by side. Each list has a name box and a Rename button above it. The
 * window owns a BankOrganizer that holds both lists, and every action passes through that object.
 * After any change, refresh() reads the caption, the source path and both line lists back from it.
 * Drag and drop, the menus and the rename keys all follow this pattern: change the organiser
 * first, then refresh. An event filter on both list viewports shows the name being dragged in the
 * status bar.
 */
#include "gui/organise/organizer_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "gui/app/qt_user_interface.h"
#include "gui/performance/note_input.h"
#include "gui/shell/window_names.h"
#include "gui/widgets/bank_grid.h"
#include "gui/widgets/qt_text.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// Creates a menu action and gives it an object name, so it can be found later with findChild.
QAction* addItem(QMenu* menu, const QString& text, const QString& name) {
  QAction* action = menu->addAction(text);
  action->setObjectName(name);
  return action;
}

}  // namespace

OrganizerWindow::OrganizerWindow(Shell shell, QWidget* parent)
    : QWidget(parent, Qt::Window), shell_(shell), organizer_(std::make_unique<BankOrganizer>(shell.session)) {
  setObjectName(windows::Organizer);
  menuBar_ = new QMenuBar(this);
  menuBar_->setObjectName(QStringLiteral("Menus"));
  menuBar_->setNativeMenuBar(false);

  source_ = makeList(QStringLiteral("List1"), QStringLiteral("Source Bank"));
  destination_ = makeList(QStringLiteral("List2"), QStringLiteral("Destination Bank"));
  const auto nameBox = [this](const QString& name, const QString& caption) {
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->setToolTip(QStringLiteral("Rename"));
    box->setAccessibleName(caption);
    // Limits typing to the length of an effects description, so a rename cannot be longer than a
    // name slot.
    box->setMaxLength(static_cast<int>(EffectsDescriptionLength));
    return box;
  };
  sourceName_ = nameBox(QStringLiteral("Text1"), QStringLiteral("Source name"));
  destinationName_ = nameBox(QStringLiteral("Text2"), QStringLiteral("Destination name"));
  // The button click and Return in the paired box both call rename for the same side. The tip is
  // also used as the box's accessible description.
  const auto renameKey = [this](const QString& name, const QString& tip, QLineEdit* buddy, Side side) {
    auto* button = new QPushButton(QStringLiteral("Rename"), this);
    button->setObjectName(name);
    button->setToolTip(tip);
    buddy->setAccessibleDescription(tip);
    connect(button, &QPushButton::clicked, this, [this, side] { rename(side); });
    connect(buddy, &QLineEdit::returnPressed, this, [this, side] { rename(side); });
    return button;
  };
  sourceRename_ = renameKey(QStringLiteral("Command1"), QStringLiteral("Rename!"), sourceName_, Side::Source);
  destinationRename_ =
      renameKey(QStringLiteral("Command2"), QStringLiteral("Rename"), destinationName_, Side::Destination);

  dragPanel_ = new QLabel(this);
  dragPanel_->setObjectName(QStringLiteral("StatusBar1_0"));
  dragPanel_->setFrameShape(QFrame::StyledPanel);
  dragPanel_->setMinimumWidth(120);
  pathPanel_ = new QLabel(this);
  pathPanel_->setObjectName(QStringLiteral("StatusBar1_1"));
  pathPanel_->setFrameShape(QFrame::StyledPanel);
  auto* exit = new QToolButton(this);
  exit->setObjectName(QStringLiteral("StatusBar1_Exit"));
  exit->setText(QStringLiteral("Exit"));
  exit->setAutoRaise(true);
  connect(exit, &QToolButton::clicked, this, &QWidget::close);

  auto* grid = new QGridLayout;
  grid->addWidget(sourceName_, 0, 0);
  grid->addWidget(sourceRename_, 0, 1);
  grid->addWidget(destinationName_, 0, 2);
  grid->addWidget(destinationRename_, 0, 3);
  // Row 0 holds the source box and button in columns 0–1 and the destination pair in columns 2–3.
  // Row 1 puts each list across the two columns above it.
  grid->addWidget(source_, 1, 0, 1, 2);
  grid->addWidget(destination_, 1, 2, 1, 2);
  auto* bar = new QHBoxLayout;
  bar->addWidget(dragPanel_);
  bar->addWidget(pathPanel_, 1);
  bar->addWidget(exit);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 4);
  layout->setMenuBar(menuBar_);
  layout->addLayout(grid, 1);
  layout->addLayout(bar);
  buildMenus();

  // Files can only be dropped on the source list. Only the first URL is used, and only when it is
  // a local file. The drop target row is ignored.
  connect(source_->rows(), &BankGridModel::filesDropped, this, [this](const QList<QUrl>& files, int) {
    if (files.isEmpty() || !files.first().isLocalFile()) return;
    organizer_->Open_Dropped(files.first().toLocalFile().toStdString());
    refresh();
  });
  // Drags inside a list and drags between lists both arrive as itemsDropped on the receiving list.
  // The sender is identified by the grid name, which makeList sets to the object name. Only the
  // first dragged item is moved.
  for (const Side side : {Side::Source, Side::Destination}) {
    connect(list(side)->rows(), &BankGridModel::itemsDropped, this,
            [this, side](const QString& from, const QList<int>& items, int target) {
              if (items.isEmpty()) return;
              // Any sender name other than the source list's counts as the destination.
              const Side origin = from == source_->objectName() ? Side::Source : Side::Destination;
              dropLine(origin, side, items.first(), target);
            });
    // Selecting a line copies its name part into that side's rename box, ready to edit.
    connect(list(side), &BankGrid::currentItemChanged, this, [this, side](int) { showNamePart(side); });
  }
  // Only the destination list has the Delete, Clear and Fill context menu. The click point is
  // mapped from the viewport to global coordinates for the popup.
  destination_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(destination_, &QWidget::customContextMenuRequested, this,
          [this](QPoint at) { popup_->popup(destination_->viewport()->mapToGlobal(at)); });
  // Both lists pass keys to the shared note input, so notes can be played while a list has focus.
  shell_.noteInput.attach(source_);
  shell_.noteInput.attach(destination_);
  refresh();
  resize(640, 520);
}

OrganizerWindow::~OrganizerWindow() = default;

// Sets the grid name to the object name because the drop handler identifies the sender by it. Each
// list has one unsorted column with single selection. The slot column and the header are hidden,
// and drops default to copy. The window filters the viewport's mouse events for the drag panel.
BankGrid* OrganizerWindow::makeList(const QString& name, const QString& tip) {
  auto* grid = new BankGrid(this);
  grid->setObjectName(name);
  grid->setGridName(name);
  grid->setToolTip(tip);
  grid->setAccessibleName(tip);
  grid->setSortable(false);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setDragDropMode(QAbstractItemView::DragDrop);
  grid->setDefaultDropAction(Qt::CopyAction);
  grid->rows()->setHeaders(QString(), tip);
  grid->setColumnHidden(BankGridModel::SlotColumn, true);
  grid->horizontalHeader()->hide();
  grid->viewport()->installEventFilter(this);
  return grid;
}

void OrganizerWindow::buildMenus() {
  QMenu* file = menuBar_->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  const struct {
    const char* text;
    const char* name;
    DumpKind kind;
  } opens[] = {{"Open QS PROGRAM Bank/Library", "mnuOpenPrograms", DumpKind::Program},
               {"Open QS MIX Bank/Library", "mnuOpenMixes", DumpKind::Mix},
               {"Open QS EFFECT Library", "mnuOpenEffects", DumpKind::Effects}};
  // Each File-menu open action captures its DumpKind by value. The organiser opens the file for
  // that kind, then the lists are refreshed.
  for (const auto& o : opens) {
    QAction* open = addItem(file, QString::fromLatin1(o.text), QString::fromLatin1(o.name));
    const DumpKind kind = o.kind;
    connect(open, &QAction::triggered, this, [this, kind] {
      organizer_->Open_File(kind);
      refresh();
    });
  }
  file->addSeparator();
  QAction* saveSource = addItem(file, QStringLiteral("Save Source Bank As..."), QStringLiteral("mnuSaveSource"));
  QAction* saveDestination =
      addItem(file, QStringLiteral("Save Destination Bank As..."), QStringLiteral("mnuSaveDestination"));
  file->addSeparator();
  QAction* exit = addItem(file, QStringLiteral("E&xit"), QStringLiteral("mnuExit"));
  connect(saveSource, &QAction::triggered, this, [this] { organizer_->Save(Side::Source); });
  connect(saveDestination, &QAction::triggered, this, [this] { organizer_->Save(Side::Destination); });
  connect(exit, &QAction::triggered, this, &QWidget::close);
  // Save enablement is worked out each time the File menu opens: a side can be saved only when its
  // list has items.
  connect(file, &QMenu::aboutToShow, this, [this, saveSource, saveDestination] {
    saveSource->setEnabled(!organizer_->items(Side::Source).empty());
    saveDestination->setEnabled(!organizer_->items(Side::Destination).empty());
  });

  QMenu* midi = menuBar_->addMenu(QStringLiteral("&Midi"));
  midi->setObjectName(QStringLiteral("mnuMidi"));
  audition_ = addItem(midi, QString(), QStringLiteral("mnuDump"));
  connect(audition_, &QAction::triggered, this, [this] { organizer_->Audition(selectedLine(Side::Source)); });
  // The audition caption and enabled state follow the selected source line each time the Midi menu
  // opens. With nothing selected the line is -1, so the action is disabled.
  connect(midi, &QMenu::aboutToShow, this, [this] {
    const int line = selectedLine(Side::Source);
    audition_->setText(qText(organizer_->auditionCaption(line)));
    audition_->setEnabled(line >= 0);
  });

  popup_ = new QMenu(this);
  popup_->setObjectName(QStringLiteral("mnuDestination"));
  QAction* remove = addItem(popup_, QStringLiteral("&Delete"), QStringLiteral("mnuDelete"));
  QAction* clear = addItem(popup_, QStringLiteral("Clear Bank"), QStringLiteral("mnuClear"));
  QAction* fill = addItem(popup_, QStringLiteral("Fill with Blanks"), QStringLiteral("mnuFill"));
  connect(remove, &QAction::triggered, this, [this] {
    organizer_->Delete(selectedLine(Side::Destination));
    refresh();
  });
  connect(clear, &QAction::triggered, this, [this] {
    organizer_->Clear_Destination();
    refresh();
  });
  connect(fill, &QAction::triggered, this, [this] {
    organizer_->Fill_WithBlanks();
    refresh();
  });
  // Delete is available only while a destination line is selected.
  connect(popup_, &QMenu::aboutToShow, this, [this, remove] { remove->setEnabled(selectedLine(Side::Destination) >= 0); });
}

int OrganizerWindow::selectedLine(Side side) const { return list(side)->currentItem(); }

void OrganizerWindow::fillList(Side side) {
  const std::vector<std::string> lines = organizer_->lines(side);
  std::vector<SlotRow> rows;
  rows.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i)
    rows.push_back({.item = static_cast<int>(i), .slot = QString::number(i), .name = qText(lines[i]), .details = {}});
  const int current = selectedLine(side);
  list(side)->rows()->setRows(std::move(rows));
  if (current >= 0) list(side)->selectItem(std::min(current, static_cast<int>(lines.size()) - 1));
}

// Reloads everything that depends on the organiser: the title, the source file path in the status
// panel, and both lists.
void OrganizerWindow::refresh() {
  setWindowTitle(qText(organizer_->caption()));
  pathPanel_->setText(qText(organizer_->sourcePath().string()));
  fillList(Side::Source);
  fillList(Side::Destination);
}

void OrganizerWindow::showNamePart(Side side) {
  renameBox(side)->setText(qText(organizer_->namePart(side, selectedLine(side))));
}

// Renames the selected line to the box text. Only a successful rename refreshes and then reselects
// the renamed line. A refused rename leaves the lists as they are.
void OrganizerWindow::rename(Side side) {
  const int line = selectedLine(side);
  if (organizer_->Rename(side, line, renameBox(side)->text().toStdString())) {
    refresh();
    list(side)->selectItem(line);
  }
}

void OrganizerWindow::dropLine(Side from, Side to, int line, int target) {
  const int last = static_cast<int>(organizer_->items(to).size()) - 1;
  // Source to destination appends the line, and the target row is not used. Within one list, two
  // lines are exchanged. Destination to source changes nothing, but still clears the panel and
  // refreshes.
  if (from == Side::Source && to == Side::Destination) {
    organizer_->Append_ToDestination(line);
  } else if (from == to) {
    organizer_->Exchange(to, line, target < 0 ? last : target);
  }
  dragPanel_->clear();
  refresh();
  // Shows the name part of whatever line is now selected on the receiving side.
  showNamePart(to);
}

void OrganizerWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  // Keys typed into a name box, or held with Ctrl, are never taken as notes. Otherwise the note
  // input may consume the key before normal handling.
  const bool typing = sourceName_->hasFocus() || destinationName_->hasFocus();
  if (!typing && !(event->modifiers() & Qt::ControlModifier) && shell_.noteInput.Key_Down(*event)) return;
  QWidget::keyPressEvent(event);
}

void OrganizerWindow::closeEvent(QCloseEvent* event) {
  // Closing discards both lists without a question.
  organizer_ = std::make_unique<BankOrganizer>(shell_.session);
  // Refreshes from the new, empty organiser, so the widgets match it when the window is shown
  // again.
  refresh();
  QWidget::closeEvent(event);
}

// Watches only the two list viewports. A press over a line shows that line's name part, plus a
// trailing space, in the drag panel. A release or drop clears it. It always returns false, so the
// grids still receive every event.
bool OrganizerWindow::eventFilter(QObject* watched, QEvent* event) {
  for (const Side side : {Side::Source, Side::Destination}) {
    if (watched != list(side)->viewport()) continue;
    if (event->type() == QEvent::MouseButtonPress) {
      const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      // The view row is mapped back to an organiser line. A negative result means no line is under
      // the cursor, and the panel is left unchanged.
      const int line = list(side)->rows()->itemAt(list(side)->indexAt(at).row());
      if (line >= 0) dragPanel_->setText(qText(organizer_->namePart(side, line)) + QLatin1Char(' '));
    } else if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::Drop) {
      dragPanel_->clear();
    }
  }
  return false;
}

}  // namespace pw::gui
