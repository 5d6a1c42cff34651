/*
 * Edits one drum of the current Sound through a FieldForm of sliders, lists and stepping buttons,
 * plus a drum chooser. Each control change reaches the form's callback, which sends that field for
 * CurrentDrum. refill re-reads the record under the Fill guard, so neither the form nor the
 * chooser sends anything while being set. activate selects the current drum and refills. The first
 * time it sees a (Sound, drum) pair, it stores that drum's whole DrumValues, which restore later
 * sends back field by field.
 */
#include "gui/drum_editing/single_drum_window.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/app/qt_user_interface.h"
#include "gui/drum_editing/drum_common.h"
#include "gui/performance/note_input.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/widgets/field_form.h"
#include "gui/widgets/fill_guard.h"
#include "gui/widgets/undo_keys.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// The fields "Restore Drum Settings" puts back: the seven sliders, then the lists and buttons.
constexpr std::array<int, 13> RestoredFields{4, 5, 7, 9, 10, 11, 14, 8, 12, 13, 16, 6, 15};

// A drum row whose tooltip is the grid's status text for its column.
FieldRow withHelp(int field, std::string_view help) {
  // Copies the drum field's row and replaces only its help text; the shared field description
  // stays as it is.
  FieldRow row = DrumField(field);
  row.help = help;
  return row;
}

}  // namespace

SingleDrumWindow::SingleDrumWindow(const Shell& shell, QWidget* parent) : QWidget(parent, Qt::Window), shell_(shell) {
  setObjectName(windows::DrumEditor);
  Session& session = shell_.session;
  form_ = new FieldForm({.fill = session.state().Fill, .scheduler = session.scheduler()},
                        [this](const FieldRow& row, int value) {
                          sendDrumField(shell_.session, shell_.session.state().CurrentDrum, row.number, value);
                        },
                        this);
  // Each slider sits on row 0 of its grid at the given column and uses its name as its caption.
  const auto slider = [](const char* name, int field, std::string_view help, int column) {
    return ControlSpec{.kind = ControlKind::VerticalSlider,
                       .name = QString::fromLatin1(name),
                       .row = withHelp(field, help),
                       .caption = QString::fromLatin1(name),
                       .place = {0, column}};
  };
  QGridLayout* sliders = form_->grid({
      slider("Lev", 4, "Level", 0),
      slider("Pan", 5, "Panning", 1),
      slider("FXLev", 7, "The Amount of Sound that feeds the Effect Bus", 2),
      slider("Pitch", 9, "Trandpose/Tune Drum. +- One Octave (1/4 of half step)", 3),
      slider("PitVelM", 10, "Pitch Modulation with Velocity.", 4),
      slider("FiltVelM", 11, "Filter Modulation with Velocity. Brightness Control.", 5),
      slider("AmpDy", 14, "AMP Envelope Decay with Gate Mode (>99).", 6),
  });
  QGridLayout* lists = form_->grid({
      {.kind = ControlKind::ListLabel,
       .name = QStringLiteral("Curve"),
       .row = withHelp(12, "Velocity Curve to Control Dynamics of the Drum"),
       .caption = QStringLiteral("&Curve"),
       .place = {0, 0}},
      {.kind = ControlKind::NoteNameLabel,
       .name = QStringLiteral("Note"),
       .row = withHelp(13, "Assignment to a Single Note"),
       .caption = QStringLiteral("&Note"),
       .place = {0, 1}},
      {.kind = ControlKind::ListLabel,
       .name = QStringLiteral("Output"),
       .row = withHelp(6, "Output Routing of the Drum Sound."),
       .caption = QStringLiteral("&Output"),
       .place = {0, 2}},
      {.kind = ControlKind::ListLabel,
       .name = QStringLiteral("Share"),
       .row = withHelp(15, "Assignment of Multiple Drums to Share a Single Voice."),
       .caption = QStringLiteral("&Mute Group"),
       .place = {0, 3}},
      {.kind = ControlKind::CycleButton,
       .name = QStringLiteral("Bus"),
       .row = withHelp(8, "Effect Bus Routing."),
       .caption = QStringLiteral("&Bus"),
       .place = {0, 4}},
      {.kind = ControlKind::CycleButton,
       .name = QStringLiteral("NoteRange"),
       .row = withHelp(16, "Note Range Assignment of the Drum (0 -3.). "),
       .caption = QStringLiteral("&Range"),
       .place = {0, 5}},
  });

  drums_ = new QComboBox(this);
  drums_->setObjectName(QStringLiteral("DrumList"));
  drums_->setAccessibleName(QStringLiteral("Drum"));
  for (int drum = 0; drum < DrumCount; ++drum) drums_->addItem(QStringLiteral("DRUM %1").arg(drum + 1));
  // refill sets the chooser under the Fill guard, so only a user choice selects a drum. The window
  // then refills for the new drum.
  connect(drums_, &QComboBox::currentIndexChanged, this, [this](int drum) {
    if (shell_.session.state().filling() || drum < 0) return;
    shell_.session.Select_Drum(drum);
    refill();
  });
  auto* drumCaption = new QLabel(QStringLiteral("&Drum"), this);
  drumCaption->setBuddy(drums_);

  auto* buttons = new QHBoxLayout;
  connect(button(QStringLiteral("Audit"), QStringLiteral("Click to Audit Drum Sound")), &QPushButton::clicked, this,
          [this] {
            playDrum(shell_.session, shell_.session.state().CurrentSound, shell_.session.state().CurrentDrum);
          });
  connect(button(QStringLiteral("Restore"), QStringLiteral("Restore Drum Settings")), &QPushButton::clicked, this,
          &SingleDrumWindow::restore);
  connect(button(QStringLiteral("ShowGang"), QStringLiteral("Click To Show Gang Dum Edit")), &QPushButton::clicked,
          this, [this] { shell_.windows.open(windows::DrumGrid); });
  connect(button(QStringLiteral("Close"), QStringLiteral("Close")), &QPushButton::clicked, this, &QWidget::hide);
  for (const char* name : {"Audit", "Restore", "ShowGang", "Close"}) {
    buttons->addWidget(findChild<QPushButton*>(QString::fromLatin1(name)));
  }

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(drumCaption);
  top->addWidget(drums_);
  top->addStretch(1);
  layout->addLayout(top);
  layout->addLayout(sliders);
  layout->addLayout(lists);
  layout->addLayout(buttons);

  followCurrentDrumKit(*this, shell_, [this] { refill(); });
  shell_.noteInput.attach(this);
}

QPushButton* SingleDrumWindow::button(const QString& name, const QString& text) {
  auto* button = new QPushButton(text, this);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

void SingleDrumWindow::refill() {
  Session& session = shell_.session;
  const int sound = session.state().CurrentSound;
  const int drum = session.state().CurrentDrum;
  const ProgramRecord& program = session.program();
  const FillGuard filling(session.state().Fill);
  // The title uses 1-based numbers followed by the drum's voice text; Sound index 0 with drum
  // index 4 begins "1 Drum No. 5 :".
  setWindowTitle(QStringLiteral("%1 Drum No. %2 :").arg(sound + 1).arg(drum + 1) +
                 drumVoiceText(session, sound, drum));
  // Set while filling, so the chooser's handler returns without selecting the drum again.
  drums_->setCurrentIndex(drum);
  // A value the record holds out of the control's range is shown at the nearer end; nothing is sent for it.
  form_->fill([&program, sound, drum](const FieldRow& row) { return row.clamp(program.drum(drum, sound, row.number)); });
}

void SingleDrumWindow::activate() {
  if (!stayWithDrums(shell_)) return;
  Session& session = shell_.session;
  const int sound = session.state().CurrentSound;
  const int drum = session.state().CurrentDrum;
  session.Select_Drum(drum);
  refill();
  // try_emplace stores a pair only on its first activation and later activations keep the stored
  // values. If a drum's level is moved from 100 to 80 and the window is activated again, Restore
  // still sends 100.
  firstShown_.try_emplace({sound, drum}, session.program().DrumParams[static_cast<std::size_t>(drum)]
                                                                     [static_cast<std::size_t>(sound)]);
}

void SingleDrumWindow::restore() {
  Session& session = shell_.session;
  const int sound = session.state().CurrentSound;
  const int drum = session.state().CurrentDrum;
  const auto kept = firstShown_.find({sound, drum});
  // Nothing happens for a drum this window never activated, or when the current Sound is not a
  // drum kit.
  if (kept == firstShown_.end() || !session.program().isDrumKit(sound)) return;
  // Each value goes back as its control would send it: only the ones that moved, each after the drum select.
  for (int field : RestoredFields) {
    const FieldRow& row = DrumField(field);
    // Both the kept value and the current value are clamped before comparing. A record value out
    // of range that shows the same as the kept one is therefore not sent again.
    const int value = row.clamp(kept->second[static_cast<std::size_t>(field)]);
    if (row.clamp(session.program().drum(drum, sound, field)) != value) sendDrumField(session, drum, field, value);
  }
  // The refill after the sends shows the restored values without sending them again.
  refill();
}

void SingleDrumWindow::changeEvent(QEvent* event) {
  // Every activation, not only the first show, selects and refills the current drum.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) activate();
  QWidget::changeEvent(event);
}

void SingleDrumWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  activate();
}

void SingleDrumWindow::keyPressEvent(QKeyEvent* event) {
  // Escape hides the window; the form and the first-shown values stay for the next show.
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace pw::gui
