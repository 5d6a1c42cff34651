// Every caption names the control it stands beside, so a screen reader announces a box, list or slider by its
// caption and not by its content alone: each label next to a control in its layout is that control's buddy, and
// the control's accessible relations name the label. Labels in a sunken panel show a value (the mix name, the
// status line), not a caption. The test walks the main window and every registered window.
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "gui/shell/main_window.h"
#include "gui/shell/window_registry.h"
#include "gui_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

namespace {

bool isControl(const QWidget* widget) {
  return qobject_cast<const QComboBox*>(widget) != nullptr || qobject_cast<const QLineEdit*>(widget) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(widget) != nullptr ||
         qobject_cast<const QAbstractSlider*>(widget) != nullptr ||
         qobject_cast<const QAbstractItemView*>(widget) != nullptr ||
         qobject_cast<const QPlainTextEdit*>(widget) != nullptr || qobject_cast<const QTextEdit*>(widget) != nullptr;
}

// The layout that holds the widget itself (searched through nested layouts).
QLayout* layoutHolding(QLayout* layout, const QWidget* widget) {
  if (layout == nullptr) {
    return nullptr;
  }
  if (layout->indexOf(widget) >= 0) {
    return layout;
  }
  for (int i = 0; i < layout->count(); ++i) {
    if (QLayout* found = layoutHolding(layout->itemAt(i)->layout(), widget)) {
      return found;
    }
  }
  return nullptr;
}

// The widget the layout puts right after the label: the field of a form row, the next cell of a grid row, the
// next item of a box.
QWidget* placedAfter(const QLabel* label) {
  QLayout* layout = layoutHolding(label->parentWidget() ? label->parentWidget()->layout() : nullptr, label);
  if (layout == nullptr) {
    return nullptr;
  }
  const int index = layout->indexOf(label);
  if (auto* form = qobject_cast<QFormLayout*>(layout)) {
    int row = 0;
    QFormLayout::ItemRole role{};
    form->getItemPosition(index, &row, &role);
    QLayoutItem* field = role == QFormLayout::LabelRole ? form->itemAt(row, QFormLayout::FieldRole) : nullptr;
    return field ? field->widget() : nullptr;
  }
  if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    QLayoutItem* next = grid->itemAtPosition(row, column + columns);
    return next ? next->widget() : nullptr;
  }
  QLayoutItem* next = layout->itemAt(index + 1);
  return next ? next->widget() : nullptr;
}

bool showsAValue(const QLabel* label) {
  return label->frameShape() != QFrame::NoFrame && label->frameShadow() == QFrame::Sunken;
}

// What a screen reader is told: the label among the control's labelling relations (how a combo box is named on
// Linux, where its name is its current text), or the caption as the control's own name (item views, which
// report no relations).
bool labelledBy(QWidget* control, QLabel* label) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
  if (accessible == nullptr) {
    return false;
  }
  for (const auto& [other, relation] : accessible->relations(QAccessible::Label)) {
    if (other != nullptr && other->object() == label) {
      return true;
    }
  }
  return accessible->text(QAccessible::Name) == label->text().remove(QLatin1Char('&')).trimmed();
}

QStringList captionsNotLabellingTheirControl(QWidget* window) {
  QStringList missing;
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (label->text().trimmed().isEmpty() || showsAValue(label)) {
      continue;
    }
    QWidget* control = placedAfter(label);
    if (control == nullptr || !isControl(control)) {
      continue;
    }
    if (label->buddy() != control || !labelledBy(control, label)) {
      missing << QStringLiteral("%1: \"%2\" (%3) beside %4")
                     .arg(window->objectName(), label->text(), label->objectName(), control->objectName());
    }
  }
  return missing;
}

}  // namespace

class CaptionsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void everyCaptionBesideAControlLabelsIt();
};

void CaptionsTest::everyCaptionBesideAControlLabelsIt() {
  StartedApp program;
  QVERIFY(program.start());
  MainWindow& main = program.app().mainWindow();
  main.Switch_Mode(QsMode::Mix);  // the panel bar and the channel tabs are there in Mix mode
  QStringList missing = captionsNotLabellingTheirControl(&main);
  const QStringList names = program.windows().windowNames();
  QVERIFY(!names.isEmpty());
  for (const QString& name : names) {
    QWidget* window = program.windows().window(name);
    QVERIFY2(window != nullptr, qPrintable(name));
    missing << captionsNotLabellingTheirControl(window);
  }
  QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

PW_GUI_TEST_MAIN(CaptionsTest)
#include "captions_test.moc"
