/*
 * Builds the editing column for one Sound of the current program: the edit and enable controls,
 * wave and group, the mode button, three vertical sliders, pan, output, effect bus, overlap,
 * keyboard zone, key mode and curve. The value controls live in one FieldForm, whose send callback
 * makes this Sound current and then sends the field. Show_Sound fills every control from the
 * program record under the fill guard, so filling never sends. Controls in normalOnly_ are hidden
 * while the Sound is a drum kit. Clicks make this Sound current before opening other windows
 * through the registry, and the owner learns of mode toggles and right clicks through modeChanged
 * and soundMenuRequested.
 */
#include "gui/sound_editing/sound_column.h"

#include <QContextMenuEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

#include "core/program/program_field_text.h"
#include "core/program/sound_fields.h"
#include "gui/app/qt_user_interface.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/widgets/field_form.h"
#include "gui/widgets/field_slider.h"
#include "gui/widgets/qt_text.h"
#include "gui/widgets/value_label.h"
#include "gui/widgets/value_text.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// Field numbers of the Sound parameters this column shows directly; they index SoundField and the
// program record.
constexpr int LevelField = 3;
constexpr int PanField = 4;
constexpr int OutputField = 5;
constexpr int FxSendField = 6;
constexpr int FxBusField = 7;
constexpr int CurveField = 15;
constexpr int PortaRateField = 16;
constexpr int LowKeyField = 28;
constexpr int HighKeyField = 29;
constexpr int OverlapField = 30;

}  // namespace

SoundColumn::SoundColumn(const Shell& shell, int sound, QWidget* parent)
    : QFrame(parent), shell_(shell), sound_(sound) {
  setObjectName(name("Column"));
  setFrameShape(QFrame::StyledPanel);
  setAccessibleName(QStringLiteral("Sound %1").arg(sound + 1));
  Session& session = shell_.session;
  form_ = new FieldForm(
      {.fill = session.state().Fill, .scheduler = session.scheduler(), .texts = {}},
      [this](const FieldRow& row, int value) {
        // Every edit makes this Sound current first, because the send call names only the field
        // and the value.
        makeCurrent();
        shell_.session.Send_SoundField(row.number, value);
      },
      this);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(3);

  edit_ = new QPushButton(QStringLiteral("Sound &%1").arg(sound + 1), this);
  edit_->setObjectName(name("Edit"));
  edit_->setToolTip(QStringLiteral("Click to Edit Sound %1 Parameters").arg(sound + 1));
  edit_->setAccessibleName(QStringLiteral("Edit Sound %1").arg(sound + 1));
  connect(edit_, &QPushButton::clicked, this, [this] { openEditor(); });
  grid->addWidget(edit_, 0, 0, 1, 2);

  FieldControl* enable =
      form_->add({.kind = ControlKind::TogglePicture, .name = name("Enable"), .row = SoundField(SoundEnableField)});
  enable->setToolTip(QStringLiteral("Sound %1 Enable ON/OFF").arg(sound + 1));
  // The focus proxy gets the same tooltip, so the tooltip also shows over the part of the control
  // that takes focus.
  if (QWidget* part = enable->focusProxy()) part->setToolTip(enable->toolTip());
  grid->addWidget(enable, 0, 2, Qt::AlignRight);

  wave_ = new QPushButton(this);
  wave_->setObjectName(name("Wave"));
  wave_->setStyleSheet(QStringLiteral("text-align: left; padding: 2px 4px;"));
  wave_->setToolTip(QStringLiteral(" Sound %1 - Sound Group. Click to Change Sound, Click Right Mouse to Display Menu.")
                        .arg(sound + 1));
  connect(wave_, &QPushButton::clicked, this, [this] { openWaveSelect(); });
  grid->addWidget(wave_, 1, 0, 1, 3);

  group_ = new QLabel(this);
  group_->setObjectName(name("Group"));
  group_->setToolTip(QStringLiteral("Voice Group"));
  group_->setFrameShape(QFrame::Panel);
  group_->setFrameShadow(QFrame::Sunken);
  grid->addWidget(group_, 2, 0, 1, 2);

  mode_ = new QPushButton(this);
  mode_->setObjectName(name("Mode"));
  mode_->setToolTip(QStringLiteral("Sound  %1 Type. Click to Switch to Keyboard or Drum Mode").arg(sound + 1));
  mode_->setAccessibleName(QStringLiteral("Sound %1 Mode").arg(sound + 1));
  connect(mode_, &QPushButton::clicked, this, [this] { toggleMode(); });
  grid->addWidget(mode_, 2, 2);

  // Adds a control whose tooltip shows a range and that is hidden on a drum kit. An empty tip
  // falls back to the field's name.
  auto add = [this](const ControlSpec& spec, const QString& tip) {
    FieldControl* control = form_->add(spec);
    // The tooltip names the range in the instrument's own texts below the control's help.
    const FieldRow& row = control->row();
    const QString range = control->text(row.min) + QStringLiteral(" .. ") + control->text(row.max);
    const QString help = tip.isEmpty() ? qText(row.name) : tip;
    control->setToolTip(help + QStringLiteral("\n") + range);
    if (QWidget* part = control->focusProxy()) part->setToolTip(control->toolTip());
    normalOnly_.push_back(control);
    return control;
  };
  auto* sliders = new QHBoxLayout;
  sliders->setSpacing(2);
  level_ = add({.kind = ControlKind::VerticalSlider,
                .name = name("Level"),
                .row = SoundField(LevelField),
                .caption = QStringLiteral("Lev")},
               withSound("Sound %1 - Overall Sound Volume."));
  sliders->addWidget(level_);
  sliders->addWidget(add({.kind = ControlKind::VerticalSlider,
                          .name = name("FxSend"),
                          .row = SoundField(FxSendField),
                          .caption = QStringLiteral("FX")},
                         withSound("Sound %1 - The Amount of Sound that feeds the Effect Bus")));
  sliders->addWidget(add({.kind = ControlKind::VerticalSlider,
                          .name = name("PortaRate"),
                          .row = SoundField(PortaRateField),
                          .caption = QStringLiteral("Prt")},
                         withSound("Sound %1 - Portamento Rate. Glide Duration, Higher Value Longer Glide Time")));
  grid->addLayout(sliders, 3, 0, 1, 3);
  // The level's value opens the Sound's editor, as the edit button does.
  if (auto* slider = qobject_cast<FieldSlider*>(level_)) slider->valueLabel()->installEventFilter(this);

  grid->addWidget(add({.kind = ControlKind::DragLabel,
                       .name = name("Pan"),
                       .row = SoundField(PanField),
                       .caption = QStringLiteral("Pan"),
                       .arrows = Arrows::Shown,
                       .captionPlace = CaptionPlace::Left},
                      {}),
                  4, 0, 1, 3);
  grid->addWidget(add({.kind = ControlKind::CycleButton,
                       .name = name("Out"),
                       .row = SoundField(OutputField),
                       .caption = QStringLiteral("Out"),
                       .captionPlace = CaptionPlace::Left},
                      withSound("Sound %1 Output: MAIN, AUX or OFF. Click to change")),
                  5, 0, 1, 3);
  grid->addWidget(add({.kind = ControlKind::CycleButton,
                       .name = name("Bus"),
                       .row = SoundField(FxBusField),
                       .caption = QStringLiteral("FX Bus"),
                       .captionPlace = CaptionPlace::Left},
                      withSound("Sound %1 - Effect Bus. Click to Select the Bus to process the Sound")),
                  6, 0, 1, 3);
  grid->addWidget(add({.kind = ControlKind::DragLabel,
                       .name = name("Ovl"),
                       .row = SoundField(OverlapField),
                       .caption = QStringLiteral("Ovl"),
                       .arrows = Arrows::Shown,
                       .captionPlace = CaptionPlace::Left},
                      {}),
                  7, 0, 1, 3);

  // The zone caption and button are not form controls, so they are added to normalOnly_ by hand.
  rangeCaption_ = new QLabel(QStringLiteral("Kbd  Zone"), this);
  rangeCaption_->setObjectName(name("Range_caption"));
  range_ = new QPushButton(this);
  range_->setObjectName(name("Range"));
  range_->setToolTip(withSound("Sound %1 - Lower and High Limit of the Keyboard Range for Sound"));
  range_->setAccessibleName(QStringLiteral("Sound %1 Keyboard Range").arg(sound + 1));
  rangeCaption_->setBuddy(range_);
  // Makes this Sound current before opening the zones window.
  connect(range_, &QPushButton::clicked, this, [this] {
    makeCurrent();
    shell_.windows.open(windows::ProgramZones);
  });
  normalOnly_.push_back(rangeCaption_);
  normalOnly_.push_back(range_);
  grid->addWidget(rangeCaption_, 8, 0, 1, 3);
  grid->addWidget(range_, 9, 0, 1, 3);

  grid->addWidget(add({.kind = ControlKind::ListLabel, .name = name("KeyMode"), .row = SoundField(KeyModeField)},
                      withSound("Sound %1 - Keyboard Mode. MONO-One Note At the Time. POLY-Polyphonic; "
                                "1PITCH-Layer with one Pitch")),
                  10, 0, 1, 3);
  grid->addWidget(add({.kind = ControlKind::ListLabel, .name = name("Curve"), .row = SoundField(CurveField)},
                      withSound("Sound %1 - Sweep Curve; EXP-rapid first, slows down to the end. LIN-Constant change")),
                  11, 0, 1, 3);
  // The stretch on the row below the last control keeps the controls packed at the top.
  grid->setRowStretch(12, 1);
  // Filled once here; later fills come from ProgramPanel::Show_Program.
  Show_Sound();
}

QString SoundColumn::name(const char* part) const {
  // For sound_ 2, name("Level") gives "Level_2"; the suffix keeps object names apart across the
  // four columns.
  return QString::fromLatin1(part) + QStringLiteral("_") + QString::number(sound_);
}

// The text must hold one %1, which becomes the one-based Sound number; for sound_ 2, "Sound %1
// Enable ON/OFF" becomes "Sound 3 Enable ON/OFF".
QString SoundColumn::withSound(const char* text) const { return QString::fromLatin1(text).arg(sound_ + 1); }

void SoundColumn::makeCurrent() const { shell_.session.state().CurrentSound = sound_; }

void SoundColumn::openEditor() const {
  makeCurrent();
  shell_.windows.open(windows::editSoundCommand(sound_));
}

void SoundColumn::openWaveSelect() const {
  makeCurrent();
  // On a drum kit, the wave button opens the drum master window instead of wave selection.
  shell_.windows.open(shell_.session.program().isDrumKit(sound_) ? windows::DrumMaster : windows::WaveSelect);
}

void SoundColumn::toggleMode() {
  makeCurrent();
  // The new mode is the opposite of the current one: a keyboard Sound is sent mode 1 and a drum
  // kit is sent mode 0.
  const bool toDrums = !shell_.session.program().isDrumKit(sound_);
  shell_.session.Send_SoundMode(toDrums ? 1 : 0);
  // Hides the windows of the mode being left: the sound editor when going to drums, and the four
  // drum windows when going back to keyboard.
  if (toDrums) {
    shell_.windows.hide(windows::SoundEditor);
  } else {
    shell_.windows.hideAll({windows::DrumVoice, windows::DrumGrid, windows::DrumMaster, windows::DrumEditor});
  }
  // Lets the owner refill its columns with the new mode.
  Q_EMIT modeChanged();
}

void SoundColumn::Show_Sound() {
  const ProgramRecord& program = shell_.session.program();
  const ModelTables& models = shell_.session.models();
  const bool drums = program.isDrumKit(sound_);
  // The guard covers the whole fill, so no control sends while its value is set from the program.
  const FillGuard filling(shell_.session.state().Fill);
  mode_->setText(drums ? QStringLiteral("DM") : QStringLiteral("KBD"));
  if (drums) {
    wave_->setText(QStringLiteral(" Drums "));
    group_->setText(QStringLiteral(" Drums "));
  } else {
    // Wave and group are shown through programFieldText with a leading space, matching the padding
    // of the drum text.
    auto shown = [&](int field) {
      return QStringLiteral(" ") +
             qText(programFieldText(program, sound_, -1, SoundField(field), program.sound(sound_, field), models));
    };
    wave_->setText(shown(WaveField));
    group_->setText(shown(WaveGroupField));
  }
  // The accessible names use the trimmed text, so the padding spaces are not part of them.
  wave_->setAccessibleName(QStringLiteral("Sound %1 Wave %2").arg(sound_ + 1).arg(wave_->text().trimmed()));
  group_->setAccessibleName(QStringLiteral("Sound %1 Group %2").arg(sound_ + 1).arg(group_->text().trimmed()));
  // A value the bits can hold but the instrument never shows (pan 7, overlap 120) is shown as the instrument
  // reads it; nothing is sent until the user moves the control.
  form_->fill([this, &program](const FieldRow& row) { return row.clamp(program.sound(sound_, row.number)); });
  // The zone button shows the low key and the high key as note names, joined by " <> ".
  range_->setText(noteNameText(program.sound(sound_, LowKeyField)) + QStringLiteral(" <> ") +
                  noteNameText(program.sound(sound_, HighKeyField)));
  // On every fill, normalOnly_ controls are hidden for a drum kit and shown again otherwise.
  for (QWidget* widget : normalOnly_) widget->setVisible(!drums);
}

void SoundColumn::contextMenuEvent(QContextMenuEvent* event) {
  // Makes the Sound current before the request, and accepts the event so it does not go on to the
  // parent.
  makeCurrent();
  Q_EMIT soundMenuRequested(sound_, event->globalPos());
  event->accept();
}

void SoundColumn::mouseDoubleClickEvent(QMouseEvent* event) {
  openEditor();
  QFrame::mouseDoubleClickEvent(event);
}

bool SoundColumn::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonPress) {
    // Only the left button on the level's value label is handled: the press is swallowed and the
    // release opens the editor, so the label does not act on the press itself. Other buttons pass
    // through.
    if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      if (event->type() == QEvent::MouseButtonRelease) openEditor();
      return true;
    }
  }
  return QFrame::eventFilter(watched, event);
}

}  // namespace pw::gui
