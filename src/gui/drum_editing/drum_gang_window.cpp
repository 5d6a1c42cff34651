/*
 * The gang editor window. A list picks one drum field, and rebuild creates a FieldForm with one
 * vertical slider per drum for that field; each slider sends through sendDrumField. refill reads
 * the current Sound's values for that field into the sliders under a FillGuard, and labels each
 * key button with its drum's trigger note. Showing or activating the window first checks
 * stayWithDrums. followCurrentDrumKit refills the window after program loads and undos, and hides
 * it at a mode switch.
 */
#include "gui/drum_editing/drum_gang_window.h"

#include <QEvent>
#include <algorithm>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/app/qt_user_interface.h"
#include "gui/drum_editing/drum_common.h"
#include "gui/performance/note_input.h"
#include "gui/shell/window_names.h"
#include "gui/widgets/field_form.h"
#include "gui/widgets/field_slider.h"
#include "gui/widgets/fill_guard.h"
#include "gui/widgets/undo_keys.h"
#include "gui/widgets/value_text.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// One list row's caption and the drum field it edits.
struct GangEntry {
  const char* name;
  int field;
};

// The list row index picks an entry here, so the order of entries sets which field each row edits.
// For example, row 7 "Effect Bus" edits field 8 and row 8 "Output" edits field 6.
constexpr std::array<GangEntry, 9> Entries{{{"Level", 4},
                                            {"Paning", 5},
                                            {"FX Level", 7},
                                            {"Pitch", 9},
                                            {"Pitch Vel Mod", 10},
                                            {"Filter Vel Mod", 11},
                                            {"Amp Decay", 14},
                                            {"Effect Bus", 8},
                                            {"Output", 6}}};

// The gang editor's own labels for the bus and the output; the other fields read as everywhere else.
std::optional<QString> gangText(const FieldRow& row, int value) {
  // The bus reads one-based: value 0 shows "B 1", value 3 shows "B 4".
  if (row.number == 8) return QStringLiteral("B %1").arg(value + 1);
  if (row.number == 6) {
    static const std::array<QString, 3> outputs{QStringLiteral("L/R"), QStringLiteral("AUX"), QStringLiteral("OFF")};
    // Output values outside 0..2 fall through to the shared field text.
    if (value >= 0 && value < 3) return outputs[static_cast<std::size_t>(value)];
  }
  return std::nullopt;
}

constexpr int SliderHeight = 200;

}  // namespace

DrumGangWindow::DrumGangWindow(const Shell& shell, QWidget* parent) : QWidget(parent, Qt::Window), shell_(shell) {
  setObjectName(windows::DrumGrid);
  auto* layout = new QHBoxLayout(this);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("ParamList"));
  list_->setAccessibleName(QStringLiteral("Drum Parameter"));
  list_->setToolTip(QStringLiteral("Select Drum Parameter"));
  list_->setStatusTip(QStringLiteral("Select Drum Parameter"));
  list_->setMouseTracking(true);
  for (const GangEntry& entry : Entries) list_->addItem(QString::fromLatin1(entry.name));
  // The list is as wide as its longest entry plus 30 pixels; the layout's stretch gives the slider
  // column the rest.
  list_->setMaximumWidth(list_->sizeHintForColumn(0) + 30);
  connect(list_, &QListWidget::currentRowChanged, this, &DrumGangWindow::Choose_Parameter);
  connect(list_, &QListWidget::entered, this,
          [this] { shell_.session.status("Select Drum Parameter"); });
  layout->addWidget(list_);

  auto* right = new QVBoxLayout;
  sliderArea_ = new QWidget(this);
  sliderArea_->setObjectName(QStringLiteral("Sliders"));
  auto* sliders = new QHBoxLayout(sliderArea_);
  sliders->setContentsMargins(0, 0, 0, 0);
  right->addWidget(sliderArea_, 1);
  auto* keys = new QHBoxLayout;
  // One audition button per drum, DrumCount in all. refill sets each button's text to that drum's
  // trigger note.
  for (int drum = 0; drum < DrumCount; ++drum) {
    auto* key = new QToolButton(this);
    key->setObjectName(QStringLiteral("Key_%1").arg(drum));
    key->setAutoRaise(true);
    key->setToolTip(QStringLiteral("Click to Audit Drum %1").arg(drum + 1));
    connect(key, &QToolButton::clicked, this,
            [this, drum] { playDrum(shell_.session, shell_.session.state().CurrentSound, drum); });
    keys->addWidget(key);
    keys_[static_cast<std::size_t>(drum)] = key;
  }
  right->addLayout(keys);
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName(QStringLiteral("Close"));
  close->setAutoDefault(false);
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  right->addWidget(close, 0, Qt::AlignRight);
  layout->addLayout(right, 1);

  // Undo keys and core events refill this window. Before the first rebuild, sliders_ holds only
  // nulls, which refill skips.
  followCurrentDrumKit(*this, shell_, [this] { refill(); });
  shell_.noteInput.attach(list_);
  shell_.noteInput.attach(this);
  // Selecting row 0 emits currentRowChanged, which runs Choose_Parameter(0) and builds the Level
  // sliders.
  list_->setCurrentRow(0);
  resize(640, 340);
}

void DrumGangWindow::Choose_Parameter(int entry) {
  // A row outside the table changes nothing, including the -1 a list with no current row reports.
  if (entry < 0 || entry >= static_cast<int>(Entries.size())) return;
  field_ = Entries[static_cast<std::size_t>(entry)].field;
  rebuild();
}

void DrumGangWindow::rebuild() {
  // The old form and sliders are deleted before new ones are built. Each pointer is nulled, so
  // refill never reaches a deleted slider.
  delete form_;
  for (FieldSlider*& slider : sliders_) {
    delete slider;
    slider = nullptr;
  }
  Session& session = shell_.session;
  // The form shares the session's Fill state, which refill raises through FillGuard while it
  // writes values. gangText supplies the bus and output labels.
  form_ = new FieldForm({.fill = session.state().Fill, .scheduler = session.scheduler(), .texts = gangText}, {}, this);
  for (int drum = 0; drum < DrumCount; ++drum) {
    // Each slider's setter sends through sendDrumField for its own drum number and the field this
    // rebuild chose.
    auto* slider = static_cast<FieldSlider*>(form_->add(
        {.kind = ControlKind::VerticalSlider,
         .name = QStringLiteral("Gang_%1").arg(drum),
         .row = DrumField(field_),
         .caption = QStringLiteral("%1").arg(drum + 1),
         .setter = [this, drum](int value) { sendDrumField(shell_.session, drum, field_, value); }},
        sliderArea_));
    // The slider also keeps a minimum height of SliderHeight pixels, so the ten columns stay tall
    // enough to drag.
    slider->putValueFirst();
    slider->slider()->setMinimumHeight(SliderHeight);
    // Taking hold of a slider makes its drum the current one, as the instrument's own selection follows.
    connect(slider, &FieldControl::pressed, this, [this, drum] { shell_.session.Select_Drum(drum); });
    sliderArea_->layout()->addWidget(slider);
    sliders_[static_cast<std::size_t>(drum)] = slider;
  }
  refill();
}

void DrumGangWindow::refill() {
  Session& session = shell_.session;
  const int sound = session.state().CurrentSound;
  const ProgramRecord& program = session.program();
  // The title shows the Sound one-based: CurrentSound 0 reads "Drum Gang Edit 1".
  setWindowTitle(QStringLiteral(" Drum Gang Edit %1").arg(sound + 1));
  const FillGuard filling(session.state().Fill);
  for (int drum = 0; drum < DrumCount; ++drum) {
    if (FieldSlider* slider = sliders_[static_cast<std::size_t>(drum)]) {
      // A value the record holds out of range is shown at the nearer end; nothing is sent for it.
      slider->fill(slider->row().clamp(program.drum(drum, sound, field_)));
    }
  }
  for (int drum = 0; drum < DrumCount; ++drum) {
    // Field 13 is the trigger key. It is clamped, so the note name always comes from a key in the
    // field's range.
    keys_[static_cast<std::size_t>(drum)]->setText(noteNameText(DrumField(13).clamp(program.drum(drum, sound, 13))));
  }
}

void DrumGangWindow::activate() {
  // When CurrentSound is no drum kit, this window closes with the others and the Sound editor
  // opens, so no refill follows.
  if (!stayWithDrums(shell_)) return;
  refill();
}

void DrumGangWindow::changeEvent(QEvent* event) {
  // This runs only when the window gains activation, not when it loses it.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) activate();
  QWidget::changeEvent(event);
}

void DrumGangWindow::showEvent(QShowEvent* event) {
  // activate runs after the base handler, so stayWithDrums can hide the window that has just been
  // shown.
  QWidget::showEvent(event);
  activate();
}

void DrumGangWindow::keyPressEvent(QKeyEvent* event) {
  // Escape hides the window and does not reach the base handler.
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace pw::gui
