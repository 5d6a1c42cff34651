/*
 * Builds one Sound's editor window from the section specs and puts its controls into a FieldForm
 * whose setter makes this Sound current and sends the field. buildSections lays out the group
 * boxes and lets addExtras attach the velocity curve, generator bars and envelope thumbnails to
 * the matching boxes; buildStatusBar adds the four Sound enable toggles and the Modulation and
 * Close buttons. fill redraws everything from the program record under a FillGuard, on show,
 * activation and some core events. It writes to widgets the two builders create, so it runs only
 * after them, and a drum-kit Sound hides the window instead.
 */
#include "gui/sound_editing/sound_editor_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

#include "core/program/program_record.h"
#include "gui/app/qt_user_interface.h"
#include "gui/performance/note_input.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/sound_editing/envelope_thumbnail.h"
#include "gui/sound_editing/generator_bars.h"
#include "gui/sound_editing/sound_editor_controls.h"
#include "gui/sound_editing/velocity_curve_picture.h"
#include "gui/widgets/field_control.h"
#include "gui/widgets/field_form.h"
#include "gui/widgets/list_label.h"
#include "gui/widgets/qt_text.h"
#include "gui/widgets/toggle_picture.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// The envelopes in the order of the thumbnails, with the window each opens.
struct EnvelopeSection {
  const SoundSection& fields;
  const QString& window;
};
// Built on the first call and kept; its order (pitch, filter, amp) is the index into thumbnails_.
const std::array<EnvelopeSection, 3>& envelopeSections() {
  static const std::array<EnvelopeSection, 3> sections{{{sound_sections::PitchEnvelope, windows::PitchEnvelope},
                                                        {sound_sections::FilterEnvelope, windows::FilterEnvelope},
                                                        {sound_sections::AmpEnvelope, windows::AmpEnvelope}}};
  return sections;
}

// Indexed by Sound 0 to 3; each becomes the row name of that Sound's enable toggle.
constexpr std::array<std::string_view, 4> SoundEnableNames{"Sound 1 Enable", "Sound 2 Enable", "Sound 3 Enable",
                                                           "Sound 4 Enable"};

}  // namespace

SoundEditorWindow::SoundEditorWindow(Shell shell, int sound, Scheduler& scheduler, QWidget* parent)
    : QWidget(parent, Qt::Window), shell_(shell), sound_(sound) {
  setObjectName(windows::SoundEditor);
  Session& session = shell_.session;
  // The form gets the session's Fill flag, the same one fill() raises. The setter sets
  // CurrentSound to this window's Sound before each Send_SoundParam.
  form_ = new FieldForm(
      {.fill = session.state().Fill, .scheduler = scheduler, .rangeInToolTip = true},
      [this, &session](const FieldRow& row, int value) {
        session.state().CurrentSound = sound_;
        session.Send_SoundParam(row.number, value);
      },
      this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 4);
  layout->setSpacing(6);
  layout->addWidget(buildSections());
  layout->addWidget(buildStatusBar());
  // SetFixedSize makes the window take its layout's size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Each press on a control begins an undo step of its own; the moves of one drag or held arrow stay one step.
  for (FieldControl* control : form_->controls()) {
    connect(control, &FieldControl::pressed, this, [&session] { session.Seal_Undo(); });
  }
  shell_.noteInput.attach(this);
  const auto undo = [&session] { session.Undo(); };
  const auto redo = [&session] { session.Redo(); };
  // The shortcuts have this window as parent, so they act only while it is active; Ctrl+Shift+Z
  // and Ctrl+Y both redo.
  new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this, undo);
  new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), this, redo);
  new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), this, redo);

  // A mode change always hides the window. The other three events refresh only a visible window; a
  // hidden one is filled again when shown, since event() calls Snd_Refresh on Show.
  connect(&shell_.ui, &QtUserInterface::coreEvent, this, [this](CoreEvent event) {
    switch (event) {
      case CoreEvent::ModeChanged: hide(); break;
      case CoreEvent::ProgramLoaded:
      case CoreEvent::ProgramNamesChanged:
      case CoreEvent::UndoChanged:
        if (!isVisible()) break;
        if (shell_.session.program().isDrumKit(sound_)) {
          hide();
        } else {
          fill();
        }
        break;
      default: break;
    }
  });
  // First fill, once every widget fill() writes to exists.
  fill();
}

QWidget* SoundEditorWindow::buildSections() {
  auto* sections = new QWidget(this);
  auto* rows = new QVBoxLayout(sections);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(6);
  QHBoxLayout* row = nullptr;
  // placed counts the boxes already laid out; a new row starts before the first, fifth and eighth
  // box.
  int placed = 0;
  // Four sections on the first row (pitch, filter, amp, generator), then the LFOs, then the envelopes.
  static constexpr int RowEnds[] = {4, 7, 10};
  for (const SoundEditorSection& spec : soundEditorSections()) {
    if (row == nullptr || placed == RowEnds[0] || placed == RowEnds[1]) {
      row = new QHBoxLayout;
      row->setSpacing(6);
      rows->addLayout(row);
    }
    auto* box = new QGroupBox(spec.title, sections);
    box->setObjectName(spec.name);
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    // form_->grid builds the section's grid from its control specs.
    QGridLayout* grid = form_->grid(spec.controls);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    box->setLayout(grid);
    // Must follow setLayout, since addExtras reads box.layout() as a QGridLayout.
    addExtras(*box, spec.fields);
    const QString name = spec.name;
    // A new menu is built on each right click; for an unknown name sectionMenu gives null and
    // nothing pops up.
    connect(box, &QWidget::customContextMenuRequested, this, [this, box, name](const QPoint& at) {
      if (QMenu* menu = sectionMenu(name)) menu->popup(box->mapToGlobal(at));
    });
    row->addWidget(box, 0, Qt::AlignTop);
    ++placed;
  }
  return sections;
}

void SoundEditorWindow::addExtras(QGroupBox& box, const SoundSection& fields) {
  auto* grid = static_cast<QGridLayout*>(box.layout());
  // The section is recognised by its first field, not by its name.
  if (fields.firstField == sound_sections::AmpRange.firstField) {
    curve_ = new VelocityCurvePicture(&box);
    curve_->setObjectName(QStringLiteral("CurvePicture"));
    curve_->setAccessibleName(QStringLiteral("Velocity curve picture"));
    curve_->setToolTip(QStringLiteral("Velocity curve: click to choose another"));
    // The section's first field is the Vel Curve list, so a click on the picture pops up that
    // list.
    auto* list = qobject_cast<ListLabel*>(control(fields.firstField));
    connect(curve_, &QAbstractButton::clicked, list, &ListLabel::popList);
    grid->addWidget(curve_, 1, 0, Qt::AlignCenter);
    return;
  }
  if (fields.firstField == sound_sections::Generator.firstField) {
    bars_ = new GeneratorBars(&box);
    bars_->setObjectName(QStringLiteral("GeneratorBars"));
    bars_->setAccessibleName(QStringLiteral("Tracking generator points"));
    bars_->setToolTip(QStringLiteral("Tracking generator: click to edit its eleven points"));
    connect(bars_, &QAbstractButton::clicked, this, [this] { openWindow(windows::TrackingGenerator); });
    grid->addWidget(bars_, 1, 0);
    grid->setRowStretch(2, 1);
    return;
  }
  // Only the one envelope whose first field matches gets a thumbnail, stored at the same index e
  // that fill() reads.
  for (std::size_t e = 0; e < envelopeSections().size(); ++e) {
    const EnvelopeSection& envelope = envelopeSections()[e];
    if (fields.firstField != envelope.fields.firstField) continue;
    auto* thumbnail = new EnvelopeThumbnail(&box);
    thumbnail->setObjectName(box.objectName() + QStringLiteral("_thumbnail"));
    thumbnail->setAccessibleName(box.title().simplified() + QStringLiteral(" picture"));
    thumbnail->setToolTip(QStringLiteral("Click to open the ") + box.title().simplified().toLower() +
                          QStringLiteral(" window"));
    const QString window = envelope.window;
    connect(thumbnail, &QAbstractButton::clicked, this, [this, window] { openWindow(window); });
    // Added below every row the grid already has, spanning all its columns.
    grid->addWidget(thumbnail, grid->rowCount(), 0, 1, grid->columnCount());
    thumbnails_[e] = thumbnail;
  }
}

QWidget* SoundEditorWindow::buildStatusBar() {
  auto* bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("StatusBar"));
  auto* line = new QHBoxLayout(bar);
  line->setContentsMargins(0, 0, 0, 0);
  auto* enableCaption = new QLabel(QStringLiteral("Sound Enable:"), bar);
  enableCaption->setObjectName(QStringLiteral("SoundEnableCaption"));
  line->addWidget(enableCaption);
  Session& session = shell_.session;
  for (int s = 0; s < SoundCount; ++s) {
    // Each toggle uses the enable field's row under its own name.
    FieldRow row = SoundField(SoundEnableField);
    row.name = SoundEnableNames[static_cast<std::size_t>(s)];
    // In the form, so a press on a picture ends the arrow keys' hold on a field as any picture does; fill() shows
    // each picture its own Sound.
    FieldControl* picture = form_->add(
        {.kind = ControlKind::TogglePicture,
         .name = QStringLiteral("SndEnable_%1").arg(s),
         .row = row,
         .caption = QString::number(s + 1),
         .captionPlace = CaptionPlace::Left,
         .setter = [&session, s](int value) { session.Send_SoundEnable(session.state().CurrentChannel, s, value); }},
        bar);
    line->addWidget(picture);
    enables_[static_cast<std::size_t>(s)] = qobject_cast<TogglePicture*>(picture);
  }
  enableCaption->setBuddy(enables_[0]->focusProxy());
  line->addStretch(1);
  auto* modulation = new QPushButton(QStringLiteral("&Modulation"), bar);
  modulation->setObjectName(QStringLiteral("cmdModulation"));
  // Re-checked on every registry change, so the button follows whether Modulation can open.
  modulation->setEnabled(shell_.windows.canOpen(windows::Modulation));
  connect(&shell_.windows, &WindowRegistry::changed, modulation,
          [this, modulation] { modulation->setEnabled(shell_.windows.canOpen(windows::Modulation)); });
  connect(modulation, &QPushButton::clicked, this, [this] { openWindow(windows::Modulation); });
  auto* close = new QPushButton(QStringLiteral("&Close"), bar);
  close->setObjectName(QStringLiteral("cmdClose"));
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  line->addWidget(modulation);
  line->addWidget(close);
  return bar;
}

FieldControl* SoundEditorWindow::control(int field) const { return form_->control(soundControlName(field)); }

QGroupBox* SoundEditorWindow::section(const QString& name) const { return findChild<QGroupBox*>(name); }

// For Sound 2 this reads "Sound 2 -  <group> /  <wave> [ <program name> ] ", with the program name
// taken as Latin-1 over the whole array.
QString SoundEditorWindow::caption() const {
  const Session& session = shell_.session;
  const ProgramRecord& program = session.program();
  const int group = program.sound(sound_, WaveGroupField);
  const int wave = program.sound(sound_, WaveField);
  return QStringLiteral("Sound %1 -  ").arg(sound_ + 1) + qText(session.models().waveGroupName(group)) +
         QStringLiteral(" /  ") + qText(session.models().waveName(group, wave)) + QStringLiteral(" [ ") +
         QString::fromLatin1(program.ProgramName.data(), static_cast<qsizetype>(program.ProgramName.size())) +
         QStringLiteral(" ] ");
}

// Makes this Sound current; a drum kit hides the window and opens the drum master when the
// registry allows it.
void SoundEditorWindow::Snd_Refresh() {
  Session& session = shell_.session;
  session.state().CurrentSound = sound_;
  if (session.program().isDrumKit(sound_)) {
    hide();
    if (shell_.windows.canOpen(windows::DrumMaster)) shell_.windows.open(windows::DrumMaster);
    return;
  }
  fill();
}

void SoundEditorWindow::fill() {
  const ProgramRecord& program = shell_.session.program();
  const FillGuard filling(shell_.session.state().Fill);
  setWindowTitle(caption());
  // A value the record holds out of the control's range is shown at the nearer end; nothing is sent for it.
  form_->fill([&program, this](const FieldRow& row) { return row.clamp(program.sound(sound_, row.number)); });
  for (std::size_t e = 0; e < envelopeSections().size(); ++e) {
    const EnvelopeFields f = envelopeFields(envelopeSections()[e].fields.firstField);
    thumbnails_[e]->setStages({.delay = program.sound(sound_, f.delay),
                               .attack = program.sound(sound_, f.attack),
                               .decay = program.sound(sound_, f.decay),
                               .sustain = program.sound(sound_, f.sustain),
                               .sustainDecay = program.sound(sound_, f.sustainDecay),
                               .release = program.sound(sound_, f.release)});
  }
  GeneratorBars::Points points{};
  for (int k = 0; k < GeneratorBars::PointCount; ++k) {
    // Points are the fields after the generator's first field, which is the input list.
    points[static_cast<std::size_t>(k)] = program.sound(sound_, sound_sections::Generator.firstField + 1 + k);
  }
  bars_->setPoints(points);
  curve_->setCurve(program.sound(sound_, sound_sections::AmpRange.firstField));
  // Every toggle shows its own Sound's enable field, not this window's Sound.
  for (int s = 0; s < SoundCount; ++s) enables_[static_cast<std::size_t>(s)]->fill(program.sound(s, SoundEnableField));
}

QMenu* SoundEditorWindow::sectionMenu(const QString& name) {
  // The paste submenu lists every Sound, this one included, with drum-kit Sounds disabled; window
  // entries are disabled when the registry cannot open them.
  for (const SoundEditorSection& spec : soundEditorSections()) {
    if (spec.name != name) continue;
    auto* menu = new QMenu(this);
    menu->setObjectName(name + QStringLiteral("_menu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QMenu* paste = menu->addMenu(QStringLiteral("&Paste ") + qText(spec.fields.name) + QStringLiteral(" from"));
    paste->setObjectName(name + QStringLiteral("_paste"));
    const ProgramRecord& program = shell_.session.program();
    for (int s = 0; s < SoundCount; ++s) {
      QAction* from = paste->addAction(QStringLiteral("Sound &%1").arg(s + 1));
      from->setEnabled(!program.isDrumKit(s));
      const SoundSection fields = spec.fields;
      connect(from, &QAction::triggered, this, [this, fields, s] { pasteSection(fields, s); });
    }
    const auto opener = [this, menu](const QString& text, const QString& window) {
      QAction* entry = menu->addAction(text);
      entry->setEnabled(shell_.windows.canOpen(window));
      connect(entry, &QAction::triggered, this, [this, window] { openWindow(window); });
    };
    opener(QStringLiteral("&Modulation"), windows::Modulation);
    opener(QStringLiteral("S&how Piano"), windows::MousePiano);
    opener(QStringLiteral("&Joystick"), windows::Joystick);
    return menu;
  }
  return nullptr;
}

void SoundEditorWindow::pasteSection(const SoundSection& section, int fromSound) {
  shell_.session.Paste_SoundSection(section, fromSound, sound_);
  // Redraws the window from the record after the paste.
  fill();
}

void SoundEditorWindow::openWindow(const QString& name) {
  // Makes this Sound current before opening the window.
  shell_.session.state().CurrentSound = sound_;
  shell_.windows.open(name);
}

bool SoundEditorWindow::event(QEvent* event) {
  // Refreshes before the base handling, both when shown and each time the window becomes active.
  if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) Snd_Refresh();
  return QWidget::event(event);
}

void SoundEditorWindow::keyPressEvent(QKeyEvent* event) {
  // Escape only hides the window; every other key goes to the base handler.
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace pw::gui
