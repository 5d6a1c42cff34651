/*
 * Builds a window of two column lists, wave groups above and the chosen group's waves below, with
 * one toggle picture per Sound and Restore and Close buttons. A row picked by the user is sent to
 * the session. Refresh and listWaves hold the session's Fill flag through FillGuard, and the list
 * handlers send nothing while it is set, so showing the program's values sends nothing back.
 * Showing or activating the window runs activate, which hands a drum kit Sound to the drum master
 * window or else refreshes and records each Sound's group and wave for restore. An event filter
 * catches right clicks on either list and opens the Sound menu or the voice names menu.
 */
#include "gui/wave_select/wave_select_window.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/program/sound_fields.h"
#include "gui/app/qt_user_interface.h"
#include "gui/performance/note_input.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/sound_editing/popup_menus.h"
#include "gui/widgets/field_form.h"
#include "gui/widgets/fill_guard.h"
#include "gui/widgets/qt_text.h"
#include "gui/widgets/toggle_picture.h"
#include "gui/widgets/undo_keys.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// A list that shows its entries in columns, read top to bottom.
QListWidget* columnList(QWidget* parent, const QString& name, const QString& accessible, int columnWidth, int columns) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setAccessibleName(accessible);
  // Top-to-bottom flow with wrapping fills one column, then starts the next, so a long list grows
  // sideways. Adjust lays the columns out again on resize.
  list->setFlow(QListView::TopToBottom);
  list->setWrapping(true);
  list->setResizeMode(QListView::Adjust);
  // Room for `columns` columns of `columnWidth` plus 8 pixels, e.g. 80 * 8 + 8 = 648 for the group
  // list.
  list->setMinimumWidth(columnWidth * columns + 8);
  return list;
}

}  // namespace

WaveSelectWindow::WaveSelectWindow(const Shell& shell, QWidget* parent) : QWidget(parent, Qt::Window), shell_(shell) {
  setObjectName(windows::WaveSelect);
  Session& session = shell_.session;
  groups_ = columnList(this, QStringLiteral("GroupList"), QStringLiteral("Wave Group"), 80, 8);
  groups_->setToolTip(QStringLiteral("Wave group (right click: choose the Sound)"));
  // The group list is filled once; a row's index is the group number sent to the session.
  for (const std::string& name : session.models().WaveGroupNames) groups_->addItem(qText(name));
  waves_ = columnList(this, QStringLiteral("WaveList"), QStringLiteral("Wave"), 120, 5);
  waves_->setToolTip(QStringLiteral("Wave (right click: voice names)"));
  // A group change always relists the waves, but it is sent only when it does not come from a fill
  // (Refresh). Row -1, meaning no current row, is ignored.
  connect(groups_, &QListWidget::currentRowChanged, this, [this](int group) {
    if (group < 0) return;
    listWaves(group);
    if (!shell_.session.state().filling()) shell_.session.Send_WaveGroup(group);
  });
  // The wave row is the current Sound's WaveField value. Fill-driven changes and the -1 that
  // waves_->clear() in listWaves produces are not sent.
  connect(waves_, &QListWidget::currentRowChanged, this, [this](int wave) {
    if (wave < 0 || shell_.session.state().filling()) return;
    shell_.session.Send_SoundParam(WaveField, wave);
  });
  // Mouse context menu events arrive at the list viewports, so the filter watches those, and
  // eventFilter tells the two lists apart by viewport.
  groups_->viewport()->installEventFilter(this);
  waves_->viewport()->installEventFilter(this);
  waveMenu_ = new QMenu(this);
  waveMenu_->setObjectName(QStringLiteral("mnuVoiceNames"));
  // The names window is shown application modal, and only when the registry returns it.
  waveMenu_->addAction(QStringLiteral("Show Voice Names"), this, [this] {
    if (QWidget* names = shell_.windows.window(windows::SampleNames)) {
      names->setWindowModality(Qt::ApplicationModal);
      shell_.windows.show(windows::SampleNames);
    }
  });

  // The form gets the session's Fill flag and scheduler; FillGuard in Refresh raises the same
  // flag.
  form_ = new FieldForm({.fill = session.state().Fill, .scheduler = session.scheduler()}, {}, this);
  auto* enables = new QHBoxLayout;
  for (int sound = 0; sound < SoundCount; ++sound) {
    FieldRow row = SoundField(SoundEnableField);
    // One toggle per Sound, named SndEnable_<index> so that soundEnable can find it by name. Its
    // caption counts from 1, and its setter sends the captured Sound index for the current
    // channel.
    FieldControl* picture = form_->add({.kind = ControlKind::TogglePicture,
                                        .name = QStringLiteral("SndEnable_%1").arg(sound),
                                        .row = row,
                                        .caption = QStringLiteral("Sound &%1").arg(sound + 1),
                                        .setter = [this, sound](int value) {
                                          Session& s = shell_.session;
                                          s.Send_SoundEnable(s.state().CurrentChannel, sound, value);
                                        }});
    picture->setToolTip(QStringLiteral("Sound %1 Enable ON/OFF").arg(sound + 1));
    enables->addWidget(picture);
  }
  enables->addStretch(1);
  auto* restore = new QPushButton(QStringLiteral("&Restore"), this);
  restore->setObjectName(QStringLiteral("Restore"));
  restore->setAutoDefault(false);
  connect(restore, &QPushButton::clicked, this, &WaveSelectWindow::restore);
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName(QStringLiteral("Close"));
  close->setAutoDefault(false);
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  enables->addWidget(restore);
  enables->addWidget(close);

  auto* groupCaption = new QLabel(QStringLiteral("Wave &Group"), this);
  // The buddies let the &G and &W mnemonics move focus to the lists.
  groupCaption->setBuddy(groups_);
  auto* waveCaption = new QLabel(QStringLiteral("&Wave"), this);
  waveCaption->setBuddy(waves_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(groupCaption);
  // Stretch factors 1 and 2 give the wave list twice the group list's share of spare height.
  layout->addWidget(groups_, 1);
  layout->addWidget(waveCaption);
  layout->addWidget(waves_, 2);
  layout->addLayout(enables);

  installUndoKeys(*this, session, [this] { Refresh(); });
  // Core events are ignored while the window is hidden, because showEvent's activate updates it
  // when it is next shown. A mode change closes it; a program load or an undo change redraws it.
  connect(&shell_.ui, &QtUserInterface::coreEvent, this, [this](CoreEvent event) {
    if (!isVisible()) return;
    if (event == CoreEvent::ModeChanged) hide();
    if (event == CoreEvent::ProgramLoaded || event == CoreEvent::UndoChanged) Refresh();
  });
  shell_.noteInput.attach(this);
  resize(760, 520);
}

TogglePicture* WaveSelectWindow::soundEnable(int sound) const {
  return form_->controlAs<TogglePicture>(QStringLiteral("SndEnable_%1").arg(sound));
}

// Relists only for a new group, then selects the current Sound's wave, all under FillGuard so that
// neither change is sent.
void WaveSelectWindow::listWaves(int group) {
  const Session& session = shell_.session;
  const FillGuard filling(shell_.session.state().Fill);
  const ModelTables& models = session.models();
  // The same group keeps its list, so a refill in the middle of a click leaves the clicked item in place.
  if (group != listedGroup_) {
    listedGroup_ = group;
    waves_->clear();
    for (int wave = 0; wave < models.waveListLength(group); ++wave) {
      waves_->addItem(qText(models.waveName(group, wave)));
    }
  }
  // A stored wave outside the list leaves the current row untouched. Just after a relist, that
  // means nothing is selected, since clear() leaves no current row.
  const int wave = session.program().sound(session.state().CurrentSound, WaveField);
  if (wave >= 0 && wave < waves_->count()) waves_->setCurrentRow(wave);
}

void WaveSelectWindow::Refresh() {
  Session& session = shell_.session;
  const int sound = session.state().CurrentSound;
  const ProgramRecord& program = session.program();
  const FillGuard filling(session.state().Fill);
  setWindowTitle(QStringLiteral("WAVE SELECT (Sound %1)").arg(sound + 1));
  // The stored group is clamped to the WaveGroupField range before it is used as a row.
  const int group = SoundField(WaveGroupField).clamp(program.sound(sound, WaveGroupField));
  // A real row change makes the currentRowChanged handler relist, and it sends nothing because
  // Fill is held. When the row is unchanged or out of the list, setCurrentRow would emit nothing,
  // so listWaves is called directly.
  if (group < groups_->count() && groups_->currentRow() != group) {
    groups_->setCurrentRow(group);
  } else {
    listWaves(group);
  }
  // Each picture shows 1 for any nonzero enable value and 0 otherwise.
  for (int s = 0; s < SoundCount; ++s) soundEnable(s)->fill(program.sound(s, SoundEnableField) != 0 ? 1 : 0);
}

void WaveSelectWindow::activate() {
  Session& session = shell_.session;
  if (session.program().isDrumKit(session.state().CurrentSound)) {
    // A drum kit has no wave of its own: its drums are chosen in the drum editor.
    hide();
    shell_.windows.open(windows::DrumMaster);
    return;
  }
  // Refresh runs first. Then every Sound's group and wave is taken from the program, so Restore
  // returns to what each Sound held at the last activation. changeEvent also calls this, so the
  // snapshot is taken again whenever the window becomes active.
  Refresh();
  for (int s = 0; s < SoundCount; ++s) {
    remembered_[static_cast<std::size_t>(s)] = {session.program().sound(s, WaveGroupField),
                                                session.program().sound(s, WaveField)};
  }
}

void WaveSelectWindow::restore() {
  const auto [group, wave] = remembered_[static_cast<std::size_t>(shell_.session.state().CurrentSound)];
  // Each selection is sent as the user's own.
  if (group >= 0 && group < groups_->count()) {
    if (groups_->currentRow() == group) {
      shell_.session.Send_WaveGroup(group);
    } else {
      groups_->setCurrentRow(group);
    }
  }
  // The wave check runs against the list as it is after the group step: the same-thread signal has
  // already relisted it synchronously.
  if (wave >= 0 && wave < waves_->count()) {
    if (waves_->currentRow() == wave) {
      shell_.session.Send_SoundParam(WaveField, wave);
    } else {
      waves_->setCurrentRow(wave);
    }
  }
}

bool WaveSelectWindow::eventFilter(QObject* watched, QEvent* event) {
  // Both context menu branches return true, so the lists never see the event themselves.
  if (event->type() == QEvent::ContextMenu) {
    const QPoint at = static_cast<QContextMenuEvent*>(event)->globalPos();
    if (watched == groups_->viewport()) {
      // When popupMenu returns null nothing opens, but the event is still consumed.
      if (QMenu* sounds = popupMenu(shell_.windows, QStringLiteral("Sound"))) {
        // The menu makes another Sound current; the window then shows it.
        if (sounds->exec(at) != nullptr && isVisible()) Refresh();
      }
      return true;
    }
    if (watched == waves_->viewport()) {
      // popup returns at once, unlike the blocking exec used for the Sound menu.
      waveMenu_->popup(at);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void WaveSelectWindow::changeEvent(QEvent* event) {
  // Each time the window becomes the active window, activate runs again, and that retakes the
  // restore snapshot.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) activate();
  QWidget::changeEvent(event);
}

void WaveSelectWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // activate runs after the base handler; for a drum kit Sound it hides the window straight away.
  activate();
}

void WaveSelectWindow::keyPressEvent(QKeyEvent* event) {
  // Escape hides the window and does not pass the key on.
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace pw::gui
