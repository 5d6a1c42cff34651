#include "gui/sound_editing/compare_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/program/program_field_text.h"
#include "gui/app/qt_user_interface.h"
#include "gui/performance/note_input.h"
#include "gui/shell/window_names.h"
#include "gui/widgets/qt_text.h"
#include "session/session.h"

namespace pw::gui {

namespace {

QString trimmedName(const std::string& name) { return qText(name).trimmed(); }

}  // namespace

CompareView::CompareView(const Shell& shell, QWidget* parent) : QWidget(parent, Qt::Window), shell_(shell) {
  setObjectName(windows::ProgramCompare);
  setWindowTitle(QStringLiteral("Compare: Edited Program and Program as Received"));
  auto* layout = new QVBoxLayout(this);
  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("CompareSummary"));
  layout->addWidget(summary_);
  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("CompareList"));
  list_->setAccessibleName(QStringLiteral("Differences"));
  list_->setRootIsDecorated(false);
  list_->setAlternatingRowColors(true);
  list_->setHeaderLabels({QStringLiteral("Sound"), QStringLiteral("Parameter"), QStringLiteral("As Received"),
                          QStringLiteral("As Edited")});
  summary_->setBuddy(list_);
  layout->addWidget(list_);
  resize(520, 360);
  shell_.noteInput.attach(list_);
  shell_.noteInput.attach(this);
  connect(&shell_.ui, &QtUserInterface::coreEvent, this, [this](CoreEvent event) {
    if (isVisible() && (event == CoreEvent::ProgramLoaded || event == CoreEvent::UndoChanged)) Refresh();
  });
}

void CompareView::Refresh() {
  const Session& session = shell_.session;
  list_->clear();
  if (!session.canCompare()) {
    summary_->setText(QStringLiteral("No program has been received or loaded yet."));
    return;
  }
  const ProgramRecord before = session.compareReference();
  const ProgramRecord after = session.compareEdited();
  const std::vector<ProgramFieldChange> changes = session.Compare_Differences();
  for (const ProgramFieldChange& change : changes) {
    QStringList cells;
    if (change.isName()) {
      cells << QStringLiteral("Program") << QStringLiteral("Name") << trimmedName(before.ProgramName)
            << trimmedName(after.ProgramName);
    } else {
      const ModelTables& tables = session.models();
      QString parameter = qText(change.row->name);
      if (change.drum >= 0) parameter = QStringLiteral("Drum %1 %2").arg(change.drum + 1).arg(parameter);
      cells << QStringLiteral("Sound %1").arg(change.slot + 1) << parameter
            << qText(programFieldText(before, change.slot, change.drum, *change.row, change.before, tables))
            << qText(programFieldText(after, change.slot, change.drum, *change.row, change.after, tables));
    }
    list_->addTopLevelItem(new QTreeWidgetItem(cells));
  }
  for (int column = 0; column < list_->columnCount(); ++column) list_->resizeColumnToContents(column);
  summary_->setText(changes.empty()
                        ? QStringLiteral("The edited program equals the program as received.")
                        : QStringLiteral("%1 parameters differ%2:")
                              .arg(changes.size())
                              .arg(session.comparing() ? QStringLiteral(" (now playing: as received)") : QString()));
}

void CompareView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QWidget::keyPressEvent(event);
}

void CompareView::showEvent(QShowEvent* event) {
  Refresh();
  QWidget::showEvent(event);
}

}  // namespace pw::gui
