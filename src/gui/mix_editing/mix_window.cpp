/*
 * Builds the mix table inside the main window: one grid row per channel with cells for bank,
 * program, slider values, the four menu values, eight flag toggles and the key range, plus a
 * footer with the effect channel list, the FX program channel box and library buttons. The cells
 * do not edit values themselves; a click selects the channel and opens another window or pops a
 * MixValueMenus menu, while the toggles send through sendFlag. showRows redraws every row from the
 * session under a FillGuard and then marks the selected row. onCoreEvent maps session events to a
 * full refresh, a redraw of the rows or a change of selection. The program cell's channel menu is
 * built on its first use.
 */
#include "gui/mix_editing/mix_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/mix/mix_clamp.h"
#include "gui/app/qt_user_interface.h"
#include "gui/mix_editing/mix_all_channels_window.h"
#include "gui/mix_editing/mix_cell.h"
#include "gui/mix_editing/mix_texts.h"
#include "gui/mix_editing/mix_value_menus.h"
#include "gui/performance/note_input.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/widgets/field_check_box.h"
#include "gui/widgets/fill_guard.h"
#include "gui/widgets/qt_text.h"
#include "gui/widgets/toggle_picture.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// Columns of the table; 0 holds the channel number.
enum Column : int {
  // Counting from here: program 2, enable 3, volume 4, pan 5, output 6, FX level 7, bus 8, octave
  // 9, semitone 10, first flag 11.
  BankColumn = 1,
  ProgramColumn,
  EnableColumn,
  VolumeColumn,
  PanColumn,
  OutputColumn,
  FxLevelColumn,
  BusColumn,
  OctaveColumn,
  SemitoneColumn,
  FirstFlagColumn,
  // The flags other than enable fill the seven columns 11 to 17, so the key range comes next, in
  // column 18.
  KeysColumn = FirstFlagColumn + 7,
};

// A lamp in the colour of its group, dark when off: the enable and group switches, the incoming-message flags and
// the outgoing-message flags each have their own colour.
QIcon flagPictures(const QColor& lit) {
  // The icon holds a dark Off pixmap and a lit On pixmap, so a checkable button shows the lamp
  // that matches its state.
  QIcon icon;
  for (const bool on : {false, true}) {
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.2));
    p.setBrush(on ? lit : QColor(0x55, 0x55, 0x55));
    p.drawEllipse(QRectF(3.5, 3.5, 13, 13));
    p.end();
    icon.addPixmap(pixmap, QIcon::Normal, on ? QIcon::On : QIcon::Off);
  }
  return icon;
}

struct FlagColumn {
  const char* name;
  int param;
  int pictures;  // 0 enable and group, 1 MIDI in, wheels, sustain, 2 MIDI out, aftertouch, controllers
};

// Entry 0 has to be the enable switch: buildTable puts flag 0 in EnableColumn and the others from
// FirstFlagColumn on.
constexpr std::array<FlagColumn, 8> FlagColumns{{
    {"MixEn", MixParam::Enable, 0},
    {"MixMI", MixParam::MidiIn, 1},
    {"MixMO", MixParam::MidiOut, 2},
    {"MixMG", MixParam::Group, 0},
    {"MixPW", MixParam::Wheels, 1},
    {"MixAT", MixParam::Aftertouch, 2},
    {"MixSS", MixParam::Sustain, 1},
    {"MixCN", MixParam::Controllers, 2},
}};

// The four value cells and the menus they pop, in the order of the `C_MixPar` numbers 1..4.
constexpr std::array<int, 4> ValueParams{MixParam::Pan, MixParam::Output, MixParam::FxBus, MixParam::Octave};
// ValueParams, ValueMenus and ValueColumns are read with the same index v, so the three arrays
// must stay in the same order.
constexpr std::array<MixValueMenu, 4> ValueMenus{MixValueMenu::Pan, MixValueMenu::Output, MixValueMenu::Bus,
                                                 MixValueMenu::Octave};
constexpr std::array<int, 4> ValueColumns{PanColumn, OutputColumn, BusColumn, OctaveColumn};

}  // namespace

MixWindow::MixWindow(const Shell& shell, QWidget* parent) : QFrame(parent), shell_(shell) {
  setObjectName(windows::MixWindow);
  setAccessibleName(QStringLiteral("Mix"));
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  // The menus and their owner object are children of this window, so they are destroyed with it.
  menus_ = new MixValueMenus(shell_.session, this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(4);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(2);
  grid->setVerticalSpacing(1);
  buildTable(*grid);
  layout->addLayout(grid);
  auto* footer = new QHBoxLayout;
  buildFooter(*footer);
  layout->addLayout(footer);

  connect(&shell_.ui, &QtUserInterface::coreEvent, this, &MixWindow::onCoreEvent);
  shell_.noteInput.attach(this);
  // showRows needs both the table rows and the footer widgets, so it runs only after both are
  // built.
  showRows();
  adjustSize();
}

MixCell* MixWindow::addCell(QGridLayout& grid, const QString& name, int row, int column, const QString& accessible) {
  auto* cell = new MixCell(this);
  cell->setObjectName(name);
  cell->setAccessibleName(accessible);
  grid.addWidget(cell, row, column);
  shell_.noteInput.attach(cell);
  return cell;
}

void MixWindow::buildTable(QGridLayout& grid) {
  const auto header = [this, &grid](const QString& text, const char* name, int column, int span) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    grid.addWidget(label, 0, column, 1, span);
  };
  header(QStringLiteral("Bn         Program"), "MixHeader_0", BankColumn, 2);
  // The span SemitoneColumn - 2 = 8 covers columns 3 to 10, enable through semitone.
  header(QStringLiteral("En  Vol Pan   Outp FXL Bus  TnO STn"), "MixHeader_1", EnableColumn, SemitoneColumn - 2);
  // Eight columns from 11 cover the seven flags and the key range in column 18.
  header(QStringLiteral("MI MO MG  P  A   S   C     KbL <> KbH"), "MixHeader_2", FirstFlagColumn, 8);

  Session& session = shell_.session;
  const ControlContext context{.fill = session.state().Fill, .scheduler = session.scheduler()};
  // Indexed by FlagColumn::pictures: green for 0, yellow for 1, red for 2.
  const std::array<QIcon, 3> pictures{flagPictures(QColor(0x40, 0xd0, 0x40)), flagPictures(QColor(0xf0, 0xc0, 0x30)),
                                      flagPictures(QColor(0xe0, 0x50, 0x40))};
  for (int channel = 0; channel < MixChannelCount; ++channel) {
    Row& r = rows_[static_cast<std::size_t>(channel)];
    const int line = channel + 1;
    // Object names use the channel from 0, while the accessible names and the number label count
    // from 1.
    const QString n = QString::number(channel);
    const QString chn = QStringLiteral("Channel %1 ").arg(channel + 1);
    auto* number = new QLabel(QString::number(channel + 1), this);
    number->setObjectName(QStringLiteral("MixChn_") + n);
    number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid.addWidget(number, line, 0);

    r.bank = addCell(grid, QStringLiteral("BnList_") + n, line, BankColumn, chn + QStringLiteral("Bank"));
    r.bank->setToolTip(QStringLiteral("Click to choose the channel's program bank"));
    connect(r.bank, &MixCell::clicked, this, guarded(session.state().Fill, [this, channel] {
              selectChannel(channel);
              shell_.windows.open(windows::ProgramSelect);
            }));

    r.program = addCell(grid, QStringLiteral("C_MixPrg_") + n, line, ProgramColumn, chn + QStringLiteral("Program"));
    r.program->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000 WWWWWWWWWW")) + 8);
    r.program->setToolTip(QStringLiteral("Click: the channel's program; right click: copy, paste, initialise"));
    connect(r.program, &MixCell::clicked, this, guarded(session.state().Fill, [this, channel] {
              selectChannel(channel);
              // A single click leaves a program select window that is already shown as it is; the
              // double click below calls open either way.
              if (!shell_.windows.isShown(windows::ProgramSelect)) shell_.windows.open(windows::ProgramSelect);
            }));
    connect(r.program, &MixCell::doubleClicked, this, guarded(session.state().Fill, [this, channel] {
              selectChannel(channel);
              shell_.windows.open(windows::ProgramSelect);
            }));
    // Selecting first makes the menu's actions, which read the current channel, act on this row.
    connect(r.program, &MixCell::rightClicked, this, guarded(session.state().Fill, [this, channel](QPoint at) {
              // The menu acts on the channel it was opened on.
              selectChannel(channel);
              channelMenu()->popup(at);
            }));

    r.volume = addCell(grid, QStringLiteral("C_MixVol_") + n, line, VolumeColumn, chn + QStringLiteral("Volume"));
    r.fxLevel = addCell(grid, QStringLiteral("C_MixFx_") + n, line, FxLevelColumn, chn + QStringLiteral("FX Level"));
    r.semitone =
        addCell(grid, QStringLiteral("C_MixSt_") + n, line, SemitoneColumn, chn + QStringLiteral("Semi Tune"));
    const std::array<std::pair<MixCell*, int>, 3> sliderCells{
        {{r.volume, MixAllChannelsWindow::VolumeEntry},
         {r.fxLevel, MixAllChannelsWindow::FxLevelEntry},
         {r.semitone, MixAllChannelsWindow::SemitoneEntry}}};
    for (const auto& [cell, entry] : sliderCells) {
      cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      cell->setToolTip(QStringLiteral("Click: MIX Parameters; right click: Mix - All Channels"));
      connect(cell, &MixCell::clicked, this,
              guarded(session.state().Fill, [this, channel] { openParameters(channel); }));
      connect(cell, &MixCell::rightClicked, this,
              guarded(session.state().Fill, [this, channel, entry = entry](QPoint) { openAllChannels(channel, entry); }));
    }

    for (std::size_t v = 0; v < ValueParams.size(); ++v) {
      const FieldRow* field = mixChannelField(ValueParams[v]);
      MixCell* cell = addCell(grid, QStringLiteral("C_MixPar_%1_%2").arg(v + 1).arg(channel), line, ValueColumns[v],
                              chn + qText(field->name));
      cell->setAlignment(Qt::AlignCenter);
      cell->setToolTip(QStringLiteral("Click to choose the %1").arg(qText(field->name)));
      const MixValueMenu which = ValueMenus[v];
      connect(cell, &MixCell::clicked, this, guarded(session.state().Fill, [this, channel, which, cell] {
                // The menu opens at the cell's bottom-left corner, just under it.
                menus_->popFor(which, channel, cell->mapToGlobal(QPoint(0, cell->height())));
              }));
      r.values[v] = cell;
    }

    for (std::size_t f = 0; f < FlagColumns.size(); ++f) {
      const FlagColumn& flag = FlagColumns[f];
      // The enable switch sends for its row; the receive flags first make the row the current channel.
      const bool selects = flag.param != MixParam::Enable;
      const int param = flag.param;
      auto* toggle = new TogglePicture(
          context, *mixChannelField(flag.param),
          [this, channel, param, selects](int value) { sendFlag(channel, param, value, selects); },
          pictures[static_cast<std::size_t>(flag.pictures)], this);
      toggle->setObjectName(QString::fromLatin1(flag.name) + QStringLiteral("_") + n);
      toggle->button()->setAccessibleName(chn + qText(mixChannelField(flag.param)->name));
      toggle->button()->setIconSize(QSize(20, 20));
      // Flag f goes in column FirstFlagColumn + f - 1: MidiIn (f 1) in column 11 and Controllers
      // (f 7) in column 17.
      grid.addWidget(toggle, line, f == 0 ? EnableColumn : FirstFlagColumn + static_cast<int>(f) - 1);
      r.toggles.push_back(toggle);
    }

    r.keys = addCell(grid, QStringLiteral("Mixkbd_") + n, line, KeysColumn, chn + QStringLiteral("Key Range"));
    r.keys->setToolTip(QStringLiteral("Click to set the channel's keyboard zone"));
    connect(r.keys, &MixCell::clicked, this, guarded(session.state().Fill, [this, channel] {
              selectChannel(channel);
              shell_.windows.open(windows::MixZones);
            }));
  }
}

void MixWindow::buildFooter(QBoxLayout& layout) {
  Session& session = shell_.session;
  auto* fxCaption = new QLabel(QStringLiteral("&Effect from:"), this);
  fxCaption->setObjectName(QStringLiteral("fschan_caption"));
  fxChannel_ = new QComboBox(this);
  fxChannel_->setObjectName(QStringLiteral("fschan"));
  fxChannel_->setAccessibleName(QStringLiteral("Effect channel"));
  fxChannel_->setToolTip(QStringLiteral("Effect from Program on selected Chn will be Used For Entire MIX."));
  // The list holds one item per channel in order, so its index is the channel number sent.
  for (int channel = 0; channel < MixChannelCount; ++channel) fxChannel_->addItem(QStringLiteral("Chn %1").arg(channel + 1));
  fxCaption->setBuddy(fxChannel_);
  connect(fxChannel_, &QComboBox::activated, this,
          guarded(session.state().Fill, [this](int index) { chooseFxChannel(index); }));
  layout.addWidget(fxCaption);
  layout.addWidget(fxChannel_);

  const ControlContext context{.fill = session.state().Fill, .scheduler = session.scheduler()};
  fxProgramChannel_ = new FieldCheckBox(
      context, MixFxProgramChannelField(),
      [this](int value) {
        shell_.session.Seal_Undo();
        // The check box's value is sent as the effects channel field named by its field number.
        shell_.session.Send_MixEffectsChannel(MixFxProgramChannelField().number, value);
      },
      QStringLiteral("FX Prg Channel"), this);
  fxProgramChannel_->setObjectName(QStringLiteral("C_fxpc"));
  layout.addWidget(fxProgramChannel_);
  layout.addStretch(1);

  const std::array<std::pair<QString, QString>, 3> libraries{{
      {QStringLiteral("Program &Library"), windows::ProgramLibrary},
      {QStringLiteral("Mi&x Library"), windows::MixLibrary},
      {QStringLiteral("FX Li&brary"), windows::EffectsLibrary},
  }};
  for (std::size_t i = 0; i < libraries.size(); ++i) {
    auto* button = new QPushButton(libraries[i].first, this);
    button->setObjectName(QStringLiteral("LibCommand_%1").arg(i));
    const QString opens = libraries[i].second;
    // The window name is captured by value, so the handler does not depend on the local array.
    connect(button, &QPushButton::clicked, this, [this, opens] { shell_.windows.open(opens); });
    layout.addWidget(button);
  }
}

void MixWindow::onCoreEvent(CoreEvent event) {
  switch (event) {
    // A loaded mix is refreshed even while the window is hidden; other edits redraw only while it
    // is visible, and showEvent covers the rest.
    case CoreEvent::MixLoaded: Refresh_MixWindow(); break;
    case CoreEvent::UndoChanged:
    case CoreEvent::ProgramNamesChanged:
    case CoreEvent::MixChannelEdited:
      if (isVisible()) showRows();
      break;
    // A change of the current channel only moves the highlight; the values are not redrawn.
    case CoreEvent::ChannelSelected: Set_MixChannel(shell_.session.state().CurrentChannel); break;
    default: break;
  }
}

void MixWindow::Refresh_MixWindow() {
  Session& session = shell_.session;
  {
    const FillGuard filling(session.state().Fill);
    // Clearing the marks makes each bank cell fall back to its bank label in showRow. This and the
    // clamp run under the fill guard, and the clamp's result is not used.
    session.state().ChannelMark.fill({});
    (void)Clamp_MixChannels(session.mix());
  }
  // In Program mode the main window's list names the one program: a mix loaded then leaves it alone.
  if (session.state().mixMode()) session.Name_MixChannels();
  showRows();
}

void MixWindow::showRows() {
  Session& session = shell_.session;
  const FillGuard filling(session.state().Fill);
  for (int channel = 0; channel < MixChannelCount; ++channel) showRow(channel);
  fxChannel_->setCurrentIndex(session.mix().FxChannel);
  fxProgramChannel_->fill(session.mix().FxProgramChannel);
  // Outside mix mode, row 0 is highlighted whatever the current channel is.
  Set_MixChannel(session.state().mixMode() ? session.state().CurrentChannel : 0);
}

void MixWindow::showRow(int channel) {
  const Session& session = shell_.session;
  const AppState& state = session.state();
  const std::size_t c = static_cast<std::size_t>(channel);
  const MixChannelRow& values = session.mix().Channels[c];
  Row& r = rows_[c];
  const std::string& mark = state.ChannelMark[c];
  // A non-empty channel mark is shown in place of the bank label.
  r.bank->setText(qText(mark.empty() ? session.models().bankLabel(Bank(values[MixParam::Bank])) : mark));
  r.program->setText(mixProgramText(values[MixParam::Program], state.ProgramNames[c]));
  r.volume->setText(mixCellText(MixParam::Volume, values[MixParam::Volume]));
  r.fxLevel->setText(mixCellText(MixParam::FxLevel, values[MixParam::FxLevel]));
  r.semitone->setText(mixCellText(MixParam::Semitone, values[MixParam::Semitone]));
  for (std::size_t v = 0; v < ValueParams.size(); ++v) r.values[v]->setText(mixCellText(ValueParams[v], values[ValueParams[v]]));
  for (std::size_t f = 0; f < FlagColumns.size(); ++f) r.toggles[f]->fill(values[FlagColumns[f].param]);
  r.keys->setText(mixKeyRangeText(values));
}

void MixWindow::Set_MixChannel(int row) {
  const FillGuard filling(shell_.session.state().Fill);
  // Only the program, volume, FX level and semitone cells and the four value cells take the
  // selection colours; the bank and key cells and the toggles do not.
  selectedRow_ = row;
  for (int channel = 0; channel < MixChannelCount; ++channel) {
    const Row& r = rows_[static_cast<std::size_t>(channel)];
    const bool selected = channel == row;
    for (MixCell* cell : {r.program, r.volume, r.fxLevel, r.semitone}) cell->setSelected(selected);
    for (MixCell* cell : r.values) cell->setSelected(selected);
  }
}

void MixWindow::selectChannel(int channel) {
  Session& session = shell_.session;
  // Select_Channel is called only when the channel changes, but the highlight is set every time.
  if (session.state().CurrentChannel != channel) session.Select_Channel(channel);
  Set_MixChannel(channel);
}

void MixWindow::openParameters(int channel) {
  selectChannel(channel);
  shell_.windows.open(windows::MixParameters);
}

void MixWindow::openAllChannels(int channel, int entry) {
  selectChannel(channel);
  // When windowAs yields no window, the all-channels window is not opened.
  if (auto* gang = shell_.windows.windowAs<MixAllChannelsWindow>(windows::MixAllChannels)) {
    // The entry is chosen before the window is opened.
    gang->Choose_Entry(entry);
    shell_.windows.open(windows::MixAllChannels);
  }
}

void MixWindow::sendFlag(int channel, int param, int value, bool selects) {
  // Only the receive flags select the row first; the enable switch passes false and sends without
  // moving the current channel.
  if (selects) selectChannel(channel);
  shell_.session.Seal_Undo();
  shell_.session.Send_MixParam(channel, param, value);
}

void MixWindow::chooseFxChannel(int index) {
  Session& session = shell_.session;
  session.Seal_Undo();
  session.Send_MixEffectsChannel(MixFxChannelField().number, index);
  // The status text names the channel as the list shows it, for example "Chn 3".
  session.status("Effect from Program on " + fxChannel_->itemText(index).toStdString() +
                 " Will be Used For Entire MIX.");
}

QMenu* MixWindow::channelMenu() {
  Session& session = shell_.session;
  // The menu is built once; its entries act on whatever channel is current when one is triggered.
  if (channelMenu_ == nullptr) {
    channelMenu_ = new QMenu(this);
    channelMenu_->setObjectName(QStringLiteral("mselmix"));
    const auto entry = [this](const QString& caption, const char* name, std::function<void(Session&, int)> run) {
      QAction* action = channelMenu_->addAction(caption);
      action->setObjectName(QString::fromLatin1(name));
      connect(action, &QAction::triggered, this, [this, run = std::move(run)] {
        shell_.session.Seal_Undo();
        // Undo is sealed before each copy, paste or initialise.
        run(shell_.session, shell_.session.state().CurrentChannel);
      });
    };
    entry(QStringLiteral("&Copy Channel Parameters"), "mnuCopyChannel",
          [](Session& s, int channel) { s.Copy_MixChannel(channel); });
    entry(QStringLiteral("&Paste Channel Parameters"), "mnuPasteChannel",
          [](Session& s, int channel) { s.Send_MixChannel(channel); });
    entry(QStringLiteral("&Initialize Channel Parameters"), "mnuInitChannel",
          [](Session& s, int channel) { s.Init_MixChannel(channel); });
  }
  // Paste waits for a first copy.
  for (QAction* action : channelMenu_->actions()) {
    // The paste entry's enabled state is recomputed on every request, so it follows the mix
    // clipboard each time the menu is shown.
    if (action->objectName() == QStringLiteral("mnuPasteChannel")) action->setEnabled(session.mix().ClipboardHoldsChannel);
  }
  return channelMenu_;
}

void MixWindow::showEvent(QShowEvent* event) {
  // Rows are redrawn on show because edits made while the window was hidden skipped the redraw.
  showRows();
  QFrame::showEvent(event);
}

bool MixWindow::event(QEvent* event) {
  // The mix window lives inside the main window: the main window's activation reaches it as its own.
  if (event->type() == QEvent::WindowActivate && isVisible()) activated();
  return QFrame::event(event);
}

void MixWindow::activated() {
  // A program or mix picked in a bank window for one channel is done with once the table is back in use; the
  // effects bank window serves the whole mix and stays in front of it.
  shell_.windows.hideAll({windows::ProgramSelect, windows::MixSelect});
  if (shell_.windows.isShown(windows::EffectsSelect)) shell_.windows.existing(windows::EffectsSelect)->raise();
}

}  // namespace pw::gui
