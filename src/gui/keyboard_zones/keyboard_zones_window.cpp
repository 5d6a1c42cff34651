/*
 * Builds and drives the keyboard zone dialog for one ZoneSet. Each zone gets one grid row with two
 * FieldSliders, two note-name labels and a ZoneBar, and every edit is forwarded to the
 * KeyboardZones member, which holds the zone logic. Show_Zones refills every row from the record
 * under a FillGuard; showRow refreshes only one row's names and bar after an edit. Showing or
 * activating the window refreshes the rows and calls zones_.Activate. Hiding or leaving it unticks
 * the keyboard box, clears the session's ZoneWindowOpen and then either refreshes the program
 * panel or restores MIDI out. Undo steps are sealed on slider presses, bar presses, drag ends,
 * Restore and keyboard-entered pairs, so each gesture undoes as one step.
 */
#include "gui/keyboard_zones/keyboard_zones_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "core/mix/mix_fields.h"
#include "core/program/sound_fields.h"
#include "gui/keyboard_zones/zone_bar.h"
#include "gui/performance/note_input.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/sound_editing/program_panel.h"
#include "gui/widgets/field_slider.h"
#include "gui/widgets/fill_guard.h"
#include "gui/widgets/undo_keys.h"
#include "gui/widgets/value_label.h"
#include "gui/widgets/value_text.h"
#include "midi/input_hold.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// Dynamic property set on each note-name label to hold its row index; eventFilter reads it back so
// that a click on the label selects the row.
const char* const RowProperty = "pwZoneRow";

// Picks the field row a limit slider edits: a Sound field in the program window, or the
// per-channel mix field in the mix window, with the low or high variant chosen by end.
const FieldRow& limitRow(ZoneSet set, ZoneEnd end) {
  if (set == ZoneSet::ProgramSounds) {
    return SoundField(end == ZoneEnd::Low ? ZoneLowSoundField : ZoneHighSoundField);
  }
  return *mixChannelField(end == ZoneEnd::Low ? MixParam::KeyLow : MixParam::KeyHigh);
}

// Captions number rows from 1, so row 0 reads "Sound 1" or "Chn 1".
QString rowTitle(ZoneSet set, int row) {
  return set == ZoneSet::ProgramSounds ? QStringLiteral("Sound %1").arg(row + 1)
                                       : QStringLiteral("Chn %1").arg(row + 1);
}

// Changes only the WindowText role on a copy of the label's palette, so the label's other colours
// stay as they were.
void colourText(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

}  // namespace

KeyboardZonesWindow::KeyboardZonesWindow(Shell shell, ZoneSet set, QWidget* parent)
    : QDialog(parent), shell_(shell), zones_(shell.session, set) {
  setObjectName(set == ZoneSet::ProgramSounds ? windows::ProgramZones : windows::MixZones);
  setWindowTitle(QStringLiteral(" Keyboard Zones"));

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(2);
  grid->setColumnStretch(3, 1);
  // rows_ is sized before the loop because buildRow writes through rows_[row].
  rows_.resize(static_cast<std::size_t>(zones_.rowCount()));
  for (int row = 0; row < zones_.rowCount(); ++row) buildRow(row, grid);

  keyboardBox_ = new QCheckBox(QStringLiteral("Select ranges using Controller Keyboard"), this);
  keyboardBox_->setObjectName(QStringLiteral("Check1"));
  keyboardBox_->setToolTip(
      QStringLiteral("Select Zones by pressing corresponding Keys (Click on labels to select Sound)"));
  connect(keyboardBox_, &QCheckBox::clicked, this, &KeyboardZonesWindow::keyboardBoxClicked);

  label_ = new QLabel(QStringLiteral("Press and drag L and  R mouse "), this);
  label_->setObjectName(QStringLiteral("Label1"));

  restoreButton_ = new QPushButton(QStringLiteral("&Restore"), this);
  restoreButton_->setObjectName(QStringLiteral("SSCommand1"));
  // With auto-default off, Enter inside the dialog does not press Restore or Done.
  restoreButton_->setAutoDefault(false);
  connect(restoreButton_, &QPushButton::clicked, this, &KeyboardZonesWindow::restore);
  doneButton_ = new QPushButton(QStringLiteral("&Done"), this);
  doneButton_->setObjectName(QStringLiteral("SSCommand2"));
  doneButton_->setAutoDefault(false);
  connect(doneButton_, &QPushButton::clicked, this, &KeyboardZonesWindow::done);

  auto* below = new QHBoxLayout;
  below->addWidget(keyboardBox_);
  below->addSpacing(12);
  below->addWidget(label_, 1);
  below->addWidget(restoreButton_);
  below->addWidget(doneButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addSpacing(6);
  layout->addLayout(below);
  setMinimumWidth(760);

  // The undo keys redraw every row after an undo or redo. The first fill and highlight then follow
  // the row that KeyboardZones reports as selected.
  shell_.noteInput.attach(this);
  installUndoKeys(*this, shell_.session, [this] { Show_Zones(); });
  Show_Zones();
  highlight(zones_.selectedRow());
}

// Creates one row's widgets and places them in grid columns 0 to 5: caption, low slider, low note
// name, bar, high note name, high slider. Both sliders share one ControlContext built from the
// session's Fill state and scheduler.
void KeyboardZonesWindow::buildRow(int row, QGridLayout* grid) {
  Session& session = shell_.session;
  const ControlContext context{.fill = session.state().Fill, .scheduler = session.scheduler()};
  const QString title = rowTitle(zones_.set(), row);
  const bool program = zones_.set() == ZoneSet::ProgramSounds;
  const QString owner = program ? QStringLiteral("Sound %1").arg(row + 1) : QStringLiteral("Channel %1").arg(row + 1);
  Row& parts = rows_[static_cast<std::size_t>(row)];

  // Each slider reports its new key to sliderChanged, with its row and end bound into the
  // callback.
  auto makeSlider = [&](ZoneEnd end, const QString& name) {
    auto* slider = new FieldSlider(
        context, limitRow(zones_.set(), end), [this, row, end](int key) { sliderChanged(row, end, key); },
        Qt::Horizontal, Arrows::None, this);
    slider->setObjectName(name);
    slider->valueLabel()->hide();  // the note-name panel beside it shows the value
    slider->slider()->setAccessibleName(owner + (end == ZoneEnd::Low ? QStringLiteral(" Keyboard Zone Low Limit")
                                                                     : QStringLiteral(" Keyboard Zone High Limit")));
    slider->setMinimumWidth(110);
    // Each press starts an undo step of its own; the moves of one drag are one step.
    connect(slider, &FieldControl::pressed, this, [this] { shell_.session.Seal_Undo(); });
    return slider;
  };
  // Note-name labels are clickable: this window filters their events and reads the row property,
  // so a press selects the row. The minimum width fits " C#-2 " plus 8 px. The tooltip is set only
  // in the program window; the accessible name is set in both.
  auto makeName = [&](ZoneEnd end, const QString& name) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral(" C#-2 ")) + 8);
    label->setCursor(Qt::PointingHandCursor);
    label->setProperty(RowProperty, row);
    label->installEventFilter(this);
    const QString help = owner + (end == ZoneEnd::Low ? QStringLiteral(" Keyboard Zone Low Limit")
                                                      : QStringLiteral(" Keyboard Zone High Limit"));
    if (program) label->setToolTip(help);
    label->setAccessibleName(help);
    return label;
  };

  auto* caption = new QLabel(title, this);
  caption->setObjectName(QStringLiteral("row_%1_caption").arg(row));
  parts.low = makeSlider(ZoneEnd::Low, QStringLiteral("vbs_%1").arg(row));
  parts.lowName = makeName(ZoneEnd::Low, QStringLiteral("bp_%1").arg(row));
  parts.bar = new ZoneBar(this);
  parts.bar->setObjectName(QStringLiteral("imk_%1").arg(row));
  parts.bar->setAccessibleName(owner + QStringLiteral(" Keyboard Zone"));
  parts.bar->setToolTip(QStringLiteral("Left button: the low end. Right button: the high end."));
  parts.highName = makeName(ZoneEnd::High, QStringLiteral("tp_%1").arg(row));
  parts.high = makeSlider(ZoneEnd::High, QStringLiteral("vts_%1").arg(row));
  // The caption is tied to the low slider as its buddy, so the caption's focus goes to that
  // slider.
  caption->setBuddy(parts.low->slider());

  // A press on the bar seals the previous undo step and selects and highlights the row before any
  // drag moves its ends.
  connect(parts.bar, &ZoneBar::pressed, this, [this, row] {
    shell_.session.Seal_Undo();
    zones_.Select_Row(row);
    highlight(row);
  });
  connect(parts.bar, &ZoneBar::dragged, this, [this, row](ZoneEnd end, double keys) { drag(row, end, keys); });
  connect(parts.bar, &ZoneBar::released, this, [this, row](ZoneEnd end) { dragEnded(row, end); });

  grid->addWidget(caption, row, 0);
  grid->addWidget(parts.low, row, 1);
  grid->addWidget(parts.lowName, row, 2);
  grid->addWidget(parts.bar, row, 3);
  grid->addWidget(parts.highName, row, 4);
  grid->addWidget(parts.high, row, 5);
}

// The FillGuard spans every slider fill() in the loop, so the whole refill runs inside one fill of
// the session state.
void KeyboardZonesWindow::Show_Zones() {
  const FillGuard filling(shell_.session.state().Fill);
  for (int row = 0; row < zones_.rowCount(); ++row) {
    const ZoneRange range = zones_.range(row);
    Row& parts = rows_[static_cast<std::size_t>(row)];
    parts.low->fill(range.low);
    parts.high->fill(range.high);
    showRow(row);
    // Only the mix window enables or disables rows. A channel that zones_.editable rejects has all
    // five parts disabled and its line drawn gray; the program window leaves enabling untouched.
    if (zones_.set() == ZoneSet::MixChannels) {
      const bool enabled = zones_.editable(row);
      for (QWidget* part :
           {static_cast<QWidget*>(parts.low), static_cast<QWidget*>(parts.lowName), static_cast<QWidget*>(parts.bar),
            static_cast<QWidget*>(parts.highName), static_cast<QWidget*>(parts.high)}) {
        part->setEnabled(enabled);
      }
      parts.bar->setLineColor(enabled ? QColor(Qt::blue) : QColor(Qt::gray));
    }
  }
}

// Updates only the row's two note names and its bar from the record and leaves the sliders alone,
// which lets it run in the middle of a slider move or a bar drag.
void KeyboardZonesWindow::showRow(int row) {
  const ZoneRange range = zones_.range(row);
  Row& parts = rows_[static_cast<std::size_t>(row)];
  parts.lowName->setText(noteNameText(range.low));
  parts.highName->setText(noteNameText(range.high));
  parts.bar->setRange(range.low, range.high);
}

// Stores the row in highlighted_ and recolours every row's names, the given row red and the others
// black. A row outside 0..rowCount-1, such as -1, leaves every row black.
void KeyboardZonesWindow::highlight(int row) {
  highlighted_ = row;
  for (int other = 0; other < zones_.rowCount(); ++other) {
    const QColor colour = other == row ? QColor(Qt::red) : QColor(Qt::black);
    colourText(rows_[static_cast<std::size_t>(other)].lowName, colour);
    colourText(rows_[static_cast<std::size_t>(other)].highName, colour);
  }
}

// Showing the window counts as activating it even where the platform keeps it the active window across a hide;
// hiding it is leaving it.
bool KeyboardZonesWindow::event(QEvent* event) {
  // The active_ flag makes a Show followed by WindowActivate activate only once, and likewise
  // makes Hide plus WindowDeactivate deactivate only once.
  switch (event->type()) {
    case QEvent::WindowActivate:
    case QEvent::Show:
      if (!active_) activate();
      break;
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
      if (active_) deactivate();
      break;
    default: break;
  }
  return QDialog::event(event);
}

// Rows are refilled before zones_.Activate, and the highlight is taken from the selected row as it
// stands after Activate.
void KeyboardZonesWindow::activate() {
  active_ = true;
  Show_Zones();
  zones_.Activate();
  highlight(zones_.selectedRow());
}

// Unticks the box and zeroes ZoneWindowOpen, the state that keyboardBoxClicked sets on a tick.
// setChecked does not emit clicked, so keyboardBoxClicked does not run here. The program window
// then refreshes the program panel, and the mix window calls Restore_MidiOut.
void KeyboardZonesWindow::deactivate() {
  active_ = false;
  keyboardBox_->setChecked(false);
  shell_.session.state().Link.ZoneWindowOpen = 0;
  if (zones_.set() == ZoneSet::ProgramSounds) {
    refreshProgramPanel();
  } else {
    zones_.Restore_MidiOut();
  }
}

// Refreshes the program panel only if it already exists; this never creates it.
void KeyboardZonesWindow::refreshProgramPanel() {
  if (auto* panel = qobject_cast<ProgramPanel*>(shell_.windows.existing(windows::ProgramPanel))) {
    panel->Show_Program();
  }
}

// The program window refreshes the panel before hiding. If the window was active, hide then
// reaches deactivate through event(), which refreshes the panel again.
void KeyboardZonesWindow::done() {
  if (zones_.set() == ZoneSet::ProgramSounds) refreshProgramPanel();
  hide();
}

// Routes Esc and the close box to done(), so the window only hides and no dialog result is set.
void KeyboardZonesWindow::reject() { done(); }

// A tick stores this window's zone window number in ZoneWindowOpen and switches MIDI out; an
// untick stores 0. Only user clicks reach here.
void KeyboardZonesWindow::keyboardBoxClicked(bool ticked) {
  shell_.session.state().Link.ZoneWindowOpen = ticked ? zones_.zoneWindowNumber() : 0;
  if (ticked) zones_.Switch_MidiOut();
}

// Writes the limit, then refreshes the row's names and bar and highlights the row that was edited.
void KeyboardZonesWindow::sliderChanged(int row, ZoneEnd end, int key) {
  zones_.Set_Limit(row, end, key);
  showRow(row);
  highlight(row);
}

// Drags on rows that are not editable are ignored. The fractional key from the bar is turned into
// a whole key by zoneLowKeyAt or zoneHighKeyAt, depending on the end. Only the names and bar are
// refreshed here; the slider catches up in dragEnded.
void KeyboardZonesWindow::drag(int row, ZoneEnd end, double keys) {
  if (!zones_.editable(row)) return;
  zones_.Drag_Limit(row, end, end == ZoneEnd::Low ? zoneLowKeyAt(keys) : zoneHighKeyAt(keys));
  showRow(row);
}

// Brings the dragged end's slider to the limit the drag left in the record, then seals the drag as
// one undo step.
void KeyboardZonesWindow::dragEnded(int row, ZoneEnd end) {
  if (!zones_.editable(row)) return;
  FieldSlider* slider = end == ZoneEnd::Low ? lowSlider(row) : highSlider(row);
  slider->slider()->setValue(zones_.limit(row, end));
  shell_.session.Seal_Undo();
}

// Puts each row back to zones_.snapshot, stopping at the shorter of the snapshot and the row
// count. An end whose slider differs is moved through its slider, which takes the normal slider
// path. For example, a snapshot low of 36 with the slider at 40 leads to setValue(36). One undo
// step is sealed at the end.
void KeyboardZonesWindow::restore() {
  const std::vector<ZoneRange>& snapshot = zones_.snapshot();
  for (int row = 0; row < static_cast<int>(snapshot.size()) && row < zones_.rowCount(); ++row) {
    const ZoneRange& was = snapshot[static_cast<std::size_t>(row)];
    for (ZoneEnd end : {ZoneEnd::Low, ZoneEnd::High}) {
      const int key = end == ZoneEnd::Low ? was.low : was.high;
      FieldSlider* slider = end == ZoneEnd::Low ? lowSlider(row) : highSlider(row);
      if (slider->value() != key) {
        slider->slider()->setValue(key);
      } else if (zones_.limit(row, end) != key) {
        // An end that was only pulled along in the record goes back too, so record and instrument agree.
        zones_.Set_Limit(row, end, key);
        showRow(row);
      }
    }
  }
  shell_.session.Seal_Undo();
}

// Take_Note may fill text with a message for the hint label, and it returns a range only when it
// yields a pair. Only then are the selected row's sliders set, low first and then high, and the
// undo step sealed.
void KeyboardZonesWindow::set_Kval(int note, int velocity) {
  std::string text;
  const std::optional<ZoneRange> pair = zones_.Take_Note(note, velocity, &text);
  if (!text.empty()) label_->setText(QString::fromStdString(text));
  if (!pair) return;
  // No further note is taken while the sliders move.
  const InputHold hold(&shell_.session.link());
  const int row = zones_.selectedRow();
  // The slider of a disabled channel still takes the pair from the keyboard.
  lowSlider(row)->slider()->setValue(pair->low);
  highSlider(row)->slider()->setValue(pair->high);
  shell_.session.Seal_Undo();
}

// Only the note-name labels carry RowProperty, so presses on any other watched object fall
// through. The event is never consumed, and the base filter still sees it.
bool KeyboardZonesWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    const QVariant row = watched->property(RowProperty);
    if (row.isValid()) {
      zones_.Select_Row(row.toInt());
      highlight(row.toInt());
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace pw::gui
