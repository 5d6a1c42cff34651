/*
 * Builds and drives the live effects editor: a configuration list, four tab buttons, four
 * group-box panels (pitch, delay, reverb, equaliser) and a modulation box with two routings.
 * Control runs showRecord → selectConfig → selectTab → showBlock → addRow. The configuration fixes
 * the tab captions and the modulation destinations, the tab fixes the page of blocks held in
 * page_, and each block's type fixes which rows are rebuilt into its panel. Every fill holds a
 * FillGuard on the session's Fill state, and each handler is wrapped with guarded() or given a
 * context over that same state. User changes go to the session as Set_EffectParam, Set_EffectsTime
 * or Send_EffectsConfig.
 */
#include "gui/mix_fx_global/effects_editor_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "core/effects/effects_lists.h"
#include "gui/app/qt_user_interface.h"
#include "gui/performance/note_input.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/widgets/field_slider.h"
#include "gui/widgets/fill_guard.h"
#include "gui/widgets/qt_text.h"
#include "gui/widgets/undo_keys.h"
#include "gui/widgets/value_label.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// Every row caption has this fixed width, so the controls in a panel start in one column.
constexpr int CaptionWidth = 92;
constexpr int ModulationSource1 = 82;  // source, destination and level of routing 1; routing 2 follows at 85

// The list is cleared first, so filling it again replaces its entries instead of appending to
// them.
void fillList(QComboBox& list, std::span<const std::string_view> entries) {
  list.clear();
  for (const std::string_view entry : entries) list.addItem(qText(entry));
}

// An index the list does not have shows its first entry.
void selectIn(QComboBox& list, int index) { list.setCurrentIndex(index >= 0 && index < list.count() ? index : 0); }

QComboBox* makeList(const QString& name, const QString& accessibleName, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setAccessibleName(accessibleName);
  // The list widens to fit its longest entry; the pitch, delay, reverb and row lists all change
  // contents from page to page.
  list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return list;
}

// A slider's field as a row of the kit: its caption and range are the page's, its texts the row's label.
FieldRow sliderRow(const FxRow& row) {
  return FieldRow{.number = row.param, .name = row.caption, .min = row.min, .max = row.max, .control = row.control};
}

}  // namespace

EffectsEditorWindow::EffectsEditorWindow(Shell shell, QWidget* parent) : QDialog(parent), shell_(shell) {
  setObjectName(windows::EffectsEditor);
  setWindowTitle(QStringLiteral("Effect Settings"));
  Session& session = shell_.session;
  const FillState& fill = session.state().Fill;

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 6, 10, 0);
  buildMenus(*layout);

  config_ = makeList(QStringLiteral("Conf"), QStringLiteral("Configuration"), this);
  for (int config = 0; config < EffectsConfigCount; ++config) config_->addItem(qText(effectsConfigListName(config)));
  // No configuration is shown until showRecord picks one from the record.
  config_->setCurrentIndex(-1);
  // A pick made by the user passes byUser = true, so the new configuration is also sent to the
  // instrument.
  connect(config_, &QComboBox::activated, this, guarded(fill, [this](int index) { selectConfig(index, true); }));
  auto* configCaption = new QLabel(QStringLiteral("Configuration"), this);
  configCaption->setBuddy(config_);
  auto* refreshButton = new QPushButton(QStringLiteral("Refresh"), this);
  refreshButton->setObjectName(QStringLiteral("Command1"));
  refreshButton->setAutoDefault(false);
  connect(refreshButton, &QPushButton::clicked, this, &EffectsEditorWindow::refresh);
  auto* top = new QHBoxLayout;
  top->addWidget(configCaption);
  top->addWidget(config_);
  top->addStretch(1);
  top->addWidget(refreshButton);
  layout->addLayout(top);

  auto* tabRow = new QHBoxLayout;
  tabRow->setSpacing(2);
  auto* tabGroup = new QButtonGroup(this);
  for (int tab = 0; tab < 4; ++tab) {
    auto* button = new QPushButton(QStringLiteral("Send %1").arg(tab + 1), this);
    button->setObjectName(QStringLiteral("BusCom_%1").arg(tab));
    button->setCheckable(true);
    button->setAutoDefault(false);
    button->setMinimumWidth(80);
    // Each button's id is its index 0..3, and idClicked hands that index to selectTab.
    tabGroup->addButton(button, tab);
    tabRow->addWidget(button);
    tabs_[static_cast<std::size_t>(tab)] = button;
  }
  tabRow->addStretch(1);
  connect(tabGroup, &QButtonGroup::idClicked, this, [this](int tab) {
    // Tab clicks do nothing while no configuration is shown, because effectsPage needs a valid
    // shownConfig_.
    if (shownConfig_ >= 0) selectTab(tab);
  });
  layout->addLayout(tabRow);

  // Each panel is stored in panels_ at its FxPanel index. Only panels given a type-list name get a
  // type list. Each box starts hidden until a page names its panel.
  const auto makePanel = [this](FxPanel which, const QString& name, const QString& caption, const char* typesName) {
    Panel& panel = panelOf(which);
    panel.caption = caption;
    panel.box = new QGroupBox(caption, this);
    panel.box->setObjectName(name);
    auto* inner = new QVBoxLayout(panel.box);
    if (typesName != nullptr) {
      panel.types = makeList(QString::fromLatin1(typesName), caption + QStringLiteral(" Type"), panel.box);
      inner->addWidget(panel.types);
      connect(panel.types, &QComboBox::activated, this,
              guarded(shell_.session.state().Fill, [this, which](int index) { typeChosen(which, index); }));
    }
    panel.rows = new QGridLayout;
    panel.rows->setVerticalSpacing(2);
    inner->addLayout(panel.rows);
    inner->addStretch(1);
    panel.box->setVisible(false);
  };
  makePanel(FxPanel::Pitch, QStringLiteral("Pitch"), QStringLiteral("Pitch"), "Pit1");
  makePanel(FxPanel::Delay, QStringLiteral("Delay"), QStringLiteral("Delay"), "Del1");
  makePanel(FxPanel::Reverb, QStringLiteral("Reverb"), QStringLiteral("Reverb"), "Rev1");
  makePanel(FxPanel::Equalizer, QStringLiteral("Equalizer"), QStringLiteral("Equalizer"), nullptr);
  auto* blocks = new QGridLayout;
  blocks->addWidget(panelOf(FxPanel::Pitch).box, 0, 0);
  blocks->addWidget(panelOf(FxPanel::Delay).box, 0, 1);
  // The reverb box spans both grid rows of the third column.
  blocks->addWidget(panelOf(FxPanel::Reverb).box, 0, 2, 2, 1);
  blocks->addWidget(panelOf(FxPanel::Equalizer).box, 1, 0);
  blocks->setColumnMinimumWidth(0, 300);
  blocks->setColumnMinimumWidth(1, 300);
  blocks->setColumnMinimumWidth(2, 300);
  layout->addLayout(blocks, 1);
  layout->addWidget(buildModulation());

  status_ = new QStatusBar(this);
  status_->setObjectName(QStringLiteral("StatusBar1"));
  status_->setSizeGripEnabled(false);
  layout->addWidget(status_);

  shell_.noteInput.attach(this);
  // Undo and redo keys redraw through refill, which handles a configuration that changed.
  installUndoKeys(*this, shell_.session, [this] { refill(); });
  connect(&shell_.ui, &QtUserInterface::coreEvent, this, [this](CoreEvent event) {
    // A newly loaded effects record redraws the whole window from the record.
    if (event == CoreEvent::EffectsLoaded) showRecord();
  });
  showRecord();
}

void EffectsEditorWindow::buildMenus(QLayout& layout) {
  Session& session = shell_.session;
  auto* menus = new QMenuBar(this);
  QMenu* file = menus->addMenu(QStringLiteral("&File"));
  // Exit only hides the dialog; the window object and its state stay.
  file->addAction(QStringLiteral("&Exit            Esc"), this, &QDialog::hide);
  QMenu* edit = menus->addMenu(QStringLiteral("&Edit"));
  QAction* copy =
      edit->addAction(QStringLiteral("&Copy FX"), this, [&session] { session.Copy_Current(DumpKind::Effects); });
  copy->setObjectName(QStringLiteral("mnuCopyFX"));
  QAction* paste = edit->addAction(QStringLiteral("&Paste FX"), this,
                                   [&session] { session.Paste_FromClipboard(DumpKind::Effects); });
  paste->setObjectName(QStringLiteral("mnuPasteFX"));
  QAction* initialize =
      edit->addAction(QStringLiteral("&Initialize FX"), this, [&session] { session.Initialize(DumpKind::Effects); });
  initialize->setObjectName(QStringLiteral("mnuInitFX"));
  QAction* copyFrom = edit->addAction(QStringLiteral("Copy From..."), this, [this] {
    // "Copy From" runs the copy-effect dialog modally, but only if the registry's window of that
    // name is a QDialog.
    if (auto* from = qobject_cast<QDialog*>(shell_.windows.window(windows::CopyEffect))) {
      from->exec();
    }
  });
  copyFrom->setObjectName(QStringLiteral("mnuCopyFrom"));
  // Paste is enabled only while the effects clipboard holds an entry. This is checked each time
  // the Edit menu opens and once now.
  const auto gatePaste = [&session, paste] { paste->setEnabled(session.clipboards().EffectsClipboard.hasEntry); };
  connect(edit, &QMenu::aboutToShow, this, gatePaste);
  gatePaste();
  QMenu* midi = menus->addMenu(QStringLiteral("&Midi"));
  midi->addAction(QStringLiteral("&Refresh"), this, &EffectsEditorWindow::refresh)
      ->setObjectName(QStringLiteral("mnuRefresh"));
  midi->addAction(QStringLiteral("&Write"), this, [this] { shell_.windows.open(windows::EffectsWrite); })
      ->setObjectName(QStringLiteral("mnuWrite"));
  layout.setMenuBar(menus);
}

QGroupBox* EffectsEditorWindow::buildModulation() {
  auto* box = new QGroupBox(QStringLiteral("Modulation"), this);
  box->setObjectName(QStringLiteral("Modulation"));
  auto* grid = new QGridLayout(box);
  Session& session = shell_.session;
  const FillState& fill = session.state().Fill;
  for (int routing = 0; routing < 2; ++routing) {
    // Routing 0 uses parameters 82, 83 and 84, and routing 1 uses 85, 86 and 87: source,
    // destination and level.
    const int first = ModulationSource1 + 3 * routing;
    const QString number = QString::number(routing + 1);
    QComboBox* source = makeList(QStringLiteral("MSor") + number, QStringLiteral("OSrc ") + number, box);
    fillList(*source, EffectsLists::ModSources);
    QComboBox* destination = makeList(QStringLiteral("MDes") + number, QStringLiteral("Dst ") + number, box);
    static constexpr std::string_view LevelCaption = "Lev";
    // The level slider covers -99..99 and sends parameter first + 2.
    auto* level = new FieldSlider(
        {.fill = session.state().Fill, .scheduler = session.scheduler()},
        FieldRow{.number = first + 2, .name = LevelCaption, .min = -99, .max = 99},
        [&session, first](int value) { session.Set_EffectParam(first + 2, value); }, Qt::Horizontal, Arrows::None, box);
    level->setObjectName(QStringLiteral("Mlev") + number);
    level->setMinimumWidth(200);
    connect(source, &QComboBox::activated, this,
            guarded(fill, [&session, first](int index) { session.Set_EffectParam(first, index); }));
    connect(destination, &QComboBox::activated, this,
            guarded(fill, [&session, first](int index) { session.Set_EffectParam(first + 1, index); }));
    const std::array<std::pair<QString, QWidget*>, 3> cells{{{QStringLiteral("OSrc ") + number, source},
                                                             {QStringLiteral("Dst ") + number, destination},
                                                             {QStringLiteral("Lev"), level}}};
    for (std::size_t column = 0; column < cells.size(); ++column) {
      auto* caption = new QLabel(cells[column].first, box);
      // The level caption's buddy is the inner slider, so its mnemonic moves focus onto a
      // focusable widget.
      caption->setBuddy(level == cells[column].second ? level->slider() : cells[column].second);
      // Each routing takes three grid columns, with captions in row 0 and controls in row 1.
      // Routing 2 uses columns 3..5.
      grid->addWidget(caption, 0, int(column) + 3 * routing);
      grid->addWidget(cells[column].second, 1, int(column) + 3 * routing);
    }
    sources_[static_cast<std::size_t>(routing)] = source;
    destinations_[static_cast<std::size_t>(routing)] = destination;
    levels_[static_cast<std::size_t>(routing)] = level;
  }
  return box;
}

bool EffectsEditorWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    const AppState& state = shell_.session.state();
    if (state.mixMode()) {
      setWindowTitle(QStringLiteral("Effect Editor - Mix Mode"));
    } else {
      // Outside Mix mode, the title names the current channel's program, trimmed of padding.
      const QString name = qText(state.ProgramNames[static_cast<std::size_t>(state.CurrentChannel)]).trimmed();
      setWindowTitle(QStringLiteral("Effect Editor - ") + name + QStringLiteral("  FX"));
    }
    // Every activation asks for the edit-buffer effects dump.
    refresh();
  }
  return QDialog::event(event);
}

void EffectsEditorWindow::refresh() { shell_.session.Request_Dump(RequestEditEffects); }

void EffectsEditorWindow::showRecord() {
  const FillGuard filling(shell_.session.state().Fill);
  const int config = shell_.session.effects().configuration();
  // The list is cleared before the check, so an invalid configuration leaves it blank.
  config_->setCurrentIndex(-1);
  // Every panel is hidden when the stored configuration is outside 0..EffectsConfigCount-1 or the
  // state's EffectsShownConfig is negative. Setting shownConfig_ to -1 also makes tab clicks
  // no-ops.
  if (config < 0 || config >= EffectsConfigCount || shell_.session.state().EffectsShownConfig < 0) {
    shownConfig_ = -1;
    for (Panel& panel : panels_) panel.box->setVisible(false);
    return;
  }
  // byUser is false here, so showing the record sends nothing.
  selectConfig(config, false);
}

void EffectsEditorWindow::selectConfig(int config, bool byUser) {
  // An out-of-range configuration is ignored and shownConfig_ keeps its old value.
  if (config < 0 || config >= EffectsConfigCount) return;
  shownConfig_ = config;
  {
    const FillGuard filling(shell_.session.state().Fill);
    config_->setCurrentIndex(config);
    const std::vector<std::string_view> captions = effectsTabs(config);
    for (std::size_t tab = 0; tab < tabs_.size(); ++tab) {
      // Buttons beyond the configuration's caption count are hidden. With two captions, only the
      // first two buttons show, carrying those captions.
      tabs_[tab]->setVisible(tab < captions.size());
      if (tab < captions.size()) tabs_[tab]->setText(qText(captions[tab]));
      // The Lezlie/Overdrive tab is wider than a send's.
      tabs_[tab]->setMinimumWidth(tab == 1 && config == 4 ? 130 : 80);
    }
    // Modulation destinations depend on the configuration, so both lists are refilled here.
    for (QComboBox* destination : destinations_) fillList(*destination, effectsModDestinations(config));
  }
  // The tab comes from effectsTabAfterConfig, given the previous tab and the number of entries the
  // pitch type list holds at this moment.
  tab_ = effectsTabAfterConfig(config, tab_, panelOf(FxPanel::Pitch).types->count());
  // The configuration is sent after the list and tabs are redrawn and before the page is built.
  if (byUser) shell_.session.Send_EffectsConfig(config);
  selectTab(tab_);
}

void EffectsEditorWindow::selectTab(int tab) {
  const FillGuard filling(shell_.session.state().Fill);
  tab_ = tab;
  // Only the button whose index equals tab is checked; an index outside 0..3 leaves all four
  // unchecked.
  for (std::size_t i = 0; i < tabs_.size(); ++i) tabs_[i]->setChecked(int(i) == tab);
  // Every panel is reset (hidden, default caption, no type selected, rows deleted). Then only the
  // panels the page names are shown again.
  for (Panel& panel : panels_) {
    panel.box->setVisible(false);
    panel.box->setTitle(panel.caption);
    if (panel.types != nullptr) panel.types->setCurrentIndex(-1);
    clearRows(panel);
  }
  page_ = effectsPage(shownConfig_, tab);
  for (std::size_t index = 0; index < page_.size(); ++index) {
    const FxBlock& block = page_[index];
    Panel& panel = panelOf(block.panel);
    panel.box->setTitle(qText(block.caption));
    if (panel.types != nullptr) fillList(*panel.types, block.types);
    panel.box->setVisible(true);
    // The type read from the record goes unchanged to showBlock, even when selectIn shows the
    // first entry for an index outside the list.
    const int type = effectsBlockType(block, shell_.session.effects());
    if (panel.types != nullptr) selectIn(*panel.types, type);
    showBlock(index, type);
  }
  fillModulation();
}

void EffectsEditorWindow::fillModulation() {
  const FillGuard filling(shell_.session.state().Fill);
  const EffectsRecord& record = shell_.session.effects();
  for (std::size_t routing = 0; routing < 2; ++routing) {
    const int first = ModulationSource1 + 3 * int(routing);
    // A stored index outside a list shows that list's first entry.
    selectIn(*sources_[routing], record.Params[static_cast<std::size_t>(first)]);
    selectIn(*destinations_[routing], record.Params[static_cast<std::size_t>(first + 1)]);
    const int level = record.Params[static_cast<std::size_t>(first + 2)];
    // A level outside -99..99 leaves the slider where it was.
    if (level >= -99 && level <= 99) levels_[routing]->fill(level);
  }
}

void EffectsEditorWindow::clearRows(Panel& panel) {
  // takeAt(0) returns null once the grid is empty, which ends the loop.
  while (QLayoutItem* item = panel.rows->takeAt(0)) {
    // Gone at once, so the next page's rows are the only ones of their names.
    delete item->widget();
    delete item;
  }
}

void EffectsEditorWindow::showBlock(std::size_t index, int type) {
  const FillGuard filling(shell_.session.state().Fill);
  Panel& panel = panelOf(page_[index].panel);
  // The panel's rows are cleared first, so a type change replaces the block's rows instead of
  // adding to them.
  clearRows(panel);
  int line = 0;
  for (const FxRow& row : effectsBlockRows(page_[index], type)) addRow(panel, row, line++);
}

void EffectsEditorWindow::addRow(Panel& panel, const FxRow& row, int line) {
  Session& session = shell_.session;
  const int shown = effectsRowValue(row, session.effects());
  // A list row puts the caption and the list in two grid columns. A slider row spans both columns
  // with its own caption.
  if (row.isList()) {
    auto* caption = new QLabel(qText(row.caption), panel.box);
    caption->setFixedWidth(CaptionWidth);
    QComboBox* list = makeList(qText(row.control), qText(row.caption), panel.box);
    caption->setBuddy(list);
    fillList(*list, row.texts);
    selectIn(*list, shown);
    const int param = row.param;
    connect(list, &QComboBox::activated, this,
            guarded(session.state().Fill, [&session, param](int index) { session.Set_EffectParam(param, index); }));
    panel.rows->addWidget(caption, line, 0);
    panel.rows->addWidget(list, line, 1);
    return;
  }
  const ControlContext context{.fill = session.state().Fill,
                               .scheduler = session.scheduler(),
                               .texts = [row](const FieldRow&, int value) -> std::optional<QString> {
                                 return qText(effectsRowText(row, value));
                               }};
  const FieldSetter send =
      row.isTime()
          ? FieldSetter([&session, row](int value) { session.Set_EffectsTime(row.param, row.unitsParam, value); })
          : FieldSetter([&session, row](int value) { session.Set_EffectParam(row.param, value); });
  auto* slider = new FieldSlider(context, sliderRow(row), send, Qt::Horizontal, Arrows::None, panel.box);
  slider->setObjectName(qText(row.control));
  slider->setCaption(qText(row.caption), CaptionPlace::Left);
  slider->caption()->setFixedWidth(CaptionWidth);
  slider->caption()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  slider->valueLabel()->setMinimumWidth(62);
  // A value outside the row's range leaves the new slider unfilled.
  if (shown >= row.min && shown <= row.max) slider->fill(shown);
  panel.rows->addWidget(slider, line, 0, 1, 2);
}

void EffectsEditorWindow::typeChosen(FxPanel which, int index) {
  // Every block on the page in that panel is redrawn. Only a block with a positive typeParam also
  // sends the new type.
  for (std::size_t block = 0; block < page_.size(); ++block) {
    if (page_[block].panel != which) continue;
    if (page_[block].typeParam > 0) shell_.session.Set_EffectParam(page_[block].typeParam, index);
    showBlock(block, index);
  }
}

void EffectsEditorWindow::refill() {
  // If the record's configuration differs from the one shown (after an undo, say), the whole
  // window is redrawn. Otherwise the current tab is rebuilt, and nothing happens while no
  // configuration is shown.
  if (shownConfig_ != shell_.session.effects().configuration()) {
    showRecord();
  } else if (shownConfig_ >= 0) {
    selectTab(tab_);
  }
}

}  // namespace pw::gui
