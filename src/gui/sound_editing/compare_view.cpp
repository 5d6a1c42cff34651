/*
 * Lists field differences in a four-column tree under a one-line summary, in one of two modes
 * fixed at construction. The `EditedAgainstReceived` view asks the session for differences on
 * every refresh: whenever it is shown, and on program-load or undo events while it is visible. The
 * `GivenItems` view displays a list stored by `Show_Comparison`. `Compare_GridItems` checks a grid
 * selection and computes its differences through `Compare_SelectedItems`. It then hands them, with
 * captions, to the registry's `ItemCompare` window and shows it.
 */
#include "gui/sound_editing/compare_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/program/program_change_text.h"
#include "gui/app/qt_user_interface.h"
#include "gui/performance/note_input.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/widgets/qt_text.h"
#include "session/item_comparison.h"
#include "session/session.h"

namespace pw::gui {

namespace {

struct KindTexts {
  QString items;  // in the title and the status line
  QString where;  // the first column's header
};

// Any kind without its own case gets the program texts.
KindTexts textsOf(LibraryKind kind) {
  switch (kind) {
    case LibraryKind::Mixes: return {QStringLiteral("Mixes"), QStringLiteral("Channel")};
    case LibraryKind::Effects: return {QStringLiteral("Effects"), QStringLiteral("Block")};
    case LibraryKind::Sounds: return {QStringLiteral("Sounds"), QStringLiteral("Sound")};
    default: return {QStringLiteral("Programs"), QStringLiteral("Sound")};
  }
}

// Only Sounds name the current Sound, counted from one: a `CurrentSound` of 0 gives "Edit buffer
// Sound 1".
QString editBufferCaption(const Shell& shell, LibraryKind kind) {
  const QString caption = QStringLiteral("Edit buffer");
  if (kind != LibraryKind::Sounds) return caption;
  return caption + QStringLiteral(" Sound %1").arg(shell.session.state().CurrentSound + 1);
}

}  // namespace

CompareView::CompareView(const Shell& shell, QWidget* parent, Source source)
    : QWidget(parent, Qt::Window), shell_(shell), source_(source) {
  const bool given = source_ == Source::GivenItems;
  // The registry names only widgets whose objectName is empty, so the name set here is kept when
  // the registry builds this window.
  setObjectName(given ? windows::ItemCompare : windows::ProgramCompare);
  setWindowTitle(given ? QStringLiteral("Compare") : QStringLiteral("Compare: Edited Program and Program as Received"));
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
  // The starting size, which stored geometry may replace on the first show through the registry.
  resize(520, 360);
  shell_.noteInput.attach(list_);
  shell_.noteInput.attach(this);
  // Only the received-comparison view reacts, and only while visible; a hidden one catches up in
  // `showEvent`.
  connect(&shell_.ui, &QtUserInterface::coreEvent, this, [this](CoreEvent event) {
    if (source_ == Source::EditedAgainstReceived && isVisible() &&
        (event == CoreEvent::ProgramLoaded || event == CoreEvent::UndoChanged))
      Refresh();
  });
}

void CompareView::Refresh() {
  if (source_ == Source::GivenItems) {
    list_->clear();
    // Until `Show_Comparison` has handed over a list, `given_` is empty and the view asks for a
    // selection.
    if (!given_) {
      summary_->setText(QStringLiteral("Select two items, or one to compare with the edit buffer."));
      return;
    }
    fillRows(*given_);
    // The count picks the wording: 0 gives "The two are equal.", 1 gives "1 parameter differs:",
    // and 3 gives "3 parameters differ:".
    summary_->setText(given_->empty()       ? QStringLiteral("The two are equal.")
                      : given_->size() == 1 ? QStringLiteral("1 parameter differs:")
                                            : QStringLiteral("%1 parameters differ:").arg(given_->size()));
    return;
  }
  const Session& session = shell_.session;
  list_->clear();
  if (!session.canCompare()) {
    summary_->setText(QStringLiteral("No program has been received or loaded yet."));
    return;
  }
  const std::vector<ProgramFieldChange> changes = session.Compare_Differences();
  // The raw changes are turned into display texts using the reference and edited programs and the
  // session's models.
  fillRows(Program_ChangeTexts(session.compareReference(), session.compareEdited(), changes, session.models()));
  // While comparing, a suffix is added, giving for example "4 parameters differ (now playing: as
  // received):".
  summary_->setText(changes.empty()
                        ? QStringLiteral("The edited program equals the program as received.")
                        : QStringLiteral("%1 parameters differ%2:")
                              .arg(changes.size())
                              .arg(session.comparing() ? QStringLiteral(" (now playing: as received)") : QString()));
}

void CompareView::Show_Comparison(LibraryKind kind, std::vector<FieldChange> changes, const QString& beforeCaption,
                                  const QString& afterCaption) {
  // The list is stored, not just drawn, so each later refresh, including the one on every show,
  // redraws the same rows.
  given_ = std::move(changes);
  const KindTexts texts = textsOf(kind);
  setWindowTitle(QStringLiteral("Compare ") + texts.items);
  // Headers are set on every call because the kind decides the first column and the captions name
  // the value columns.
  list_->setHeaderLabels({texts.where, QStringLiteral("Parameter"), beforeCaption, afterCaption});
  Refresh();
}

// Appends rows without clearing, so callers clear first; columns are sized once all rows are in.
void CompareView::fillRows(const std::vector<FieldChange>& changes) {
  for (const FieldChange& change : changes) {
    list_->addTopLevelItem(
        new QTreeWidgetItem({qText(change.where), qText(change.field), qText(change.before), qText(change.after)}));
  }
  for (int column = 0; column < list_->columnCount(); ++column) list_->resizeColumnToContents(column);
}

void CompareView::keyPressEvent(QKeyEvent* event) {
  // Escape hides the window; every other key goes to QWidget's handling.
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QWidget::keyPressEvent(event);
}

void CompareView::showEvent(QShowEvent* event) {
  // Refreshing before the base handler makes the content current each time the window appears.
  Refresh();
  QWidget::showEvent(event);
}

bool Compare_GridItems(const Shell& shell, LibraryKind kind, const std::vector<ByteView>& items,
                       const QStringList& captions) {
  // Fetched through the registry, which builds it if needed; null when the name is unknown or the
  // widget is not a CompareView.
  auto* view = shell.windows.windowAs<CompareView>(windows::ItemCompare);
  // Zero or more than two items: a status hint, a beep and false, with nothing opened.
  if (items.empty() || items.size() > 2) {
    shell.ui.Set_Status(" Compare: select two " + textsOf(kind).items.toStdString() +
                        ", or one to compare with the edit buffer");
    QApplication::beep();
    return false;
  }
  std::optional<std::vector<FieldChange>> changes = Compare_SelectedItems(shell.session, kind, items);
  // An empty result means `Compare_SelectedItems` rejected the selection; a missing view gets the
  // same message.
  if (!changes || view == nullptr) {
    shell.ui.Set_Status(" Compare: an empty slot or an incomplete item is selected");
    QApplication::beep();
    return false;
  }
  // `QStringList::value` gives an empty string for a missing index, so too few captions only leave
  // a header blank.
  const QString before = captions.value(0);
  // A single item is compared with the edit buffer, which fills the after column.
  const QString after = items.size() == 2 ? captions.value(1) : editBufferCaption(shell, kind);
  view->Show_Comparison(kind, std::move(*changes), before, after);
  shell.windows.show(windows::ItemCompare);
  return true;
}

}  // namespace pw::gui
