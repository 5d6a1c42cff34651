/*
 * Builds an envelope window: the graph, one slider per stage with a Master slider beside them, and
 * Sync All Sounds, Restore and Close. Every edit, whether from the graph, a stage slider, the
 * master or Restore, becomes six target values for sendStages. sendStages sends only the stages
 * that differ from the current Sound, to that Sound and, with sync, to every Sound that is not a
 * drum kit, then refills. Activation refills and remembers every Sound's values for Restore. A
 * program change refills unless the window hands over to the drum editor.
 */
#include "gui/envelopes/envelope_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <algorithm>

#include "gui/envelopes/envelope_graph.h"
#include "gui/envelopes/sound_window_ties.h"
#include "gui/widgets/field_form.h"
#include "gui/widgets/field_slider.h"
#include "gui/widgets/fill_guard.h"
#include "gui/widgets/value_label.h"
#include "session/session.h"

namespace pw::gui {

EnvelopeWindow::EnvelopeWindow(Shell shell, const EnvelopeKind& kind, Scheduler& scheduler, QWidget* parent)
    : QWidget(parent, Qt::Window), shell_(shell), kind_(kind) {
  setObjectName(kind_.window);
  Session& session = shell_.session;
  form_ = new FieldForm({.fill = session.state().Fill, .scheduler = scheduler}, {}, this);

  graph_ = new EnvelopeGraph(this);
  graph_->setObjectName(QStringLiteral("Graph"));
  graph_->setAccessibleName(kind_.title.toLower() + QStringLiteral(" graph"));
  graph_->setToolTip(QStringLiteral("Drag a handle to change its stage; right click for another Sound"));
  // Undo is sealed at the press, before the drag's first send.
  connect(graph_, &EnvelopeGraph::handlePressed, this, [&session] { session.Seal_Undo(); });
  connect(graph_, &EnvelopeGraph::handleDragged, this, [this](int handle, QPointF to) {
    // Each drag step starts from the values shown now, so only the dragged stage (and, for handle
    // 2, the sustain) changes.
    sendStages(envelope_geometry::dragged(shownValues(), handle, to), "graph");
  });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(6);
  layout->addWidget(graph_, 1);
  layout->addWidget(buildStages());
  layout->addWidget(buildButtons());

  for (FieldControl* control : form_->controls()) {
    connect(control, &FieldControl::pressed, this, [&session] { session.Seal_Undo(); });
  }
  setContextMenuPolicy(Qt::CustomContextMenu);
  // Both the window and the graph open the Sound menu at the pointer.
  for (QWidget* target : {static_cast<QWidget*>(this), static_cast<QWidget*>(graph_)}) {
    connect(target, &QWidget::customContextMenuRequested, this,
            [this, target](const QPoint& at) { popSoundMenu(*this, shell_, target->mapToGlobal(at)); });
  }
  tieToProgram(*this, shell_, [this] {
    if (!handOverToDrumEditor(*this, shell_)) fill();
  });
  fill();
}

QWidget* EnvelopeWindow::buildStages() {
  auto* box = new QWidget(this);
  auto* line = new QHBoxLayout(box);
  line->setContentsMargins(0, 0, 0, 0);
  std::vector<ControlSpec> specs;
  for (int stage = 0; stage < EnvelopeStageCount; ++stage) {
    specs.push_back({.kind = ControlKind::HorizontalSlider,
                     .name = QStringLiteral("Stage_%1").arg(stage),
                     .row = envelopeStageRow(kind_, stage),
                     .caption = envelopeStageName(stage),
                     .place = {.row = stage, .column = 0},
                     .captionPlace = CaptionPlace::Left,
                     .setter = [this, stage](int value) {
                       // The bar's setter changes one stage and keeps the shown values of the
                       // other five.
                       EnvelopeValues target = shownValues();
                       target[static_cast<std::size_t>(stage)] = value;
                       sendStages(target, "stage" + std::to_string(stage));
                     }});
  }
  QGridLayout* grid = form_->grid(specs);
  grid->setVerticalSpacing(2);
  for (int stage = 0; stage < EnvelopeStageCount; ++stage) {
    // The bars are found again by the names given in the specs above.
    stages_[static_cast<std::size_t>(stage)] = form_->controlAs<FieldSlider>(QStringLiteral("Stage_%1").arg(stage));
    FieldSlider* bar = stages_[static_cast<std::size_t>(stage)];
    // The value box and the caption explain the stage as the bar does.
    bar->valueLabel()->setToolTip(bar->toolTip());
    if (bar->caption() != nullptr) bar->caption()->setToolTip(bar->toolTip());
  }
  line->addLayout(grid, 1);

  auto* masterColumn = new QVBoxLayout;
  auto* masterCaption = new QLabel(QStringLiteral("&Master"), box);
  masterCaption->setObjectName(QStringLiteral("Master_caption"));
  master_ = new QSlider(Qt::Vertical, box);
  master_->setObjectName(QStringLiteral("Master"));
  master_->setRange(0, 99);
  master_->setAccessibleName(QStringLiteral("Master"));
  master_->setToolTip(QStringLiteral("Moves attack, decay, sustain, sustain decay and release together"));
  masterCaption->setBuddy(master_);
  masterColumn->addWidget(masterCaption, 0, Qt::AlignHCenter);
  masterColumn->addWidget(master_, 1, Qt::AlignHCenter);
  line->addLayout(masterColumn);

  Session& session = shell_.session;
  // A press records the stage values and the master position, so a drag moves every stage by the
  // distance from that start.
  connect(master_, &QSlider::sliderPressed, this, [this, &session] {
    session.Seal_Undo();
    masterStart_ = MasterStart{.values = shownValues(), .slider = masterValue_};
  });
  connect(master_, &QSlider::sliderReleased, this, [this] { masterStart_.reset(); });
  connect(master_, &QSlider::valueChanged, this,
          guarded(session.state().Fill, [this](int value) { moveMaster(value); }));
  return box;
}

QWidget* EnvelopeWindow::buildButtons() {
  auto* bar = new QWidget(this);
  auto* line = new QHBoxLayout(bar);
  line->setContentsMargins(0, 0, 0, 0);
  syncAll_ = new QCheckBox(QStringLiteral("S&ync All Sounds"), bar);
  syncAll_->setObjectName(QStringLiteral("SyncAll"));
  syncAll_->setToolTip(QStringLiteral("Each change goes to all four Sounds"));
  auto* restore = new QPushButton(QStringLiteral("Res&tore"), bar);
  restore->setObjectName(QStringLiteral("cmdRestore"));
  restore->setToolTip(QStringLiteral("Puts back the values the Sound had when this window was activated"));
  connect(restore, &QPushButton::clicked, this, &EnvelopeWindow::Restore);
  auto* close = new QPushButton(QStringLiteral("&Close"), bar);
  close->setObjectName(QStringLiteral("cmdClose"));
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  line->addWidget(syncAll_);
  line->addStretch(1);
  line->addWidget(restore);
  line->addWidget(close);
  return bar;
}

QString EnvelopeWindow::caption() const {
  // Sounds are numbered from 1 in the caption: CurrentSound 0 shows "(Sound 1)".
  return kind_.title + QStringLiteral(" (Sound %1)").arg(shell_.session.state().CurrentSound + 1);
}

EnvelopeValues EnvelopeWindow::shownValues() const {
  const Session& session = shell_.session;
  const int sound = session.state().CurrentSound;
  EnvelopeValues values{};
  for (int stage = 0; stage < EnvelopeStageCount; ++stage) {
    const FieldRow row = envelopeStageRow(kind_, stage);
    values[static_cast<std::size_t>(stage)] = row.clamp(session.program().sound(sound, row.number));
  }
  return values;
}

void EnvelopeWindow::fill() {
  const Session& session = shell_.session;
  const int sound = session.state().CurrentSound;
  // The guard marks the fill in progress while the controls are set.
  const FillGuard filling(shell_.session.state().Fill);
  setWindowTitle(caption());
  // A delay of 100 in the record shows as 99, the most the bar goes to; nothing is sent for it.
  form_->fill([&session, sound](const FieldRow& row) { return row.clamp(session.program().sound(sound, row.number)); });
  graph_->setValues(shownValues());
}

void EnvelopeWindow::sendStages(const EnvelopeValues& target, const std::string& mergeKey) {
  Session& session = shell_.session;
  const int current = session.state().CurrentSound;
  const bool sync = syncAll_->isChecked();
  const EnvelopeValues now = shownValues();
  std::vector<Session::SoundFieldValue> edits;
  std::string text;
  int changedStages = 0;
  for (int stage = 0; stage < EnvelopeStageCount; ++stage) {
    const FieldRow row = envelopeStageRow(kind_, stage);
    const int value = row.clamp(target[static_cast<std::size_t>(stage)]);
    // Stages whose clamped target equals the shown value are skipped, so a drag that stays in one
    // step sends nothing.
    if (value == now[static_cast<std::size_t>(stage)]) continue;
    ++changedStages;
    text = std::string(row.name);
    for (int sound = 0; sound < SoundCount; ++sound) {
      // A drum kit has no envelopes: its bits hold drum settings, which a synced stage must not overwrite.
      const bool addressed = sound == current || (sync && !session.program().isDrumKit(sound));
      if (addressed) edits.push_back({.sound = sound, .field = row.number, .value = value});
    }
  }
  // A lone edit goes through Send_SoundParam. Several edits go as one batch, labelled with the
  // title when more than one stage changed (otherwise with that stage's name), and keyed by window
  // and source.
  if (edits.size() == 1) {
    session.Send_SoundParam(edits.front().field, edits.front().value);
  } else if (!edits.empty()) {
    session.Send_SoundFields(edits, changedStages > 1 ? kind_.title.toStdString() : text,
                             kind_.window.toStdString() + ":" + mergeKey);
  }
  // Refilling shows the values as they now stand, clamped, including targets the rows pinned.
  fill();
}

void EnvelopeWindow::moveMaster(int value) {
  // A key or wheel step moves from where the stages are now, as a step of its own.
  const bool held = masterStart_.has_value();
  if (!held) {
    shell_.session.Seal_Undo();
    masterStart_ = MasterStart{.values = shownValues(), .slider = masterValue_};
  }
  EnvelopeValues target = masterStart_->values;
  // The delay is left out, and the sustain level moves with the times. From attack 20 and master
  // 10, moving to 15 gives attack 25, which sendStages then clamps.
  for (int stage = envelope_stage::Attack; stage < EnvelopeStageCount; ++stage) {
    target[static_cast<std::size_t>(stage)] += value - masterStart_->slider;
  }
  // masterValue_ is where the next press or step measures from.
  masterValue_ = value;
  sendStages(target, "master");
  // A key or wheel step drops its start, so the next step begins from the new values.
  if (!held) masterStart_.reset();
}

void EnvelopeWindow::Restore() {
  shell_.session.Seal_Undo();
  const int sound = shell_.session.state().CurrentSound;
  // Sealing before and after makes Restore one undo step. It restores only the current Sound's
  // values.
  sendStages(remembered_[static_cast<std::size_t>(sound)], "restore");
  shell_.session.Seal_Undo();
}

void EnvelopeWindow::activate() {
  // When the window hands over to the drum editor, it remembers nothing for Restore.
  if (handOverToDrumEditor(*this, shell_)) return;
  fill();
  const Session& session = shell_.session;
  for (int sound = 0; sound < SoundCount; ++sound) {
    for (int stage = 0; stage < EnvelopeStageCount; ++stage) {
      const FieldRow row = envelopeStageRow(kind_, stage);
      remembered_[static_cast<std::size_t>(sound)][static_cast<std::size_t>(stage)] =
          row.clamp(session.program().sound(sound, row.number));
    }
  }
}

bool EnvelopeWindow::event(QEvent* event) {
  // Show and WindowActivate both refill and reset what Restore goes back to.
  if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) activate();
  return QWidget::event(event);
}

void EnvelopeWindow::keyPressEvent(QKeyEvent* event) {
  // Esc only hides the window, which can be shown again with its state kept.
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace pw::gui
