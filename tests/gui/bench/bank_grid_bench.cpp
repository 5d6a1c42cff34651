// The bank grid with a library of 50 000 items on the offscreen platform: how long filling the model, sorting by
// name and back to slot order, narrowing by a typed name and widening again, selecting an item far down and
// painting the view take. Prints figures; asserts
// nothing.
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>
#include <vector>

#include "gui/widgets/bank_grid.h"

namespace {

constexpr int LibrarySize = 50000;

double timed(const std::function<void()>& work) {
  QElapsedTimer clock;
  clock.start();
  work();
  return double(clock.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  pw::gui::BankGrid grid;
  grid.setSortable(true);
  grid.resize(480, 700);
  grid.show();
  QApplication::processEvents();

  std::vector<pw::gui::SlotRow> rows;
  rows.reserve(LibrarySize);
  for (int item = 0; item < LibrarySize; ++item) {
    rows.push_back({item, QString::number(item),
                    QStringLiteral("Patch %1").arg((item * 7919) % LibrarySize, 5, 10, QLatin1Char('0'))});
  }
  const double fill = timed([&] { grid.rows()->setRows(std::move(rows)); });
  const double byName = timed([&] { grid.sortByColumn(pw::gui::BankGridModel::NameColumn, Qt::AscendingOrder); });
  const double bySlot = timed([&] { grid.sortByColumn(pw::gui::BankGridModel::SlotColumn, Qt::AscendingOrder); });
  const double narrow = timed([&] { grid.setFilter(QStringLiteral("patch 4")); });
  const double widen = timed([&] { grid.setFilter(QString()); });
  const double select = timed([&] { grid.selectItem(LibrarySize - 3); });
  const double paint = timed([&] { grid.repaint(); });
  std::printf(
      "bank grid, %d items (ms): fill %.1f, sort by name %.1f, back to slot order %.1f, filter by name %.1f, "
      "filter off %.1f, select far down %.2f, paint %.2f\n",
      LibrarySize, fill, byName, bySlot, narrow, widen, select, paint);
  return 0;
}
