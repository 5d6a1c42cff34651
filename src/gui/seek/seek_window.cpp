/*
 * A modal dialog that searches a folder tree for files matching a chosen criterion. It then adds
 * the chosen results to a library, or opens the current one in the DumpAll window. The search is a
 * FolderSeek driven by a zero-interval timer: each runSteps turn calls Step for up to about 15 ms,
 * then copies the entries found and the folders skipped since the previous turn into the lists. A
 * stacked widget shows either the criteria pane (index 0) or the results pane (index 1). seek_
 * exists from startSearch until finishSearch, and Search/Reset and Exit/Cancel change their labels
 * to match.
 */
#include "gui/seek/seek_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/widgets/qt_text.h"
#include "session/library_additions.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// How long one turn of the search may hold the event loop before the window answers again.
constexpr int kStepBudgetMs = 15;

// Every kind not listed, DumpAll among them, maps to Programs. add returns before calling this for
// DumpAll.
LibraryKind libraryOf(SeekKind kind) {
  switch (kind) {
    case SeekKind::Mixes: return LibraryKind::Mixes;
    case SeekKind::Effects: return LibraryKind::Effects;
    case SeekKind::Sounds: return LibraryKind::Sounds;
    default: return LibraryKind::Programs;
  }
}

QString pathText(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

}  // namespace

// lister_ is listDiskFolder, and it is handed to each FolderSeek that startSearch builds.
SeekWindow::SeekWindow(Shell shell, QWidget* parent) : QDialog(parent), shell_(shell), lister_(listDiskFolder) {
  setObjectName(windows::Seek);
  setWindowTitle(QStringLiteral("Seek"));
  setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  // With interval 0 the timer fires whenever the event loop is idle. Turns then run back to back
  // while input is still handled between them.
  steps_.setInterval(0);
  connect(&steps_, &QTimer::timeout, this, &SeekWindow::runSteps);

  // ---- Criteria pane.
  auto* criteriaPane = new QWidget(this);
  criteriaPane->setObjectName(QStringLiteral("CriteriaPane"));
  auto* criteriaCaption = new QLabel(QStringLiteral("Search &Criteria:"), criteriaPane);
  criteriaCaption->setObjectName(QStringLiteral("txtSearchSpec_caption"));
  criteria_ = new QComboBox(criteriaPane);
  criteria_->setObjectName(QStringLiteral("txtSearchSpec"));
  criteria_->setEditable(false);
  criteria_->setAccessibleName(QStringLiteral("Search Criteria:"));
  criteriaCaption->setBuddy(criteria_);
  connect(criteria_, &QComboBox::currentIndexChanged, this, &SeekWindow::chooseCriteria);
  auto* folderCaption = new QLabel(QStringLiteral("&Folder:"), criteriaPane);
  folderCaption->setObjectName(QStringLiteral("dirPath_caption"));
  folderEdit_ = new QLineEdit(criteriaPane);
  folderEdit_->setObjectName(QStringLiteral("dirPath"));
  folderEdit_->setAccessibleName(QStringLiteral("Folder"));
  folderCaption->setBuddy(folderEdit_);
  // Shows only directories, rooted at the filesystem root so that any folder can be picked.
  folders_ = new QFileSystemModel(this);
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  folders_->setRootPath(QDir::rootPath());
  folderTree_ = new QTreeView(criteriaPane);
  folderTree_->setObjectName(QStringLiteral("dirList"));
  folderTree_->setAccessibleName(QStringLiteral("Folders"));
  folderTree_->setModel(folders_);
  // Keeps only the name column; size, type and date are hidden.
  for (int column = 1; column < folders_->columnCount(); ++column) folderTree_->hideColumn(column);
  folderTree_->header()->hide();
  // Picking a folder in the tree writes its path into the edit. Finishing an edit goes the other
  // way through setFolder, which selects the folder in the tree.
  connect(folderTree_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
    if (index.isValid()) folderEdit_->setText(folders_->filePath(index));
  });
  connect(folderEdit_, &QLineEdit::editingFinished, this, [this] { setFolder(folderEdit_->text()); });
  auto* criteriaLayout = new QGridLayout(criteriaPane);
  criteriaLayout->addWidget(criteriaCaption, 0, 0);
  criteriaLayout->addWidget(criteria_, 0, 1);
  criteriaLayout->addWidget(folderCaption, 1, 0);
  criteriaLayout->addWidget(folderEdit_, 1, 1);
  criteriaLayout->addWidget(folderTree_, 2, 0, 1, 2);
  criteriaLayout->setRowStretch(2, 1);

  // ---- Results pane.
  auto* resultsPane = new QWidget(this);
  resultsPane->setObjectName(QStringLiteral("ResultsPane"));
  auto* countCaption = new QLabel(QStringLiteral("&Files Found:"), resultsPane);
  countCaption->setObjectName(QStringLiteral("lblCount_caption"));
  count_ = new QLabel(QStringLiteral("0"), resultsPane);
  count_->setObjectName(QStringLiteral("lblCount"));
  found_ = new QListWidget(resultsPane);
  found_->setObjectName(QStringLiteral("lstFoundFiles"));
  found_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  found_->setAccessibleName(QStringLiteral("Files Found:"));
  countCaption->setBuddy(found_);
  connect(found_, &QListWidget::currentItemChanged, this, &SeekWindow::foundChanged);
  connect(found_, &QListWidget::itemSelectionChanged, this, &SeekWindow::foundChanged);
  skippedCaption_ = new QLabel(QStringLiteral("Folders &skipped (cannot be read):"), resultsPane);
  skippedCaption_->setObjectName(QStringLiteral("lstSkipped_caption"));
  skipped_ = new QListWidget(resultsPane);
  skipped_->setObjectName(QStringLiteral("lstSkipped"));
  skipped_->setAccessibleName(QStringLiteral("Folders skipped (cannot be read):"));
  skippedCaption_->setBuddy(skipped_);
  // Caps the skipped list at about six text lines so it cannot crowd out the found list.
  skipped_->setMaximumHeight(6 * skipped_->fontMetrics().height());
  auto* countRow = new QHBoxLayout;
  countRow->addWidget(countCaption);
  countRow->addWidget(count_);
  countRow->addStretch(1);
  auto* resultsLayout = new QVBoxLayout(resultsPane);
  resultsLayout->addLayout(countRow);
  resultsLayout->addWidget(found_, 1);
  resultsLayout->addWidget(skippedCaption_);
  resultsLayout->addWidget(skipped_);

  panes_ = new QStackedWidget(this);
  panes_->addWidget(criteriaPane);
  panes_->addWidget(resultsPane);

  // ---- Status bar: the buttons and the status text.
  add_ = new QPushButton(QStringLiteral("&Add"), this);
  add_->setObjectName(QStringLiteral("CommAdd"));
  add_->setDefault(true);
  add_->setEnabled(false);
  connect(add_, &QPushButton::clicked, this, &SeekWindow::add);
  search_ = new QPushButton(QStringLiteral("&Search"), this);
  search_->setObjectName(QStringLiteral("cmdSearch"));
  search_->setAutoDefault(false);
  connect(search_, &QPushButton::clicked, this, &SeekWindow::searchOrReset);
  exit_ = new QPushButton(QStringLiteral("E&xit"), this);
  exit_->setObjectName(QStringLiteral("cmdExit"));
  exit_->setAutoDefault(false);
  connect(exit_, &QPushButton::clicked, this, &SeekWindow::exitOrCancel);
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("StatusText"));
  status_->setTextFormat(Qt::PlainText);
  status_->setMinimumWidth(200);
  // An ignored horizontal policy keeps long paths in the status text from widening the dialog.
  status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* bar = new QHBoxLayout;
  bar->addWidget(add_);
  bar->addWidget(search_);
  bar->addWidget(exit_);
  bar->addWidget(status_, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(panes_, 1);
  layout->addLayout(bar);
  setMinimumWidth(480);
  resize(560, 420);

  // The dialog starts on the current directory with the Programs criteria.
  setFolder(QDir::currentPath());
  openFor(SeekKind::Programs);
}

SeekWindow::~SeekWindow() = default;

// Ignored while a search runs. Signals are blocked while the list is refilled so chooseCriteria
// does not fire for each intermediate index; resetSearch then selects entry 0 and sets the title
// once.
void SeekWindow::openFor(SeekKind kind) {
  if (searching()) return;
  kind_ = kind;
  criteria_->blockSignals(true);
  criteria_->clear();
  for (const std::string& entry : seekCriteria(kind)) criteria_->addItem(qText(entry));
  criteria_->blockSignals(false);
  resetSearch();
  setWindowModality(Qt::ApplicationModal);
}

// The edit keeps the cleaned text even when the model has no index for it; the tree only follows
// folders it knows.
void SeekWindow::setFolder(const QString& folder) {
  const QString clean = QDir::cleanPath(folder);
  folderEdit_->setText(clean);
  const QModelIndex index = folders_->index(clean);
  if (index.isValid()) {
    folderTree_->setCurrentIndex(index);
    folderTree_->scrollTo(index);
  }
}

QString SeekWindow::folder() const { return folderEdit_->text(); }

void SeekWindow::chooseCriteria(int index) {
  // The combo box emits -1 when it is emptied.
  if (index < 0) return;
  setWindowTitle(QStringLiteral("Find: ") + criteria_->itemText(index));
}

void SeekWindow::searchOrReset() {
  if (searching()) return;
  // Index 1 means results are showing and the button reads Reset, so a press returns to the
  // criteria.
  if (panes_->currentIndex() == 1) {
    resetSearch();
  } else {
    startSearch();
  }
}

void SeekWindow::startSearch() {
  status_->setText(QStringLiteral(" Searching......"));
  panes_->setCurrentIndex(1);
  exit_->setText(QStringLiteral("Cancel"));
  search_->setEnabled(false);
  found_->clear();
  skipped_->clear();
  skippedCaption_->hide();
  skipped_->hide();
  count_->setText(QStringLiteral("0"));
  // The folder comes from the edit text, not the tree selection, and the pattern from the
  // criterion's text.
  seek_ = std::make_unique<FolderSeek>(std::filesystem::path(folder().toStdString()),
                                       seekPattern(criteria_->currentText().toStdString()), lister_);
  steps_.start();
}

void SeekWindow::runSteps() {
  if (!seek_) return;
  QElapsedTimer turn;
  turn.start();
  bool more = true;
  while (more && turn.elapsed() < kStepBudgetMs) more = seek_->Step();
  // What was found since the last turn, and the folders skipped.
  const auto& found = seek_->found();
  // found() and skipped() are read as lists that only grow. With 10 rows shown and 14 found,
  // entries 10..13 are appended.
  for (auto i = static_cast<std::size_t>(found_->count()); i < found.size(); ++i) found_->addItem(pathText(found[i]));
  for (auto i = static_cast<std::size_t>(skipped_->count()); i < seek_->skipped().size(); ++i) {
    const SkippedFolder& skipped = seek_->skipped()[i];
    skipped_->addItem(pathText(skipped.folder) + QStringLiteral(" (") + qText(skipped.reason) + QStringLiteral(")"));
  }
  skippedCaption_->setVisible(skipped_->count() > 0);
  skipped_->setVisible(skipped_->count() > 0);
  count_->setNum(found_->count());
  if (more) {
    status_->setText(QStringLiteral(" Searching...... ") + pathText(seek_->reading()));
  } else {
    finishSearch();
  }
}

void SeekWindow::finishSearch() {
  steps_.stop();
  // full is read before the reset, because resetting destroys the FolderSeek that holds it.
  const bool full = seek_ && seek_->full();
  seek_.reset();
  if (full) shell_.session.ui().Show_Message(std::string(SeekFullText));
  search_->setEnabled(true);
  search_->setText(QStringLiteral("&Reset"));
  search_->setFocus();
  exit_->setText(QStringLiteral("E&xit"));
  status_->setText(QStringLiteral(" %1 Files Found.").arg(found_->count()));
  // Re-evaluates Add and the date line for the selection made during the search.
  foundChanged();
}

void SeekWindow::resetSearch() {
  found_->clear();
  skipped_->clear();
  count_->setText(QStringLiteral("0"));
  // Returns to the criteria pane and reselects the first criterion, so a new search starts from
  // the same state as a freshly opened window.
  panes_->setCurrentIndex(0);
  search_->setText(QStringLiteral("&Search"));
  exit_->setText(QStringLiteral("E&xit"));
  add_->setEnabled(false);
  if (criteria_->count() > 0) {
    criteria_->setCurrentIndex(0);
    chooseCriteria(0);
  }
}

void SeekWindow::exitOrCancel() {
  // Clearing happens first, so Cancel also wipes the "Searching" text until the next turn rewrites
  // it.
  status_->clear();
  if (seek_) {
    // No further folder is entered; the entries found so far stay, and the next turn ends the search as it
    // ends when every folder has been read. (Pressed while a folder is being read, the turn in progress ends it.)
    seek_->Cancel();
    return;
  }
  close();
}

bool SeekWindow::canAdd() const {
  // DumpAll results can be added only when the registry allows opening a file in DumpAll; every
  // other kind always can.
  if (kind_ == SeekKind::DumpAll) return shell_.windows.canOpenFile(windows::DumpAll);
  return true;
}

void SeekWindow::foundChanged() {
  QListWidgetItem* current = found_->currentItem();
  // With extended selection the current item can be unselected, for example after a Ctrl-click,
  // and then Add stays off.
  const bool chosen = !searching() && current != nullptr && current->isSelected();
  add_->setEnabled(chosen && canAdd());
  if (!chosen) return;
  const QDateTime modified = QFileInfo(current->text()).lastModified();
  if (modified.isValid())
    status_->setText(QStringLiteral("Date: ") + modified.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

void SeekWindow::add() {
  if (!canAdd()) return;
  if (kind_ == SeekKind::DumpAll) {
    // DumpAll opens only the current item, while other kinds take every selected row.
    if (QListWidgetItem* current = found_->currentItem()) shell_.windows.openFile(windows::DumpAll, current->text());
    return;
  }
  int added = 0;
  for (int row = 0; row < found_->count(); ++row) {
    QListWidgetItem* item = found_->item(row);
    if (!item->isSelected()) continue;
    // A library window that is loaded lists them itself; otherwise they go into its list of files, which it reads
    // when it loads. A file the library does not take is left out without a message.
    if (Add_ToLibraryList(shell_.session, libraryOf(kind_), std::filesystem::path(item->text().toStdString()))) {
      ++added;
    }
  }
  // Counts only the files taken: with 5 selected and 1 refused, it reads "4 added".
  status_->setText(QStringLiteral(" %1 added to the library.").arg(added));
}

void SeekWindow::keyPressEvent(QKeyEvent* event) {
  // Escape cancels a running search instead of closing, and closes the dialog only when no search
  // runs.
  if (event->key() == Qt::Key_Escape) {
    exitOrCancel();
    return;
  }
  QDialog::keyPressEvent(event);
}

void SeekWindow::closeEvent(QCloseEvent* event) {
  // Closing during a search finishes it at once, so the timer stops and seek_ is released before
  // the window goes.
  if (seek_) {
    seek_->Cancel();
    finishSearch();
  }
  QDialog::closeEvent(event);
}

}  // namespace pw::gui
