#pragma once
// What the widget-kit tests share: field rows made on the spot, a setter that records what it was given, the fill
// guard and a manual clock for the arrows' repeat, and a shown window to put a control in.

#include <QApplication>
#include <QBoxLayout>
#include <QMenu>
#include <QtTest>
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "core/sysex/field_row.h"
#include "core/util/scheduler.h"
#include "gui/widgets/field_control.h"
#include "gui_harness.h"
#include "session/fill_guard.h"

namespace pw::gui::test {

inline FieldRow numberRow(int number, std::string_view name, int min, int max, int initial = 0) {
  return FieldRow{
      .number = number, .name = name, .help = "What the field does", .min = min, .max = max, .initial = initial};
}

inline FieldRow displayRow(int number, std::string_view name, int min, int max, FieldLabels labels) {
  FieldRow row = numberRow(number, name, min, max, min);
  row.labels = labels;
  return row;
}

// Every value the control handed to its setter, in order.
struct SetterLog {
  std::vector<int> values;
  FieldSetter setter() {
    return [this](int value) { values.push_back(value); };
  }
};

// The entry of a popped value list with this text (nullptr when there is none).
inline QAction* entry(QMenu* menu, const QString& text) {
  for (QAction* action : menu->actions()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

// One window holding the control under test, shown (offscreen) so the mouse and keys reach it.
struct KitBench {
  FillState fill;
  ManualClock clock;
  SetterLog sent;
  std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
  QVBoxLayout* layout = new QVBoxLayout(window.get());

  ControlContext context(ValueTexts texts = {}) { return {.fill = fill, .scheduler = clock, .texts = texts}; }

  template <typename Control>
  Control* place(Control* control, const QString& name) {
    control->setObjectName(name);
    layout->addWidget(control);
    window->resize(320, 260);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) QTest::qFail("window not exposed", __FILE__, __LINE__);
    return control;
  }
};

}  // namespace pw::gui::test
