#pragma once
// The bank organiser `Organ`: the source list of an opened file on the left, the destination being built on the
// right, each with its rename box and button; a status bar with the dragged name, the file's path and "Exit".
// Every change is the session's BankOrganizer; the window shows its lists.

#include <QWidget>
#include <memory>

#include "gui/shell/shell.h"
#include "session/bank_organizer.h"

class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace pw::gui {

class BankGrid;

class OrganizerWindow final : public QWidget {
  Q_OBJECT
 public:
  using Side = BankOrganizer::Side;

  explicit OrganizerWindow(Shell shell, QWidget* parent = nullptr);
  ~OrganizerWindow() override;

  BankOrganizer& organizer() { return *organizer_; }
  BankGrid* list(Side side) const { return side == Side::Source ? source_ : destination_; }
  QLineEdit* renameBox(Side side) const { return side == Side::Source ? sourceName_ : destinationName_; }
  QPushButton* renameButton(Side side) const { return side == Side::Source ? sourceRename_ : destinationRename_; }
  QMenu* destinationMenu() const { return popup_; }
  QLabel* dragPanel() const { return dragPanel_; }

  // A line of `from` dropped on line `target` of `to` (-1: below the last line).
  void dropLine(Side from, Side to, int line, int target);
  void refresh();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  BankGrid* makeList(const QString& name, const QString& tip);
  void buildMenus();
  void fillList(Side side);
  void rename(Side side);
  void showNamePart(Side side);
  int selectedLine(Side side) const;

  Shell shell_;
  std::unique_ptr<BankOrganizer> organizer_;
  QMenuBar* menuBar_ = nullptr;
  BankGrid* source_ = nullptr;
  BankGrid* destination_ = nullptr;
  QLineEdit* sourceName_ = nullptr;
  QLineEdit* destinationName_ = nullptr;
  QPushButton* sourceRename_ = nullptr;
  QPushButton* destinationRename_ = nullptr;
  QLabel* dragPanel_ = nullptr;
  QLabel* pathPanel_ = nullptr;
  QMenu* popup_ = nullptr;
  QAction* audition_ = nullptr;
};

}  // namespace pw::gui
