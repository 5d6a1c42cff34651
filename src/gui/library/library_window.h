#pragma once
// The library windows `LibProg` (programs), `LibMixes` (mixes), `LibEff` (effects) and `LibSnd` (sounds): a list of
// files above a splitter, the items of the selected file in a grid below it with a filter box. A click in the
// audition column makes the instrument play an item, the write column opens the write window for it; the name
// column renames on a double click, a drag in the number column exchanges two items, and the menus copy, paste,
// cut, delete, add the current item, sort, save, and receive the user bank. The rules are the session's
// Librarian; the window shows and forwards.

#include <QRect>
#include <QWidget>
#include <memory>
#include <optional>

#include "core/files/library_file.h"
#include "gui/shell/shell.h"
#include "session/library/librarian.h"

class QAction;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QSplitter;

namespace pw::gui {

class BankGrid;
class GridFilterBox;

class LibraryWindow final : public QWidget {
  Q_OBJECT
 public:
  // Grid columns: the item number, the name, the audition and write pictures, then the details.
  enum Column { NumberColumn = 0, NameColumn = 1, AuditionColumn = 2, WriteColumn = 3 };

  LibraryWindow(LibraryKind kind, Shell shell, QWidget* parent = nullptr);
  ~LibraryWindow() override;

  Librarian& library() { return *library_; }
  QListWidget* fileList() const { return files_; }
  BankGrid* grid() const { return grid_; }
  GridFilterBox* filterBox() const { return filter_; }
  QSplitter* splitter() const { return splitter_; }
  QLineEdit* renameBox() const { return rename_; }
  QMenuBar* menus() const { return menuBar_; }
  // The last place and size of any library window in this run (width 0 before the first).
  static QRect sharedGeometry();

  // What the user does, as the menus and clicks do it.
  void LoadTOLib(const QString& path);
  // A file added from outside (a saver, the seek window): listed, nothing else changes. True when listed.
  bool List_File(const std::filesystem::path& path);
  void Select_File(int index);
  void Copy();
  void Paste();
  void Cut();
  void Delete();
  void Add_Current();
  void New();
  void Remove_File();
  void Save_As();
  void Sort(LibrarySort key);
  void Swap_Rows(int first, int second);
  void Undo();
  void Redo();
  void Rename(int row);
  void Receive_UserBank();
  void Dump_ToSound(int sound);
  // A click in a grid cell: the audition and write columns (the dump menu for sounds).
  void Click_Cell(int row, int column);
  void Set_FullPath(bool full);
  // The differences of the two selected items, or of the selected item and the edit buffer of the kind.
  void Compare();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMenus();
  void buildFileMenu();
  void buildEditMenu();
  void buildOptionsMenu();
  void buildDumpMenu();
  void enableEditMenu();
  void fillList();
  void fillRows();
  void showRange(const std::optional<LibraryRange>& range);
  std::vector<int> selectedRows() const;
  int currentRow() const;
  int rowAt(QPoint position, int* column = nullptr) const;
  bool opensEditMenu(int column) const;
  void openEditMenu(QPoint globalPosition);
  void openDumpMenu(QPoint globalPosition);
  void commitRename();
  void onCoreEvent(CoreEvent event);
  void keepSplitterInBounds();
  void rememberGeometry();
  bool mainWindowClosing();

  LibraryKind kind_;
  Shell shell_;
  std::unique_ptr<Librarian> library_;
  QMenuBar* menuBar_ = nullptr;
  QMenu* editMenu_ = nullptr;
  QMenu* dumpMenu_ = nullptr;
  QAction* paste_ = nullptr;
  QAction* copy_ = nullptr;
  QAction* cut_ = nullptr;
  QAction* delete_ = nullptr;
  QAction* addCurrent_ = nullptr;
  QAction* compare_ = nullptr;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  QMenu* sortMenu_ = nullptr;
  QAction* remove_ = nullptr;
  QAction* saveAs_ = nullptr;
  QAction* fullPath_ = nullptr;
  QAction* duplicates_ = nullptr;
  QSplitter* splitter_ = nullptr;
  QListWidget* files_ = nullptr;
  GridFilterBox* filter_ = nullptr;
  BankGrid* grid_ = nullptr;
  QLineEdit* rename_ = nullptr;
  int renaming_ = -1;    // the row whose name is being edited
  int pressedRow_ = -1;  // where the left button went down in the grid
  int pressedColumn_ = -1;
  bool refilling_ = false;
  bool placed_ = false;  // the shared place was taken over
};

}  // namespace pw::gui
