#include "gui/sound_editing/compare_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/program/program_field_text.h"
#include "gui/app/qt_user_interface.h"
#include "gui/performance/note_input.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/widgets/qt_text.h"
#include "session/session.h"

namespace pw::gui {

namespace {

QString trimmedName(const std::string& name) { return qText(name).trimmed(); }

}  // namespace

CompareView::CompareView(const Shell& shell, QWidget* parent, Source source)
    : QWidget(parent, Qt::Window), shell_(shell), source_(source) {
  const bool given = source_ == Source::GivenItems;
  setObjectName(given ? windows::ItemCompare : windows::ProgramCompare);
  setWindowTitle(given ? QStringLiteral("Compare Programs")
                       : QStringLiteral("Compare: Edited Program and Program as Received"));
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
    if (source_ == Source::EditedAgainstReceived && isVisible() && (event == CoreEvent::ProgramLoaded || event == CoreEvent::UndoChanged)) Refresh();
  });
}

void CompareView::Refresh() {
  if (source_ == Source::GivenItems) {
    list_->clear();
    if (!given_) {
      summary_->setText(QStringLiteral("Select two programs, or one to compare with the edited program."));
      return;
    }
    fillRows(given_->before, given_->after, given_->changes);
    summary_->setText(given_->changes.empty() ? QStringLiteral("The two programs are equal.")
                                              : QStringLiteral("%1 parameters differ:").arg(given_->changes.size()));
    return;
  }
  const Session& session = shell_.session;
  list_->clear();
  if (!session.canCompare()) {
    summary_->setText(QStringLiteral("No program has been received or loaded yet."));
    return;
  }
  const std::vector<ProgramFieldChange> changes = session.Compare_Differences();
  fillRows(session.compareReference(), session.compareEdited(), changes);
  summary_->setText(changes.empty()
                        ? QStringLiteral("The edited program equals the program as received.")
                        : QStringLiteral("%1 parameters differ%2:")
                              .arg(changes.size())
                              .arg(session.comparing() ? QStringLiteral(" (now playing: as received)") : QString()));
}

void CompareView::Show_Comparison(ProgramComparison comparison, const QString& beforeCaption,
                                  const QString& afterCaption) {
  given_ = std::move(comparison);
  list_->setHeaderLabels({QStringLiteral("Sound"), QStringLiteral("Parameter"), beforeCaption, afterCaption});
  Refresh();
}

void CompareView::fillRows(const ProgramRecord& before, const ProgramRecord& after,
                           const std::vector<ProgramFieldChange>& changes) {
  const ModelTables& tables = shell_.session.models();
  for (const ProgramFieldChange& change : changes) {
    QStringList cells;
    if (change.isName()) {
      cells << QStringLiteral("Program") << QStringLiteral("Name") << trimmedName(before.ProgramName)
            << trimmedName(after.ProgramName);
    } else {
      QString parameter = qText(change.row->name);
      if (change.drum >= 0) parameter = QStringLiteral("Drum %1 %2").arg(change.drum + 1).arg(parameter);
      cells << QStringLiteral("Sound %1").arg(change.slot + 1) << parameter
            << qText(programFieldText(before, change.slot, change.drum, *change.row, change.before, tables))
            << qText(programFieldText(after, change.slot, change.drum, *change.row, change.after, tables));
    }
    list_->addTopLevelItem(new QTreeWidgetItem(cells));
  }
  for (int column = 0; column < list_->columnCount(); ++column) list_->resizeColumnToContents(column);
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

bool Compare_GridItems(const Shell& shell, const std::vector<ByteView>& items, const QStringList& captions) {
  std::optional<ProgramComparison> comparison = Compare_Selection(items, shell.session.program());
  auto* view = shell.windows.windowAs<CompareView>(windows::ItemCompare);
  if (!comparison || view == nullptr) {
    QApplication::beep();
    return false;
  }
  const QString before = captions.value(0);
  const QString after = items.size() == 2 ? captions.value(1) : QStringLiteral("Edited Program");
  view->Show_Comparison(std::move(*comparison), before, after);
  shell.windows.show(windows::ItemCompare);
  return true;
}

}  // namespace pw::gui
