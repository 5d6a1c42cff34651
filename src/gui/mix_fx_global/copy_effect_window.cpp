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
  list_->setAccessibleName(QStringLiteral("Copy From"));
  // Two columns of names, top to bottom.
  list_->setFlow(QListView::TopToBottom);
  list_->setWrapping(true);
  list_->setResizeMode(QListView::Adjust);
  list_->setUniformItemSizes(true);
  list_->setMinimumSize(360, 420);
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
  shell_.noteInput.attach(list_);
  shell_.noteInput.attach(this);
  fillNames();
}

bool CopyEffectWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) fillNames();
  return QDialog::event(event);
}

void CopyEffectWindow::fillNames() {
  BankTables& banks = shell_.session.banks();
  list_->clear();
  for (int slot = 0; slot < int(ProgramSlots); ++slot) {
    list_->addItem(qText(banks.BankProgramNames(slot, UserBank)) + QStringLiteral("- FX"));
  }
  list_->setCurrentRow(-1);
  list_->clearSelection();
}

}  // namespace pw::gui
