/*
 * Builds one Sound's block of the modulation matrix from four FieldRow specs per routing, laid out
 * by a FieldForm as six grid rows. The form's send callback makes the block's Sound current before
 * Send_SoundParam, which is given no Sound, and reports a chosen source through sourceChosen.
 * Modul_Change reads the program back into the controls and greys the block for a drum kit. The
 * right-click menu pastes another Sound's modulation section into this one and then refills.
 */
#include "gui/envelopes/modulation_block.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QSlider>

#include "core/program/sound_fields.h"
#include "core/program/sound_sections.h"
#include "core/program/value_lists.h"
#include "gui/envelopes/modulation_source_help.h"
#include "gui/widgets/field_form.h"
#include "gui/widgets/field_slider.h"
#include "gui/widgets/fill_guard.h"
#include "gui/widgets/list_label.h"
#include "gui/widgets/qt_text.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// Source entries 19..22 name the controller numbers the global data gives
// controllers A..D.
ValueTexts sourceNames(const Session& session) {
  // The controller numbers are read from the global data on every call, so the source names follow
  // a global dump that arrives later without the form being rebuilt; rows other than sources
  // return nullopt and leave their text to the form.
  return [&session](const FieldRow& row, int value) -> std::optional<QString> {
    if (row.labels.display != ValueDisplay::ModSource) return std::nullopt;
    ControllerNumbers controllers{};
    for (int k = 0; k < 4; ++k) {
      controllers[static_cast<std::size_t>(k)] = session.global()[GlobalParam::ControllerA + k];
    }
    return QString::fromStdString(ModulationSourceName(value, controllers));
  };
}

}  // namespace

ModulationBlock::ModulationBlock(Shell shell, int sound, Scheduler& scheduler, QWidget* parent)
    : QWidget(parent), shell_(shell), sound_(sound) {
  // The Sound index in the object name keeps the four blocks of one window apart, e.g.
  // "UserControl1_2" for index 2.
  setObjectName(QStringLiteral("UserControl1_%1").arg(sound));
  setToolTip(QString::fromLatin1(ModulationBlockHelp));
  Session& session = shell_.session;
  form_ = new FieldForm(
      {.fill = session.state().Fill, .scheduler = scheduler, .texts = sourceNames(session)},
      [this, &session](const FieldRow& row, int value) {
        // Send_SoundParam is given no Sound, so the block's Sound is made current before each
        // send.
        session.state().CurrentSound = sound_;
        session.Send_SoundParam(row.number, value);
        if (row.labels.display == ValueDisplay::ModSource) Q_EMIT sourceChosen(value);
      },
      this);

  std::vector<ControlSpec> specs;
  for (int n = 1; n <= RoutingCount; ++n) {
    // For routing 2 the fields are 35 (source), 36 (destination), 37 (level) and 38 (switch).
    const int first = modulationSourceField(n);
    FieldRow level = SoundField(first + 2);
    level.help = ModulationLevelHelp;
    FieldRow gate = SoundField(first + 3);
    // The gate help is only given in rows 1 to 3, the rows whose switch is captioned "Gate Mode".
    if (n <= 3) gate.help = ModulationGateHelp;
    FieldRow source = SoundField(first);
    source.help = "Source - Click to Change";
    FieldRow destination = SoundField(first + 1);
    destination.help = "Destination - Click to Change";
    // Each control's name comes from partName; the source, destination, level and switchOf
    // accessors look the controls up by the same names.
    specs.push_back({.kind = ControlKind::ListLabel,
                     .name = partName("Source", n),
                     .row = source,
                     .caption = QString::number(n),
                     .place = {.row = n - 1, .column = 0},
                     .captionPlace = CaptionPlace::Left});
    specs.push_back({.kind = ControlKind::ListLabel,
                     .name = partName("Dest", n),
                     .row = destination,
                     .place = {.row = n - 1, .column = 1}});
    specs.push_back({.kind = ControlKind::HorizontalSlider,
                     .name = partName("Level", n),
                     .row = level,
                     .place = {.row = n - 1, .column = 2}});
    specs.push_back({.kind = ControlKind::CheckBox,
                     .name = partName("Gate", n),
                     .row = gate,
                     .caption = n <= 3 ? QStringLiteral("Gate Mode") : QStringLiteral("Qantize Mode"),
                     .place = {.row = n - 1, .column = 3}});
  }
  QGridLayout* grid = form_->grid(specs);
  grid->setContentsMargins(6, 4, 6, 4);
  grid->setVerticalSpacing(1);
  // Column 2, the level bar, takes the spare width.
  grid->setColumnStretch(2, 1);
  setLayout(grid);
  for (int n = 1; n <= RoutingCount; ++n) {
    // Level specs are HorizontalSlider controls, so the cast gives a FieldSlider; its page step
    // moves the level by 5.
    auto* bar = qobject_cast<FieldSlider*>(level(n));
    bar->slider()->setPageStep(5);
    bar->setMinimumWidth(150);
    source(n)->setMinimumWidth(150);
    destination(n)->setMinimumWidth(150);
  }
  // Clicking a label makes the block's Sound the one the menus and the other
  // windows address.
  for (FieldControl* control : form_->controls()) {
    // Any press seals undo and makes this block's Sound current, so menus and other windows
    // address the Sound the user touched even before a value changes.
    connect(control, &FieldControl::pressed, this, [this, &session] {
      session.Seal_Undo();
      session.state().CurrentSound = sound_;
    });
  }
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { popPasteMenu(mapToGlobal(at)); });
}

// For part "Level", Sound index 1 and routing 4 the name is "Level_1_4".
QString ModulationBlock::partName(const char* part, int routing) const {
  return QStringLiteral("%1_%2_%3").arg(QString::fromLatin1(part)).arg(sound_).arg(routing);
}

FieldControl* ModulationBlock::source(int routing) const { return form_->control(partName("Source", routing)); }
FieldControl* ModulationBlock::destination(int routing) const { return form_->control(partName("Dest", routing)); }
FieldControl* ModulationBlock::level(int routing) const { return form_->control(partName("Level", routing)); }
FieldControl* ModulationBlock::switchOf(int routing) const { return form_->control(partName("Gate", routing)); }

void ModulationBlock::Modul_Change() {
  const ProgramRecord& program = shell_.session.program();
  const FillGuard filling(shell_.session.state().Fill);
  // The FillGuard on the session's Fill state, the same state the form was built with, spans the
  // whole refill; row.clamp keeps each stored value inside its row's range.
  form_->fill([&program, this](const FieldRow& row) { return row.clamp(program.sound(sound_, row.number)); });
  // A drum kit has no modulation matrix: its block stays greyed.
  setEnabled(!program.isDrumKit(sound_));
}

void ModulationBlock::popPasteMenu(QPoint globalAt) {
  auto* menu = new QMenu(this);
  menu->setObjectName(objectName() + QStringLiteral("_menu"));
  // The menu is built anew on each right click and deleted when closed, so its entries reflect the
  // program at that moment.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  QMenu* paste =
      menu->addMenu(QStringLiteral("&Paste ") + qText(sound_sections::Modulation.name) + QStringLiteral(" from"));
  paste->setObjectName(objectName() + QStringLiteral("_paste"));
  const ProgramRecord& program = shell_.session.program();
  for (int from = 0; from < SoundCount; ++from) {
    QAction* entry = paste->addAction(QStringLiteral("Sound &%1").arg(from + 1));
    entry->setObjectName(QStringLiteral("%1_from%2").arg(objectName()).arg(from + 1));
    // An entry is disabled for the block's own Sound and whenever the source or this Sound is a
    // drum kit; with this Sound a drum kit, every entry is disabled.
    entry->setEnabled(from != sound_ && !program.isDrumKit(from) && !program.isDrumKit(sound_));
    connect(entry, &QAction::triggered, this, [this, from] {
      shell_.session.Paste_SoundSection(sound_sections::Modulation, from, sound_);
      // Refills so the controls show the pasted routings.
      Modul_Change();
    });
  }
  menu->popup(globalAt);
}

}  // namespace pw::gui
