#pragma once
// The bank select windows `A_SelP` (programs), `A_SelM` (mixes) and `A_SelF` (effects): a tab per bank the model
// has, a filter box, and the bank's slots in a grid read from the bank tables. Entering a cell makes the
// instrument play the slot; the menus copy, paste, write and rename (user items, OFF-LINE), switch the display,
// choose the mix channel, load and save bank files, and start bank receives (`RecPss`) and transmits (`QSTran`).
// The rules are the session's BankSelect; the window shows and forwards.

#include <QWidget>
#include <memory>
#include <vector>

#include "gui/shell/shell.h"
#include "session/bank_select.h"
#include "session/bank_verify.h"

class QActionGroup;
class QLineEdit;
class QMenu;
class QMenuBar;
class QTabBar;

namespace pw::gui {

class BankGrid;
class GridFilterBox;

class BankSelectWindow final : public QWidget {
  Q_OBJECT
 public:
  // Display modes: programs 0 names, 1 names and Sounds, 2 all program banks; mixes 0 names, 1 program numbers,
  // 2 program names, 3 all mix banks. The effects window has one.
  enum Display { NamesOnly = 0, WithDetails = 1, WithProgramNames = 2 };

  BankSelectWindow(DumpKind kind, Shell shell, QWidget* parent = nullptr);
  ~BankSelectWindow() override;

  // The name the window's grid gives its drags.
  static QString gridName(DumpKind kind);

  BankSelect& select() { return *select_; }
  BankVerify& verify() { return *verify_; }
  BankGrid* grid() const { return grid_; }
  QTabBar* tabs() const { return tabs_; }
  GridFilterBox* filterBox() const { return filter_; }
  QMenuBar* menus() const { return menuBar_; }
  QLineEdit* renameBox() const { return rename_; }
  int display() const { return display_; }
  Bank shownBank() const { return select_->shownBank(); }

  // Shows a bank as a tab click does (and sends what a tab click sends).
  void Show_Bank(Bank bank);
  void Set_Display(int mode);
  // Redraws the rows from the bank tables.
  void Refresh_Bank();
  // The Edit commands on the selected slot.
  void Copy();
  void Paste();
  void PasteWrite();
  void Rename();
  // The differences of the two selected slots, or of the selected slot and the edit buffer of the kind.
  void Compare();
  // Transmits the user bank and then reads it back: slots that differ are marked and can be sent again.
  void Transmit_AndVerify();
  void Resend_Differing();
  // Opens `BankCompare` for the shown bank against a file the user chooses.
  void Compare_WithFile();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMenus();
  void buildEditMenu();
  void buildDisplayMenu();
  void buildChannelMenu();
  void buildFileMenu();
  void buildMidiMenu();
  void fillTabs();
  void fillRows();
  bool allBanks() const;
  int displayCount() const;
  QString caption() const;
  QString tabCaption(Bank bank) const;
  int tabOfBank(Bank bank) const;
  void selectTabQuietly(Bank bank);
  void onTabClicked(int index);
  void onCellEntered(int slot, int column);
  void onCellClicked(int slot, int column);
  void onContextMenu(QPoint position);
  void openEditMenu(int slot, QPoint globalPosition);
  void openSoundMenu(int slot, int sound, QPoint globalPosition);
  void openChannelMenu(int slot, int channel, QPoint globalPosition);
  bool isChannelCell(int column) const;
  void openRenameBox(int slot);
  void commitRename();
  void chooseChannel(int channel);
  void onCoreEvent(CoreEvent event);
  void refreshOnLineAction();
  void dropFiles(const QList<QUrl>& files);
  void followTransmit();
  void showVerification();
  Bank bankOfColumn(int column) const;

  DumpKind kind_;
  Shell shell_;
  std::unique_ptr<BankSelect> select_;
  std::unique_ptr<BankVerify> verify_;
  bool verifyArmed_ = false;      // a transmit to be read back has been asked for
  bool transmitStarted_ = false;  // ... and has started sending
  QMenuBar* menuBar_ = nullptr;
  QTabBar* tabs_ = nullptr;
  GridFilterBox* filter_ = nullptr;
  BankGrid* grid_ = nullptr;
  QLineEdit* rename_ = nullptr;
  QMenu* channelMenu_ = nullptr;
  QActionGroup* displayGroup_ = nullptr;
  QAction* onLineAction_ = nullptr;
  std::vector<BankTab> tabList_;
  int display_ = WithDetails;
  int renaming_ = -1;  // the slot whose name is being edited
  bool refilling_ = false;
  Qt::MouseButton pressed_ = Qt::NoButton;  // the button held on the grid, if any
};

}  // namespace pw::gui
