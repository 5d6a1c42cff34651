#pragma once
// The compare view: every field in which the program as edited differs from the program as last received or
// loaded, by Sound and display name, with the value before and after, as the instrument shows them. A second
// instance (`ItemCompare`) shows the same list for two programs the library and bank grids hand it.

#include <QWidget>
#include <optional>

#include "core/program/program_comparison.h"
#include "gui/shell/shell.h"

class QLabel;
class QTreeWidget;

namespace pw::gui {

class CompareView final : public QWidget {
  Q_OBJECT
 public:
  // What the view compares: the edited program with the one as received, or two items it is given.
  enum class Source { EditedAgainstReceived, GivenItems };

  CompareView(const Shell& shell, QWidget* parent, Source source = Source::EditedAgainstReceived);

  QTreeWidget* list() const { return list_; }
  void Refresh();
  // Shows two items' differences (the GivenItems view), the columns headed by the items' captions.
  void Show_Comparison(ProgramComparison comparison, const QString& beforeCaption, const QString& afterCaption);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void fillRows(const ProgramRecord& before, const ProgramRecord& after,
                const std::vector<ProgramFieldChange>& changes);

  Shell shell_;
  Source source_;
  std::optional<ProgramComparison> given_;
  QLabel* summary_ = nullptr;
  QTreeWidget* list_ = nullptr;
};

// Opens `ItemCompare` for the programs selected in a library or bank grid, each named by its caption: two with each
// other, one with the edited program. Beeps and opens nothing for another selection.
bool Compare_GridItems(const Shell& shell, const std::vector<ByteView>& items, const QStringList& captions);

}  // namespace pw::gui
