/*
 * Builds a stand-alone gallery: one `FieldForm` holding a control of each kind, each bound to a
 * sample field row, next to a sortable `BankGrid` of numbered names. The form's change callback
 * does nothing, so the controls only show the values the fixed map fills in. The grid rows pair
 * three-digit slot labels with the modulation destination names.
 */
#include "kit_gallery.h"

#include <QGridLayout>
#include <QGroupBox>
#include <map>

#include "core/program/value_lists.h"
#include "gui/widgets/bank_grid.h"
#include "gui/widgets/field_form.h"

namespace pw::gui {

namespace {

// Builds a `FieldRow` with only number, name, range and labels set; every other member keeps its
// default.
FieldRow row(int number, std::string_view name, int min, int max, FieldLabels labels = {}) {
  return FieldRow{.number = number, .name = name, .min = min, .max = max, .labels = labels};
}

}  // namespace

KitGallery::KitGallery(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("WidgetKit"));
  setWindowTitle(QStringLiteral("Widget kit"));
  // The empty callback means a moved control reaches no record.
  auto* form = new FieldForm(
      {.fill = fill_, .scheduler = clock_}, [](const FieldRow&, int) {}, this);

  auto* controls = new QGroupBox(QStringLiteral("Controls"), this);
  controls->setLayout(form->grid({
      {.kind = ControlKind::VerticalSlider,
       .name = QStringLiteral("vsaa_0"),
       .row = row(8, "Semitone", -24, 24),
       .caption = QStringLiteral("SmT"),
       .arrows = Arrows::Shown,
       .place = {0, 0, 3, 1}},
      {.kind = ControlKind::VerticalSlider,
       .name = QStringLiteral("vsaa_1"),
       .row = row(18, "Filter Frequency", 0, 99),
       .caption = QStringLiteral("Frq"),
       .arrows = Arrows::Shown,
       .place = {0, 1, 3, 1}},
      {.kind = ControlKind::HorizontalSlider,
       .name = QStringLiteral("hsaa_0"),
       .row = row(76, "Attack", 0, 99),
       .caption = QStringLiteral("AT"),
       .arrows = Arrows::Shown,
       .place = {0, 2},
       .captionPlace = CaptionPlace::Left},
      {.kind = ControlKind::DragLabel,
       .name = QStringLiteral("dlaa_12"),
       .row = row(12, "AfterT Mod", -99, 99),
       .caption = QStringLiteral("AfterT Mod"),
       .arrows = Arrows::Shown,
       .place = {1, 2},
       .captionPlace = CaptionPlace::Left},
      {.kind = ControlKind::ArrowStepper,
       .name = QStringLiteral("stepper"),
       .row = row(56, "Speed", 0, 99),
       .caption = QStringLiteral("Speed"),
       .place = {2, 2},
       .captionPlace = CaptionPlace::Left},
      {.kind = ControlKind::ListLabel,
       .name = QStringLiteral("LfoTrigger"),
       .row = row(58, "Trigger", 0, 3, {.display = ValueDisplay::Texts, .texts = LfoTriggerModes}),
       .caption = QStringLiteral("Trigger"),
       .place = {0, 3}},
      {.kind = ControlKind::NoteNameLabel,
       .name = QStringLiteral("KeyLow"),
       .row = row(28, "Low Key", 0, 127),
       .caption = QStringLiteral("Low Key"),
       .place = {1, 3}},
      {.kind = ControlKind::TogglePicture,
       .name = QStringLiteral("KeyTrack"),
       .row = row(19, "Key Track", 0, 1, {.display = ValueDisplay::Switch}),
       .caption = QStringLiteral("Key Track"),
       .place = {2, 3}},
      {.kind = ControlKind::CheckBox,
       .name = QStringLiteral("SyncAll"),
       .row = row(0, "Sync All Sounds", 0, 1),
       .caption = QStringLiteral("Sync All Sounds"),
       .place = {3, 0, 1, 3}},
  }));
  // Every field number placed in the grid must be a key here, because `map::at` throws
  // `std::out_of_range` for a missing one. For example, field 12 (AfterT Mod) shows -40, inside
  // its -99..99 range.
  const std::map<int, int> shown{{8, 7}, {18, 72}, {76, 35}, {12, -40}, {56, 64}, {58, 3}, {28, 36}, {19, 1}, {0, 1}};
  form->fill([&shown](const FieldRow& field) { return shown.at(field.number); });

  auto* grid = new BankGrid(this);
  grid->setGridName(QStringLiteral("GridX"));
  grid->setSortable(true);
  grid->rows()->setHeaders(QStringLiteral("Slot"), QStringLiteral("Name"));
  std::vector<SlotRow> rows;
  // The loop runs over `names.size()`, so `ThreeDigitNumbers` must have at least as many entries
  // as `ModulationDestinations`.
  const Labels slots = ThreeDigitNumbers();
  const Labels names = ModulationDestinations;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Row i pairs the i-th slot label with the i-th name. Both are converted from Latin-1 with an
    // explicit length, so the views need not end in a null.
    rows.push_back({int(i), QString::fromLatin1(slots[i].data(), qsizetype(slots[i].size())),
                    QString::fromLatin1(names[i].data(), qsizetype(names[i].size()))});
  }
  grid->rows()->setRows(std::move(rows));
  // Preselects a range of rows so the picture shows a selection.
  grid->selectRange(3, 5);

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(controls);
  // Stretch 1 gives the grid all spare width, while the controls box keeps its size hint.
  layout->addWidget(grid, 1);
  resize(760, 340);
}

}  // namespace pw::gui
