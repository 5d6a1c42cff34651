/*
 * Lets the user pick the current drum's group and wave from two lists, and sends each pick as a
 * drum-field edit for CurrentDrum: field 2 for the group, field 3 for the wave. Edits come only
 * from the lists' currentRowChanged handlers. refill and listWaves read the program record and
 * hold the Fill guard while they move the lists, so their row changes send nothing. activate runs
 * on show and on every activation; it refills the lists and records the Restore target. remember
 * keeps the last two user picks for Compare and is skipped while select drives the lists.
 */
#include "gui/drum_editing/drum_voice_window.h"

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

#include "gui/app/qt_user_interface.h"
#include "gui/drum_editing/drum_common.h"
#include "gui/performance/note_input.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/widgets/fill_guard.h"
#include "gui/widgets/qt_text.h"
#include "gui/widgets/undo_keys.h"
#include "session/session.h"

namespace pw::gui {

DrumVoiceWindow::DrumVoiceWindow(const Shell& shell, QWidget* parent) : QWidget(parent, Qt::Window), shell_(shell) {
  setObjectName(windows::DrumVoice);
  groups_ = new QListWidget(this);
  groups_->setObjectName(QStringLiteral("GroupList"));
  groups_->setAccessibleName(QStringLiteral("Drum Group"));
  groups_->setToolTip(QStringLiteral("Drum group (right click: audition)"));
  for (const std::string& name : shell_.session.models().DrumGroupNames) groups_->addItem(qText(name));
  // Narrows the group list to its widest name plus 30 pixels, leaving the rest of the width to the
  // wave list.
  groups_->setMaximumWidth(groups_->sizeHintForColumn(0) + 30);
  waves_ = new QListWidget(this);
  waves_->setObjectName(QStringLiteral("WaveList"));
  waves_->setAccessibleName(QStringLiteral("Drum Voice"));
  // Three columns of names, read top to bottom.
  waves_->setFlow(QListView::TopToBottom);
  waves_->setWrapping(true);
  waves_->setResizeMode(QListView::Adjust);
  waves_->setMinimumWidth(3 * 130);
  // The waves are relisted before the fill check, so a group set by refill also updates the wave
  // list. Only a user pick goes on to be sent and remembered.
  connect(groups_, &QListWidget::currentRowChanged, this, [this](int group) {
    if (group < 0) return;
    listWaves(group);
    if (shell_.session.state().filling()) return;
    Session& session = shell_.session;
    sendDrumField(session, session.state().CurrentDrum, 2, group);
    remember();
  });
  connect(waves_, &QListWidget::currentRowChanged, this, [this](int wave) {
    // A negative row comes from clearing the list in listWaves and is not a choice.
    if (wave < 0 || shell_.session.state().filling()) return;
    Session& session = shell_.session;
    sendDrumField(session, session.state().CurrentDrum, 3, wave);
    remember();
  });
  groups_->viewport()->installEventFilter(this);
  waves_->viewport()->installEventFilter(this);

  waveMenu_ = new QMenu(this);
  waveMenu_->setObjectName(QStringLiteral("mnuVoiceNames"));
  waveMenu_->addAction(QStringLiteral("Show Voice Names"), this, [this] {
    // The voice names window is made application-modal before it is shown, so it blocks the other
    // windows until it is closed.
    if (QWidget* names = shell_.windows.window(windows::SampleNames)) {
      names->setWindowModality(Qt::ApplicationModal);
      shell_.windows.show(windows::SampleNames);
    }
  });

  auto* groupCaption = new QLabel(QStringLiteral("&Group"), this);
  groupCaption->setBuddy(groups_);
  auto* waveCaption = new QLabel(QStringLiteral("&Voice"), this);
  waveCaption->setBuddy(waves_);
  auto* lists = new QGridLayout;
  lists->addWidget(groupCaption, 0, 0);
  lists->addWidget(waveCaption, 0, 1);
  lists->addWidget(groups_, 1, 0);
  lists->addWidget(waves_, 1, 1);

  auto* buttons = new QHBoxLayout;
  Session& session = shell_.session;
  connect(button(QStringLiteral("Restore"), QStringLiteral("&Restore")), &QPushButton::clicked, this,
          [this] { select(activated_); });
  connect(button(QStringLiteral("Compare"), QStringLiteral("C&ompare")), &QPushButton::clicked, this, [this] {
    // Compare needs two remembered picks. With last (1,4) and before-last (0,2), showing (1,4)
    // selects (0,2), and showing anything else selects (1,4).
    if (!last_ || !beforeLast_) return;
    select(shown() == *last_ ? *beforeLast_ : *last_);
  });
  connect(button(QStringLiteral("Audit"), QStringLiteral("&Audition")), &QPushButton::clicked, this,
          [&session] { playDrum(session, session.state().CurrentSound, session.state().CurrentDrum); });
  connect(button(QStringLiteral("Close"), QStringLiteral("Close")), &QPushButton::clicked, this, &QWidget::hide);
  for (const char* name : {"Restore", "Compare", "Audit", "Close"}) {
    buttons->addWidget(findChild<QPushButton*>(QString::fromLatin1(name)));
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists, 1);
  layout->addLayout(buttons);

  followCurrentDrumKit(*this, shell_, [this] { refill(); });
  shell_.noteInput.attach(this);
  resize(620, 360);
}

QPushButton* DrumVoiceWindow::button(const QString& name, const QString& text) {
  auto* button = new QPushButton(text, this);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

void DrumVoiceWindow::listWaves(int group) {
  const Session& session = shell_.session;
  // The guard covers the whole relisting, so clearing the wave list, refilling it and setting its
  // row all send nothing.
  const FillGuard filling(shell_.session.state().Fill);
  // The same group keeps its list, so a refill in the middle of a click leaves the clicked item in place.
  if (group != listedGroup_) {
    listedGroup_ = group;
    waves_->clear();
    const ModelTables& models = session.models();
    for (int wave = 0; wave < models.drumWaveListLength(group); ++wave) {
      waves_->addItem(qText(models.drumWaveName(group, wave)));
    }
  }
  const int sound = session.state().CurrentSound;
  const int drum = session.state().CurrentDrum;
  // The row comes from the record's field 3. A value the list does not reach is not shown.
  const int wave = session.program().drum(drum, sound, 3);
  if (wave >= 0 && wave < waves_->count()) waves_->setCurrentRow(wave);
}

DrumVoiceWindow::Choice DrumVoiceWindow::shown() const { return {groups_->currentRow(), waves_->currentRow()}; }

void DrumVoiceWindow::remember() {
  // Only the user's own choices are kept for compare, not the ones restore and compare make.
  if (selecting_) return;
  // Called after each user pick. A pick equal to the last one is ignored, so once both are set,
  // Compare switches between two different choices.
  const Choice now = shown();
  if (last_ == now) return;
  beforeLast_ = last_;
  last_ = now;
}

void DrumVoiceWindow::select(const Choice& choice) {
  // The group is set first, so its handler relists the waves before the wave row is chosen. A wave
  // index past the relisted list is left unchosen.
  selecting_ = true;
  // Each selection is sent as a choice of the user's.
  if (groups_->currentRow() != choice.first) {
    groups_->setCurrentRow(choice.first);
  }
  if (waves_->currentRow() != choice.second && choice.second < waves_->count()) {
    waves_->setCurrentRow(choice.second);
  }
  selecting_ = false;
}

void DrumVoiceWindow::refill() {
  Session& session = shell_.session;
  const int sound = session.state().CurrentSound;
  const int drum = session.state().CurrentDrum;
  setWindowTitle(QStringLiteral("SOUND: %1 DRUM: %2").arg(sound + 1).arg(drum + 1));
  const FillGuard filling(session.state().Fill);
  const ProgramRecord& program = session.program();
  // A group the record holds out of range is clamped to the field's range, and it is selected only
  // if the list has that many entries.
  const int group = DrumField(2).clamp(program.drum(drum, sound, 2));
  if (group < groups_->count()) groups_->setCurrentRow(group);
  listWaves(group);
}

void DrumVoiceWindow::chooseGroup(int group) { groups_->setCurrentRow(group); }

void DrumVoiceWindow::chooseWave(int wave) { waves_->setCurrentRow(wave); }

void DrumVoiceWindow::activate() {
  if (!stayWithDrums(shell_)) return;
  refill();
  // Recorded after refill, so Restore returns to what the record held at activation and not to a
  // later pick.
  activated_ = shown();
}

bool DrumVoiceWindow::eventFilter(QObject* watched, QEvent* event) {
  // A right click on the group list auditions the current drum instead of opening a menu. A right
  // click on the wave list opens the voice-names menu at the pointer. Both events are consumed.
  if (event->type() == QEvent::ContextMenu) {
    const auto* menu = static_cast<QContextMenuEvent*>(event);
    if (watched == groups_->viewport()) {
      Session& session = shell_.session;
      playDrum(session, session.state().CurrentSound, session.state().CurrentDrum);
      return true;
    }
    if (watched == waves_->viewport()) {
      waveMenu_->popup(menu->globalPos());
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void DrumVoiceWindow::changeEvent(QEvent* event) {
  // Every activation, not just the first show, re-reads the record and resets the Restore target.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) activate();
  QWidget::changeEvent(event);
}

void DrumVoiceWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  activate();
}

void DrumVoiceWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace pw::gui
