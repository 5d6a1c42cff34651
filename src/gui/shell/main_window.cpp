/*
 * Builds and runs the main window: a centre area with a start hint, a panel bar made on the first
 * mode switch and a slot for the mouse piano, a toolbar, the menus, and a status bar fed from the
 * user interface's signals. Each toolbar button and each menu entry is recorded as a gate;
 * Refresh_Actions walks the gates to enable each by whether its window is registered and its
 * condition holds, shows the mode-dependent menus and renames Copy and Paste. Commands go to the
 * session or open windows through the window registry, and session events come back through
 * onCoreEvent to update names, captions and enabling. A filter on the menu bar lets note keys play
 * while no menu is open.
 */
#include "gui/shell/main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "core/dm/drum_kit_file.h"
#include "core/mix/mix_fields.h"
#include "core/global/global_fields.h"
#include "core/models/model_info.h"
#include "gui/app/data_paths.h"
#include "gui/app/qt_user_interface.h"
#include "gui/performance/note_input.h"
#include "gui/performance/note_keys.h"
#include "gui/shell/about_box.h"
#include "gui/shell/help_window.h"
#include "gui/shell/item_menu_captions.h"
#include "gui/shell/panel_bar.h"
#include "gui/shell/status_fields.h"
#include "gui/shell/toolbar_icons.h"
#include "gui/shell/window_geometry_store.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"

namespace pw::gui {

namespace {

QString qText(const std::string& text) { return QString::fromStdString(text); }

// Drops trailing spaces only; leading spaces stay.
std::string trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') {
    text.pop_back();
  }
  return text;
}

// The toolbar keys in their order, with the separators between their groups.
struct ToolbarKey {
  // The action's and its button's object name; it also picks the icon.
  const char* key;
  const char* tooltip;
  // Puts a separator in the toolbar before this key, starting a new group.
  bool separatorBefore = false;
};
// The order here is the order on the toolbar; prgmode and mixmode are made checkable and grouped
// after they are built.
constexpr ToolbarKey ToolbarKeys[] = {
    {.key = "prgmode", .tooltip = "Switch to Program"},
    {.key = "mixmode", .tooltip = "Switch to Mix Mode"},
    {.key = "openfile", .tooltip = "Open", .separatorBefore = true},
    {.key = "savefile", .tooltip = "Save"},
    {.key = "receive", .tooltip = "receive", .separatorBefore = true},
    {.key = "transmit", .tooltip = "transmit"},
    {.key = "writemix", .tooltip = "write mix"},
    {.key = "writeprg", .tooltip = "write program"},
    {.key = "effect", .tooltip = "Open Effect Editor", .separatorBefore = true},
    {.key = "globalset", .tooltip = "Edit QuadraSynth Global Settings"},
    {.key = "midiset", .tooltip = "Editor's Midi Setup and Test"},
    {.key = "joystick", .tooltip = "Continuous Controller Tools"},
    {.key = "piano", .tooltip = "Virtual Mouse-Piano"},
};

}  // namespace

// Refresh_Actions needs the menus and the piano slot, so it runs only after all the building; the
// geometry store, when given, restores a saved size over the default 960 by 600.
MainWindow::MainWindow(Session& session, QtUserInterface& ui, NoteInput& noteInput, WindowGeometryStore* geometry,
                       QWidget* parent)
    : QMainWindow(parent), session_(session), ui_(ui), noteInput_(noteInput), geometry_(geometry) {
  setObjectName(windows::Main);
  setWindowTitle(QStringLiteral("Patchwright"));
  setWindowIcon(applicationIcon());
  // The registry exists before any menu or toolbar command can call open.
  registry_ = new WindowRegistry(this, geometry_, this);

  buildCentre();
  buildToolbar();
  buildMenus();
  wireSession();

  resize(960, 600);
  if (geometry_ != nullptr) {
    geometry_->restore(*this);
  }
  connect(registry_, &WindowRegistry::changed, this, &MainWindow::Refresh_Actions);
  Refresh_Actions();
  // showModel ticks the current model's entry and sets the title.
  showModel();
}

MainWindow::~MainWindow() = default;

bool MainWindow::modeChosen() const { return session_.state().ModeChosen; }
bool MainWindow::mixMode() const { return session_.state().mixMode(); }

// Finds by object name among the window's children and returns null when there is none, so the
// names used below must match entries built here.
QAction* MainWindow::action(const QString& name) const { return findChild<QAction*>(name); }
QMenu* MainWindow::menu(const QString& name) const { return findChild<QMenu*>(name); }

// ---- Building.

void MainWindow::buildCentre() {
  auto* centre = new QWidget(this);
  centre->setObjectName(QStringLiteral("Centre"));
  auto* layout = new QVBoxLayout(centre);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  // Kept so that panelBar can later insert the panel bar at the top of this column.
  centreLayout_ = layout;

  mainArea_ = new QWidget(centre);
  mainArea_->setObjectName(QStringLiteral("MainArea"));
  mainArea_->setBackgroundRole(QPalette::Dark);
  mainArea_->setAutoFillBackground(true);
  auto* areaLayout = new QVBoxLayout(mainArea_);
  auto* hint = new QLabel(QStringLiteral("Choose PROGRAM Mode (F5) or MIX Mode (F6) to begin."), mainArea_);
  hint->setObjectName(QStringLiteral("StartHint"));
  hint->setAccessibleName(hint->text());
  hint->setAlignment(Qt::AlignCenter);
  QPalette hintPalette = hint->palette();
  hintPalette.setColor(QPalette::WindowText, hintPalette.color(QPalette::Light));
  hint->setPalette(hintPalette);
  QFont hintFont = hint->font();
  hintFont.setPointSizeF(hintFont.pointSizeF() * 1.3);
  hint->setFont(hintFont);
  areaLayout->addWidget(hint);
  startHint_ = hint;
  // Stretch 1 gives the main area all the height the piano slot does not need.
  layout->addWidget(mainArea_, 1);

  pianoSlot_ = new QWidget(centre);
  pianoSlot_->setObjectName(QStringLiteral("PianoSlot"));
  auto* pianoLayout = new QVBoxLayout(pianoSlot_);
  pianoLayout->setContentsMargins(0, 0, 0, 0);
  // Hidden until Toggle_MousePiano moves the piano window into it.
  pianoSlot_->setVisible(false);
  layout->addWidget(pianoSlot_);

  setCentralWidget(centre);
  // The status fields sit in the window's status bar; wireSession feeds them.
  status_ = new StatusFields(statusBar());

  // Keys typed in the main window go to the note input.
  noteInput_.attach(this);
}

PanelBar& MainWindow::panelBar() {
  // Builds the panel bar on the first call and returns that same one after; refreshProgramNames
  // does nothing until this has run.
  if (panel_ == nullptr) {
    // Hidden until the first mode switch: built then, so that it does not delay the first window.
    panel_ = new PanelBar(session_.state().Fill, centralWidget());
    // Stays hidden here; onModeChanged shows it.
    panel_->setVisible(false);
    // Index 0 puts it above the main area and the piano slot.
    centreLayout_->insertWidget(0, panel_);
    connect(panel_, &PanelBar::channelChosen, this, &MainWindow::Select_Channel);
    connect(panel_, &PanelBar::bankSelectClicked, this,
            [this] { open(mixMode() ? windows::MixSelect : windows::ProgramSelect); });
    // Typing into the program-name list plays notes instead of choosing an entry.
    noteInput_.attach(panel_->programList());
    refreshProgramNames();
  }
  return *panel_;
}

void MainWindow::buildToolbar() {
  toolbar_ = addToolBar(QStringLiteral("Toolbar"));
  toolbar_->setObjectName(QStringLiteral("Toolbar1"));
  toolbar_->setAccessibleName(QStringLiteral("Toolbar"));
  toolbar_->setMovable(false);
  toolbar_->setIconSize(QSize(28, 28));
  toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  modeButtons_ = new QActionGroup(this);
  // ExclusiveOptional lets both mode buttons be unchecked, as they are before a mode is chosen,
  // while checking one clears the other.
  modeButtons_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);

  // Picks the dump kind when a button is pressed, not when the toolbar is built, so the file and
  // transfer buttons follow later mode switches.
  auto kindOfMode = [this] { return mixMode() ? DumpKind::Mix : DumpKind::Program; };
  for (const ToolbarKey& key : ToolbarKeys) {
    if (key.separatorBefore) {
      toolbar_->addSeparator();
    }
    const QString name = QString::fromLatin1(key.key);
    // The tooltip text also serves as the action's text.
    auto* act = new QAction(toolbarIcon(name), QString::fromLatin1(key.tooltip), this);
    act->setObjectName(name);
    act->setToolTip(QString::fromLatin1(key.tooltip));
    toolbar_->addAction(act);
    // The toolbar's button for the action takes the same object name, with the tooltip as its
    // accessible name, so it can be found by name too.
    if (QWidget* button = toolbar_->widgetForAction(act)) {
      button->setObjectName(name);
      button->setAccessibleName(QString::fromLatin1(key.tooltip));
    }
  }
  action(QStringLiteral("prgmode"))->setCheckable(true);
  action(QStringLiteral("mixmode"))->setCheckable(true);
  modeButtons_->addAction(action(QStringLiteral("prgmode")));
  modeButtons_->addAction(action(QStringLiteral("mixmode")));

  // Connects a key's triggered signal to run; action must find the key, so each key named below
  // has to be in ToolbarKeys.
  auto on = [this](const char* key, std::function<void()> run) {
    connect(action(QString::fromLatin1(key)), &QAction::triggered, this, [run = std::move(run)] { run(); });
  };
  on("prgmode", [this] { Switch_Mode(QsMode::Program); });
  on("mixmode", [this] { Switch_Mode(QsMode::Mix); });
  on("openfile", [this, kindOfMode] { session_.Load_SingleItem(kindOfMode()); });
  on("savefile", [this, kindOfMode] { session_.Save_Current(kindOfMode()); });
  on("receive", [this, kindOfMode] { session_.Receive_Current(kindOfMode()); });
  on("transmit", [this, kindOfMode] { session_.Transmit_Current(kindOfMode()); });
  on("writemix", [this] { open(windows::MixWrite); });
  on("writeprg", [this] { open(windows::ProgramWrite); });
  on("effect", [this] { open(windows::EffectsEditor); });
  on("globalset", [this] { open(windows::GlobalSettings); });
  on("midiset", [this] { Open_MidiSetup(); });
  on("joystick", [this] { open(windows::Joystick); });
  on("piano", [this] { Toggle_MousePiano(); });

  auto chosen = [this] { return modeChosen(); };
  // The mode buttons are tied to no window.
  gate(action(QStringLiteral("prgmode")), {});
  gate(action(QStringLiteral("mixmode")), {});
  gate(action(QStringLiteral("openfile")), {}, chosen);
  gate(action(QStringLiteral("savefile")), {}, chosen);
  gate(action(QStringLiteral("receive")), {}, chosen);
  gate(action(QStringLiteral("transmit")), {}, chosen);
  // Write mix needs its window and mix mode chosen; write program needs its window and any chosen
  // mode.
  gate(action(QStringLiteral("writemix")), windows::MixWrite, [this] { return modeChosen() && mixMode(); });
  gate(action(QStringLiteral("writeprg")), windows::ProgramWrite, chosen);
  // These are enabled just by whether the registry can open their window.
  gate(action(QStringLiteral("effect")), windows::EffectsEditor);
  gate(action(QStringLiteral("globalset")), windows::GlobalSettings);
  gate(action(QStringLiteral("midiset")), windows::MidiSetup);
  gate(action(QStringLiteral("joystick")), windows::Joystick);
  gate(action(QStringLiteral("piano")), windows::MousePiano);
}

QMenu* MainWindow::addMenu(const QString& caption, const char* name) {
  // Each menu refreshes the gates and captions as it is about to show, so its entries are current
  // when seen. Its title action takes the name plus "Title", for example mnuFile and mnuFileTitle.
  QMenu* m = menuBar()->addMenu(caption);
  m->setObjectName(QString::fromLatin1(name));
  m->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("Title"));
  connect(m, &QMenu::aboutToShow, this, &MainWindow::Refresh_Actions);
  return m;
}

void MainWindow::gate(QAction* act, const QString& opens, std::function<bool()> allowed) {
  // Gates are kept in building order; addOpener and the menu builders adjust the last one, so it
  // must belong to the entry just added.
  gates_.push_back(Gate{act, opens, std::move(allowed)});
}

QAction* MainWindow::addEntry(QMenu* m, const QString& caption, const char* name, const QKeySequence& shortcut,
                              std::function<void()> run, std::function<bool()> allowed) {
  QAction* act = m->addAction(caption);
  act->setObjectName(QString::fromLatin1(name));
  // An empty sequence leaves the entry without a shortcut.
  if (!shortcut.isEmpty()) {
    act->setShortcut(shortcut);
    // The menu's keys work from every Patchwright window, as they do from the main window.
    act->setShortcutContext(Qt::ApplicationShortcut);
  }
  connect(act, &QAction::triggered, this, [run = std::move(run)] { run(); });
  gate(act, {}, std::move(allowed));
  return act;
}

QAction* MainWindow::addOpener(QMenu* m, const QString& caption, const char* name, const QKeySequence& shortcut,
                               const QString& opens, std::function<bool()> allowed) {
  // addEntry pushes a gate with no window; this then sets that gate to the window opened and the
  // given condition.
  QAction* act = addEntry(m, caption, name, shortcut, [this, opens] { open(opens); });
  gates_.back().opens = opens;
  gates_.back().allowed = std::move(allowed);
  return act;
}

void MainWindow::buildMenus() {
  // The filter sends the menu bar's key events to eventFilter, so note keys can play after Escape
  // leaves a menu.
  menuBar()->installEventFilter(this);
  buildFileMenu();
  buildModeMenu();
  buildMixMenu();
  buildProgramMenu();
  buildEffectMenu();
  buildMidiMenu();
  buildOptionsMenu();
  buildModelMenu();
  buildHelpMenu();
}

void MainWindow::buildFileMenu() {
  QMenu* m = addMenu(QStringLiteral("&File"), "mnuFile");
  addOpener(m, QStringLiteral("QS Dump ALL Sysex Manager"), "mnuDumpAll", QKeySequence(QStringLiteral("Ctrl+Q")),
            windows::DumpAll);
  // Not an opener, because it hides windows before opening; its gate is set by hand below.
  QAction* loader = addEntry(m, QStringLiteral("Mix Loader"), "mnuMixLoader", {}, [this] {
    // The Mix Loader keeps its own copy of the mix, the sixteen programs and the effects when it opens, so that
    // it can put them back.
    Hide_Editors();
    registry_->hide(windows::ProgramPanel);
    open(windows::MixLoader);
  });
  // Gated like an opener on the Mix Loader window, and only in mix mode.
  gates_.back().opens = windows::MixLoader;
  gates_.back().allowed = [this] { return modeChosen() && mixMode(); };
  (void)loader;
  addOpener(m, QStringLiteral("&Organize QS Banks"), "mnuOrganize", {}, windows::Organizer);
  addOpener(m, QStringLiteral("Patch View and Print"), "mnuPatchView", QKeySequence(QStringLiteral("Ctrl+P")),
            windows::PatchView);
  m->addSeparator();
  // Exit closes the window, which runs closeEvent's shutdown.
  addEntry(m, QStringLiteral("E&xit"), "mnuExit", {}, [this] { close(); });
}

void MainWindow::buildModeMenu() {
  QMenu* m = addMenu(QStringLiteral("QS &Mode"), "mnuMode");
  QAction* program = addEntry(m, QStringLiteral("&PROGRAM Mode"), "mnuProgramMode", QKeySequence(Qt::Key_F5),
                              [this] { Switch_Mode(QsMode::Program); });
  QAction* mix = addEntry(m, QStringLiteral("&MIX Mode"), "mnuMixMode", QKeySequence(Qt::Key_F6),
                          [this] { Switch_Mode(QsMode::Mix); });
  program->setCheckable(true);
  mix->setCheckable(true);
  // The ticks are set from the current mode each time the menu opens.
  connect(m, &QMenu::aboutToShow, this, [this, program, mix] {
    program->setChecked(!mixMode());
    mix->setChecked(mixMode());
  });
}

void MainWindow::buildMixMenu() {
  QMenu* m = addMenu(QStringLiteral("&Mix"), "mnuMix");
  // Hides the program mixer, the editors and the program panel before the mix selector opens.
  addEntry(m, QStringLiteral("&SELECT"), "mnuMixSelect", {}, [this] {
    registry_->hide(windows::ProgramMixer);
    Hide_Editors();
    registry_->hide(windows::ProgramPanel);
    open(windows::MixSelect);
  });
  // Gates SELECT on the mix selector being registered.
  gates_.back().opens = windows::MixSelect;
  addEntry(
      m, QStringLiteral("&Copy"), "mnuMixCopy", {}, [this] { session_.Copy_Current(DumpKind::Mix); },
      [this] { return session_.Has_CurrentItem(DumpKind::Mix); });
  addEntry(
      m, QStringLiteral("&Paste"), "mnuMixPaste", {}, [this] { session_.Paste_FromClipboard(DumpKind::Mix); },
      [this] { return session_.clipboards().MixClipboard.hasEntry; });
  addEntry(m, QStringLiteral("&Initialize"), "mnuMixInit", {}, [this] { session_.Initialize(DumpKind::Mix); });
  m->addSeparator();
  addEntry(m, QStringLiteral("&Receive Current Mix"), "mnuMixReceive", {},
           [this] { session_.Receive_Current(DumpKind::Mix); });
  addEntry(m, QStringLiteral("&Transmit Current Mix"), "mnuMixTransmit", {},
           [this] { session_.Transmit_Current(DumpKind::Mix); });
  addOpener(m, QStringLiteral("&Write Mix To QS"), "mnuMixWrite", {}, windows::MixWrite);
  m->addSeparator();
  addEntry(m, QStringLiteral("&Load Single Mix from Disk"), "mnuMixLoad", {},
           [this] { session_.Load_SingleItem(DumpKind::Mix); });
  addEntry(m, QStringLiteral("S&ave Current Mix to Disk"), "mnuMixSave", {},
           [this] { session_.Save_Current(DumpKind::Mix); });
  m->addSeparator();
  addOpener(m, QStringLiteral("&Mix Library"), "mnuMixLibrary", {}, windows::MixLibrary);
}

void MainWindow::buildProgramMenu() {
  QMenu* m = addMenu(QStringLiteral("&Program"), "mnuProgram");
  addEntry(m, QStringLiteral("&SELECT"), "mnuProgramSelect", {}, [this] {
    registry_->hide(windows::ProgramMixer);
    open(windows::ProgramSelect);
  });
  gates_.back().opens = windows::ProgramSelect;
  addOpener(m, QStringLiteral("Program Mixer"), "mnuProgramMixer", {}, windows::ProgramMixer);
  addEntry(
      m, QStringLiteral("&Copy"), "mnuProgramCopy", {}, [this] { session_.Copy_Current(DumpKind::Program); },
      [this] { return session_.Has_CurrentItem(DumpKind::Program); });
  addEntry(
      m, QStringLiteral("&Paste"), "mnuProgramPaste", {}, [this] { session_.Paste_FromClipboard(DumpKind::Program); },
      [this] { return session_.clipboards().ProgramClipboard.hasEntry; });
  addEntry(m, QStringLiteral("&Initialize"), "mnuProgramInit", {}, [this] { session_.Initialize(DumpKind::Program); });
  QMenu* edit = m->addMenu(QStringLiteral("&Edit"));
  edit->setObjectName(QStringLiteral("mnuProgramEdit"));
  edit->menuAction()->setObjectName(QStringLiteral("mnuProgramEditTitle"));
  // Object names for the Sound 1 to Sound 4 entries, each opening the window that
  // windows::editSoundCommand names for its sound.
  static constexpr const char* SoundEntries[] = {"mnuEditSound1", "mnuEditSound2", "mnuEditSound3", "mnuEditSound4"};
  for (int sound = 0; sound < 4; ++sound) {
    addOpener(edit, QStringLiteral("Sound &%1").arg(sound + 1), SoundEntries[sound], {},
              windows::editSoundCommand(sound));
  }
  addOpener(edit, QStringLiteral("&Modulation"), "mnuEditModulation", {}, windows::Modulation);
  m->addSeparator();
  addEntry(m, QStringLiteral("&Receive Current Program"), "mnuProgramReceive", {},
           [this] { session_.Receive_Current(DumpKind::Program); });
  addEntry(m, QStringLiteral("&Transmit Current Program"), "mnuProgramTransmit", {},
           [this] { session_.Transmit_Current(DumpKind::Program); });
  addOpener(m, QStringLiteral("&Write Program To QS"), "mnuProgramWrite", {}, windows::ProgramWrite);
  m->addSeparator();
  addEntry(m, QStringLiteral("&Load Single Program from Disk"), "mnuProgramLoad", {},
           [this] { session_.Load_SingleItem(DumpKind::Program); });
  addEntry(m, QStringLiteral("S&ave Current Program to Disk"), "mnuProgramSave", {},
           [this] { session_.Save_Current(DumpKind::Program); });
  m->addSeparator();
  addOpener(m, QStringLiteral("P&rogram Library"), "mnuProgramLibrary", {}, windows::ProgramLibrary);
  addOpener(m, QStringLiteral("S&ound Library"), "mnuSoundLibrary", {}, windows::SoundLibrary);
}

void MainWindow::buildEffectMenu() {
  QMenu* m = addMenu(QStringLiteral("&Effect"), "mnuEffect");
  addEntry(m, QStringLiteral("&SELECT"), "mnuEffectSelect", {}, [this] {
    registry_->hide(windows::ProgramMixer);
    open(windows::EffectsSelect);
  });
  gates_.back().opens = windows::EffectsSelect;
  addEntry(m, QStringLiteral("&Copy FX"), "mnuEffectCopy", {}, [this] { session_.Copy_Current(DumpKind::Effects); });
  addEntry(
      m, QStringLiteral("&Paste FX"), "mnuEffectPaste", {}, [this] { session_.Paste_FromClipboard(DumpKind::Effects); },
      [this] { return session_.clipboards().EffectsClipboard.hasEntry; });
  addEntry(m, QStringLiteral("&Initialize"), "mnuEffectInit", {}, [this] { session_.Initialize(DumpKind::Effects); });
  m->addSeparator();
  addEntry(m, QStringLiteral("&Receive Current FX"), "mnuEffectReceive", {},
           [this] { session_.Receive_Current(DumpKind::Effects); });
  addEntry(m, QStringLiteral("&Transmit Current FX"), "mnuEffectTransmit", {},
           [this] { session_.Transmit_Current(DumpKind::Effects); });
  addOpener(m, QStringLiteral("&Write"), "mnuEffectWrite", {}, windows::EffectsWrite);
  m->addSeparator();
  addEntry(m, QStringLiteral("&Load FX from Disk"), "mnuEffectLoad", {},
           [this] { session_.Load_SingleItem(DumpKind::Effects); });
  addEntry(m, QStringLiteral("S&ave Current Effect"), "mnuEffectSave", {},
           [this] { session_.Save_Current(DumpKind::Effects); });
  m->addSeparator();
  addOpener(m, QStringLiteral("&Effect Editor"), "mnuEffectEditor", {}, windows::EffectsEditor);
  addOpener(m, QStringLiteral("Effect &Librarian"), "mnuEffectLibrary", QKeySequence(QStringLiteral("Ctrl+X")),
            windows::EffectsLibrary);
}

void MainWindow::buildMidiMenu() {
  QMenu* m = addMenu(QStringLiteral("M&IDI"), "mnuMidi");
  // The caption starts as OFF-LINE; refreshOnLineEntry rewrites it to the state a click switches
  // to.
  addEntry(m, QStringLiteral("OFF-LINE"), "mnuOnLine", {}, [this] { Toggle_OnLine(); });
  addEntry(m, QStringLiteral("&Midi Setup"), "mnuMidiSetup", QKeySequence(QStringLiteral("Ctrl+M")),
           [this] { Open_MidiSetup(); });
  // Gated on the MIDI setup window, even though the click goes through Open_MidiSetup.
  gates_.back().opens = windows::MidiSetup;
  addOpener(m, QStringLiteral("Global Settings"), "mnuGlobalSettings", QKeySequence(QStringLiteral("Ctrl+G")),
            windows::GlobalSettings);
  addOpener(m, QStringLiteral("Last Command..."), "mnuLastCommand", {}, windows::LastCommand);
  addOpener(m, QStringLiteral("MIDI M&onitor"), "mnuMidiMonitor", QKeySequence(QStringLiteral("Ctrl+Shift+M")),
            windows::MidiMonitor);
}

void MainWindow::buildOptionsMenu() {
  QMenu* m = addMenu(QStringLiteral("&Options"), "mnuOptions");
  addOpener(m, QStringLiteral("&Genetics"), "mnuGenetics", {}, windows::Genetics, [this] { return modeChosen(); });
  addEntry(m, QStringLiteral("Mouse &Piano"), "mnuMousePiano", QKeySequence(Qt::Key_F2),
           [this] { Toggle_MousePiano(); });
  // Gated on the mouse piano window, even though the click goes through Toggle_MousePiano.
  gates_.back().opens = windows::MousePiano;
  addOpener(m, QStringLiteral("C.C. &Joystick"), "mnuJoystick", QKeySequence(Qt::Key_F3), windows::Joystick);
  addOpener(m, QStringLiteral("&Controllers"), "mnuControllers", QKeySequence(Qt::Key_F4), windows::Controllers);
  addOpener(m, QStringLiteral("&Midi Mixer"), "mnuMidiMixer", {}, windows::ChannelMixer);
  addOpener(m, QStringLiteral("Drum Machine Calibration"), "mnuDrumCalibration", {}, windows::DrumCalibration);
}

void MainWindow::buildModelMenu() {
  QMenu* m = addMenu(QStringLiteral("&QS Model"), "mnuModel");
  modelEntries_ = new QActionGroup(this);
  modelEntries_->setExclusive(true);
  // One checkable entry per model, exclusive within modelEntries_, named mnuModel0, mnuModel1 and
  // so on, so that showModel can find the current one by its number.
  for (int model = 0; model < ModelCount; ++model) {
    // Latin-1 bytes so the name can pass through addEntry's const char* parameter; the array lives
    // until the end of this pass of the loop.
    const QByteArray name = QStringLiteral("mnuModel%1").arg(model).toLatin1();
    QAction* act = addEntry(m, QString::fromLatin1(Models[model].menuCaption), name.constData(), {},
                            [this, model] { Choose_Model(model); });
    act->setCheckable(true);
    act->setObjectName(QString::fromLatin1(name));
    modelEntries_->addAction(act);
  }
  m->addSeparator();
  addOpener(m, QStringLiteral("Show Wave Names"), "mnuWaveNames", {}, windows::SampleNames);
}

void MainWindow::buildHelpMenu() {
  QMenu* m = addMenu(QStringLiteral("&Help"), "mnuHelp");
  addEntry(m, QStringLiteral("&Contents"), "mnuHelpContents", QKeySequence(Qt::Key_F1), [this] { Show_Help(); });
  addEntry(m, QStringLiteral("ON-LINE Tutorial"), "mnuTutorial", {}, [this] { Open_Tutorial(); });
  addEntry(m, QStringLiteral("Help &About"), "mnuAbout", {}, [this] { Show_About(); });
  m->addSeparator();
  // The version entry also opens the About box; its text is set again each time the menu shows.
  QAction* version = addEntry(m, versionLine(), "mnuVersion", {}, [this] { Show_About(); });
  connect(m, &QMenu::aboutToShow, this, [version] { version->setText(versionLine()); });
}

void MainWindow::wireSession() {
  // The user interface's status and device-state signals go straight to the status fields.
  connect(&ui_, &QtUserInterface::statusChanged, this, [this](const QString& text) { status_->setStatus(text); });
  connect(&ui_, &QtUserInterface::deviceStateChanged, this,
          [this](const QString& text) { status_->setDeviceState(text); });
  connect(&ui_, &QtUserInterface::coreEvent, this, &MainWindow::onCoreEvent);
  // The link's intake calls levelMeter with each level, which the status fields show.
  session_.link().Intake.levelMeter = [this](int level) { status_->setLevel(level); };
}

// ---- Enabling and captions.

void MainWindow::Refresh_Actions() {
  // A gate is enabled when it names no window or the registry can open that window, and its
  // condition is absent or true; writemix in program mode, for example, is disabled even when its
  // window is registered.
  for (const Gate& g : gates_) {
    const bool registered = g.opens.isEmpty() || registry_->canOpen(g.opens);
    g.action->setEnabled(registered && (!g.allowed || g.allowed()));
  }
  const bool chosen = modeChosen();
  // The Mix menu appears only in mix mode; the Program and Effect menus appear in either mode once
  // one is chosen.
  menu(QStringLiteral("mnuMix"))->menuAction()->setVisible(chosen && mixMode());
  menu(QStringLiteral("mnuProgram"))->menuAction()->setVisible(chosen);
  menu(QStringLiteral("mnuEffect"))->menuAction()->setVisible(chosen);
  action(QStringLiteral("prgmode"))->setChecked(chosen && !mixMode());
  action(QStringLiteral("mixmode"))->setChecked(chosen && mixMode());
  // Mouse Piano is ticked while the piano slot shows.
  if (QAction* piano = action(QStringLiteral("mnuMousePiano"))) {
    piano->setCheckable(true);
    piano->setChecked(pianoSlot_->isVisible());
  }
  // Only the Program and Mix entries are renamed; the Effect menu's Copy FX and Paste FX keep
  // their captions.
  for (const DumpKind kind : {DumpKind::Program, DumpKind::Mix}) {
    const bool mix = kind == DumpKind::Mix;
    action(mix ? QStringLiteral("mnuMixCopy") : QStringLiteral("mnuProgramCopy"))->setText(copyCaption(session_, kind));
    action(mix ? QStringLiteral("mnuMixPaste") : QStringLiteral("mnuProgramPaste"))
        ->setText(pasteCaption(session_, kind));
  }
}

void MainWindow::refreshCaption() { setWindowTitle(qText(session_.mainCaption())); }

void MainWindow::refreshOnLineEntry() {
  // The entry names the state it switches to.
  action(QStringLiteral("mnuOnLine"))
      ->setText(session_.state().offLine() ? QStringLiteral("ON-LINE") : QStringLiteral("OFF-LINE"));
}

void MainWindow::refreshProgramNames() {
  if (panel_ == nullptr) {
    return;  // it takes the names when it is built
  }
  const AppState& s = session_.state();
  QStringList names;
  // In mix mode the list holds every channel's program name and selects the current channel; in
  // program mode it holds the current program alone, at index 0.
  if (s.mixMode()) {
    for (const std::string& name : s.ProgramNames) {
      names << qText(trimmed(name));
    }
  } else {
    const std::string name = trimmed(s.ProgramNames[static_cast<std::size_t>(s.CurrentChannel)]);
    // An empty name keeps the list's current text rather than showing a blank.
    names << (name.empty() ? panel_->programList()->currentText() : qText(name));
  }
  panel_->setProgramNames(names, s.mixMode() ? s.CurrentChannel : 0);
  panel_->setMixName(qText(trimmed(s.MixName)));
  panel_->setCurrentChannel(s.CurrentChannel);
}

// ---- Events from the session.

void MainWindow::onCoreEvent(CoreEvent event) {
  switch (event) {
    case CoreEvent::ModeChanged: onModeChanged(); break;
    case CoreEvent::ProgramNamesChanged: refreshProgramNames(); break;
    case CoreEvent::ProgramLoaded:
    case CoreEvent::MixLoaded:
      refreshProgramNames();
      Refresh_Actions();
      break;
    // Copy and Paste follow what is loaded and what the clipboards hold at once, not only when a menu opens.
    case CoreEvent::EffectsLoaded:
    case CoreEvent::ClipboardChanged: Refresh_Actions(); break;
    case CoreEvent::ChannelSelected:
      // Moves the panel to the channel and passes it on through the channelSelected signal.
      panel_->setCurrentChannel(session_.state().CurrentChannel);
      Q_EMIT channelSelected(session_.state().CurrentChannel);
      break;
    case CoreEvent::OnLineChanged: refreshOnLineEntry(); break;
    case CoreEvent::CaptionChanged: refreshCaption(); break;
    default: break;
  }
}

void MainWindow::onModeChanged() {
  // Editors and the mix window are hidden first, then the panel bar is built or updated and shown,
  // the gates are refreshed, and the mode's own window is placed last.
  Hide_Editors();
  registry_->hide(windows::MixWindow);
  if (mixMode()) {
    // In mix mode the program selector is hidden too.
    registry_->hide(windows::ProgramSelect);
  }
  startHint_->setVisible(false);
  panelBar().setMixMode(mixMode());
  panel_->setVisible(true);
  Refresh_Actions();
  placeModeWindows();
}

void MainWindow::placeModeWindows() {
  // The mode's window opens at the main area's top-left corner on screen.
  const QPoint topLeft = mainArea_->mapToGlobal(QPoint(0, 0));
  if (mixMode()) {
    QWidget* mixWindow = registry_->showAt(windows::MixWindow, topLeft);
    // A program panel that was showing is hidden and moved just under the mix window, in screen or
    // parent coordinates by whether it is a top-level window; a 300-pixel-tall mix window at (100,
    // 80) puts it at (100, 380).
    if (registry_->isShown(windows::ProgramPanel)) {
      registry_->hide(windows::ProgramPanel);
      if (QWidget* programPanel = registry_->existing(windows::ProgramPanel); programPanel && mixWindow) {
        const QPoint below = topLeft + QPoint(0, mixWindow->frameGeometry().height());
        programPanel->move(programPanel->isWindow() ? below : programPanel->parentWidget()->mapFromGlobal(below));
      }
    }
  } else {
    registry_->showAt(windows::ProgramPanel, topLeft);
  }
}

// ---- Commands.

void MainWindow::open(const QString& name) { registry_->open(name); }

void MainWindow::Hide_Editors() { registry_->hideAll(windows::HiddenOnModeSwitch); }

void MainWindow::Switch_Mode(QsMode mode) { session_.Switch_Mode(mode); }

void MainWindow::Toggle_OnLine() { session_.Toggle_OnLine(); }

void MainWindow::Select_Channel(int channel) { session_.Select_Channel(channel); }

void MainWindow::Open_MidiSetup() {
  // When the setup window cannot be opened nothing happens, not even going ON-LINE.
  if (!registry_->canOpen(windows::MidiSetup)) {
    return;
  }
  // The setup tests the connection: it needs the link ON-LINE.
  session_.Set_OnLine(true);
  open(windows::MidiSetup);
}

void MainWindow::Toggle_MousePiano() {
  QWidget* piano = registry_->window(windows::MousePiano);
  // Without a piano window from the registry nothing toggles.
  if (piano == nullptr) {
    return;
  }
  // The first toggle moves the piano window into the slot below the main area; later toggles only
  // show or hide it.
  if (piano->parentWidget() != pianoSlot_) {
    piano->setParent(pianoSlot_);
    pianoSlot_->layout()->addWidget(piano);
  }
  // The slot's visibility is the state: shown becomes hidden and hidden becomes shown.
  const bool show = !pianoSlot_->isVisible();
  piano->setVisible(show);
  pianoSlot_->setVisible(show);
  // Refreshes so that the Mouse Piano tick follows.
  Refresh_Actions();
}

void MainWindow::Choose_Model(int model) {
  if (session_.Change_Model(model)) {
    // A new model's name tables need a fresh start: the settings keep the choice.
    close();
    return;
  }
  // When the change is not made, the session's model is unchanged, so re-ticking it moves the tick
  // back from the entry just clicked.
  showModel();
}

void MainWindow::showModel() {
  // mnuModel plus the model number, matching the names buildModelMenu gives.
  if (QAction* entry = action(QStringLiteral("mnuModel%1").arg(session_.state().QsModel))) {
    entry->setChecked(true);
  }
  refreshCaption();
}

void MainWindow::Show_Help() { registry_->show(windows::Help); }

void MainWindow::Open_Tutorial() {
  const QUrl page = QUrl::fromLocalFile(QString::fromStdString(tutorialPage().string()));
  // openInBrowser is optional: when it is unset or fails, the page goes to the help viewer.
  if (ui_.openInBrowser && ui_.openInBrowser(page)) {
    return;
  }
  // No browser to launch: the help viewer shows the same page.
  if (auto* help = qobject_cast<HelpWindow*>(registry_->show(windows::Help))) {
    help->showPage(page);
  }
}

void MainWindow::Show_About() {
  // Shown modally through the user interface; the box lives on the stack until that returns.
  AboutBox box(this);
  ui_.runModal(box);
}

// ---- Start and end.

void MainWindow::Load(const QString& commandLine) {
  // When the drum kit file in the data folder reads, its names and notes are applied to the note
  // input's drum pads; otherwise they stay as they are.
  if (const FileRead<DrumPads> kit = ReadDK(session_.paths().dataFolder / std::string(DrumKitFileName))) {
    applyNamesAndNotes(noteInput_.pads(), *kit);
  }

  QString file = commandLine;
  // Strips one pair of surrounding quotes: "song.qmp" in quotes becomes song.qmp, while a quoted
  // text of four characters or fewer keeps its quotes.
  if (file.size() > 4 && file.startsWith(QLatin1Char('"')) && file.endsWith(QLatin1Char('"'))) {
    file = file.mid(1, file.size() - 2);
  }
  if (file.isEmpty()) {
    return;
  }
  // A name ending in qmp, in any case, goes to the Mix Loader after switching to mix mode; every
  // other file goes to the Dump ALL manager, and a window that cannot open it leaves a status
  // message.
  if (file.endsWith(QLatin1String("qmp"), Qt::CaseInsensitive)) {
    Switch_Mode(QsMode::Mix);
    if (!registry_->openFile(windows::MixLoader, file)) {
      ui_.Set_Status(" The Mix Loader cannot open " + file.toStdString() + " yet");
    }
  } else if (!registry_->openFile(windows::DumpAll, file)) {
    ui_.Set_Status(" The Dump ALL manager cannot open " + file.toStdString() + " yet");
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // closing_ makes the shutdown run only once if closeEvent comes again; the event is accepted
  // every time.
  if (!closing_) {
    closing_ = true;
    // Settings are written and every window hidden first, then the geometry is saved and synced,
    // before the session's shutdown.
    session_.Write_Settings();
    registry_->hideEverything();
    if (geometry_ != nullptr) {
      geometry_->save(*this);
      geometry_->sync();
    }
    // Writes the settings once more with anything the windows changed while closing, and closes the ports last.
    session_.Shutdown();
  }
  event->accept();
}

// Escape out of a menu leaves the menu bar holding the keyboard, where a letter would open a menu or choose an
// entry (File's "x" is Exit). While no menu is open, the note keys are the note input's: the menu bar lets the
// keyboard go and the note plays.
bool MainWindow::menuBarKey(QKeyEvent& key) {
  // Key events pass on untouched while a popup is open or with Ctrl, Alt or Meta held, so menu
  // navigation and shortcuts keep working.
  if (QApplication::activePopupWidget() != nullptr ||
      (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
    return false;
  }
  if (key.type() == QEvent::KeyRelease) {
    // Releases go to the note input whether or not the key is a note key, and its answer decides
    // whether the event is eaten.
    return noteInput_.Key_Up(key);
  }
  // A press that is not a note key is left to the menu bar.
  if (noteKeyAction(keyPressOf(key)).role == NoteKeyRole::None) {
    return false;
  }
  // A synthetic Escape makes the menu bar give up the keyboard before the note plays.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(menuBar(), &escape);
  return noteInput_.Key_Down(key);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == menuBar() && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
      menuBarKey(static_cast<QKeyEvent&>(*event))) {
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::changeEvent(QEvent* event) {
  // Emits activated only when the window becomes active, not when it loses activation.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    Q_EMIT activated();
  }
  QMainWindow::changeEvent(event);
}

}  // namespace pw::gui
