/*
 * Shows one Sound parameter at a time as a row of vertical sliders, one for each Sound that is not
 * a drum kit, next to a parameter list and a master slider. Choosing the same field only refills
 * the sliders. Choosing a new field, or a change in which Sounds get sliders, rebuilds the
 * FieldForm and its sliders with the range that mixerLimits gives. Slider edits and master moves
 * both send through the session after setting CurrentSound to the Sound concerned, and MixerMaster
 * turns a master position into values for every Sound. The window refreshes on show, on
 * activation, and on program-load or undo events while it is visible.
 */
#include "gui/sound_editing/program_mixer_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

#include "core/program/sound_fields.h"
#include "gui/app/qt_user_interface.h"
#include "gui/performance/note_input.h"
#include "gui/shell/window_names.h"
#include "gui/widgets/field_form.h"
#include "gui/widgets/field_slider.h"
#include "gui/widgets/fill_guard.h"
#include "gui/widgets/qt_text.h"
#include "gui/widgets/undo_keys.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// Minimum height shared by the Sound sliders and the master slider.
constexpr int SliderHeight = 220;

// Sound Enable reads "ENA" or "DIS" here; every other value as the panel and the editors show it.
std::optional<QString> mixerText(const FieldRow& row, int value) {
  if (row.number == SoundEnableField) return value != 0 ? QStringLiteral("ENA") : QStringLiteral("DIS");
  return std::nullopt;
}

}  // namespace

ProgramMixerWindow::ProgramMixerWindow(const Shell& shell, QWidget* parent)
    : QWidget(parent, Qt::Window), shell_(shell) {
  setObjectName(windows::ProgramMixer);
  // The sliders follow an undo through the session's notification.
  installUndoKeys(*this, shell.session, {});
  auto* layout = new QHBoxLayout(this);

  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("ParamList"));
  list_->setAccessibleName(QStringLiteral("Sound Parameter"));
  for (const FieldRow& row : SoundFieldTable()) {
    // Each row is the field number, right-aligned in three characters, followed by its name. The
    // row index equals the field number, which Choose_Field relies on.
    list_->addItem(QStringLiteral("%1  %2").arg(row.number, 3).arg(qText(row.name)));
  }
  list_->setMinimumWidth(list_->sizeHintForColumn(0) + 30);
  layout->addWidget(list_);
  connect(list_, &QListWidget::currentRowChanged, this, &ProgramMixerWindow::Choose_Field);

  sliderArea_ = new QWidget(this);
  sliderArea_->setObjectName(QStringLiteral("Sliders"));
  sliderArea_->setLayout(new QHBoxLayout);
  sliderArea_->layout()->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(sliderArea_);

  auto* masterBox = new QVBoxLayout;
  auto* masterCaption = new QLabel(QStringLiteral("&Master"), this);
  masterCaption->setObjectName(QStringLiteral("Master_caption"));
  master_ = new QSlider(Qt::Vertical, this);
  master_->setObjectName(QStringLiteral("Master"));
  master_->setAccessibleName(QStringLiteral("Master"));
  master_->setToolTip(QStringLiteral("Moves the four Sounds together; a right click first sets them all to it"));
  master_->setMinimumHeight(SliderHeight);
  masterCaption->setBuddy(master_);
  masterValue_ = new QLabel(this);
  masterValue_->setObjectName(QStringLiteral("Master_value"));
  masterValue_->setAlignment(Qt::AlignCenter);
  masterValue_->setFrameShape(QFrame::Panel);
  masterValue_->setFrameShadow(QFrame::Sunken);
  // Caption, value and slider stand as the Sounds' do.
  masterBox->addWidget(masterCaption, 0, Qt::AlignHCenter);
  masterBox->addWidget(masterValue_, 0, Qt::AlignHCenter);
  masterBox->addWidget(master_, 1, Qt::AlignHCenter);
  layout->addLayout(masterBox);
  master_->installEventFilter(this);
  // The label always follows the slider, but the Sounds are moved only by a user change. During
  // rebuild, setRange can shift the value and emit this signal; during a fill, the value comes
  // from the program. Neither case may send.
  connect(master_, &QSlider::valueChanged, this, [this](int value) {
    masterValue_->setText(QString::number(value));
    if (!updating_ && !shell_.session.state().filling()) moveMaster(value);
  });
  // Ends a drag by clearing the hold, so a later key or wheel step starts from the current
  // position, and then seals the session's undo.
  connect(master_, &QSlider::sliderReleased, this, [this] {
    masterHeld_ = false;
    shell_.session.Seal_Undo();
  });

  // Only a visible window refills here; a hidden one is brought up to date by showEvent instead.
  connect(&shell_.ui, &QtUserInterface::coreEvent, this, [this](CoreEvent event) {
    if (isVisible() && (event == CoreEvent::ProgramLoaded || event == CoreEvent::UndoChanged)) refill();
  });
  shell_.noteInput.attach(list_);
  shell_.noteInput.attach(this);
  // field_ starts at -1, so this first call rebuilds. The setCurrentRow after it emits
  // currentRowChanged for the same field, which only refills.
  Choose_Field(3);
  list_->setCurrentRow(3);
  setCaption();
  resize(600, 420);
}

void ProgramMixerWindow::setCaption() {
  // CurrentChannel is zero-based, so channel 0 is shown as "CURRENT CHANNEL 1".
  setWindowTitle(QStringLiteral("Program Mixer - CURRENT CHANNEL %1").arg(shell_.session.state().CurrentChannel + 1));
}

std::array<bool, 4> ProgramMixerWindow::soundsWithSliders() const {
  // Every entry is false when the field has no mixer limits; otherwise an entry is true for each
  // Sound that is not a drum kit. refill compares this result with shownFor_ to notice a mode
  // change.
  std::array<bool, 4> shown{};
  const std::optional<MixerLimits> limits = mixerLimits(field_);
  for (int sound = 0; sound < SoundCount; ++sound) {
    shown[static_cast<std::size_t>(sound)] = limits.has_value() && !shell_.session.program().isDrumKit(sound);
  }
  return shown;
}

void ProgramMixerWindow::Choose_Field(int field) {
  // Out-of-range rows are ignored, including the -1 that QListWidget reports when it has no
  // current row.
  if (field < 0 || field >= SoundFieldCount) return;
  if (field == field_) {
    refill();
    return;
  }
  field_ = field;
  rebuild();
}

void ProgramMixerWindow::rebuild() {
  // updating_ stays set for the whole rebuild. This keeps value changes caused by setRange from
  // being sent, and keeps refill from starting another rebuild.
  updating_ = true;
  delete form_;
  for (FieldSlider*& slider : sliders_) {
    delete slider;
    slider = nullptr;
  }
  form_ = nullptr;
  // Records which Sounds these sliders were built for, so a later refill can tell when a Sound's
  // mode has changed.
  shownFor_ = soundsWithSliders();
  const std::optional<MixerLimits> limits = mixerLimits(field_);
  master_->setVisible(limits.has_value());
  masterValue_->setVisible(limits.has_value());
  if (QWidget* caption = findChild<QWidget*>(QStringLiteral("Master_caption"))) caption->setVisible(limits.has_value());
  if (limits) {
    Session& session = shell_.session;
    form_ =
        new FieldForm({.fill = session.state().Fill, .scheduler = session.scheduler(), .texts = mixerText}, {}, this);
    // The field's row is copied and its min and max are replaced by the mixer limits, so the Sound
    // sliders share the master's range.
    FieldRow row = SoundField(field_);
    row.min = limits->min;
    row.max = limits->max;
    for (int sound = 0; sound < SoundCount; ++sound) {
      if (!shownFor_[static_cast<std::size_t>(sound)]) continue;
      const int field = field_;
      auto* slider = static_cast<FieldSlider*>(form_->add({.kind = ControlKind::VerticalSlider,
                                                           .name = QStringLiteral("Snd_%1").arg(sound),
                                                           .row = row,
                                                           .caption = QStringLiteral("Sound &%1").arg(sound + 1),
                                                           .setter =
                                                               [this, sound, field](int value) {
                                                                 // The setter makes its Sound current before sending,
                                                                 // because the send call names only the field and the
                                                                 // value.
                                                                 shell_.session.state().CurrentSound = sound;
                                                                 shell_.session.Send_SoundField(field, value);
                                                               }},
                                                          sliderArea_));
      slider->slider()->setMinimumHeight(SliderHeight);
      sliderArea_->layout()->addWidget(slider);
      sliders_[static_cast<std::size_t>(sound)] = slider;
    }
    master_->setRange(limits->min, limits->max);
    // Taken after setRange, which may have clamped the master into the new range.
    masterBefore_ = master_->value();
  }
  refill();
  updating_ = false;
}

void ProgramMixerWindow::refill() {
  // A changed set of Sounds needs new sliders. Inside a rebuild this step is skipped, because
  // rebuild has just recorded shownFor_.
  if (soundsWithSliders() != shownFor_) {
    if (!updating_) rebuild();
    return;
  }
  if (form_ != nullptr) {
    const ProgramRecord& program = shell_.session.program();
    const int field = field_;
    const FillGuard filling(shell_.session.state().Fill);
    for (int sound = 0; sound < SoundCount; ++sound) {
      if (FieldSlider* slider = sliders_[static_cast<std::size_t>(sound)]) {
        // The stored value is clamped first by the field's own rule and then into the slider's
        // mixer range; with limits 0..99, a stored 120 fills as 99. The fill guard keeps these
        // fills from sending.
        slider->fill(
            std::clamp(SoundField(field).clamp(program.sound(sound, field)), slider->row().min, slider->row().max));
      }
    }
  }
  masterValue_->setText(QString::number(master_->value()));
}

MixerMaster::Values ProgramMixerWindow::sliderValues() const {
  MixerMaster::Values values{};
  for (int sound = 0; sound < SoundCount; ++sound) {
    const FieldSlider* slider = sliders_[static_cast<std::size_t>(sound)];
    // A Sound without a slider reports 0.
    values[static_cast<std::size_t>(sound)] = slider != nullptr ? slider->value() : 0;
  }
  return values;
}

void ProgramMixerWindow::pressMaster(bool right) {
  masterHeld_ = true;
  if (right) {
    // A right press gets values from MixerMaster for the master position alone and applies them at
    // once. A left press only records the start positions of the master and of every slider.
    applyToSounds(masterMove_.PressRight(master_->value()));
  } else {
    masterMove_.Press(master_->value(), sliderValues());
  }
  masterBefore_ = master_->value();
}

void ProgramMixerWindow::moveMaster(int value) {
  // A move by the keys or the wheel counts from where the master stood.
  if (!masterHeld_) masterMove_.Press(masterBefore_, sliderValues());
  const std::optional<MixerLimits> limits = mixerLimits(field_);
  if (limits) applyToSounds(masterMove_.MoveTo(value, *limits));
  if (!masterHeld_) masterBefore_ = value;
}

void ProgramMixerWindow::applyToSounds(const MixerMaster::Values& values) {
  Session& session = shell_.session;
  // CurrentSound is switched for each Sound's send and restored afterwards, so the user's current
  // Sound is the same after a master move.
  const int saved = session.state().CurrentSound;
  for (int sound = 0; sound < SoundCount; ++sound) {
    FieldSlider* slider = sliders_[static_cast<std::size_t>(sound)];
    const int value = values[static_cast<std::size_t>(sound)];
    // Sounds with no slider and values that have not changed are skipped, so only real changes are
    // sent.
    if (slider == nullptr || slider->value() == value) continue;
    session.state().CurrentSound = sound;
    session.Send_SoundField(field_, value);
    // The slider is filled under the guard after the send, so its own setter does not send the
    // same value a second time.
    const FillGuard filling(session.state().Fill);
    slider->fill(value);
  }
  session.state().CurrentSound = saved;
}

bool ProgramMixerWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == master_ && event->type() == QEvent::MouseButtonPress) {
    const auto* press = static_cast<QMouseEvent*>(event);
    if (press->button() == Qt::RightButton) {
      pressMaster(true);
      // The right press is consumed so the slider does not also act on it. A left press is passed
      // on to the slider after it is recorded.
      return true;
    }
    if (press->button() == Qt::LeftButton) pressMaster(false);
  }
  if (watched == master_ && event->type() == QEvent::MouseButtonRelease) {
    // Clearing the hold on release makes the next key or wheel step start from this position.
    masterHeld_ = false;
    masterBefore_ = master_->value();
  }
  return QWidget::eventFilter(watched, event);
}

void ProgramMixerWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Escape hides the window instead of closing it.
    hide();
    return;
  }
  QWidget::keyPressEvent(event);
}

void ProgramMixerWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    setCaption();
    // Calling with the current field only refills, which picks up edits made elsewhere while the
    // window was inactive.
    Choose_Field(field_);
  }
  QWidget::changeEvent(event);
}

void ProgramMixerWindow::showEvent(QShowEvent* event) {
  setCaption();
  // The same refresh runs on show, because core events are ignored while the window is hidden.
  Choose_Field(field_);
  QWidget::showEvent(event);
}

}  // namespace pw::gui
