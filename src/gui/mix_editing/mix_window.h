#pragma once
// The mix window `A_Mix`: in Mix mode, the sixteen channels of the current mix in the main window, one row each
// and one column per channel field. Toggles send at once; the pan, output, bus and octave cells pop their value
// menus (`parmix`); the volume, effect-level and semitone cells open "MIX Parameters" for the channel (the right
// button "Mix - All Channels" on that field); the program cells choose the channel and offer the channel menu
// (`mselmix`: copy, paste, initialise). Values a received mix holds out of range are shown and kept clamped,
// without sending. Coming back to the mix window puts the program and mix bank windows away and brings the
// effects bank window, which serves the whole mix, to the front.

#include <QFrame>
#include <array>
#include <vector>

#include "gui/shell/shell.h"
#include "session/user_interface.h"

class QBoxLayout;
class QComboBox;
class QGridLayout;
class QMenu;

namespace pw::gui {

class FieldCheckBox;
class MixCell;
class MixValueMenus;
class TogglePicture;

class MixWindow final : public QFrame {
  Q_OBJECT
 public:
  MixWindow(const Shell& shell, QWidget* parent);

  // Clamps the record's out-of-range values (nothing is sent), names the channels in the main window and shows
  // every row, the effects channel and "FX Prg Channel"; the marks "ed" and "UB" give way to the bank labels.
  void Refresh_MixWindow();
  // Shows `row` as the selected one in the table, under the fill guard. The current channel is the caller's.
  void Set_MixChannel(int row);
  int selectedRow() const { return selectedRow_; }

  MixValueMenus& valueMenus() const { return *menus_; }
  // The channel menu of the program column, its entries enabled for what the clipboard holds.
  QMenu* channelMenu();

 protected:
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

 private:
  struct Row {
    MixCell* bank = nullptr;
    MixCell* program = nullptr;
    MixCell* volume = nullptr;
    std::array<MixCell*, 4> values{};  // pan, output, bus, octave
    MixCell* fxLevel = nullptr;
    MixCell* semitone = nullptr;
    MixCell* keys = nullptr;
    std::vector<TogglePicture*> toggles;  // enable, then the seven receive flags
  };

  void buildTable(QGridLayout& grid);
  void buildFooter(QBoxLayout& layout);
  MixCell* addCell(QGridLayout& grid, const QString& name, int row, int column, const QString& accessible);
  void onCoreEvent(CoreEvent event);
  void showRows();
  void showRow(int channel);
  // Makes `channel` the current channel (the main window's channel list follows).
  void selectChannel(int channel);
  void openParameters(int channel);
  void openAllChannels(int channel, int entry);
  void sendFlag(int channel, int param, int value, bool selects);
  void chooseFxChannel(int index);
  void activated();

  Shell shell_;
  std::array<Row, 16> rows_{};
  MixValueMenus* menus_ = nullptr;
  QMenu* channelMenu_ = nullptr;
  QComboBox* fxChannel_ = nullptr;
  FieldCheckBox* fxProgramChannel_ = nullptr;
  int selectedRow_ = -1;
};

}  // namespace pw::gui
