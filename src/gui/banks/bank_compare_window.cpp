/*
 * Builds the bank-against-file window around a BankFileCompare, which owns the comparison, and a
 * BankCompareModel, which shows its slots as ticked rows; a details tree shows the fields of the
 * current row. Compare_Bank and Send_Chosen go to the comparison and then call refill. refill
 * copies the slots into the model, restores the current row, and refreshes the details, the
 * summary line and the buttons. Core events keep the window current: a change of on-line state
 * re-checks the buttons, and a bank change re-runs a comparison already made.
 */
#include "gui/banks/bank_compare_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/app/qt_user_interface.h"
#include "gui/banks/bank_compare_model.h"
#include "gui/shell/window_names.h"
#include "gui/widgets/qt_text.h"
#include "session/session.h"

namespace pw::gui {

namespace {

QString kindCaption(DumpKind kind) {
  switch (kind) {
    case DumpKind::Mix: return QStringLiteral("Mix");
    case DumpKind::Effects: return QStringLiteral("Effects");
    // Any kind other than Mix or Effects is captioned Program.
    default: return QStringLiteral("Program");
  }
}

QPushButton* button(QWidget* parent, const QString& text, const char* name) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

BankCompareWindow::BankCompareWindow(Shell shell, QWidget* parent)
    : QWidget(parent, Qt::Window), shell_(shell), compare_(shell.session) {
  setObjectName(windows::BankCompare);
  setWindowTitle(QStringLiteral("Bank against File"));
  auto* layout = new QVBoxLayout(this);

  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("BankCompareSummary"));
  summary_->setWordWrap(true);
  layout->addWidget(summary_);

  model_ = new BankCompareModel(this);
  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("BankCompareTable"));
  table_->setAccessibleName(QStringLiteral("Slots"));
  table_->setModel(model_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setAlternatingRowColors(true);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setWordWrap(false);
  summary_->setBuddy(table_);

  details_ = new QTreeWidget(this);
  details_->setObjectName(QStringLiteral("BankCompareDetails"));
  details_->setAccessibleName(QStringLiteral("Differing fields of the selected slot:"));
  details_->setRootIsDecorated(false);
  details_->setAlternatingRowColors(true);
  details_->setHeaderLabels({QStringLiteral("Parameter"), QStringLiteral("On Instrument"), QStringLiteral("In File")});

  auto* detailsPane = new QWidget(this);
  auto* detailsLayout = new QVBoxLayout(detailsPane);
  detailsLayout->setContentsMargins(0, 0, 0, 0);
  auto* detailsCaption = new QLabel(QStringLiteral("Differing &fields of the selected slot:"), detailsPane);
  detailsCaption->setObjectName(QStringLiteral("BankCompareDetailsCaption"));
  detailsCaption->setBuddy(details_);
  detailsLayout->addWidget(detailsCaption);
  detailsLayout->addWidget(details_);

  auto* split = new QSplitter(Qt::Vertical, this);
  split->addWidget(table_);
  split->addWidget(detailsPane);
  // The table and the details share extra height in a 3 to 1 ratio.
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 1);
  layout->addWidget(split, 1);

  auto* buttons = new QHBoxLayout;
  selectDiffering_ = button(this, QStringLiteral("Select &Differing"), "SelectDiffering");
  selectNone_ = button(this, QStringLiteral("Select &None"), "SelectNone");
  send_ = button(this, QStringLiteral("&Send Chosen"), "SendChosen");
  close_ = button(this, QStringLiteral("Close"), "Close");
  buttons->addWidget(selectDiffering_);
  buttons->addWidget(selectNone_);
  buttons->addStretch(1);
  buttons->addWidget(send_);
  buttons->addWidget(close_);
  layout->addLayout(buttons);

  connect(selectDiffering_, &QPushButton::clicked, model_, &BankCompareModel::Select_Differing);
  connect(selectNone_, &QPushButton::clicked, model_, &BankCompareModel::Select_None);
  connect(send_, &QPushButton::clicked, this, &BankCompareWindow::Send_Chosen);
  // Close and Escape only hide the window, so the comparison and its ticks are still there when it
  // is shown again.
  connect(close_, &QPushButton::clicked, this, &QWidget::hide);
  // Each change of ticks re-runs refreshButtons, so Send Chosen and Select None follow the ticks.
  connect(model_, &BankCompareModel::choiceChanged, this, &BankCompareWindow::refreshButtons);
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { showDetails(current.row()); });
  connect(&shell_.ui, &QtUserInterface::coreEvent, this, [this](CoreEvent event) {
    if (event == CoreEvent::OnLineChanged) refreshButtons();
    // The tables changed (a receive, a load, a send): what differs may have too.
    if (event == CoreEvent::BankChanged && compare_.compared()) {
      // Refresh runs only for a comparison already made, and refill then shows its new slots.
      compare_.Refresh();
      refill();
    }
  });
  resize(760, 520);
  refill();
}

bool BankCompareWindow::Compare_Bank(DumpKind kind, Bank bank, const QString& bankCaption) {
  if (!compare_.Choose_AndCompare(kind, bank)) return false;
  // The caption is stored only when the comparison was made. On a refusal the window keeps its old
  // caption and rows.
  bankCaption_ = bankCaption;
  refill();
  return true;
}

void BankCompareWindow::Send_Chosen() {
  // Guards direct calls made while the button is disabled, so nothing is sent without a tick or
  // without Can_Send.
  if (!send_->isEnabled()) return;
  (void)compare_.Send_Chosen(model_->chosen());
  refill();
}

void BankCompareWindow::refill() {
  // The current row is read before Set_Slots resets the model and loses it, and it is restored
  // only if the new slot list still has that row.
  const int current = table_->currentIndex().row();
  model_->Set_Slots(compare_.slots());
  table_->resizeColumnsToContents();
  if (current >= 0 && current < model_->rowCount()) table_->setCurrentIndex(model_->index(current, 0));
  showDetails(table_->currentIndex().row());
  refreshSummary();
  refreshButtons();
}

void BankCompareWindow::refreshSummary() {
  if (!compare_.compared()) {
    summary_->setText(QStringLiteral("Choose \"Compare Bank with File...\" in a bank window's File menu."));
    return;
  }
  const auto& slots = compare_.slots();
  // Every verdict other than Equal counts as differing: 3 such verdicts among 100 slots give "3 of
  // 100 slots differ."
  const auto differing = std::count_if(slots.begin(), slots.end(),
                                       [](const SlotComparison& s) { return s.verdict != SlotVerdict::Equal; });
  QString text = QStringLiteral("%1 %2 against %3: %4 of %5 slots differ.")
                     .arg(kindCaption(compare_.kind()), bankCaption_, qText(compare_.file().string()))
                     .arg(differing)
                     .arg(slots.size());
  // Any bank other than UserBank gets the note that it cannot be written.
  if (compare_.bank() != UserBank) text += QStringLiteral(" Only the user bank can be written.");
  summary_->setText(text);
}

void BankCompareWindow::refreshButtons() {
  // Send Chosen needs both the comparison's Can_Send and at least one tick. Select Differing needs
  // only a comparison already made.
  const bool any = !model_->chosen().empty();
  send_->setEnabled(compare_.Can_Send() && any);
  selectNone_->setEnabled(any);
  selectDiffering_->setEnabled(compare_.compared());
}

void BankCompareWindow::showDetails(int row) {
  details_->clear();
  // Row -1, when nothing is current, just leaves the tree empty.
  if (row < 0 || row >= model_->rowCount()) return;
  for (const FieldChange& change : model_->slots()[static_cast<std::size_t>(row)].changes) {
    details_->addTopLevelItem(
        new QTreeWidgetItem({qText(placedFieldName(change)), qText(change.before), qText(change.after)}));
  }
  // Only the parameter column is sized to its text, and the value columns keep their widths.
  details_->resizeColumnToContents(0);
}

void BankCompareWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace pw::gui
