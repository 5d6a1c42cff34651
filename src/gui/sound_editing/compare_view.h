#pragma once
// The compare view: every field in which the program as edited differs from the program as last received or
// loaded, by Sound and display name, with the value before and after, as the instrument shows them. A second
// instance (`ItemCompare`) shows the same list for two programs, mixes, effects settings or Sounds the library and
// bank grids hand it, or for one of them and the edit buffer.

#include <QWidget>
#include <optional>

#include "core/files/library_file.h"
#include "core/sysex/field_change.h"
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
  // Shows two items' differences (the GivenItems view): the first column headed by what the items are made of
  // ("Sound", "Channel", "Block"), the value columns by the items' captions.
  void Show_Comparison(LibraryKind kind, std::vector<FieldChange> changes, const QString& beforeCaption,
                       const QString& afterCaption);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void fillRows(const std::vector<FieldChange>& changes);

  Shell shell_;
  Source source_;
  std::optional<std::vector<FieldChange>> given_;
  QLabel* summary_ = nullptr;
  QTreeWidget* list_ = nullptr;
};

// Opens `ItemCompare` for the items of `kind` selected in a library or bank grid (as Compare_SelectedItems takes
// them), each named by its caption: two with each other, one with the edit buffer. For another count the status
// line says what to select; for an item that is not a whole one it says so; then nothing opens.
bool Compare_GridItems(const Shell& shell, LibraryKind kind, const std::vector<ByteView>& items,
                       const QStringList& captions);

}  // namespace pw::gui
