/*
 * Builds the program, mix and effect write dialogs from one class, using a small table to pick
 * each kind's title, rename row and hint. On every show, fill opens the user bank cache, lists its
 * slots with their current names, selects a starting slot and copies the current name into the
 * rename field. OK, Rename and Cancel pass the chosen slot and name to the session, which does the
 * writing. OK doesn't hide the dialog: it hides on the WriteFinished core event once the session
 * has cleared that kind's open flag, while Cancel tells the session and hides at once.
 */
#include "gui/transfers/write_window.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/files/bank_tables.h"
#include "core/files/file_kinds.h"
#include "core/program/value_lists.h"
#include "gui/app/qt_user_interface.h"
#include "gui/performance/note_input.h"
#include "gui/shell/window_names.h"
#include "gui/transfers/transfer_controls.h"
#include "gui/widgets/fill_guard.h"
#include "session/session.h"

namespace pw::gui {

using namespace transfers;

namespace {

// Most characters the rename field accepts.
constexpr int NameFieldLength = 15;

// What sets the three windows apart.
struct WriteLayout {
  DumpKind kind;
  // Refers to a window-name constant rather than holding a copy.
  const QString& name;
  const char* title;  // the large label beside the slots
  bool renames;       // has the rename field and its button
  const char* note;   // a hint under the name, or nullptr
};

// Searches the three entries; a kind not in the table gets the program layout.
const WriteLayout& layoutOf(DumpKind kind) {
  // Static, so it is built on the first call and the returned reference stays valid afterwards.
  static const WriteLayout layouts[] = {
      {.kind = DumpKind::Program,
       .name = windows::ProgramWrite,
       .title = "P R O G R A M",
       .renames = true,
       .note = nullptr},
      {.kind = DumpKind::Mix,
       .name = windows::MixWrite,
       .title = "M I X",
       .renames = true,
       .note = "To WRITE Mix with All Program edits use Mix Loader window."},
      {.kind = DumpKind::Effects,
       .name = windows::EffectsWrite,
       .title = "E F F E C T",
       .renames = false,
       .note = nullptr},
  };
  for (const WriteLayout& layout : layouts) {
    if (layout.kind == kind) {
      return layout;
    }
  }
  return layouts[0];
}

// Only trailing spaces go, e.g. "Piano   " becomes "Piano"; leading spaces stay.
QString rightTrimmed(const std::string& text) {
  std::string shown = text;
  while (!shown.empty() && shown.back() == ' ') {
    shown.pop_back();
  }
  return qText(shown);
}

}  // namespace

WriteWindow::WriteWindow(DumpKind kind, Shell shell, QWidget* parent) : QDialog(parent), kind_(kind), shell_(shell) {
  const WriteLayout& shape = layoutOf(kind);
  setObjectName(shape.name);
  // Application modal: the other windows take no input while a write dialog is open.
  setWindowModality(Qt::ApplicationModal);

  QLabel* location = makeLabel(QStringLiteral("Select New Location:"), QStringLiteral("Label1"), this);
  slots_ = new QListWidget(this);
  slots_->setObjectName(QStringLiteral("List1"));
  slots_->setAccessibleName(location->text());
  // A fixed-width font keeps the slot numbers and names in aligned columns.
  slots_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  slots_->setMinimumSize(230, 300);
  location->setBuddy(slots_);

  QLabel* title = makeLabel(QString::fromLatin1(shape.title), QStringLiteral("Label3"), this);
  QFont big = title->font();
  big.setPointSizeF(big.pointSizeF() * 1.5);
  big.setBold(true);
  title->setFont(big);
  title->setAlignment(Qt::AlignCenter);
  // The spaces are dropped from the spoken name, so "P R O G R A M" is read as "PROGRAM".
  title->setAccessibleName(QString::fromLatin1(shape.title).remove(QLatin1Char(' ')));

  auto* side = new QVBoxLayout;
  side->setSpacing(8);
  side->addWidget(title);
  side->addSpacing(12);
  // Only program and mix get name_; for effects it stays nullptr, which fill and Rename check.
  if (shape.renames) {
    QLabel* renameLabel = makeLabel(QStringLiteral("Rename:"), QStringLiteral("Label2"), this);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Text1"));
    name_->setAccessibleName(QStringLiteral("Rename:"));
    name_->setMaxLength(NameFieldLength);
    name_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    renameLabel->setBuddy(name_);
    QPushButton* rename = makeButton(QStringLiteral("Rename"), QStringLiteral("cmdRename"), this);
    connect(rename, &QPushButton::clicked, this, &WriteWindow::Rename);
    auto* renameRow = new QHBoxLayout;
    renameRow->addWidget(name_, 1);
    renameRow->addWidget(rename);
    side->addWidget(renameLabel);
    side->addLayout(renameRow);
  }
  if (shape.note != nullptr) {
    QLabel* note = makeLabel(QString::fromLatin1(shape.note), QStringLiteral("Label4"), this);
    note->setWordWrap(true);
    side->addWidget(note);
  }
  side->addStretch();
  QPushButton* ok = makeButton(QStringLiteral("OK"), QStringLiteral("OK"), this);
  QPushButton* cancel = makeButton(QStringLiteral("Cancel"), QStringLiteral("Cancel"), this);
  ok->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  side->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &WriteWindow::Ok);
  connect(cancel, &QPushButton::clicked, this, &WriteWindow::Cancel);

  auto* listColumn = new QVBoxLayout;
  listColumn->addWidget(location);
  listColumn->addWidget(slots_, 1);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(16);
  layout->addLayout(listColumn, 3);
  layout->addLayout(side, 2);

  // Keys typed into the window play notes; the name box takes its own typing.
  shell_.noteInput.attach(slots_);
  shell_.noteInput.attach(this);

  connect(&shell_.ui, &QtUserInterface::coreEvent, this, [this](CoreEvent event) {
    // The dialog hides only when a write finishes while it is visible and after the session has
    // cleared this kind's flag; while the flag is still set, it stays open.
    if (event == CoreEvent::WriteFinished && isVisible() && !openFlag()) {
      hide();
    }
  });
}

int WriteWindow::slotCount() const { return static_cast<int>(bankSlotCount(kind_)); }

bool WriteWindow::openFlag() const {
  const WindowFlags& flags = shell_.session.state().Windows;
  switch (kind_) {
    case DumpKind::Mix: return flags.MixWriteOpen;
    case DumpKind::Effects: return flags.EffectsWriteOpen;
    // Program, and any other kind, use the program flag.
    default: return flags.ProgramWriteOpen;
  }
}

QString WriteWindow::currentName() const {
  const AppState& state = shell_.session.state();
  if (kind_ == DumpKind::Mix) {
    return rightTrimmed(state.MixName);
  }
  // The program name is the current channel's, so it is indexed by CurrentChannel.
  return rightTrimmed(state.ProgramNames[static_cast<std::size_t>(state.CurrentChannel)]);
}

QString WriteWindow::caption() const {
  switch (kind_) {
    case DumpKind::Mix: return QStringLiteral("Write Mix : ") + currentName() + QStringLiteral(" to QS");
    case DumpKind::Effects: return QStringLiteral("Write Effect to QS");
    default:
      // The channel is shown one-based: CurrentChannel 0 gives "Chn: 1".
      return QStringLiteral("Write Program Chn: %1 : ").arg(shell_.session.state().CurrentChannel + 1) + currentName() +
             QStringLiteral(" to QS");
  }
}

QString WriteWindow::slotEntry(int slot) const {
  BankTables& banks = shell_.session.banks();
  // The slot's number text comes from ThreeDigitNumbers, indexed by slot.
  const QString number = QString::fromLatin1(ThreeDigitNumbers()[static_cast<std::size_t>(slot)]);
  switch (kind_) {
    case DumpKind::Mix: return number + QStringLiteral("  ") + qText(banks.BankMixNames(slot, UserBank));
    case DumpKind::Effects:
      // Effects have no names: each is shown with the user program of the same number.
      return number + QStringLiteral(" FX ") + qText(banks.BankProgramNames(slot, UserBank));
    default: return number + QStringLiteral("  ") + qText(banks.BankProgramNames(slot, UserBank));
  }
}

// Mix starts at the current mix number, effects at the first slot, and programs at the slot the
// session picks.
int WriteWindow::initialSlot() const {
  switch (kind_) {
    case DumpKind::Mix: return shell_.session.state().MixNumber;
    case DumpKind::Effects: return 0;
    default: return shell_.session.ProgramWrite_InitialSlot();
  }
}

void WriteWindow::fill() {
  // The FillGuard holds state.Fill for the whole refill and lets go when fill returns.
  const FillGuard filling(shell_.session.state().Fill);
  // The user bank cache is opened before slotEntry reads names through banks().
  shell_.session.Open_BankCache(UserBank);
  setWindowTitle(caption());
  slots_->clear();
  for (int slot = 0; slot < slotCount(); ++slot) {
    slots_->addItem(slotEntry(slot));
  }
  const int chosen = initialSlot();
  // A starting slot out of range, e.g. -1 or slotCount(), falls back to the first slot.
  slots_->setCurrentRow(chosen >= 0 && chosen < slotCount() ? chosen : 0);
  slots_->scrollToItem(slots_->currentItem(), QAbstractItemView::PositionAtCenter);
  if (name_ != nullptr) {
    name_->setText(currentName());
  }
  // Focus goes to the list, so arrow keys pick slots and other keys reach the note input rather
  // than the name box.
  slots_->setFocus();
}

// fill runs on every show, so each opening reflects the current names and selection.
void WriteWindow::showEvent(QShowEvent* event) {
  fill();
  QDialog::showEvent(event);
}

void WriteWindow::Rename() {
  // The effect dialog has no name field, so Rename does nothing there.
  if (name_ == nullptr) {
    return;
  }
  const std::string name = name_->text().toStdString();
  if (kind_ == DumpKind::Mix) {
    shell_.session.MixWrite_Rename(name);
  } else {
    shell_.session.ProgramWrite_Rename(name);
  }
}

void WriteWindow::Ok() {
  // A currentRow of -1 (nothing selected) becomes slot 0.
  const int slot = std::max(0, slots_->currentRow());
  switch (kind_) {
    // Mix and program pass the name field's text; only these kinds have one, while effects pass
    // the slot alone.
    case DumpKind::Mix: shell_.session.MixWrite_Ok(slot, name_->text().toStdString()); break;
    case DumpKind::Effects: shell_.session.EffectsWrite_Ok(slot); break;
    default: shell_.session.ProgramWrite_Ok(slot, name_->text().toStdString()); break;
  }
}

void WriteWindow::Cancel() {
  // The session is told first, then the dialog hides; Esc reaches this through reject.
  shell_.session.Write_Cancel(kind_);
  hide();
}

}  // namespace pw::gui
