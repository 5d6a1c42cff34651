#pragma once
// `MixQS` ("Mix Loader"): a mix, the sixteen programs of its channels and its effects as one unit. The window loads
// a unit from a file (menu, a dropped file, the command line), receives it from the instrument, saves it,
// transmits it into the edit buffers and writes the mix, the ticked programs and the effects into user slots. Per
// channel it shows the program's name and its destination slot with the box that includes the program in a write;
// the slot list on the right sets the destination of the row last pressed, the scroll bar gives the ticked rows a
// run of consecutive slots. The work is the session's MixLoader; the window shows it and forwards to it.

#include <QDialog>
#include <array>

#include "gui/shell/shell.h"
#include "session/mix_loader.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QVBoxLayout;

namespace pw::gui {

class MixLoaderWindow final : public QDialog {
  Q_OBJECT
 public:
  MixLoaderWindow(Shell shell, QWidget* parent = nullptr);

  // A file named on the command line or dropped on the window.
  void PRE_LOAD_ALL(const QString& path);
  MixLoader& loader() { return loader_; }
  // Every field from the loader and the buffers; nothing is sent.
  void Show_Unit();
  QString statusText() const;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void reject() override;  // Esc: hidden without taking the unit back

 private:
  struct Row {
    QLabel* program = nullptr;     // SSp
    QFrame* panel = nullptr;       // Des
    QCheckBox* include = nullptr;  // Check1 inside it
    QLabel* destination = nullptr;
  };

  void buildMenusAndToolbar(QVBoxLayout* layout);
  void load();
  void save();
  void receive();
  void transmit();
  void write();
  void exitLoader();
  void reset();
  void pressPanel(int row);
  void chooseSlot(int slot);
  void spread(int first);
  void showDestination(int row);
  void mark(int row, bool marked);
  void unmarkAll();
  void audition(int row);
  void setStatus(const QString& text);
  void updateCommands();

  Shell shell_;
  MixLoader loader_;
  std::array<Row, MixLoader::Rows> rows_{};
  QLineEdit* name_;
  QComboBox* fxChannel_;
  QComboBox* mixSlot_;
  QListWidget* slots_;
  QScrollBar* scroll_;
  QPushButton* resetButton_;
  QLabel* status_;
  QAction* saveAction_ = nullptr;
  QAction* transmitAction_ = nullptr;
  QAction* writeAction_ = nullptr;
  int listRow_ = 0;  // the row whose destination the slot list sets
  bool open_ = false;
};

}  // namespace pw::gui
