/*
 * A dialog that lists the user bank's program names, one entry per program slot and each followed
 * by "- FX", and hands the clicked entry's row to the session's Copy_UserEffects. A button opens
 * the effects write window. The list is rebuilt with nothing selected at construction and again on
 * every activation, so it picks up renamed programs.
 */
#include "gui/mix_fx_global/copy_effect_window.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/files/bank_tables.h"
#include "gui/performance/note_input.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/widgets/qt_text.h"
#include "session/session.h"

namespace pw::gui {

CopyEffectWindow::CopyEffectWindow(Shell shell, QWidget* parent) : QDialog(parent), shell_(shell) {
  setObjectName(windows::CopyEffect);
  setWindowTitle(QStringLiteral("Copy Effect"));
  auto* caption = new QLabel(QStringLiteral(">>> Copy From"), this);
  caption->setObjectName(QStringLiteral("Label1"));
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("List1"));
  list_->setAccessibleName(caption->text());
  // Two columns of names, top to bottom.
  list_->setFlow(QListView::TopToBottom);
  // With top-to-bottom flow, wrapping fills one column down to the list's height and then starts
  // the next column to the right.
  list_->setWrapping(true);
  list_->setResizeMode(QListView::Adjust);
  list_->setUniformItemSizes(true);
  // Two whole names side by side; the rest of the columns scroll into view.
  const int column = list_->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWWWWW- FX")) + 12;
  list_->setGridSize(QSize(column, list_->fontMetrics().height() + 4));
  list_->setMinimumHeight(420);
  caption->setBuddy(list_);
  connect(list_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { shell_.session.Copy_UserEffects(list_->row(item)); });

  auto* write = new QPushButton(QStringLiteral("Write FX to current User Program Location"), this);
  write->setObjectName(QStringLiteral("Command1"));
  write->setAutoDefault(false);
  connect(write, &QPushButton::clicked, this, [this] { shell_.windows.open(windows::EffectsWrite); });
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName(QStringLiteral("Command2"));
  close->setAutoDefault(false);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(write);
  buttons->addStretch(1);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(caption);
  layout->addWidget(list_, 1);
  layout->addLayout(buttons);
  // The window keeps its width, two columns of the list; the list follows its height.
  const int buttonsWidth = buttons->sizeHint().width();
  // If the button row is wider than two columns, each grid cell becomes half the button width, so
  // two columns still fill the list.
  if (buttonsWidth > 2 * column) {
    list_->setGridSize(QSize(buttonsWidth / 2, list_->gridSize().height()));
  }
  // The list is as wide as the wider of the buttons and two columns, plus the frame on both sides
  // and 2 pixels. For example, columns of 120 and buttons of 300 give 300 + 2·frame + 2.
  list_->setFixedWidth(std::max(buttonsWidth, 2 * column) + 2 * list_->frameWidth() + 2);
  setFixedWidth(sizeHint().width());
  shell_.noteInput.attach(list_);
  shell_.noteInput.attach(this);
  fillNames();
}

bool CopyEffectWindow::event(QEvent* event) {
  // Names are read again on each activation.
  if (event->type() == QEvent::WindowActivate) fillNames();
  return QDialog::event(event);
}

void CopyEffectWindow::fillNames() {
  BankTables& banks = shell_.session.banks();
  list_->clear();
  for (int slot = 0; slot < int(ProgramSlots); ++slot) {
    list_->addItem(qText(banks.BankProgramNames(slot, UserBank)) + QStringLiteral("- FX"));
  }
  // Nothing is current or highlighted after a refill.
  list_->setCurrentRow(-1);
  list_->clearSelection();
}

}  // namespace pw::gui
