#pragma once
// `WinSeek` ("Seek"): searches a folder and every folder below it for files of one kind and hands the ones the
// user picks to the window that opened it: a library window, or the dump-all manager. The search runs a folder at
// a time between events, so the window answers while it runs: the status line names the folder being read and
// "Cancel" stops it. A folder that cannot be read is skipped, listed under the results, and the search goes on.

#include <QDialog>
#include <QTimer>
#include <memory>

#include "core/files/folder_seek.h"
#include "gui/shell/shell.h"

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTreeView;

namespace pw::gui {

class SeekWindow final : public QDialog {
  Q_OBJECT
 public:
  SeekWindow(Shell shell, QWidget* parent = nullptr);
  ~SeekWindow() override;

  // The opener's part: the kind of files, its criteria with the first chosen, the criteria pane; then shown.
  void openFor(SeekKind kind);
  SeekKind kind() const { return kind_; }
  // The folder the search starts in (as chosen in the folder list or typed).
  void setFolder(const QString& folder);
  QString folder() const;
  // Where folders are read from: the disk unless a test lends another.
  void setFolderLister(ListFolder list) { lister_ = std::move(list); }
  bool searching() const { return seek_ != nullptr; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void chooseCriteria(int index);
  void searchOrReset();
  void startSearch();
  void runSteps();
  void finishSearch();
  void resetSearch();
  void exitOrCancel();
  void foundChanged();
  void add();
  bool canAdd() const;

  Shell shell_;
  SeekKind kind_ = SeekKind::Programs;
  ListFolder lister_;
  std::unique_ptr<FolderSeek> seek_;
  QTimer steps_;
  QStackedWidget* panes_;
  QComboBox* criteria_;
  QLineEdit* folderEdit_;
  QFileSystemModel* folders_;
  QTreeView* folderTree_;
  QListWidget* found_;
  QLabel* count_;
  QListWidget* skipped_;
  QLabel* skippedCaption_;
  QPushButton* add_;
  QPushButton* search_;
  QPushButton* exit_;
  QLabel* status_;
};

}  // namespace pw::gui
