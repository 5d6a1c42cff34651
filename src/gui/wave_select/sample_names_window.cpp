/*
 * Shows the wave and drum group lists from the session's model tables; picking a group in either
 * list clears the other and fills the names list with that group's names. Only groups whose
 * name-file stem for the current model isn't empty enable the names list and the text field.
 * Choosing an entry copies its name part into the field, each edit rewrites the entry in place
 * while keeping its leading number, and Save hands the whole list back to the session. OK and Esc
 * hide the window rather than close it.
 */
#include "gui/wave_select/sample_names_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/models/model_loader.h"
#include "gui/shell/window_names.h"
#include "gui/widgets/qt_text.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// Each group list is capped at its widest entry plus 40 pixels, measured after the items are
// added, so the names column takes the rest of the width.
QListWidget* groupList(QWidget* parent, const QString& name, const QString& accessible,
                       const std::vector<std::string>& entries) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setAccessibleName(accessible);
  for (const std::string& entry : entries) list->addItem(qText(entry));
  list->setMaximumWidth(list->sizeHintForColumn(0) + 40);
  return list;
}

// The characters of an entry that carry its wave number ("05"), kept when the name after them is retyped.
constexpr int NumberWidth = 2;

}  // namespace

SampleNamesWindow::SampleNamesWindow(const Shell& shell, QWidget* parent)
    : QWidget(parent, Qt::Window), shell_(shell) {
  setObjectName(windows::SampleNames);
  setWindowTitle(QStringLiteral("Sample Names"));
  const ModelTables& models = shell_.session.models();
  waveGroups_ = groupList(this, QStringLiteral("WaveGroups"), QStringLiteral("Wave Group"), models.WaveGroupNames);
  drumGroups_ = groupList(this, QStringLiteral("DrumGroups"), QStringLiteral("Drum Group"), models.DrumGroupNames);
  names_ = new QListWidget(this);
  names_->setObjectName(QStringLiteral("Names"));
  names_->setAccessibleName(QStringLiteral("Names"));
  // The names list, text field and Save stay disabled until a group is chosen.
  names_->setEnabled(false);
  text_ = new QLineEdit(this);
  text_->setObjectName(QStringLiteral("NameText"));
  text_->setAccessibleName(QStringLiteral("Name"));
  text_->setEnabled(false);
  save_ = new QPushButton(QStringLiteral("&Save Names"), this);
  save_->setObjectName(QStringLiteral("Save"));
  save_->setAutoDefault(false);
  save_->setEnabled(false);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OK"));
  ok->setAutoDefault(false);

  // Row -1 and changes made while choosing_ is set are not taken as a new choice.
  connect(waveGroups_, &QListWidget::currentRowChanged, this, [this](int group) {
    if (!choosing_ && group >= 0) chooseGroup(false, group);
  });
  connect(drumGroups_, &QListWidget::currentRowChanged, this, [this](int group) {
    if (!choosing_ && group >= 0) chooseGroup(true, group);
  });
  connect(names_, &QListWidget::currentRowChanged, this, &SampleNamesWindow::chooseName);
  connect(text_, &QLineEdit::textEdited, this, &SampleNamesWindow::typeName);
  connect(save_, &QPushButton::clicked, this, &SampleNamesWindow::saveNames);
  connect(ok, &QPushButton::clicked, this, &QWidget::hide);

  const auto caption = [this](const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, this);
    label->setBuddy(buddy);
    return label;
  };
  auto* layout = new QGridLayout(this);
  layout->addWidget(caption(QStringLiteral("&Wave Groups"), waveGroups_), 0, 0);
  layout->addWidget(caption(QStringLiteral("&Drum Groups"), drumGroups_), 0, 1);
  layout->addWidget(caption(QStringLiteral("N&ames"), names_), 0, 2);
  layout->addWidget(waveGroups_, 1, 0, 3, 1);
  layout->addWidget(drumGroups_, 1, 1, 3, 1);
  layout->addWidget(names_, 1, 2);
  layout->addWidget(caption(QStringLiteral("&Name"), text_), 2, 2);
  layout->addWidget(text_, 3, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(save_);
  buttons->addWidget(ok);
  layout->addLayout(buttons, 4, 0, 1, 3);
  resize(560, 420);
}

void SampleNamesWindow::chooseGroup(bool drums, int group) {
  Session& session = shell_.session;
  const ModelTables& models = session.models();
  drums_ = drums;
  group_ = group;
  // choosing_ brackets the clearing of the other list, so the row change this fires doesn't start
  // another chooseGroup.
  choosing_ = true;
  (drums ? waveGroups_ : drumGroups_)->setCurrentRow(-1);
  (drums ? waveGroups_ : drumGroups_)->clearSelection();
  choosing_ = false;
  names_->clear();
  const auto& lists = drums ? models.DrumWaveNames : models.WaveNames;
  // A group past the end of the table leaves the names list empty.
  if (group < static_cast<int>(lists.size())) {
    for (const std::string& name : lists[static_cast<std::size_t>(group)]) names_->addItem(qText(name));
  }
  // Only the groups whose names the user keeps in a name file (expansion cards and user waves) can be renamed.
  const int model = session.state().QsModel;
  // A group is editable only when the current model has a non-empty name-file stem for it.
  const bool editable = !(drums ? drumNameFileStem(model, group) : waveNameFileStem(model, group)).empty();
  names_->setEnabled(editable);
  text_->setEnabled(editable);
  text_->clear();
  // Save starts off after every group change; typing turns it on.
  save_->setEnabled(false);
  const std::string shown = drums ? models.drumGroupName(group) : models.waveGroupName(group);
  // An editable group's button reads "Save " plus the trimmed group name plus " Names"; other
  // groups get the plain caption.
  save_->setText(editable ? QStringLiteral("Save ") + qText(shown).trimmed() + QStringLiteral(" Names")
                          : QStringLiteral("&Save Names"));
}

void SampleNamesWindow::chooseName(int row) {
  if (row < 0) return;
  // The text after the number and its space: with NumberWidth 2, "05 Piano" gives "Piano".
  text_->setText(names_->item(row)->text().mid(NumberWidth + 1));
}

void SampleNamesWindow::typeName(const QString& text) {
  QListWidgetItem* item = names_->currentItem();
  // Nothing happens without a current entry or while the group isn't editable.
  if (item == nullptr || !names_->isEnabled()) return;
  // The first two characters, a space, then the typed text: typing "Bass" on "05 Piano" gives "05
  // Bass".
  item->setText(item->text().left(NumberWidth) + QStringLiteral(" ") + text);
  // Save turns on only once the typed text is longer than two characters; shorter edits still
  // change the entry.
  if (text.size() > NumberWidth) save_->setEnabled(true);
}

void SampleNamesWindow::saveNames() {
  // The first entry is the OFF position whatever it shows.
  std::vector<std::string> names{" OFF"};
  // Rows from 1 on are sent as shown, number included.
  for (int row = 1; row < names_->count(); ++row) names.push_back(names_->item(row)->text().toStdString());
  // If the session reports failure, the list and Save stay enabled so the user can try again.
  if (!shell_.session.Save_SampleNames(drums_, group_, names)) return;
  // typeName checks whether names_ is enabled, so after a save further typing changes nothing
  // until another group is chosen.
  names_->setEnabled(false);
  save_->setEnabled(false);
}

void SampleNamesWindow::keyPressEvent(QKeyEvent* event) {
  // Esc hides the window; other keys go to QWidget's usual handling.
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace pw::gui
